#include "platform/ui/picture_box.h"

#include "platform/ui/text.h"

#include <QPixmap>

namespace ui {

PictureBox::PictureBox(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignCenter);
    // The box keeps the size the form gives it; the picture follows, never the other way.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
}

bool PictureBox::load(const std::string& file) {
    QImage image;
    if (!image.load(qs(file))) {
        clearPicture();
        return false;
    }
    picture_ = std::move(image);
    showScaled();
    return true;
}

void PictureBox::clearPicture() {
    picture_ = QImage();
    clear();
}

void PictureBox::resizeEvent(QResizeEvent* e) {
    QLabel::resizeEvent(e);
    if (!picture_.isNull()) showScaled();
}

void PictureBox::showScaled() {
    setPixmap(QPixmap::fromImage(picture_.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
}

} // namespace ui

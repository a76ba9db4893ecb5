#pragma once
// A picture box that shows a picture file (a JPEG logo) scaled to the box's size.
#include <QImage>
#include <QLabel>

#include <string>

namespace ui {

class PictureBox : public QLabel {
public:
    explicit PictureBox(QWidget* parent = nullptr);
    // Loads `file` (a path in Windows-1252) and shows it scaled to the box. A missing or
    // unreadable file leaves the box empty and returns false, with no message.
    bool load(const std::string& file);
    void clearPicture();
    // The picture as loaded, at its own size; empty when none.
    const QImage& picture() const { return picture_; }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void showScaled();
    QImage picture_;
};

} // namespace ui

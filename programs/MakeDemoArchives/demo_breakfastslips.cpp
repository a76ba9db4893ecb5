#include "programs/MakeDemoArchives/demo_breakfastslips.h"

#include "platform/files/line_file.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include <stdexcept>

namespace demo {

namespace {

// A voucher's logo box is about as high as it is wide on the page.
constexpr int kLato = 160;

QImage blank() {
    QImage image(kLato, kLato, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// The hotel's mark: a white H in a blue disc under a golden roof. Shapes only: the builder
// runs without a display, and so without fonts.
QImage marchio() {
    QImage image = blank();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 50, 110));
    p.drawEllipse(QRectF(14, 24, 132, 132));
    p.setBrush(QColor(215, 170, 40));
    p.drawPolygon(QPolygonF({QPointF(30, 48), QPointF(80, 6), QPointF(130, 48)}));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(50, 62, 16, 64));
    p.drawRect(QRectF(94, 62, 16, 64));
    p.drawRect(QRectF(50, 86, 60, 14));
    return image;
}

// A cup of coffee on its saucer, with steam.
QImage tazza() {
    QImage image = blank();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor marrone(110, 60, 25);
    p.setPen(QPen(marrone, 10));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(100, 78, 36, 36));  // the handle, half hidden by the cup
    p.setPen(Qt::NoPen);
    p.setBrush(marrone);
    QPainterPath cup;
    cup.moveTo(26, 66);
    cup.lineTo(122, 66);
    cup.cubicTo(122, 118, 104, 134, 74, 134);
    cup.cubicTo(44, 134, 26, 118, 26, 66);
    p.drawPath(cup);
    p.drawEllipse(QRectF(8, 132, 144, 16));
    p.setPen(QPen(QColor(150, 150, 150), 5, Qt::SolidLine, Qt::RoundCap));
    for (int x : {50, 74, 98}) {
        QPainterPath steam;
        steam.moveTo(x, 56);
        steam.cubicTo(x - 12, 42, x + 12, 30, x, 14);
        p.drawPath(steam);
    }
    return image;
}

void save(const QImage& image, const std::filesystem::path& file) {
    if (!image.save(QString::fromStdString(file.string()), "JPEG", 90))
        throw std::runtime_error("impossibile scrivere " + file.filename().string());
}

} // namespace

void writeBreakfastSlips(const std::filesystem::path& folder) {
    files::writeLines(folder / "BreakfastSlips.txt",
                      {"HOTEL BELLAVISTA", "Buono per la prima colazione", "Valido per il giorno di emissione",
                       "Sala colazioni al piano terra", "dalle 7.00 alle 10.30"});
    save(marchio(), folder / "logo1.jpg");
    save(tazza(), folder / "logo2.jpg");
}

} // namespace demo

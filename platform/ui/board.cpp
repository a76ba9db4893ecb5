/*
 * Draws on an off-screen image and shows copied parts of it in a widget, which also turns mouse
 * events into cells and drags. Callers size the canvas, draw on it and blit() it into the view's
 * own picture, from which paintEvent() repaints without going back to the canvas. The scroll
 * offset joins the two coordinate systems: mouse() adds it to the viewport point before asking the
 * grid for a cell. A drag lives in dragFrom_ from an accepted left press until a button is
 * released.
 */
#include "platform/ui/board.h"

#include "platform/ui/text.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

namespace ui {

namespace {

QPainter::CompositionMode modeOf(Mix mix) {
    switch (mix) {
    case Mix::Copy: return QPainter::CompositionMode_Source;
    case Mix::Xor: return QPainter::RasterOp_SourceXorDestination;
    case Mix::Or: return QPainter::RasterOp_SourceOrDestination;
    }
    return QPainter::CompositionMode_Source;
}

QRect inclusive(int x1, int y1, int x2, int y2) {
    return QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2)));
}

} // namespace

bool Canvas::resize(int width, int height) {
    // At least 1 by 1, since an image with a zero side is null and would look like a failed
    // allocation below.
    width = std::max(width, 1);
    height = std::max(height, 1);
    // Refused before asking for the memory: a system that overcommits may grant it and fail later.
    if (qint64(width) * height * 4 > kMaxBytes) return false;
    // Built aside, so that a failure leaves image_ as it was. At 4 bytes a pixel, 8192 by 8192 is
    // exactly the limit and still passes.
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull()) return false;
    image_ = std::move(image);
    clear();
    return true;
}

void Canvas::clear() { image_.fill(background_); }

// Smoothing is off because a blended edge pixel would not get its old value back from a second
// XOR. Pen width 0 is Qt's cosmetic pen, one pixel wide.
template <class Draw>
void Canvas::paint(const QColor& c, Mix mix, Draw draw) {
    QPainter p(&image_);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.setCompositionMode(modeOf(mix));
    p.setFont(font_);
    p.setPen(QPen(c, 0));
    p.setBrush(Qt::NoBrush);
    draw(p);
}

void Canvas::fill(int x1, int y1, int x2, int y2, const QColor& c, Mix mix) {
    // Straight on the pixels: a painter hands each large fill to a thread pool, whose wake-ups
    // cost more than the fill itself on a board of thousands of rectangles.
    const QRect r = inclusive(x1, y1, x2, y2).intersected(image_.rect());
    // The clipping above keeps scanLine() in range; a rectangle wholly outside, or a canvas not
    // yet sized, ends here.
    if (r.isEmpty()) return;
    const QRgb colour = c.rgb() & RGB_MASK;
    // Each result gets its top byte set to 0xFF, as RGB32 expects. XOR with 0x0000FF turns white
    // into 0xFFFF00, and a second pass turns it back.
    const auto each = [&](auto op) {
        for (int y = r.top(); y <= r.bottom(); ++y) {
            QRgb* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
            for (int x = r.left(); x <= r.right(); ++x) line[x] = op(line[x]) | ~RGB_MASK;
        }
    };
    switch (mix) {
    case Mix::Copy: each([&](QRgb) { return colour; }); break;
    case Mix::Xor: each([&](QRgb d) { return (d ^ colour) & RGB_MASK; }); break;
    case Mix::Or: each([&](QRgb d) { return d | colour; }); break;
    }
}

void Canvas::outline(int x1, int y1, int x2, int y2, const QColor& c, Mix mix) {
    QRect r = inclusive(x1, y1, x2, y2);
    // A one-pixel pen strokes width + 1 columns; each pixel once, so XOR undoes itself.
    paint(c, mix, [&](QPainter& p) { p.drawRect(r.x(), r.y(), r.width() - 1, r.height() - 1); });
}

void Canvas::line(int x1, int y1, int x2, int y2, const QColor& c, Mix mix) {
    paint(c, mix, [&](QPainter& p) { p.drawLine(x1, y1, x2, y2); });
}

void Canvas::text(int x, int y, std::string_view cp1252, const QColor& c, Mix mix) {
    // drawText() places the baseline at y, so the ascent moves the text's top edge there.
    paint(c, mix, [&](QPainter& p) { p.drawText(x, y + QFontMetrics(font_).ascent(), qs(cp1252)); });
}

void Canvas::text(int x, int y, int maxWidth, std::string_view cp1252, const QColor& c, Mix mix) {
    const QFontMetrics fm(font_);
    const QString shown = fm.elidedText(qs(cp1252), Qt::ElideRight, maxWidth);
    if (maxWidth <= 0 || shown.isEmpty()) return;
    paint(c, mix, [&](QPainter& p) {
        // Eliding goes by advance widths; the clip also cuts ink that a letter hangs out past its
        // advance.
        p.setClipRect(QRect(x, y, maxWidth, fm.height()));
        p.drawText(x, y + fm.ascent(), shown);
    });
}

void Canvas::setFont(const QFont& f) {
    font_ = f;
    font_.setStyleStrategy(QFont::NoAntialias);
}

int Canvas::textWidth(std::string_view cp1252) const { return QFontMetrics(font_).horizontalAdvance(qs(cp1252)); }

int Canvas::textHeight(std::string_view) const { return QFontMetrics(font_).height(); }

std::optional<Cell> BoardGrid::cellAt(QPointF p) const {
    if (rowHeight <= 0 || dayWidth <= 0) return std::nullopt;
    // Floor, not a cast: with left 50 and dayWidth 100, x = 49 gives day -1 and is refused, where
    // a cast would round it to day 0.
    double r = std::floor((p.y() - top) / rowHeight);
    double d = std::floor((p.x() - left) / dayWidth);
    if (r < 0 || r >= rows || d < 0 || d >= days) return std::nullopt;
    return Cell{int(r), int(d)};
}

BoardView::BoardView(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    // paintEvent() covers the exposed area from picture_, so Qt need not erase it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BoardView::blit(const Canvas& canvas, const QRect& source, QPoint target) {
    // The picture may lag behind the widget's size until Qt delivers a resize event; resizeEvent()
    // ignores its argument, so null will do.
    if (picture_.size() != size()) resizeEvent(nullptr);
    {
        QPainter p(&picture_);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(target, canvas.image(), source);
    }
    update(QRect(target, source.size()));
}

void BoardView::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    p.drawImage(e->rect().topLeft(), picture_, e->rect());
}

void BoardView::resizeEvent(QResizeEvent*) {
    if (picture_.size() == size()) return;
    // The part already shown stays; a new part shows the viewport's background.
    QImage grown(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    grown.fill(palette().color(backgroundRole()));
    // The temporary painter ends with this statement, before the image it draws on is moved.
    QPainter(&grown).drawImage(0, 0, picture_);
    picture_ = std::move(grown);
}

BoardMouse BoardView::mouse(const QMouseEvent& e) const {
    QPointF point = e.position() + QPointF(offset_);
    return BoardMouse{point, grid_.cellAt(point), e.button(), e.modifiers()};
}

void BoardView::mousePressEvent(QMouseEvent* e) {
    BoardMouse m = mouse(*e);
    bool drag = onPress_ ? onPress_(m) : false;
    if (drag && m.button == Qt::LeftButton && m.cell) dragFrom_ = m.cell;
}

void BoardView::mouseMoveEvent(QMouseEvent* e) {
    if (dragging()) setCursor(Qt::SizeAllCursor);
    if (onMove_) onMove_(mouse(*e), dragging());
}

void BoardView::mouseReleaseEvent(QMouseEvent* e) {
    BoardMouse m = mouse(*e);
    // Cleared before the callbacks run, so dragging() is already false inside them. A release off
    // the grid drops nothing but is still reported to onRelease_.
    auto from = std::exchange(dragFrom_, std::nullopt);
    unsetCursor();
    if (from && m.cell && onDrop_) onDrop_(BoardDrop{*from, *m.cell, m.modifiers.testFlag(Qt::ControlModifier)});
    if (onRelease_) onRelease_(m);
}

} // namespace ui

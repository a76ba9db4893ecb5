#pragma once
// A board of rows by days: a hidden canvas drawn once per refresh, a viewport that shows parts
// of it by copying, and bars dragged with the mouse from one row to another.
#include <QFont>
#include <QImage>
#include <QWidget>

#include <functional>
#include <optional>
#include <string_view>

namespace ui {

// How a drawing combines with what the canvas holds.
enum class Mix { Copy, Xor, Or };

// The hidden picture: it keeps what is drawn on it until it is cleared or resized, so that
// parts of it can be copied to a viewport again and again without drawing anything anew.
class Canvas {
public:
    // Resizing clears to the background colour. A size of more than kMaxBytes of image (a long
    // window at a high zoom) gives false and keeps the last drawing.
    bool resize(int width, int height);
    // As much as Qt's image readers take by default.
    static constexpr qint64 kMaxBytes = qint64(256) << 20;
    int width() const { return image_.width(); }
    int height() const { return image_.height(); }
    void setBackground(const QColor& c) { background_ = c; }
    void clear();

    // Rectangles include both corners, as the forms drew them.
    void fill(int x1, int y1, int x2, int y2, const QColor& c, Mix mix = Mix::Copy);
    void outline(int x1, int y1, int x2, int y2, const QColor& c, Mix mix = Mix::Copy);
    void line(int x1, int y1, int x2, int y2, const QColor& c, Mix mix = Mix::Copy);
    // Text with its top-left corner at (x, y), drawn without smoothing so that XOR undoes.
    void text(int x, int y, std::string_view cp1252, const QColor& c, Mix mix = Mix::Copy);
    // The same kept inside `maxWidth` pixels from x: a longer text ends in "…", no pixel of it
    // beyond; less than a letter's room draws nothing.
    void text(int x, int y, int maxWidth, std::string_view cp1252, const QColor& c, Mix mix = Mix::Copy);
    void setFont(const QFont& f);
    const QFont& font() const { return font_; }
    int textWidth(std::string_view cp1252) const;
    int textHeight(std::string_view cp1252) const;

    QRgb pixel(int x, int y) const { return image_.pixel(x, y); }
    const QImage& image() const { return image_; }

private:
    template <class Draw>
    void paint(const QColor& c, Mix mix, Draw draw);

    QImage image_;
    QColor background_ = Qt::white;
    QFont font_;
};

// A cell of the board: a row (a room) and a day, both from 0.
struct Cell {
    int row = 0;
    int day = 0;
    bool operator==(const Cell&) const = default;
};

// Where the rows and days lie on the canvas: row r spans top + r * rowHeight to the next,
// day d spans left + d * dayWidth to the next.
struct BoardGrid {
    int left = 0;
    int top = 0;
    double rowHeight = 20;
    double dayWidth = 100;
    int rows = 0;
    int days = 0;

    // The cell under a canvas point, nothing off the grid.
    std::optional<Cell> cellAt(QPointF canvasPoint) const;
};

// What the board reports of the mouse. Points are canvas points (the viewport's plus its offset).
struct BoardMouse {
    QPointF point;
    std::optional<Cell> cell;
    Qt::MouseButton button = Qt::NoButton;
    Qt::KeyboardModifiers modifiers;
};

struct BoardDrop {
    Cell from;
    Cell to;
    bool copy = false;  // Ctrl held when the button was released
};

// The visible part of the board. It keeps its own picture: blit() copies a part of a canvas
// into it and nothing else draws on it, so what is not copied keeps the viewport's background.
class BoardView : public QWidget {
public:
    explicit BoardView(QWidget* parent = nullptr);

    void setGrid(const BoardGrid& g) { grid_ = g; }
    const BoardGrid& grid() const { return grid_; }
    // The canvas point shown at the viewport's top-left corner (the scroll positions).
    void setOffset(QPoint p) { offset_ = p; }
    QPoint offset() const { return offset_; }

    // Copies the canvas rectangle `source` to `target` in the viewport, at the same size.
    void blit(const Canvas& canvas, const QRect& source, QPoint target);
    const QImage& picture() const { return picture_; }

    // A button went down. Return true from a left press to start dragging from its cell.
    void setOnPress(std::function<bool(const BoardMouse&)> f) { onPress_ = std::move(f); }
    // The pointer moved; `dragging` while a drag is under way.
    void setOnMove(std::function<void(const BoardMouse&, bool dragging)> f) { onMove_ = std::move(f); }
    // A drag ended over a cell (which may be the one it started from).
    void setOnDrop(std::function<void(const BoardDrop&)> f) { onDrop_ = std::move(f); }
    // Any button was released, after a drop if there was one.
    void setOnRelease(std::function<void(const BoardMouse&)> f) { onRelease_ = std::move(f); }
    bool dragging() const { return dragFrom_.has_value(); }

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    BoardMouse mouse(const QMouseEvent& e) const;

    BoardGrid grid_;
    QPoint offset_;
    QImage picture_;
    std::optional<Cell> dragFrom_;
    std::function<bool(const BoardMouse&)> onPress_;
    std::function<void(const BoardMouse&, bool)> onMove_;
    std::function<void(const BoardDrop&)> onDrop_;
    std::function<void(const BoardMouse&)> onRelease_;
};

} // namespace ui

/*
 * Draws on a ui::Canvas and reads single pixels back, then drives a ui::BoardView with made-up
 * mouse events. The canvas tests pin down the mix modes, the inclusive corners, the size cap and
 * the cutting at the edges. The view tests go through Dragged, whose hooks record what a press, a
 * move and a release report, so that a test reads its results after the last event. The demo joins
 * both: it paints a whole board on a canvas, copies it into the view and saves a picture of the
 * form.
 */
#include "platform/ui/board.h"
#include "platform/ui/form.h"
#include "platform/ui/menus.h"
#include "testing/ui/screenshot.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <vector>

namespace {

// Every pixel of the canvas, to compare before and after.
std::vector<QRgb> pixels(const ui::Canvas& c) {
    std::vector<QRgb> all;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) all.push_back(c.pixel(x, y));
    return all;
}

TEST(Canvas, XorDrawnTwiceGivesBackThePixels) {
    ui::Canvas c;
    c.setBackground(QColor(212, 208, 200));
    c.resize(120, 60);
    c.fill(10, 10, 60, 40, Qt::white);
    c.text(12, 12, "Sala Verdi", Qt::black);
    auto before = pixels(c);

    c.fill(5, 0, 30, 59, QColor(50, 50, 50), ui::Mix::Xor);
    c.outline(20, 20, 100, 50, QColor(0, 255, 0), ui::Mix::Xor);
    auto beforeText = pixels(c);
    c.text(40, 30, "Località", QColor(255, 0, 255), ui::Mix::Xor);
    EXPECT_NE(pixels(c), beforeText);
    // Point (6, 50) lies in the Xor fill only, left of the white area, the outline and both texts:
    // 212 ^ 50 = 230, 208 ^ 50 = 226, 200 ^ 50 = 250.
    EXPECT_EQ(c.pixel(6, 50), qRgb(212 ^ 50, 208 ^ 50, 200 ^ 50));
    EXPECT_NE(pixels(c), before);
    // The same shapes again cancel, since a ^ b ^ b = a. Xor does not depend on the order, but
    // each shape must touch exactly the same pixels with the same colour; a blended text edge
    // would leave traces.
    c.text(40, 30, "Località", QColor(255, 0, 255), ui::Mix::Xor);
    c.outline(20, 20, 100, 50, QColor(0, 255, 0), ui::Mix::Xor);
    c.fill(5, 0, 30, 59, QColor(50, 50, 50), ui::Mix::Xor);
    EXPECT_EQ(pixels(c), before);
}

TEST(Canvas, OrMergesAndRectanglesIncludeBothCorners) {
    ui::Canvas c;
    c.setBackground(QColor(200, 100, 0));
    c.resize(20, 20);
    // Or works on each channel: (200, 100, 0) with (0, 0, 255) gives (200, 100, 255). From 2 to 5
    // is four pixels, so 5 is painted and 6 is not.
    c.fill(2, 2, 5, 5, QColor(0, 0, 255), ui::Mix::Or);
    EXPECT_EQ(c.pixel(2, 2), qRgb(200, 100, 255));
    EXPECT_EQ(c.pixel(5, 5), qRgb(200, 100, 255));
    EXPECT_EQ(c.pixel(6, 5), qRgb(200, 100, 0));
    c.outline(10, 10, 14, 14, Qt::black);
    EXPECT_EQ(c.pixel(14, 14), qRgb(0, 0, 0));
    EXPECT_EQ(c.pixel(15, 14), qRgb(200, 100, 0));
    // An outline leaves its inside as it was.
    EXPECT_EQ(c.pixel(12, 12), qRgb(200, 100, 0));
}

TEST(Canvas, ASizeAboveTheCapIsRefusedAndTheDrawingKept) {
    ui::Canvas c;
    c.resize(20, 10);
    c.fill(0, 0, 3, 3, Qt::red);
    // A refused size returns false before anything is lost: width and pixels are read back below.
    // The product 200000 * 100000 does not fit a 32-bit int, so the check has to multiply in a
    // wider type.
    EXPECT_FALSE(c.resize(200000, 100000));
    // Memory would hold this one: the cap refuses it, not a failed allocation.
    EXPECT_FALSE(c.resize(12000, 6000));
    // At one pixel wide and 4 bytes a pixel, this height is a single row above the cap.
    EXPECT_FALSE(c.resize(1, int(ui::Canvas::kMaxBytes / 4) + 1));
    EXPECT_EQ(c.width(), 20);
    EXPECT_EQ(c.pixel(1, 1), qRgb(255, 0, 0));
    // 4000 * 3000 * 4 is 48,000,000 bytes and passes, while 12000 * 6000 * 4, or 288,000,000, was
    // refused.
    EXPECT_TRUE(c.resize(4000, 3000));
    EXPECT_EQ(c.width(), 4000);
}

TEST(BoardView, BlitCopiesAPartAndLeavesTheRest) {
    ui::Canvas c;
    c.setBackground(Qt::blue);
    c.resize(300, 200);
    c.fill(100, 50, 299, 199, Qt::red);
    ui::BoardView v;
    v.resize(100, 80);
    // View point (x, y) shows canvas point (x + 80, y + 30). So (10, 10) shows blue (90, 40), and
    // (20, 20) shows (100, 50), the first red pixel. (5, 5) is outside the target and keeps the
    // widget's background.
    v.blit(c, QRect(90, 40, 50, 50), QPoint(10, 10));
    EXPECT_EQ(v.picture().pixel(10, 10), qRgb(0, 0, 255));
    EXPECT_EQ(v.picture().pixel(20, 20), qRgb(255, 0, 0));
    EXPECT_EQ(v.picture().pixel(5, 5), v.palette().color(v.backgroundRole()).rgb());
}

// Builds the event as Qt would: a move names no button but lists the held one, and a release names
// the button that is no longer held. sendEvent delivers at once, so the hooks have run on return.
void mouse(QWidget& w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers mods = {}) {
    Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    if (type == QEvent::MouseMove) button = Qt::NoButton;
    QMouseEvent e(type, QPointF(at), w.mapToGlobal(QPointF(at)), button, held, mods);
    QApplication::sendEvent(&w, &e);
}

// The hooks capture this, so an object must stay where it was built while its view gets events.
struct Dragged {
    ui::BoardView view;
    std::vector<ui::BoardDrop> drops;
    std::vector<bool> movesDragging;
    int releases = 0;

    Dragged() {
        view.resize(400, 200);
        view.setGrid({.left = 100, .top = 35, .rowHeight = 30, .dayWidth = 100, .rows = 4, .days = 6});
        view.setOffset(QPoint(50, 10));  // scrolled half a day right and 10 pixels down
        // The answer decides whether a drag starts: not off the grid, where cell is empty, and not
        // on day 5.
        view.setOnPress([](const ui::BoardMouse& m) { return m.cell && m.cell->day != 5; });
        view.setOnMove([this](const ui::BoardMouse&, bool dragging) { movesDragging.push_back(dragging); });
        view.setOnDrop([this](const ui::BoardDrop& d) { drops.push_back(d); });
        view.setOnRelease([this](const ui::BoardMouse&) { ++releases; });
    }
    // The press carries no modifiers. Ctrl comes with the move and the release only, so a copy
    // must be recognised after the drag has begun.
    void drag(QPoint from, QPoint to, Qt::KeyboardModifiers mods = {}) {
        mouse(view, QEvent::MouseButtonPress, from, Qt::LeftButton);
        mouse(view, QEvent::MouseMove, to, Qt::LeftButton, mods);
        mouse(view, QEvent::MouseButtonRelease, to, Qt::LeftButton, mods);
    }
};

TEST(BoardView, ADragReportsItsCellsAndCtrlMeansCopy) {
    Dragged b;
    // Canvas (50 + x, 10 + y): (160, 40) is row 0 day 0; (310, 110) is row 2 day 2.
    b.drag({110, 30}, {260, 100});
    b.drag({110, 30}, {260, 100}, Qt::ControlModifier);
    ASSERT_EQ(b.drops.size(), 2u);
    EXPECT_EQ(b.drops[0].from, (ui::Cell{0, 0}));
    // Row (110 - 35) / 30 = 2.5 and day (310 - 100) / 100 = 2.1 are both cut down to 2.
    EXPECT_EQ(b.drops[0].to, (ui::Cell{2, 2}));
    EXPECT_FALSE(b.drops[0].copy);
    EXPECT_TRUE(b.drops[1].copy);
    EXPECT_EQ(b.movesDragging, (std::vector<bool>{true, true}));
    EXPECT_FALSE(b.view.dragging());
}

TEST(BoardView, NoDropOffTheGridOrWhenThePressStartedNoDrag) {
    Dragged b;
    // Canvas y is 200, and the four rows end at 35 + 4 * 30 = 155.
    b.drag({110, 30}, {110, 190});  // released below the last row
    // Canvas x is 610, and (610 - 100) / 100 = 5.1 gives day 5.
    b.drag({560, 30}, {260, 100});  // pressed on day 5, which the form refused
    mouse(b.view, QEvent::MouseButtonPress, {110, 30}, Qt::RightButton);
    mouse(b.view, QEvent::MouseButtonRelease, {260, 100}, Qt::RightButton);
    EXPECT_TRUE(b.drops.empty());
    // The release hook runs for each button going up, with or without a drop.
    EXPECT_EQ(b.releases, 3);
    // The right-button pair sends no move, so there are two entries: a drag under way, then a
    // refused one.
    EXPECT_EQ(b.movesDragging, (std::vector<bool>{true, false}));
}

// A board like the planner's, with its menu bar, for the reviewer to look at.
TEST(BoardView, DemoFormScreenshot) {
    ui::Form f;
    f.setCaption("Gestione Sale Congressi");
    QMenuBar& bar = ui::addMenuBar(f);
    QMenu& settings = ui::addMenu(bar, "&Impostazioni");
    ui::addEntry(settings, "&Sale e risorse");
    ui::addSeparator(settings);
    ui::addEntry(settings, "&Colore sfondo");
    QMenu& view = ui::addMenu(bar, "&Visualizza");
    ui::addCheck(view, "&Fasce orarie", true);
    auto* board = new ui::BoardView(&f);
    board->setFixedSize(598, 262);
    f.layout()->addWidget(board);

    const int margin = 100, top = 35, rows = 5, days = 3;
    // With these sizes a day is 498 / 3 = 166 pixels wide and a row 225 / 5 = 45 high.
    const double dayWidth = (598.0 - margin) / days, rowHeight = (262.0 - top - 2) / rows;
    ui::Canvas c;
    c.setBackground(QApplication::palette().color(QPalette::Button));
    c.resize(598, 262);
    c.fill(0, 0, c.width(), 15, Qt::white);
    c.fill(0, 16, c.width(), top, QColor(220, 220, 220));
    c.fill(0, 0, margin - 1, c.height(), QColor(220, 220, 220));
    const char* rooms[] = {"VERDI", "ROSSINI", "PUCCINI", "BELLINI", "DONIZ."};
    for (int i = 0; i < rows; ++i) {
        // Each edge is cut to whole pixels from the full product, so a fractional row height would
        // not add up its error from row to row.
        int y = top + int(i * rowHeight);
        c.text((margin - c.textWidth(rooms[i])) / 2, y + int(rowHeight - c.textHeight("m")) / 2, rooms[i], Qt::black);
        c.line(0, y + 1, margin, y + 1, Qt::black);
        if (i % 2 == 1) c.fill(margin + 1, y, c.width(), top + int((i + 1) * rowHeight), QColor(0, 0, 255), ui::Mix::Or);
    }
    const char* labels[] = {"Lun 21/12/2026", "Mar 22/12/2026", "Mer 23/12/2026"};
    for (int d = 0; d < days; ++d) {
        int x0 = margin + int(d * dayWidth);
        // Shades every second hour. For h = 2 the stripe runs from x0 + 6 to x0 + 13. Xor keeps
        // the blue rows beneath distinguishable.
        for (int h = 2; h <= 24; h += 2)
            c.fill(x0 + int((h - 1) * dayWidth / 24), 36, x0 + int(h * dayWidth / 24), c.height(), QColor(50, 50, 50), ui::Mix::Xor);
        c.line(x0 - 1, c.height(), x0 - 1, 0, Qt::black);
        c.text(x0 + int((dayWidth - c.textWidth(labels[d])) / 2), 1, labels[d], Qt::black);
    }
    // Called after the stripes, so that a bar covers them. Row 0 spans y 37 to 80, which leaves
    // the row's line visible above it.
    auto bar_ = [&](int row, int x1, int x2, const char* name, QColor colour) {
        int y = top + int(row * rowHeight);
        c.fill(x1, y + 2, x2, top + int((row + 1) * rowHeight), colour);
        c.outline(x1, y + 2, x2, top + int((row + 1) * rowHeight), Qt::black);
        c.text(x1 + 2, y + int(rowHeight - c.textHeight("m")) / 2, name, Qt::black);
    };
    bar_(0, 199, 420, "Convegno Medici", Qt::white);
    bar_(2, 150, 260, "Assemblea Soci", QColor(255, 0, 0));
    bar_(3, 300, 597, "Corso di formazione", Qt::white);
    // The view keeps a picture of its own, so what is drawn on the canvas shows only once copied.
    board->blit(c, QRect(0, 0, c.width(), c.height()), QPoint(0, 0));
    auto file = testing_ui::saveScreenshot(f, "board_demo");
    EXPECT_TRUE(std::filesystem::exists(file));
}

TEST(Canvas, AFillPartlyOffTheCanvasIsCutAtItsEdges) {
    ui::Canvas c;
    c.setBackground(QColor(10, 20, 30));
    c.resize(30, 20);
    // Corners off the canvas are cut, not refused: this paints rows 5 to 7 over the full width,
    // the next x 25 to 29 in rows 0 to 2, the third x 0 to 3 in rows 18 and 19. The last one
    // misses the canvas and paints nothing.
    c.fill(-50, 5, 1000, 7, Qt::white);
    c.fill(25, -9, 40, 2, QColor(1, 2, 3), ui::Mix::Xor);
    c.fill(-5, 18, 3, 99, QColor(0, 0, 255), ui::Mix::Or);
    c.fill(40, 40, 50, 50, Qt::red);
    EXPECT_EQ(c.pixel(0, 5), qRgb(255, 255, 255));
    EXPECT_EQ(c.pixel(29, 7), qRgb(255, 255, 255));
    EXPECT_EQ(c.pixel(29, 8), qRgb(10, 20, 30));
    EXPECT_EQ(c.pixel(29, 0), qRgb(10 ^ 1, 20 ^ 2, 30 ^ 3));
    EXPECT_EQ(c.pixel(24, 0), qRgb(10, 20, 30));
    EXPECT_EQ(c.pixel(3, 19), qRgb(10, 20, 255));
    EXPECT_EQ(c.pixel(4, 19), qRgb(10, 20, 30));
}

} // namespace

#pragma once
// The standard controls of the desk forms, holding Windows-1252 text.
#include "platform/ui/control_array.h"

#include <QButtonGroup>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <string>
#include <string_view>

namespace ui {

// The fixed-pitch font of lists whose lines are read back by position.
QFont fixedPitchFont(int pointSize = 9);

// The list's current line, -1 when none; in a single-choice list only a chosen line counts
// (Qt makes the first line current, unchosen, when the list gets the focus).
int currentLine(const QListWidget& list);

// A list box: fixed-pitch lines, optional header label above the lines (same font, so its
// columns line up), single or multiple selection, optionally sorted without regard to case.
// The height a line of text in `font` needs to show every letter whole, accents on capitals
// included.
int wholeLineHeight(const QFont& font);

class ListBox : public QWidget {
public:
    enum class Selection { Single, Multi /* a click toggles a line */, Extended /* Shift/Ctrl */ };

    explicit ListBox(QWidget* parent = nullptr, Selection selection = Selection::Single, bool sorted = false);

    QListWidget& lines() { return *list_; }
    QLabel& header() { return *header_; }
    void setHeader(std::string_view cp1252);  // empty hides the header

    int addItem(std::string_view cp1252);  // the index the line went to
    void insertItem(int index, std::string_view cp1252);
    void removeItem(int index);
    void clear();
    int count() const;
    std::string item(int index) const;
    void setItem(int index, std::string_view cp1252);
    // The current line, -1 when none (ListIndex).
    int listIndex() const;
    void setListIndex(int index);
    std::string text() const;  // the current line's text, "" when none
    bool selected(int index) const;
    void setSelected(int index, bool on);
    int selectedCount() const;

private:
    QLabel* header_;
    QListWidget* list_;
    bool sorted_;
};

// Option buttons of one frame where none may be chosen; setting one clears the others.
class OptionGroup {
public:
    QRadioButton& add(int index, QRadioButton* button);
    QRadioButton& operator()(int index) const { return buttons_(index); }
    bool value(int index) const;
    void setValue(int index, bool on);
    int chosen() const;  // -1 when none
    void clear();
    // Runs when the user or the program chooses a button, with its index.
    void onClick(std::function<void(int)> handler);

private:
    void choose(int index);
    ControlArray<QRadioButton> buttons_;
    std::function<void(int)> onClick_;
};

// A gauge from 0 to 100; values outside are held at the ends.
class Gauge : public QProgressBar {
public:
    explicit Gauge(QWidget* parent = nullptr);
    void setPercent(int value);
    void setPercent(long done, long total);
};

// A grid of text cells under a heading row, filled by the program (the flexible grids).
// Cells are read-only to the user unless setEditable(true).
class TextGrid : public QTableWidget {
public:
    explicit TextGrid(QWidget* parent = nullptr);
    void setSize(int rows, int columns);
    void setHeading(int column, std::string_view cp1252);
    void setCell(int row, int column, std::string_view cp1252);
    std::string cell(int row, int column) const;
    void setEditable(bool on);
};

// A timer whose handler never runs again while it is still running (a message box opened
// from it, a nested event loop) nor while any message box is open: those ticks are skipped.
class Timer {
public:
    Timer();
    // Up to 65534; 0 gives no ticks (the timer stays enabled), as on the forms.
    void setInterval(int milliseconds);
    int interval() const { return interval_; }
    void setEnabled(bool on);
    bool enabled() const { return enabled_; }
    // True while ticks come: enabled with an interval above 0.
    bool ticking() const { return timer_.isActive(); }
    void setHandler(std::function<void()> handler) { handler_ = std::move(handler); }
    // Ticks are skipped while a message box is open unless told otherwise (a resident link's
    // cycle runs on time whatever box the clerk leaves open); never inside the handler itself.
    void setSkipsUnderBoxes(bool skips) { skipsUnderBoxes_ = skips; }
    // Runs the handler as a tick would (skipped under the same conditions); tests call it.
    bool tick();

private:
    QTimer timer_;
    std::function<void()> handler_;
    bool running_ = false;
    bool skipsUnderBoxes_ = true;
    bool enabled_ = false;
    int interval_ = 0;
    void restart();
};

// A small up-and-down control beside a field, as the vertical scroll bars of the forms: the
// upper arrow goes towards the minimum. The handler gets each new value, set by the clerk
// or by the program.
class Spinner : public QScrollBar {
public:
    explicit Spinner(QWidget* parent = nullptr, int minimum = 0, int maximum = 9);
    void setOnChange(std::function<void(int)> handler) { onChange_ = std::move(handler); }

private:
    std::function<void(int)> onChange_;
};

} // namespace ui

/*
 * Wraps Qt widgets so that forms can fill and read them as Windows-1252 text, with indexes counted
 * from 0 and -1 for no choice. Text is converted by qs() on the way in and cp() on the way out.
 * ListBox places a label over a list, OptionGroup does its own exclusion over a ControlArray, and
 * Timer passes each tick through a guard before its handler runs. OptionGroup, Timer and Spinner
 * call their handlers only when one is set.
 */
#include "platform/ui/controls.h"

#include "platform/text/casefold.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/text.h"

#include <QFontDatabase>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <algorithm>

namespace ui {

QFont fixedPitchFont(int pointSize) {
    QFont f(QStringLiteral("Courier New"), pointSize);
    // The hint steers Qt to another typewriter face where Courier New is not installed, so columns
    // still line up.
    f.setStyleHint(QFont::TypeWriter);
    f.setFixedPitch(true);
    return f;
}

namespace {

// A line as tall as the font's tallest letters: an accented capital rises above the ascent the
// font declares, and a line of that pitch would cut its accent ("CITTÀ" read as "CITTA").
class WholeLetters : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize s = QStyledItemDelegate::sizeHint(option, index);
        s.setHeight(std::max(s.height(), wholeLineHeight(option.font)));
        return s;
    }
};

} // namespace

int wholeLineHeight(const QFont& font) {
    const QFontMetrics fm(font);
    static const QString tallest = QString::fromUtf8("ÀÈÌÒÙÁÉÍÓÚÂÊÎÔÛÄËÏÖÜÅÇgjpqy|");
    const QRect ink = fm.boundingRect(tallest);
    // The ink and one pixel of air above and below it, or the font's own pitch when larger.
    return std::max(fm.height(), ink.height() + 2);
}

ListBox::ListBox(QWidget* parent, Selection selection, bool sorted)
    : QWidget(parent), header_(new QLabel(this)), list_(new QListWidget(this)), sorted_(sorted) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(header_);
    layout->addWidget(list_);
    QFont font = fixedPitchFont();
    header_->setFont(font);
    header_->setTextFormat(Qt::PlainText);
    header_->hide();
    list_->setFont(font);
    // Qt may now measure one line and use its height for the rest. This holds because WholeLetters
    // adds a minimum that depends on the font and not on the text.
    list_->setUniformItemSizes(true);
    list_->setItemDelegate(new WholeLetters(list_));
    switch (selection) {
    case Selection::Single: list_->setSelectionMode(QAbstractItemView::SingleSelection); break;
    case Selection::Multi: list_->setSelectionMode(QAbstractItemView::MultiSelection); break;
    case Selection::Extended: list_->setSelectionMode(QAbstractItemView::ExtendedSelection); break;
    }
    // Focus given to the ListBox goes on to the inner list, so the keyboard works on its lines.
    setFocusProxy(list_);
}

void ListBox::setHeader(std::string_view cp1252) {
    header_->setText(qs(cp1252));
    header_->setVisible(!cp1252.empty());
}

int ListBox::addItem(std::string_view cp1252) {
    if (!sorted_) {
        list_->addItem(qs(cp1252));
        return list_->count() - 1;
    }
    // After the last line that sorts before or equal, as a sorted list box inserts.
    int lo = 0, hi = list_->count();
    // Binary search, which needs the lines to be in order already; insertItem() and setItem() do
    // not sort. Adding B to A, B, B, C: mid 2 is B, so lo is 3; mid 3 is C, so hi is 3; the new
    // line goes to 3, after its equals.
    while (lo < hi) {
        int mid = (lo + hi) / 2;
        if (text::collate(item(mid), cp1252) <= 0) lo = mid + 1;
        else hi = mid;
    }
    list_->insertItem(lo, qs(cp1252));
    return lo;
}

void ListBox::insertItem(int index, std::string_view cp1252) { list_->insertItem(index, qs(cp1252)); }

// takeItem() hands the item over to the caller, so it has to be deleted here; for an index outside
// the list it gives null, and deleting null does nothing.
void ListBox::removeItem(int index) { delete list_->takeItem(index); }

void ListBox::clear() { list_->clear(); }

int ListBox::count() const { return list_->count(); }

std::string ListBox::item(int index) const {
    QListWidgetItem* it = list_->item(index);
    return it ? cp(it->text()) : std::string();
}

void ListBox::setItem(int index, std::string_view cp1252) {
    if (QListWidgetItem* it = list_->item(index)) it->setText(qs(cp1252));
}

int currentLine(const QListWidget& list) {
    QListWidgetItem* it = list.currentItem();
    if (!it || (list.selectionMode() == QAbstractItemView::SingleSelection && !it->isSelected())) return -1;
    return list.currentRow();
}

int ListBox::listIndex() const { return currentLine(*list_); }

void ListBox::setListIndex(int index) {
    if (index < 0) {
        list_->setCurrentRow(-1);
        // Chosen lines are separate from the current one in the multiple modes, so they are
        // cleared as well.
        list_->clearSelection();
        return;
    }
    list_->setCurrentRow(index);
}

std::string ListBox::text() const { return item(listIndex()); }

bool ListBox::selected(int index) const {
    QListWidgetItem* it = list_->item(index);
    return it && it->isSelected();
}

void ListBox::setSelected(int index, bool on) {
    if (QListWidgetItem* it = list_->item(index)) it->setSelected(on);
}

int ListBox::selectedCount() const { return static_cast<int>(list_->selectedItems().size()); }

QRadioButton& OptionGroup::add(int index, QRadioButton* button) {
    // Exclusive by hand: Qt's exclusive groups cannot go back to none chosen.
    button->setAutoExclusive(false);
    buttons_.add(index, button);
    // A click always chooses, even a button already chosen; only the program clears them.
    QObject::connect(button, &QRadioButton::clicked, button, [this, index] {
        choose(index);
        if (onClick_) onClick_(index);
    });
    return *button;
}

bool OptionGroup::value(int index) const { return buttons_(index).isChecked(); }

void OptionGroup::setValue(int index, bool on) {
    if (!on) {
        // Clearing a button runs no handler and leaves the others alone.
        buttons_(index).setChecked(false);
        return;
    }
    // Read before choose() changes it. An index never added throws here, before the other buttons
    // have been cleared.
    bool was = buttons_(index).isChecked();
    choose(index);
    // Choosing a button from the program clicks it, as on the forms; only a change acts.
    if (!was && onClick_) onClick_(index);
}

void OptionGroup::choose(int index) {
    buttons_.each([index](int i, QRadioButton& b) {
        if (i != index) b.setChecked(false);
    });
    buttons_(index).setChecked(true);
}

int OptionGroup::chosen() const {
    int found = -1;
    buttons_.each([&found](int i, QRadioButton& b) {
        // each() goes in index order, so the lowest checked index wins should a caller have
        // checked several buttons directly.
        if (found < 0 && b.isChecked()) found = i;
    });
    return found;
}

void OptionGroup::clear() {
    buttons_.each([](int, QRadioButton& b) { b.setChecked(false); });
}

void OptionGroup::onClick(std::function<void(int)> handler) { onClick_ = std::move(handler); }

Gauge::Gauge(QWidget* parent) : QProgressBar(parent) {
    setRange(0, 100);
    setValue(0);
}

void Gauge::setPercent(int value) { setValue(std::clamp(value, 0, 100)); }

void Gauge::setPercent(long done, long total) {
    // Multiplying first keeps the fraction: 1 of 3 gives 100 / 3 = 33, where 1 / 3 would already
    // be 0. A total of 0 or less shows 0 and avoids the division.
    setPercent(total > 0 ? static_cast<int>(done * 100 / total) : 0);
}

TextGrid::TextGrid(QWidget* parent) : QTableWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditable(false);
}

void TextGrid::setSize(int rows, int columns) {
    setRowCount(rows);
    setColumnCount(columns);
}

void TextGrid::setHeading(int column, std::string_view cp1252) {
    setHorizontalHeaderItem(column, new QTableWidgetItem(qs(cp1252)));
}

void TextGrid::setCell(int row, int column, std::string_view cp1252) {
    // An existing cell keeps its item, and with it any alignment or colour set on it; an item is
    // made at the first write. Until then cell() reads "".
    if (QTableWidgetItem* it = item(row, column)) it->setText(qs(cp1252));
    else setItem(row, column, new QTableWidgetItem(qs(cp1252)));
}

std::string TextGrid::cell(int row, int column) const {
    QTableWidgetItem* it = item(row, column);
    return it ? cp(it->text()) : std::string();
}

void TextGrid::setEditable(bool on) {
    setEditTriggers(on ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers);
}

Timer::Timer() {
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { tick(); });
}

void Timer::setInterval(int milliseconds) {
    // A negative interval becomes 0, which restart() treats as a stop, and 70000 is held at 65534.
    interval_ = std::clamp(milliseconds, 0, 65534);
    restart();
}

void Timer::setEnabled(bool on) {
    enabled_ = on;
    restart();
}

// A new interval or enabling starts the count again from zero.
void Timer::restart() {
    // Starting a QTimer that is already running begins its interval afresh.
    if (enabled_ && interval_ > 0) timer_.start(interval_);
    else timer_.stop();
}

bool Timer::tick() {
    // A skipped tick is lost, not queued: the next chance is the next timeout. The result tells
    // the caller whether the handler ran.
    if (running_ || (skipsUnderBoxes_ && messageBoxOpen()) || !handler_) return false;
    running_ = true;
    // The destructor clears the flag even when the handler throws; left set, it would make each
    // later tick return at the first test.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{running_};
    handler_();
    return true;
}

Spinner::Spinner(QWidget* parent, int minimum, int maximum) : QScrollBar(Qt::Vertical, parent) {
    // The range is set before the signal is connected, so building the control reports no change.
    setRange(minimum, maximum);
    setSingleStep(1);
    // A click on the bar beside the slider moves by a page, made here the same single step as an
    // arrow.
    setPageStep(1);
    connect(this, &QScrollBar::valueChanged, this, [this](int v) {
        if (onChange_) onChange_(v);
    });
}

} // namespace ui

/*
 * Tests the small controls and the text conversion they rest on. Strings cross between
 * Windows-1252 and Qt through ui::qs and ui::cp. The choice controls report -1 while nothing is
 * chosen, and focus alone does not change that. The timer tests call tick() by hand, and its
 * result tells whether the handler ran.
 */
#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/text.h"
#include "testing/ui/keys.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTimer>

namespace {

TEST(Text, RoundTripsWindows1252ThroughQt) {
    std::string all;
    // Byte 0 is left out. The bytes that Windows-1252 leaves undefined, such as 0x81, must survive
    // the round trip too.
    for (int c = 1; c < 256; ++c) all.push_back(static_cast<char>(c));
    EXPECT_EQ(ui::cp(ui::qs(all)), all);
    EXPECT_EQ(ui::qs("Località \x80"), QString::fromUtf16(u"Località €"));
}

TEST(OptionGroup, NoneMayBeChosen) {
    QWidget frame;
    ui::OptionGroup opt;
    for (int i = 0; i < 3; ++i) opt.add(i, new QRadioButton(&frame));
    EXPECT_EQ(opt.chosen(), -1);
    int clicks = 0;
    opt.onClick([&](int) { ++clicks; });
    opt(1).click();
    EXPECT_EQ(opt.chosen(), 1);
    opt(1).click();
    EXPECT_TRUE(opt.value(1)) << "clicking a chosen button keeps it";
    opt(2).click();
    EXPECT_FALSE(opt.value(1));
    // Clears the group without counting as a click: the three counted are the user-like click()
    // calls above.
    opt.setValue(2, false);
    EXPECT_EQ(opt.chosen(), -1);
    EXPECT_EQ(clicks, 3);
    // The program choosing a button acts as a click; choosing it again does nothing.
    std::vector<int> chosen;
    opt.onClick([&](int i) { chosen.push_back(i); });
    opt.setValue(0, true);
    opt.setValue(0, true);
    // A click on the chosen button still runs the handler, while the second setValue did not,
    // hence two entries and not three.
    opt(0).click();
    EXPECT_EQ(chosen, (std::vector<int>{0, 0}));
    EXPECT_EQ(opt.chosen(), 0);
}

TEST(ListBox, SortsWithoutCaseAndTracksSelection) {
    ui::ListBox list(nullptr, ui::ListBox::Selection::Multi, true);
    for (const char* s : {"rossi", "Bianchi", "Àlberti", "alberti", "Verdi"}) list.addItem(s);
    std::vector<std::string> got;
    for (int i = 0; i < list.count(); ++i) got.push_back(list.item(i));
    // An accent only breaks a tie, so "Àlberti" follows "alberti". By byte value it would come
    // last.
    EXPECT_EQ(got, (std::vector<std::string>{"alberti", "Àlberti", "Bianchi", "rossi", "Verdi"}));
    EXPECT_EQ(list.listIndex(), -1);
    list.setSelected(1, true);
    list.setSelected(3, true);
    EXPECT_EQ(list.selectedCount(), 2);
    EXPECT_TRUE(list.selected(3));
    EXPECT_TRUE(list.lines().font().fixedPitch());
    // Moving the current line of a multi-select list leaves the selection as it is.
    list.setListIndex(2);
    // Going to the same line twice must not toggle its selection.
    list.setListIndex(2);
    list.setListIndex(3);
    EXPECT_EQ(list.listIndex(), 3);
    EXPECT_FALSE(list.selected(2));
    EXPECT_TRUE(list.selected(3));
    EXPECT_EQ(list.selectedCount(), 2);
}

TEST(ListBox, TabbingInChoosesNoLine) {
    QWidget form;
    auto* before = new QLineEdit(&form);
    auto* list = new ui::ListBox(&form);
    list->move(0, 30);
    for (const char* s : {"Laser", "Epson"}) list->addItem(s);
    testing_ui::showActive(form);
    before->setFocus();
    testing_ui::press(form, Qt::Key_Tab);
    // The focus lands in the inner list of lines, not in the ListBox around it.
    ASSERT_TRUE(list->lines().hasFocus());
    EXPECT_EQ(list->listIndex(), -1) << "the clerk has not chosen a line";
    EXPECT_EQ(list->text(), "");
    testing_ui::press(form, Qt::Key_Down);
    EXPECT_GE(list->listIndex(), 0);
    list->setListIndex(1);
    EXPECT_EQ(list->text(), "Epson");
}

TEST(TextGrid, HeadingsAndCellsInWindows1252) {
    ui::TextGrid g;
    g.setSize(2, 2);
    g.setHeading(0, "Località");
    g.setCell(1, 1, "Più");
    g.setCell(1, 1, "Città");
    EXPECT_EQ(g.cell(1, 1), "Città");
    // A cell that was not set reads as empty text.
    EXPECT_EQ(g.cell(0, 0), "");
    EXPECT_EQ(ui::cp(g.horizontalHeaderItem(0)->text()), "Località");
}

TEST(Gauge, HoldsValuesBetween0And100) {
    ui::Gauge g;
    g.setPercent(140);
    EXPECT_EQ(g.value(), 100);
    g.setPercent(-3);
    EXPECT_EQ(g.value(), 0);
    g.setPercent(1, 3);
    // With two arguments the value is a part of a whole: 1 of 3 is 33.
    EXPECT_EQ(g.value(), 33);
}

TEST(Timer, NeverReentersItsHandler) {
    ui::Timer t;
    int runs = 0;
    // Starts true, so false afterwards proves that the nested tick was turned away.
    bool inner = true;
    t.setHandler([&] {
        ++runs;
        inner = t.tick();
    });
    EXPECT_TRUE(t.tick());
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(inner);
    t.setInterval(100000);
    // Longer intervals are held at 65534.
    EXPECT_EQ(t.interval(), 65534);
}

TEST(Timer, AnIntervalOf0GivesNoTicks) {
    ui::Timer t;
    t.setInterval(0);
    t.setEnabled(true);
    EXPECT_EQ(t.interval(), 0);
    // Enabled and ticking are separate: the flag is kept at interval 0, and ticks start once an
    // interval above 0 is set.
    EXPECT_TRUE(t.enabled());
    EXPECT_FALSE(t.ticking());
    t.setInterval(5000);
    EXPECT_TRUE(t.ticking());
    t.setEnabled(false);
    EXPECT_FALSE(t.ticking());
    t.setInterval(3000);
    EXPECT_FALSE(t.ticking()) << "a new interval does not enable it";
}

TEST(Timer, SkipsTicksWhileAMessageBoxIsOpen) {
    ui::Timer t;
    int runs = 0;
    t.setHandler([&] { ++runs; });
    bool tickedInBox = true;
    // Queued before message(), which blocks in its own event loop; the call runs inside that loop
    // and must close the box, or the test would hang.
    QTimer::singleShot(0, [&] {
        tickedInBox = t.tick();
        if (QWidget* box = QApplication::activeModalWidget()) box->close();
    });
    ui::QtDialogs().message("Attendere");
    EXPECT_FALSE(tickedInBox);
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(t.tick());
    // The tick skipped during the box is not made up for later.
    EXPECT_EQ(runs, 1);
}

} // namespace

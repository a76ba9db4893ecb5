/*
 * Presses the print button of a date-pair desk and follows `printPeriod` to its three outcomes.
 * The fixture's report routine writes a real report file in the temporary folder, so the tests can
 * tell a replaced report from one left alone. Messages are caught by `ScriptedDialogs`, and the
 * menu is reduced to a counter.
 */
#include "framework/desk/period_desk.h"

#include "framework/print/report_file.h"
#include "platform/files/environment.h"
#include "testing/temp_folder.h"
#include "testing/ui/keys.h"
#include "testing/ui/scripted_dialogs.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace framework::desk;

// The click callback reads `order` and `fail` when it runs, so a test can set them after the
// constructor has built and shown the desk.
class PeriodDesk : public testing_support::InTempFolder {
protected:
    PeriodDesk() {
        DeskLayout l;
        l.formName = "OSDeskTop";
        l.caption = "Confronto";
        l.datePair = DatePairLayout{};
        l.onButton = [this](int) {
            printPeriod(*desk, state, order, [this](const std::string& a, const std::string& b) { report(a, b); },
                        [this] { ++menus; });
        };
        desk = std::make_unique<Desk>(l, state);
        testing_ui::showActive(*desk);
    }
    void report(const std::string& first, const std::string& last) {
        framework::print::ReportWriter fd(framework::print::ReportWriter::Mode::Replace, folder.path());
        fd.line(first + " " + last);
        // Thrown after a line has been written but before `close`, so the failure leaves a report
        // that is begun and not complete.
        if (fail) throw std::runtime_error("archivio Dettaglio.mdb mancante");
        fd.close();
    }
    std::string report() const { return folder.read("fd1"); }

    testing_support::ScopedEnv pc{"PCLocal", "1"};
    framework::ProgramState state;
    framework::PeriodOrder order = framework::PeriodOrder::Any;
    // Declared after `state` so that it is destroyed before it: the desk keeps a reference to the
    // state.
    std::unique_ptr<Desk> desk;
    bool fail = false;
    int menus = 0;
};

// The first date is later than the last, which `PeriodOrder::Any` accepts; the texts reach the
// report in the order of the boxes.
TEST_F(PeriodDesk, AGoodPeriodWritesTheReportThenShowsTheMenu) {
    desk->Text1(0).setValue("31/03/2025");
    desk->Text1(1).setValue("01/03/2025");
    testing_ui::ScriptedDialogs dialogs;
    desk->buttonClicked(0);
    EXPECT_TRUE(dialogs.asked().empty());
    EXPECT_EQ(menus, 1);
    EXPECT_EQ(report(), "31/03/2025 01/03/2025\r\n") << "a reversed period is the report's to print";
}

// The rows cover an empty first date, an impossible last date and two good dates in the wrong
// order. The last is blamed on box 0, and only because its order is `FirstNotAfterLast`.
TEST_F(PeriodDesk, ARefusedPeriodSaysWhyFocusesItsBoxAndWritesNothing) {
    folder.write("fd1", "la stampa precedente\r\n");
    struct Case {
        const char* first;
        const char* last;
        framework::PeriodOrder order;
        int box;
    };
    for (const Case& c : {Case{"", "01/03/2025", framework::PeriodOrder::Any, 0},
                          Case{"01/03/2025", "31/02/2025", framework::PeriodOrder::Any, 1},
                          Case{"02/03/2025", "01/03/2025", framework::PeriodOrder::FirstNotAfterLast, 0}}) {
        order = c.order;
        desk->Text1(0).setValue(c.first);
        desk->Text1(1).setValue(c.last);
        // The focus is parked on the button, so finding it in a box afterwards proves that the
        // refusal moved it.
        desk->T(0).setFocus();
        testing_ui::ScriptedDialogs dialogs;
        desk->buttonClicked(0);
        ASSERT_EQ(dialogs.asked().size(), 1u) << c.first << " " << c.last;
        EXPECT_EQ(dialogs.asked()[0].icon, ui::Icon::Warning);
        EXPECT_EQ(dialogs.asked()[0].title, "Confronto");
        EXPECT_EQ(QApplication::focusWidget(), &desk->Text1(c.box)) << c.first << " " << c.last;
        EXPECT_EQ(desk->Text1(0).value(), c.first) << "the boxes keep what was typed";
    }
    EXPECT_EQ(menus, 0);
    EXPECT_EQ(report(), "la stampa precedente\r\n");
}

// The new line was already written when the run failed, yet the earlier report must still be there
// in full, and the menu must not open.
TEST_F(PeriodDesk, AFailedRunTellsItsCauseKeepsThePreviousReportAndShowsNoMenu) {
    folder.write("fd1", "la stampa precedente\r\n");
    desk->Text1(0).setValue("01/03/2025");
    desk->Text1(1).setValue("31/03/2025");
    fail = true;
    testing_ui::ScriptedDialogs dialogs;
    desk->buttonClicked(0);
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].text, "Stampa non eseguita:\r\narchivio Dettaglio.mdb mancante");
    EXPECT_EQ(dialogs.asked()[0].icon, ui::Icon::Critical);
    EXPECT_EQ(menus, 0);
    EXPECT_EQ(report(), "la stampa precedente\r\n");
}

} // namespace

/*
 * Drives the summary desk as a user would, setting its controls, calling its Enter handlers and
 * clicking its buttons, in both the month-range setting and the single-year one. Rows go into a
 * temporary archives folder before make() builds the desk, because its hotel list is expected to
 * be filled on opening. The desk gets a fixed date and a callback that stands for the print menu.
 * A print run is checked through the file it leaves in the folder, the count of menu calls, the
 * recorded dialogs and the state of the fields afterwards.
 */
#include "programs/blocktally_common/bt1_desktop.h"
#include "programs/blocktally_common/tests/fixture.h"

#include "platform/ui/text.h"
#include "testing/ui/keys.h"
#include "testing/ui/scripted_dialogs.h"
#include "testing/ui/screenshot.h"

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

namespace blocktally::testing {
namespace {

// Fixed at 15 June 2025, so the expected period defaults (2025, or 01/2025 to 12/2025) do not
// depend on the day the tests run.
text::Date oggi() { return *text::Date::fromParts(2025, 6, 15); }

class Desk : public Tally {
protected:
    // The caller owns the desk; desk_ is a plain pointer kept for menu(). It follows the latest
    // make(), so with two desks alive the print menu opens over the second one.
    std::unique_ptr<BT1DeskTop> make(OpzioniDesk o) {
        auto d = std::make_unique<BT1DeskTop>(std::move(o), state, [this] { menu(); }, folder.path(), oggi);
        desk_ = d.get();
        return d;
    }
    // The print menu, shown modally over the desk and closed at once: the desk's Activate runs.
    void menu() {
        ++menus;
        QDialog m(desk_);
        // Queued before the dialog is shown, because showing it modally holds this function until
        // it closes. The zero timer fires once the dialog's events run; without it the test would
        // wait for ever.
        QTimer::singleShot(0, &m, &QDialog::accept);
        desk_->showModal(m);
    }
    // Reads the file under the same folder the desk was given. Its name is worked out again here,
    // after the run, from the settings then in force.
    std::vector<std::string> report() {
        return files::readLines(framework::print::reportFilePath(framework::print::ReportName::Number, folder.path()));
    }
    // Keeps list order, so comparing the result checks the sorting as well as the texts.
    static std::vector<std::string> entries(const QComboBox& c) {
        std::vector<std::string> out;
        for (int i = 0; i < c.count(); ++i) out.push_back(ui::cp(c.itemText(i)));
        return out;
    }

    framework::ProgramState state;
    testing_ui::ScriptedDialogs dialogs;
    BT1DeskTop* desk_ = nullptr;
    // Stays 0 when a run is refused or fails before the print menu.
    int menus = 0;
};

TEST_F(Desk, TheTwoFormsAndWhatTheyHoldWhenTheyOpen) {
    // Added as 2, then 1, so the expected list proves an order by number and not by insertion.
    hotel(2, "HOTEL SECONDO");
    hotel(1, "HOTEL MIRAMARE");
    for (bool anno : {false, true}) {
        // False gives the form with four period fields and the tick, true the form with one year
        // field and no tick.
        auto d = make(anno ? OpzioniDesk::BlockTally1() : OpzioniDesk::BlockTally2());
        testing_ui::showActive(*d);
        testing_ui::settle();
        EXPECT_EQ(d->objectName(), "BT1DeskTop");
        EXPECT_EQ(d->caption(), "Riepilogo Davurivadu");
        EXPECT_EQ(entries(*d->Combo1), (std::vector<std::string>{"  1 - HOTEL MIRAMARE", "  2 - HOTEL SECONDO"}));
        EXPECT_EQ(d->Combo1->currentIndex(), 0);
        EXPECT_EQ(d->Combo2->count(), 0) << "no kind chosen: no list";
        // -1 means that neither option button is on.
        EXPECT_EQ(d->Opt.chosen(), -1);
        EXPECT_FALSE(d->Combo1->isEditable());
        EXPECT_EQ(ui::text(d->Opt(0)), "Ditta");
        EXPECT_EQ(ui::text(d->Opt(1)), "Agenzia");
        EXPECT_EQ(ui::text(d->Label1(1)), "Ragione Sociale");
        EXPECT_EQ(ui::text(d->Label1(2)), "Codice ......:");
        EXPECT_EQ(ui::text(d->T(0)), "&Stampa");
        EXPECT_EQ(ui::text(d->T(1)), "&Esci");
        EXPECT_TRUE(d->T(1).font().bold());
        EXPECT_EQ(d->T(0).font().family(), "Book Antiqua");
        EXPECT_EQ(d->Text1(0).font().family(), "Arial");
        if (anno) {
            EXPECT_EQ(d->campi(), 1);
            EXPECT_EQ(d->Text1(0).objectName(), "Text1");
            EXPECT_EQ(ui::text(d->Label1(0)), "Anno .........:");
            EXPECT_EQ(d->Text1(0).value(), "2025");
            EXPECT_EQ(d->Chk1, nullptr);
            // indexOf gives -1 when the text is absent, so this asks that the style sheet contains
            // the colour, wherever it stands.
            EXPECT_NE(d->Combo1->styleSheet().indexOf("224, 224, 224"), -1);
            EXPECT_NE(d->Text2->styleSheet().indexOf("224, 224, 224"), -1);
        } else {
            EXPECT_EQ(d->campi(), 4);
            EXPECT_EQ(ui::text(d->Label1(0)), "Anno/Mese");
            EXPECT_EQ(ui::text(d->Label1(3)), "Anno/Mese");
            std::vector<std::string> v;
            for (int i = 0; i < 4; ++i) v.push_back(d->Text1(i).value());
            // January to December of the clock's year: the clock's own month, June, plays no part.
            EXPECT_EQ(v, (std::vector<std::string>{"2025", "01", "2025", "12"}));
            ASSERT_NE(d->Chk1, nullptr);
            EXPECT_EQ(ui::text(*d->Chk1), "Extra allotment inclusi");
            EXPECT_FALSE(d->Chk1->isChecked());
            EXPECT_NE(d->Combo2->styleSheet().indexOf("255, 224, 192"), -1);
            EXPECT_NE(d->Text1(0).styleSheet().indexOf("white"), -1);
            // The tick stands between the code field and the hotel list.
            EXPECT_LT(d->Text2->y(), d->Chk1->y());
            EXPECT_LT(d->Chk1->y(), d->Combo1->y());
        }
        EXPECT_GT(d->height(), 0);
        testing_ui::saveScreenshot(*d, anno ? "BT1DeskTop_BlockTally1" : "BT1DeskTop_BlockTally2");
    }
}

TEST_F(Desk, TheListFollowsTheKindAndTheHotel) {
    hotel(1, "HOTEL MIRAMARE");
    hotel(2, "HOTEL SECONDO");
    // Codes and names are chosen to sort differently: by code or by name 7 ALFA comes before 12345
    // ZETA, while insertion order would put ZETA first.
    ditta(12345, "ZETA SRL");
    ditta(7, "ALFA SPA");
    agenzia(3, "VIAGGI BETA");
    agenzia(4, "VIAGGI ALTRO", 2);
    ditta(9, "SECONDA DITTA", 2);
    // Not shown on screen: the lists must follow the controls' change signals alone.
    auto d = make(OpzioniDesk::BlockTally2());

    d->Combo1->setCurrentIndex(1);  // neither kind chosen: nothing happens
    EXPECT_EQ(d->Combo2->count(), 0);
    d->Combo1->setCurrentIndex(0);

    d->Opt.setValue(0, true);
    // Choosing companies lists those of the selected hotel, with the code right-aligned in five
    // places: 7 becomes four blanks and the digit. SECONDA DITTA belongs to hotel 2 and stays out.
    EXPECT_EQ(entries(*d->Combo2), (std::vector<std::string>{"    7 ALFA SPA", "12345 ZETA SRL"}));
    EXPECT_EQ(d->Combo2->currentIndex(), 0);
    // The other kind replaces the list instead of adding to it, and agency codes take four places.
    d->Opt.setValue(1, true);
    EXPECT_EQ(entries(*d->Combo2), (std::vector<std::string>{"   3 VIAGGI BETA"}));
    d->Combo1->setCurrentIndex(1);
    EXPECT_EQ(entries(*d->Combo2), (std::vector<std::string>{"   4 VIAGGI ALTRO"}));
    d->Opt.setValue(0, true);
    EXPECT_EQ(entries(*d->Combo2), (std::vector<std::string>{"    9 SECONDA DITTA"}));
    d->Combo1->setCurrentIndex(0);  // a change of hotel puts companies' codes in four places
    // In four places 7 has three blanks before it, while 12345 overruns its place and is still
    // written whole. Code that reads a number back from an entry therefore cannot rely on a fixed
    // width.
    EXPECT_EQ(entries(*d->Combo2), (std::vector<std::string>{"   7 ALFA SPA", "12345 ZETA SRL"}));
    EXPECT_TRUE(dialogs.asked().empty());
}

TEST_F(Desk, TheCodeFieldPicksTheEntryOfThatCodeOnly) {
    hotel(1, "HOTEL MIRAMARE");
    ditta(123, "ALFA");
    ditta(12, "BETA");
    ditta(5, "12 GAMMA");
    auto d = make(OpzioniDesk::BlockTally2());
    testing_ui::showActive(*d);
    d->Opt.setValue(0, true);
    // Sorted by name, with the digits of "12 GAMMA" ahead of the letters. The three entries are
    // traps for code 12: a name that starts with 12, a code that starts with 12, and the true
    // match last.
    ASSERT_EQ(entries(*d->Combo2), (std::vector<std::string>{"    5 12 GAMMA", "  123 ALFA", "   12 BETA"}));
    d->Text2->setFocus();
    d->Text2->setValue("12");
    d->text2Enter();
    testing_ui::settle();
    EXPECT_EQ(d->Combo2->currentIndex(), 2);
    // A match also moves the focus on to the print button.
    EXPECT_TRUE(d->T(0).hasFocus());

    // One text without a number, though it is the name of an entry, and one number that no entry
    // has. Both must leave the selection and the focus where they were.
    for (const char* typed : {"BETA", "99"}) {
        // Back to the first entry, so that a wrong match on BETA at index 2 would show.
        d->Combo2->setCurrentIndex(0);
        d->Text2->setFocus();
        d->Text2->setValue(typed);
        d->text2Enter();
        testing_ui::settle();
        EXPECT_EQ(d->Combo2->currentIndex(), 0) << typed;
        EXPECT_TRUE(d->Text2->hasFocus()) << typed;
    }
}

TEST_F(Desk, EnterMovesThroughThePeriodFieldsThenToStampa) {
    for (bool anno : {false, true}) {
        auto d = make(anno ? OpzioniDesk::BlockTally1() : OpzioniDesk::BlockTally2());
        testing_ui::showActive(*d);
        for (int i = 0; i < d->campi(); ++i) {
            d->Text1(i).setFocus();
            d->text1Enter(i);
            testing_ui::settle();
            // The last field leads to the print button: after field 3 on the four-field form, and
            // straight after field 0 on the one-field form.
            QWidget* next = i + 1 < d->campi() ? static_cast<QWidget*>(&d->Text1(i + 1)) : &d->T(0);
            EXPECT_TRUE(next->hasFocus()) << anno << i;
        }
    }
}

TEST_F(Desk, StampaWritesTheReportAndThePeriodGoesBackToItsDefaults) {
    hotel(1, "HOTEL MIRAMARE");
    tipo("DOP", 10);
    agenzia(3, "VIAGGI BETA");
    // Two rooms for the nights of 1 and 2 March give an allotment of 4. The kind C line below adds
    // one sold night, which counts because the extras tick is set: 1 of 4 is 25,00 %.
    prenotazione({1, "R", "DOP", 2, "20240301", "20240303"}, 0, 3);
    prenotazione({2, "C", "DOP", 1, "20240301", "20240302"}, 0, 3);
    auto d = make(OpzioniDesk::BlockTally2());
    testing_ui::showActive(*d);
    testing_ui::settle();
    d->Opt.setValue(1, true);
    d->Chk1->setChecked(true);
    // The months are typed once without and once with the leading zero, since the heading is
    // expected to repeat them as typed.
    for (auto [i, t] : {std::pair{0, "2024"}, {1, "3"}, {2, "2024"}, {3, "04"}}) d->Text1(i).setValue(t);
    d->T(0).click();
    testing_ui::settle();
    EXPECT_EQ(menus, 1);
    const std::vector<std::string> r = report();
    // Stops here if the report is too short, as the lines below index into it.
    ASSERT_GT(r.size(), 12u);
    EXPECT_EQ(r[1], std::string(40, ' ') + "VIAGGI BETA       Periodo dal 3/2024 al 04/2024");
    EXPECT_EQ(r[5], " Totale Camere in Allotment : 4");
    EXPECT_EQ(r[6], " Totale Camere Vendute      : 1     25,00 %");
    EXPECT_EQ(r[11], "Marzo");
    std::vector<std::string> v;
    for (int i = 0; i < 4; ++i) v.push_back(d->Text1(i).value());
    // The period is reset after the print, so a second click would run for 2025 unless the fields
    // are typed again.
    EXPECT_EQ(v, (std::vector<std::string>{"2025", "01", "2025", "12"}));
    EXPECT_TRUE(d->Chk1->isChecked()) << "kind, entry and tick keep their state";
    EXPECT_EQ(d->Opt.chosen(), 1);

    // BlockTally1 always counts the confirmed reservation too.
    auto y = make(OpzioniDesk::BlockTally1());
    // Both desks are alive here, and the menu now belongs to this one.
    testing_ui::showActive(*y);
    testing_ui::settle();
    y->Opt.setValue(1, true);
    y->Text1(0).setValue("2024");
    y->T(0).click();
    testing_ui::settle();
    EXPECT_EQ(report().at(1), std::string(40, ' ') + "VIAGGI BETA       Anno : 2024");
    // The same 25,00 % as before, although this form has no tick to set.
    EXPECT_EQ(report().at(6), " Totale Camere Vendute      : 1     25,00 %");
    EXPECT_EQ(y->Text1(0).value(), "2025");
    EXPECT_TRUE(dialogs.asked().empty());
}

TEST_F(Desk, NeitherKindChosenRunsAsAgenciesWithCodeZero) {
    hotel(1, "HOTEL MIRAMARE");
    tipo("DOP", 10);
    // Five nights, 1 to 5 March, of one room. The header carries company 8 and agency 0, so a run
    // for agency 0 picks it up.
    prenotazione({1, "R", "DOP", 1, "20250301", "20250306"}, 8, 0);  // a company's, with no agency
    auto d = make(OpzioniDesk::BlockTally1());
    testing_ui::showActive(*d);
    testing_ui::settle();
    d->T(0).click();
    testing_ui::settle();
    // With no name, the heading keeps just the seven blanks that stand between name and period.
    EXPECT_EQ(report().at(1), std::string(40, ' ') + "       Anno : 2025");
    EXPECT_EQ(report().at(5), " Totale Camere in Allotment : 5");
}

TEST_F(Desk, AFieldTheReportCannotRunWithIsRefusedAndNothingIsWritten) {
    hotel(1, "HOTEL MIRAMARE");
    auto d = make(OpzioniDesk::BlockTally2());
    testing_ui::showActive(*d);
    testing_ui::settle();
    // Field 1 is the month of the start; the other three fields keep valid defaults, so the
    // refusal can come from this one alone.
    d->Text1(1).setValue("13");
    d->T(0).click();
    testing_ui::settle();
    EXPECT_EQ(dialogs.texts(), (std::vector<std::string>{"Mese non valido: scrivere un numero da 1 a 12."}));
    EXPECT_EQ(dialogs.asked().at(0).title, "Riepilogo Davurivadu");
    EXPECT_TRUE(d->Text1(1).hasFocus());
    EXPECT_EQ(d->Text1(1).value(), "13") << "the field keeps what was typed";
    // The check comes before the print menu and before any report file.
    EXPECT_EQ(menus, 0);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "FD1"));

    // A report file name the workstation number cannot make: the run fails and says why.
    testing_support::ScopedEnv bad("PCLocal", "x");
    // The month is put right first, so that the run gets past the field check and stops at the
    // report name instead.
    d->Text1(1).setValue("01");
    d->T(0).click();
    testing_ui::settle();
    EXPECT_EQ(menus, 0);
    ASSERT_EQ(dialogs.asked().size(), 2u);
    // A match at position 0 means "starts with". The rest of the message is left open and shown if
    // the test fails.
    EXPECT_EQ(dialogs.asked().at(1).text.rfind("Stampa non eseguita", 0), 0u) << dialogs.asked().at(1).text;
}

} // namespace
} // namespace blocktally::testing

/*
 * Drives the PADeskTop window and checks its starting state, its print runs, the company search
 * and the focus moves. The tests write their archives before they call make(), so the desk finds
 * the data when it is built. Dialog answers are queued before the action that opens the dialogs
 * and are used up in order, while the list of dialogs asked keeps growing through a test. The
 * desk's clock stands still at 10/03/2025 09:05, the day that counts as today in the expected
 * dates.
 */
#include "programs/FirmStays/desk.h"
#include "programs/FirmStays/tipo2.h"
#include "programs/FirmStays/tests/fixture.h"

#include "testing/ui/keys.h"
#include "testing/ui/scripted_dialogs.h"
#include "testing/ui/screenshot.h"

#include <QApplication>
#include <QImage>

#include <gtest/gtest.h>

namespace firmstays::testing {
namespace {

class StaysDesk : public Stays {
protected:
    // The menu callback captures this fixture to count its calls, so a desk must not outlive the
    // test body that made it. The fixed clock keeps the default date independent of the day the
    // tests run.
    std::unique_ptr<PADeskTop> make() {
        return std::make_unique<PADeskTop>(state, [this] { ++menus; }, folder.path(), [] { return at(2025, 3, 10, 9, 5); });
    }
    // DitteAbituali.mdb is not among the archives that SetUp creates; a test that needs companies
    // adds them here, one row per call.
    void company(int code, int hotel, const char* name, const char* place) {
        archives.add("DitteAbituali.mdb", "DitteAbituali", {"Codice", "NumeroHotel", "RagioneSociale", "Localita"},
                     {{code, hotel, name, place}});
    }
    framework::ProgramState state;
    testing_ui::ScriptedDialogs dialogs;
    // Raised once for each call of the desk's menu callback: a run that prints raises it, a run
    // that finds no row does not.
    int menus = 0;
};

TEST_F(StaysDesk, TheDeskItsDefaultsAndTheHotelList) {
    hotel(1, "HOTEL MIRAMARE", 20);
    hotel(2, "HOTEL BELVEDERE", 30);
    scriviElenco(folder.path(), {"    12 ALFA", "  3"});
    auto desk = make();
    EXPECT_EQ(desk->objectName(), "PADeskTop");
    EXPECT_EQ(desk->caption(), kDidascalia);
    EXPECT_EQ(desk->SSFrame1().title(), "Selezione ");
    EXPECT_EQ(desk->Label1().text(), "Dalla &Data .........:");
    EXPECT_EQ(desk->Text1().value(), "10/03/2025");
    EXPECT_EQ(desk->T(0).text(), "&Stampa");
    EXPECT_EQ(desk->T(1).text(), "&Esci");
    EXPECT_EQ(desk->Combo1->count(), 2);
    EXPECT_EQ(desk->Combo1->itemText(1).toStdString(), "  2 - HOTEL BELVEDERE");
    EXPECT_EQ(desk->numeroHotel(), 1);
    // The line "  3" ends before column 8, so its name is empty, yet it keeps its place among the
    // names.
    EXPECT_EQ(desk->nomiElenco(), (std::vector<std::string>{"ALFA", ""}));
    const Impostazioni i = desk->impostazioni();
    EXPECT_TRUE(i.riepilogate);
    EXPECT_FALSE(i.elencoSpecifico);
    // numeroHotel() already answers 1 from the list, but the settings carry no hotel until Chk(0)
    // is ticked.
    EXPECT_FALSE(i.hotel);
    EXPECT_FALSE(i.ditta);
    EXPECT_EQ(i.tipo, Prenotazioni::Confermate);
    desk->Chk(0).setChecked(true);
    // List positions count from 0, so position 1 is the second entry, hotel number 2.
    desk->Combo1->setCurrentIndex(1);
    desk->Opt(2).setChecked(true);
    EXPECT_EQ(desk->impostazioni().hotel, 2);
    EXPECT_EQ(desk->impostazioni().tipo, Prenotazioni::Tutte);
}

// Three runs on one desk: type 1, type 2, and a type 2 with nothing to print. Each run adds its
// dialogs to the same list, which therefore holds 2, then 4, then 7 entries.
TEST_F(StaysDesk, YesPrintsTypeOneAndNoTypeTwo) {
    hotel(1, "HOTEL MIRAMARE", 20);
    booking(1, 7, "C", "ALFA", "D", "<GRP>", "20250316", "20250319", 4, 2);
    auto desk = make();
    testing_ui::showActive(*desk);
    desk->Text1().setValue("15/03/2025");
    desk->T(0).setFocus();  // as the click on "&Stampa" leaves it
    QApplication::processEvents();
    // The first answer chooses the type, the second declines the general totals.
    dialogs.answer(ui::Answer::Yes).answer(ui::Answer::No);
    desk->stampa();
    QApplication::processEvents();
    EXPECT_EQ(dialogs.texts(),
              (std::vector<std::string>{"Stampa Tipo 1 (Si) o Tipo 2 (No)?", "Stampo i totali per Hotel/Agenzia?"}));
    EXPECT_EQ(dialogs.asked()[0].title, "Stampa Presenze per Ditta");
    EXPECT_EQ(dialogs.asked()[1].title, "Totali Generali");
    EXPECT_EQ(menus, 1);
    EXPECT_EQ(desk->caption(), kDidascalia);
    // The label keeps the last progress line of the run, here that of the only booking.
    EXPECT_EQ(desk->Label2->text().toStdString(), "Hotel:1 Prenotazione n. 7");
    // After a run the date box shows today again.
    EXPECT_EQ(desk->Text1().value(), "10/03/2025");
    // No: type 2, by arrivals, from the date in the box.
    desk->Text1().setValue("16/03/2025");
    desk->Chk(2).setChecked(false);
    desk->T(0).setFocus();
    QApplication::processEvents();
    dialogs.answer(ui::Answer::No).answer(ui::Answer::No);
    desk->stampa();
    QApplication::processEvents();
    // Stops the test here if a dialog is lacking, because the next lines index entries 2 and 3.
    ASSERT_EQ(dialogs.asked().size(), 4u);
    EXPECT_EQ(dialogs.texts()[2], "Stampa Tipo 1 (Si) o Tipo 2 (No)?");
    EXPECT_EQ(dialogs.texts()[3], kCalcolo);
    EXPECT_EQ(dialogs.asked()[3].title, kTitoloCalcolo);
    EXPECT_EQ(dialogs.asked()[3].icon, ui::Icon::Question);
    EXPECT_EQ(menus, 2);
    EXPECT_EQ(desk->caption(), kDidascalia);
    // Read once here and kept, since the last run below is compared with it as well.
    const std::vector<std::string> r =
        files::readLines(framework::print::reportFilePath(framework::print::ReportName::Text, folder.path()));
    ASSERT_GT(r.size(), 7u);
    EXPECT_EQ(r[5], "HOTEL: 1");
    EXPECT_EQ(r[6], "ALFA");
    // The window now starts on the 16th, so that day is cell 1. The guests stay until the 19th,
    // and a count by nights would fill cells 1 to 3; by arrivals, cell 2 stays blank.
    EXPECT_EQ(cell(r[7], 1), "  4");  // arrived on the 16th: counted on that day alone
    EXPECT_EQ(cell(r[7], 2), "   ");
    EXPECT_EQ(desk->Text1().value(), "10/03/2025");

    // No row: the message under the program's own title, no menu, the report as it was.
    desk->Opt(1).setChecked(true);
    desk->T(0).setFocus();
    QApplication::processEvents();
    dialogs.answer(ui::Answer::No).answer(ui::Answer::Yes);
    desk->stampa();
    // Four earlier dialogs plus three: the type, the calculation and the message, which is shown
    // after both scripted answers are used.
    ASSERT_EQ(dialogs.asked().size(), 7u);
    EXPECT_EQ(dialogs.texts()[6], kNessunDato);
    EXPECT_EQ(dialogs.asked()[6].title, "");
    EXPECT_EQ(dialogs.asked()[6].icon, ui::Icon::Warning);
    EXPECT_EQ(menus, 2);
    // The whole file is compared: a run without rows must not empty or replace the last report.
    EXPECT_EQ(files::readLines(framework::print::reportFilePath(framework::print::ReportName::Text, folder.path())), r);
    EXPECT_EQ(desk->caption(), kDidascalia);
}

// The names hold an apostrophe on purpose, so the search must take it as an ordinary character of
// the prefix. No goes on to the next match, Yes puts the name in the box, Cancel empties the box.
TEST_F(StaysDesk, TheCompanySearchWalksTheNamesByPrefix) {
    company(1, 1, "D'ANGELO SPA", "ROMA");
    company(2, 2, "D'ANGELO VIAGGI", "BARI");
    company(3, 1, "DELTA", "ROMA");
    auto desk = make();
    desk->Chk(1).setChecked(true);
    desk->Ditta->setValue("D'ANGELO");
    dialogs.answer(ui::Answer::No).answer(ui::Answer::Yes);
    desk->cercaDitta();
    // Companies of hotels 1 and 2 are both offered, as no single hotel is ticked; DELTA does not
    // begin with the typed text and is never asked about.
    EXPECT_EQ(dialogs.texts(), (std::vector<std::string>{"D'ANGELO SPA\r\nLocalità : ROMA\r\nE' la Ditta cercata?",
                                                         "D'ANGELO VIAGGI\r\nLocalità : BARI\r\nE' la Ditta cercata?"}));
    EXPECT_EQ(desk->Ditta->value(), "D'ANGELO VIAGGI");
    desk->Ditta->setValue("D'");
    dialogs.answer(ui::Answer::Cancel);
    desk->cercaDitta();
    EXPECT_EQ(desk->Ditta->value(), "");
}

TEST_F(StaysDesk, TicksAndEnterMoveTheFocus) {
    hotel(1, "HOTEL MIRAMARE", 20);
    auto desk = make();
    testing_ui::showActive(*desk);
    // Within this test the name hides the fixture's date helper at(). Each call puts the focus on
    // w, sends the key and expects the focus on the given widget; the window must be active for
    // focusWidget() to answer.
    auto at = [&](QWidget& w, Qt::Key key, QWidget& expected, const char* what) {
        w.setFocus();
        testing_ui::settle();
        testing_ui::press(*desk, key);
        testing_ui::settle();
        EXPECT_EQ(QApplication::focusWidget(), &expected) << what;
    };
    // The steps share one desk and their order counts: Space leaves its box ticked for the steps
    // after it, so Enter in the unticked company box is tried before Singola Ditta is ticked.
    at(desk->Chk(0), Qt::Key_Space, *desk->Combo1, "ticking Singolo Hotel");
    at(*desk->Combo1, Qt::Key_Return, desk->Chk(1), "Enter in the hotel list");
    at(desk->Chk(0), Qt::Key_Return, desk->Chk(1), "Enter on Singolo Hotel");
    at(desk->Chk(1), Qt::Key_Return, desk->T(0), "Enter on Singola Ditta");
    at(*desk->Ditta, Qt::Key_Return, desk->Chk(1), "Enter in the company box, not ticked");
    at(desk->Chk(1), Qt::Key_Space, *desk->Ditta, "ticking Singola Ditta");
    // A date that is none shows today again.
    testing_ui::enter(*desk, desk->Text1(), "31022025");
    testing_ui::settle();
    EXPECT_EQ(desk->Text1().value(), "10/03/2025");
    // A year of two digits is completed: 150325 becomes 15/03/2025. A valid date also moves the
    // focus on to the first tick box.
    testing_ui::enter(*desk, desk->Text1(), "150325");
    testing_ui::settle();
    EXPECT_EQ(desk->Text1().value(), "15/03/2025");
    EXPECT_EQ(QApplication::focusWidget(), &desk->Chk(0));
    // The impossible 31 February was replaced without any message.
    EXPECT_TRUE(dialogs.asked().empty());
}

TEST_F(StaysDesk, Screenshot) {
    hotel(1, "HOTEL MIRAMARE", 20);
    auto desk = make();
    // Only proves that the window can be drawn and saved as a readable image; it is not compared
    // with a reference picture.
    auto png = testing_ui::saveScreenshot(*desk, "FirmStays_PADeskTop");
    EXPECT_FALSE(QImage(QString::fromStdString(png.string())).isNull());
}

} // namespace
} // namespace firmstays::testing

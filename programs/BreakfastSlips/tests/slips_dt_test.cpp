/*
 * Works a shown SlipsDT as a clerk would, by keys, clicks and choices, and checks the controls,
 * the messages and what reached the printers. Dialogs, printer choice, printers and shell are
 * scripted or recorded, so nothing waits for a person. open() shows the desk, which runs its
 * Activate and fills the date and the room types. Answers to the print dialog are queued on
 * `pickers` before the click that needs them.
 */
#include "programs/BreakfastSlips/slips_dt.h"
#include "programs/BreakfastSlips/tests/hotel.h"

#include "platform/files/files.h"
#include "platform/ui/menus.h"
#include "platform/ui/text.h"
#include "testing/archives/archive_folder.h"
#include "testing/ui/keys.h"
#include "testing/ui/recording_printer.h"
#include "testing/ui/screenshot.h"
#include "testing/ui/scripted_dialogs.h"
#include "testing/ui/scripted_pickers.h"
#include "testing/ui/shell_recorder.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

using breakfastslips::SlipsDT;

// The desk gets a reference to `state`. Each test holds its desk in a local variable, so it is
// gone before the fixture's members are.
class Desk : public testing_support::InArchivesFolder {
protected:
    void SetUp() override { breakfastslips_test::fillHotel(archives); }

    std::unique_ptr<SlipsDT> open() {
        // A fixed clock, so that "today" is 05/03/2024 on whatever day the tests run.
        auto d = std::make_unique<SlipsDT>(state, folder.path(), [] { return *text::Date::fromParts(2024, 3, 5); });
        testing_ui::showActive(*d);
        return d;
    }
    static std::vector<std::string> combo(SlipsDT& d) {
        std::vector<std::string> out;
        for (int i = 0; i < d.Combo1().count(); ++i) out.push_back(ui::cp(d.Combo1().itemText(i)));
        return out;
    }
    static std::vector<std::string> list(SlipsDT& d) {
        std::vector<std::string> out;
        for (int i = 0; i < d.List1().count(); ++i) out.push_back(d.List1().item(i));
        return out;
    }
    // setCurrentIndex does not emit `activated`, so the signal is sent by hand to run tipoScelto
    // as a real choice would. A failed ASSERT leaves only this helper, not the test that called
    // it.
    static void pick(SlipsDT& d, const std::string& entry) {
        const int i = d.Combo1().findText(ui::qs(entry));
        ASSERT_GE(i, 0) << entry;
        d.Combo1().setCurrentIndex(i);
        d.Combo1().activated(i);
    }
    // Each voucher draws one frame, so the "rect" calls count the vouchers. The count runs over
    // all prints on that printer since the test began.
    long drawn(const std::string& printer = "Recorder") {
        const auto& calls = printers.printer(printer).calls();
        return std::count_if(calls.begin(), calls.end(), [](const std::string& c) { return c.rfind("rect", 0) == 0; });
    }

    framework::ProgramState state;
    testing_ui::ScriptedDialogs dialogs;
    testing_ui::ScriptedPickers pickers;
    testing_ui::RecordingPrinters printers{{"Recorder", "Sala"}};
};

TEST_F(Desk, ActivateShowsTodayAndTheRoomTypesAndLeavesTheListEmpty) {
    auto d = open();
    EXPECT_EQ(d->caption(), "Stampa buoni per colazione");
    EXPECT_EQ(d->Text1().value(), "05/03/2024");
    EXPECT_EQ(combo(*d), (std::vector<std::string>{"DBL    Doppia", "DUS    Doppia uso singola", "SGL    Singola",
                                                   "<tutti>"}));
    // The box is filled but nothing is chosen, which is why the list is still empty.
    EXPECT_EQ(d->Combo1().currentIndex(), -1);
    EXPECT_FALSE(d->Combo1().isEditable());
    EXPECT_EQ(d->List1().count(), 0);
    EXPECT_EQ(QApplication::focusWidget(), &d->Text1());
    EXPECT_EQ(ui::cp(d->SSFrame1().title()), "Selezione Clienti ");
    EXPECT_EQ(ui::text(d->Label1(0)), "Data riferimento");
    EXPECT_EQ(ui::text(d->Label1(1)), "Tipo camera");
    EXPECT_EQ(ui::text(d->Command1()), "Se&leziona tutti");
    EXPECT_EQ(ui::text(d->T(0)), "&Stampa");
    EXPECT_EQ(ui::text(d->T(1)), "&Esci");
    EXPECT_TRUE(d->T(1).font().bold());
    EXPECT_EQ(d->List1().lines().selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_TRUE(d->List1().lines().font().fixedPitch());
    EXPECT_EQ(state.NumeroHotel, 1);
}

TEST_F(Desk, EnterExpandsTheDateAndMovesToTheRoomTypeOrGivesToday) {
    auto d = open();
    d->Text1().setFocus();
    d->Text1().clear();
    // Six digits are read as day, month and two-digit year; a valid date sends the focus on to the
    // room type.
    testing_ui::type(*d, "010203");
    testing_ui::press(*d, Qt::Key_Return);
    EXPECT_EQ(d->Text1().value(), "01/02/2003");
    EXPECT_EQ(QApplication::focusWidget(), &d->Combo1());

    d->Text1().setFocus();
    // April has 30 days, so Enter puts the clock's date in the box, keeps the focus there and
    // shows no message.
    d->Text1().setValue("31/04/2009");
    testing_ui::press(*d, Qt::Key_Return);
    EXPECT_EQ(d->Text1().value(), "05/03/2024");
    EXPECT_EQ(QApplication::focusWidget(), &d->Text1());
    EXPECT_TRUE(dialogs.asked().empty());
}

// The list sorts rooms as text, holds the first guest of rooms in house only, and the
// reference date changes nothing in it.
TEST_F(Desk, PickingATypeListsItsRooms) {
    auto d = open();
    pick(*d, "<tutti>");
    const std::vector<std::string> all = {"10     Verdi Carlo", "101    Rossi Mario", "2      Bianchi Anna",
                                          "3      Gallo Ugo"};
    EXPECT_EQ(list(*d), all);
    pick(*d, "DBL    Doppia");
    EXPECT_EQ(list(*d), (std::vector<std::string>{"10     Verdi Carlo", "101    Rossi Mario"}));
    // Earlier than any arrival in the test hotel, yet the list must come out the same.
    d->Text1().setValue("01/01/1990");
    pick(*d, "<tutti>");
    EXPECT_EQ(list(*d), all);

    d->Command1().click();
    EXPECT_EQ(d->List1().selectedCount(), 4);
}

TEST_F(Desk, PrintingAsksForThePrinterAndPrintsTheSelectedRooms) {
    auto d = open();
    pick(*d, "<tutti>");
    // In text order the rows are rooms 10, 101, 2 and 3, so the marks at 0, 2 and 3 leave out room
    // 101.
    d->List1().setSelected(0, true);
    d->List1().setSelected(2, true);
    d->List1().setSelected(3, true);
    pickers.confirmPrint();
    d->T(0).click();
    EXPECT_EQ(pickers.printStarts(), (std::vector<std::string>{"Recorder"}));
    EXPECT_EQ(drawn(), 3);
    const auto& calls = printers.printer("Recorder").calls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "line 10 Verdi Carlo"), calls.end());
    EXPECT_NE(std::find(calls.begin(), calls.end(), "line 3 Gallo Ugo"), calls.end());
    EXPECT_EQ(std::find(calls.begin(), calls.end(), "line 101 Rossi Mario"), calls.end());

    // The printer chosen in the dialog prints, and the next dialog opens on it.
    pickers.confirmPrint("Sala").confirmPrint();
    d->T(0).click();
    d->T(0).click();
    // The second dialog still opens on Recorder, where "Sala" is chosen; the third opens on Sala
    // because that choice became the current printer.
    EXPECT_EQ(pickers.printStarts(), (std::vector<std::string>{"Recorder", "Recorder", "Sala"}));
    // Three vouchers printed twice on Sala, while Recorder keeps the three of the first print.
    EXPECT_EQ(drawn("Sala"), 6);
    EXPECT_EQ(drawn("Recorder"), 3);
    EXPECT_TRUE(dialogs.asked().empty());
}

TEST_F(Desk, NothingIsPrintedWithoutItemsSelectionOrConfirmation) {
    auto d = open();
    d->T(0).click();
    EXPECT_EQ(pickers.printDialogs(), 0) << "an empty list asks for no printer";

    pick(*d, "<tutti>");
    pickers.confirmPrint();
    d->T(0).click();
    EXPECT_EQ(pickers.printDialogs(), 1) << "items but none selected: the dialog, then nothing";

    d->Command1().click();
    pickers.cancelPrint();
    d->T(0).click();
    EXPECT_EQ(pickers.printDialogs(), 2);
    // Neither the print with no room selected nor the cancelled one drew a voucher.
    EXPECT_EQ(drawn(), 0);
    EXPECT_TRUE(printers.printer("Recorder").jobs().empty());
    EXPECT_TRUE(dialogs.asked().empty());
}

TEST_F(Desk, APrinterThatIsGoneIsToldAndTheDeskStays) {
    auto d = open();
    pick(*d, "<tutti>");
    d->Command1().click();
    // Only Recorder and Sala are installed. The error is not caught in stampa, and it must still
    // end as a message rather than close the desk.
    pickers.confirmPrint("Ufficio");
    d->T(0).click();
    ASSERT_EQ(dialogs.texts(), (std::vector<std::string>{"Stampa non eseguita:\r\nLa stampante 'Ufficio' non è installata"}));

    // Takes the place of the fixture's printers for the rest of the test, as a station with none
    // installed.
    testing_ui::RecordingPrinters none{std::vector<std::string>{}};
    pickers.confirmPrint();
    d->T(0).click();
    EXPECT_EQ(dialogs.texts().back(), "Stampa non eseguita:\r\nNessuna stampante installata");
    EXPECT_TRUE(d->isVisible());
    // The rooms are still listed, so the clerk can print again without choosing the type anew.
    EXPECT_EQ(d->List1().count(), 4);
}

TEST_F(Desk, MissingArchivesAreToldAndLoseNothing) {
    // Deleted before open(), because the room types are read as soon as the desk is activated.
    files::kill(folder.path() / "TipiCamere.mdb");
    files::kill(folder.path() / "Scheda_Cliente.mdb");
    auto d = open();
    EXPECT_EQ(combo(*d), (std::vector<std::string>{"<tutti>"}));
    pick(*d, "<tutti>");
    EXPECT_EQ(d->List1().count(), 0);
    // One message comes from the activation and one from the choice of a type.
    ASSERT_EQ(dialogs.asked().size(), 2u);
    // Only the desk's own first line is compared; the cause that follows it may vary.
    EXPECT_EQ(dialogs.asked()[0].text.rfind("Impossibile leggere i tipi camera:\r\n", 0), 0u);
    EXPECT_EQ(dialogs.asked()[1].text.rfind("Impossibile leggere le camere occupate:\r\n", 0), 0u);
    EXPECT_EQ(dialogs.asked()[1].title, "Stampa buoni per colazione");
}

TEST_F(Desk, TheTextMenuOpensTheFixedTextInNotepad) {
    testing_ui::ShellRecorder shell;
    auto d = open();
    EXPECT_EQ(ui::caption(d->menu(1)), "&Testo");
    d->menu(1).trigger();
    EXPECT_EQ(shell.lines(), (std::vector<std::string>{"start notepad breakfastslips.txt"}));
    EXPECT_EQ(shell.started()[0].command.style, shell::WindowStyle::Normal);

    // From here on the start fails, and apriTesto has to turn the error into a message.
    shell.missing("notepad");
    d->menu(1).trigger();
    EXPECT_EQ(dialogs.texts(), (std::vector<std::string>{"Impossibile aprire il testo dei buoni:\r\n"
                                                         "Impossibile avviare il programma 'notepad': non trovato"}));
}

TEST_F(Desk, Screenshot) {
    auto d = open();
    pick(*d, "<tutti>");
    d->Combo1().setCurrentIndex(d->Combo1().count() - 1);
    d->List1().setSelected(1, true);
    d->List1().setSelected(2, true);
    testing_ui::saveScreenshot(*d, "BreakfastSlips-SlipsDT");
}

} // namespace

/*
 * Tests the desk window of the daily presence form by typing, pressing Enter and clicking, then
 * reading boxes, files, log rows and the page counter. The fixture gives two hotels with rooms,
 * room types and counters, and desk() fixes the clock and counts the visits to the print menu. The
 * room and page boxes are filled when the window is built, so Raver.pss and the archives must be
 * ready before desk() is called. A print then takes its values from the boxes, not from the
 * archives again.
 */
#include "programs/statreturn_common/raver_desk.h"

#include "programs/statreturn_common/tests/fixture.h"

#include "platform/db/recordset.h"
#include "platform/files/line_file.h"
#include "testing/temp_folder.h"
#include "testing/ui/keys.h"
#include "testing/ui/screenshot.h"
#include "testing/ui/scripted_dialogs.h"

#include <QApplication>
#include <QImage>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using stats::Raver;

// The counted day as the archives store it, year first; in the date box the same day is typed
// 05/03/2024.
constexpr const char R[] = "20240305";

class RaverDesk : public stats_tests::RaverFolder {
protected:
    void SetUp() override {
        RaverFolder::SetUp();
        archives.add("TipiCamere.mdb", "TipiCamere", {"Sigla", "Tipologia"}, {{"DOP", "C"}, {"SAL", "F"}});
        // Room 400 has the highest number in hotel 1 but is of type SAL, so it must not become the
        // end of the proposed range; that stays at 318.
        archives.add("NumeriCamere.mdb", "NumeriCamere", {"NumeroHotel", "NumeroCamera", "TipoCamera"},
                     {{1, "101", "DOP"}, {1, "318", "DOP"}, {1, "400", "SAL"}, {2, "501", "DOP"}, {2, "509", "DOP"}});
        archives.add("AnagraficaHotels.mdb", "AnagraficaHotels", {"Numero", "RagioneSociale", "CodiceAssistenza"},
                     {{1, "PRIMO", "K"}, {2, "SECONDO", "KR"}});
        contatori(1, 41);
        contatori(2, 7);
    }
    std::unique_ptr<Raver> desk() {
        return std::make_unique<Raver>(state, [this] { ++menus; }, [] { return *text::Date::fromParts(2024, 3, 9); });
    }
    framework::ProgramState state;
    int menus = 0;
};

TEST_F(RaverDesk, StartUpWithoutRaverPss) {
    auto d = desk();
    EXPECT_EQ(d->caption(), "Modello Raver per la rilevazione delle presenze");
    EXPECT_EQ(d->objectName(), "Raver");
    EXPECT_EQ(d->SSFrame1().title().toStdString(), "Stampa Raver ");
    EXPECT_EQ(d->Text1().value(), "09/03/2024");
    // With no Raver.pss the desk takes hotel 1. The range runs over its DOP rooms, 101 to 318, and
    // the page is the stored 41 plus one.
    EXPECT_EQ(d->Text3(0).value(), "101");
    EXPECT_EQ(d->Text3(1).value(), "318");
    EXPECT_EQ(d->Text3(2).value(), "42");
    EXPECT_EQ(d->Text3(3).value(), "1");
    EXPECT_EQ(d->Text3(3).maxLength(), 2);
    EXPECT_EQ(d->Text3(0).maxLength(), 6);
    EXPECT_TRUE(d->Chk1().isChecked());
    EXPECT_FALSE(d->Chk().isChecked());
    EXPECT_EQ(state.NumeroHotel, 1);
    EXPECT_EQ(state.CodiceAssistenza, "K");
    EXPECT_EQ(d->Tasto(0).text().toStdString(), "&Stampa");
    EXPECT_EQ(d->Tasto(1).objectName(), "Tasto(1)");
}

TEST_F(RaverDesk, StartUpForTheHotelOfRaverPss) {
    folder.write("Raver.pss", "2\r\n");
    auto d = desk();
    EXPECT_EQ(state.NumeroHotel, 2);
    EXPECT_EQ(state.CodiceAssistenza, "KR");
    EXPECT_EQ(d->Text3(0).value(), "501");
    EXPECT_EQ(d->Text3(1).value(), "509");
    EXPECT_EQ(d->Text3(2).value(), "8");

    // Hotel 3 has no rooms, counter or registry row. The range then opens from a blank to ZZZZZZ,
    // wide enough for ordinary room numbers compared as text, the page starts at 1 and the service
    // letters are blank.
    folder.write("Raver.pss", "3\r\n");
    auto senza = desk();
    EXPECT_EQ(senza->Text3(0).value(), " ");
    EXPECT_EQ(senza->Text3(1).value(), "ZZZZZZ");
    EXPECT_EQ(senza->Text3(2).value(), "1");
    EXPECT_EQ(state.CodiceAssistenza, " ");
}

TEST_F(RaverDesk, EnterInTheDateBox) {
    struct Caso {
        const char* digitato;
        const char* campo;
        bool avanti;
    };
    auto d = desk();
    testing_ui::showActive(*d);
    // Digits without separators are accepted with a four- or two-digit year, where 050305 gives
    // 2005. An impossible day and plain words are refused: the box returns to the clock's date and
    // the focus stays there for another try.
    for (const Caso& c : {Caso{"05032024", "05/03/2024", true}, Caso{"050305", "05/03/2005", true},
                          Caso{"31/02/2024", "09/03/2024", false}, Caso{"5 marzo", "09/03/2024", false}}) {
        SCOPED_TRACE(c.digitato);
        d->Text1().setFocus();
        d->Text1().setValue(c.digitato);
        testing_ui::press(*d, Qt::Key_Return);
        EXPECT_EQ(d->Text1().value(), c.campo);
        // The cast gives both branches of the conditional a common pointer type, as the button and
        // the date box are different classes.
        EXPECT_EQ(QApplication::focusWidget(), c.avanti ? static_cast<QWidget*>(&d->Tasto(0)) : &d->Text1());
    }
}

TEST_F(RaverDesk, EnterInTheRoomBoxes) {
    auto d = desk();
    testing_ui::showActive(*d);
    d->Text3(0).setFocus();
    testing_ui::press(*d, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), &d->Text3(1));
    testing_ui::press(*d, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), &d->Tasto(0));
    // Enter leads from the first room box to the second and on to the print button, but in boxes 2
    // and 3 it leaves the focus where it is.
    for (int i : {2, 3}) {
        d->Text3(i).setFocus();
        testing_ui::press(*d, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), &d->Text3(i));
    }
}

TEST_F(RaverDesk, ARefusedDayPrintsNothing) {
    schede({{"101", "A", R}});
    auto d = desk();
    // Ticked on purpose: a trial print logs nothing anyway, so without the tick the empty log
    // below would prove nothing.
    d->Chk().setChecked(true);
    d->Text1().setValue("31/02/2024");
    d->Tasto(0).click();
    EXPECT_EQ(d->Text1().value(), "09/03/2024");
    EXPECT_EQ(menus, 0);
    EXPECT_EQ(righeStorico(), 0);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "Raver.txt"));
}

TEST_F(RaverDesk, ADefinitivePrintAndThePageFieldSetOnlyAtStartUp) {
    // A and C arrive on the day, B came the night before and leaves, D is outside 101 to 318. As
    // text "101" < "2" < "318", so room 2 counts. That makes 1 guest of the previous night + 2
    // arrivals - 1 departure = 2 present.
    schede({{"101", "A", R}, {"102", "B", "20240304", R, "S", "F"}, {"2", "C", R}, {"500", "D", R}});
    auto d = desk();
    d->Text1().setValue("05/03/2024");
    d->Chk().setChecked(true);
    d->Tasto(0).click();
    EXPECT_EQ(menus, 1);
    EXPECT_EQ(righeStorico(), 1) << "the menu was left without printing";
    EXPECT_EQ(statFormC(), 42);
    // The count boxes: arrivals, departures, previous night, present; room 2 lies inside
    // the range as text, room 500 outside.
    EXPECT_EQ(d->Text2(0).value(), "2");
    EXPECT_EQ(d->Text2(1).value(), "1");
    EXPECT_EQ(d->Text2(2).value(), "1");
    EXPECT_EQ(d->Text2(3).value(), "2");
    // The file has its own column order: previous night, present, arrivals, departures. It is not
    // the order of the count boxes.
    EXPECT_EQ(files::readLines(folder.path() / "Raver.txt")[0], "5-03-2024\t 1 \t 2 \t 2 \t 1 \t");

    // The same run prints again from the page on the form.
    d->Tasto(0).click();
    // The box is not refreshed after a print, so the second run is numbered 42 again. It adds a
    // log row, while the counter, already at 42, stays there.
    EXPECT_EQ(d->Text3(2).value(), "42");
    EXPECT_NE(files::readLines(folder.path() / "FD1")[2].find("   42   "), std::string::npos);
    EXPECT_EQ(righeStorico(), 2);
    EXPECT_EQ(statFormC(), 42);
}

TEST_F(RaverDesk, AFaultIsToldAndNothingIsLogged) {
    testing_ui::ScriptedDialogs dialogs;
    // A hotel number of 0 does not stop the window from opening; the fault comes out only when the
    // print is asked for.
    folder.write("Raver.pss", "0\r\n");
    auto d = desk();
    d->Chk().setChecked(true);
    d->Tasto(0).click();
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].text.rfind("Stampa non eseguita:\r\nIl file Raver.pss non indica", 0), 0u)
        << dialogs.asked()[0].text;
    EXPECT_EQ(righeStorico(), 0);
    EXPECT_EQ(menus, 0);
}

TEST_F(RaverDesk, ExitDeletesTheSemaphoreFile) {
    // The number in PCLocal picks this workstation's file, so 3 goes with waitcg3.
    testing_support::ScopedEnv pc("PCLocal", "3");
    folder.write("waitcg3", "");
    auto d = desk();
    testing_ui::showActive(*d);
    d->Tasto(1).click();
    EXPECT_FALSE(d->isVisible());
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "waitcg3"));
}

// The folder holds no archives at all. Construction still succeeds and keeps the error text, and
// showing the window tells it once and closes the window.
TEST(RaverDeskAlone, ArchivesThatCannotBeReadEndTheProgram) {
    testing_support::TempFolder empty;
    testing_ui::ScriptedDialogs dialogs;
    framework::ProgramState state;
    Raver d(state, [] {});
    EXPECT_FALSE(d.erroreAvvio().empty());
    testing_ui::showActive(d);
    EXPECT_FALSE(d.isVisible());
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].text.rfind("Impossibile avviare il modello Raver:", 0), 0u);
}

TEST_F(RaverDesk, Screenshot) {
    schede({{"101", "A", R}, {"102", "B", "20240304", R, "S", "F"}});
    auto d = desk();
    d->Text1().setValue("05/03/2024");
    // Printed before the picture is taken so that the count boxes are filled in it. The definitive
    // box is not ticked, so this is a trial print.
    d->Tasto(0).click();
    const auto png = testing_ui::saveScreenshot(*d, "RAVER_Raver");
    EXPECT_FALSE(QImage(QString::fromStdString(png.string())).isNull());
}

} // namespace

/*
 * Drives the desk window of four per-guest print programs through its widgets, over a temporary
 * folder of archives, and checks both the form and what the print leaves on disk. The fixture
 * supplies two hotels and a page counter. desk() builds a window with a fixed clock and a menu
 * callback that does nothing but count its calls. The window writes the hotel it found into the
 * shared program state. Raver.pss therefore has to be in the folder before a desk is built, and
 * the state tells which hotel was taken.
 */
#include "programs/statreturn_common/ospiti_desk.h"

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

using stats::DeskOspiti;
using stats::VarianteOspiti;

// The order matters: one test pairs the entries by index with a list of window names, and another
// reads entries 0 and 3 directly.
const VarianteOspiti kVarianti[] = {stats::varianteStatDaily(), stats::varianteStatDailyCard(),
                                    stats::varianteStatFormC(), stats::varianteStatFormCCard()};

class OspitiDesk : public stats_tests::RaverFolder {
protected:
    // The two hotels have different service letters, so a test can see from the letters alone
    // which one was loaded. The page counter of hotel 1 starts at 41, so its next page is 42.
    void SetUp() override {
        RaverFolder::SetUp();
        archives.add("AnagraficaHotels.mdb", "AnagraficaHotels", {"Numero", "RagioneSociale", "CodiceAssistenza"},
                     {{1, "PRIMO", "KU"}, {2, "SECONDO", "K"}});
        contatori(1, 41);
    }
    // The callback captures the fixture, so a desk must not outlive the test that made it. The
    // clock stands at 9 March 2024, which is why an untouched or refused date reads 09/03/2024.
    std::unique_ptr<DeskOspiti> desk(const VarianteOspiti& v) {
        return std::make_unique<DeskOspiti>(state, v, [this] { ++menus; },
                                            [] { return *text::Date::fromParts(2024, 3, 9); });
    }
    framework::ProgramState state;
    int menus = 0;
};

TEST_F(OspitiDesk, TheWindowOfEachProgram) {
    // The last two programs open a window of the same name, so the name alone does not tell them
    // apart; the trace names the program.
    const char* finestre[] = {"StatDaily", "StatDailyCard", "StatFormC", "StatFormC"};
    for (size_t i = 0; i < 4; ++i) {
        const VarianteOspiti& v = kVarianti[i];
        SCOPED_TRACE(v.programma);
        auto d = desk(v);
        EXPECT_EQ(d->erroreAvvio(), "");
        EXPECT_EQ(d->objectName().toStdString(), finestre[i]);
        EXPECT_EQ(d->caption(), "Modello Raver per la rilevazione delle presenze");
        EXPECT_EQ(d->SSFrame1().title().toStdString(), "Stampa Raver C/60");
        EXPECT_EQ(d->Label1().text().toStdString(), "Data di Riferimento .:");
        EXPECT_EQ(d->Label1().objectName().toStdString(), "Label1(0)");
        EXPECT_EQ(d->Text1().value(), "09/03/2024");
        EXPECT_EQ(d->Chk().text().toStdString(), "Definitivo");
        EXPECT_FALSE(d->Chk().isChecked());
        EXPECT_EQ(d->Tasto(0).text().toStdString(), "&Stampa");
        EXPECT_EQ(d->Tasto(1).text().toStdString(), "&Esci");
        // Both sides are booleans, so this also fails when the style turns up in a program whose
        // flag is off.
        EXPECT_EQ(d->Text1().styleSheet().contains("224"), v.dataGrigia);
        EXPECT_EQ(state.NumeroHotel, 1);
        EXPECT_EQ(d->programma().lettere, "KU");
    }
}

TEST_F(OspitiDesk, TheHotelOfRaverPss) {
    folder.write("Raver.pss", "2\r\n");
    auto d = desk(stats::varianteStatDaily());
    EXPECT_EQ(state.NumeroHotel, 2);
    EXPECT_EQ(state.CodiceAssistenza, "K");
    EXPECT_EQ(d->programma().hotel.numero, 2);

    // No hotel number: the clerk is told at "&Stampa", and nothing is logged or printed.
    testing_ui::ScriptedDialogs dialogs;
    folder.write("Raver.pss", "0\r\n");
    auto senza = desk(stats::varianteStatFormC());
    senza->Chk().setChecked(true);
    senza->Tasto(0).click();
    // ASSERT rather than EXPECT, because the next check reads the first dialog and must not run on
    // an empty list.
    ASSERT_EQ(dialogs.asked().size(), 1u);
    // rfind with position 0 can match at the very start and nowhere else, so this is a "starts
    // with" test that leaves the rest of the message free.
    EXPECT_EQ(dialogs.asked()[0].text.rfind("Stampa non eseguita:\r\nIl file Raver.pss non indica", 0), 0u)
        << dialogs.asked()[0].text;
    EXPECT_EQ(righeStorico(), 0);
    EXPECT_EQ(menus, 0);
}

TEST_F(OspitiDesk, ADefinitivePrintLogsOnceAndStoresThePage) {
    archives.add("Scheda_Cliente.mdb", "Scheda_Cliente", {"NumeroHotel", "NumeroProgressivo", "DataArrivo", "Nazione"},
                 {{1, 7, "20240305", "D"}});
    auto d = desk(stats::varianteStatFormC());
    // The day of the print differs from the clock's 9 March, so a form that used today's date
    // would fail the heading check below.
    d->Text1().setValue("05/03/2024");
    d->Chk().setChecked(true);
    d->Tasto(0).click();
    EXPECT_EQ(menus, 1);
    EXPECT_EQ(righeStorico(), 1) << "the menu was left without printing";
    // One page was printed, starting at 41 + 1, so the stored number is 42.
    EXPECT_EQ(statFormC(), 42);
    EXPECT_NE(files::readLines(folder.path() / "FD1")[2].find("Pag.n.   42 "), std::string::npos);
    EXPECT_EQ(files::readLines(folder.path() / "FD1")[17], std::string(34, ' ') + "ARRIVATI E PARTITI DEL GIORNO 05/03/2024");

    // A refused day prints nothing and logs nothing.
    d->Text1().setValue("31/02/2024");
    d->Tasto(0).click();
    // 31 February does not exist, so the box falls back to the clock's date and not to 05/03/2024,
    // the last good value.
    EXPECT_EQ(d->Text1().value(), "09/03/2024");
    EXPECT_EQ(menus, 1);
    EXPECT_EQ(righeStorico(), 1);
}

TEST_F(OspitiDesk, EnterInTheDateBox) {
    auto d = desk(stats::varianteStatDailyCard());
    // The window has to be active first, otherwise Qt reports no focus widget for it and the focus
    // check means nothing.
    testing_ui::showActive(*d);
    d->Text1().setFocus();
    d->Text1().setValue("05032024");
    testing_ui::press(*d, Qt::Key_Return);
    EXPECT_EQ(d->Text1().value(), "05/03/2024");
    EXPECT_EQ(QApplication::focusWidget(), &d->Tasto(0));
}

TEST_F(OspitiDesk, TheFormCProgramsTakeTheDateOnActivationAndKeepTheSemaphoreFile) {
    testing_support::ScopedEnv pc("PCLocal", "3");
    for (const VarianteOspiti& v : kVarianti) {
        SCOPED_TRACE(v.programma);
        // Written again on each pass, since the program before may have deleted it. The digit
        // matches the PCLocal value set above.
        folder.write("waitcg3", "");
        auto d = desk(v);
        testing_ui::showActive(*d);
        if (v.fuocoAllaData) {
            EXPECT_EQ(QApplication::focusWidget(), &d->Text1());
        }
        d->Tasto(1).click();
        EXPECT_FALSE(d->isVisible());
        // The flag says whether the exit removes the file, so existence must be its opposite;
        // programs without the flag have to leave the file alone.
        EXPECT_EQ(std::filesystem::exists(folder.path() / "waitcg3"), !v.esceTogliendoWaitcg);
    }
    // The focus check in the loop is conditional. These two lines prove that the flag takes both
    // values, so that check really runs for at least one program.
    EXPECT_FALSE(kVarianti[0].fuocoAllaData);
    EXPECT_TRUE(kVarianti[3].fuocoAllaData);
}

// Runs outside the fixture because it needs an incomplete folder: four archives exist and
// Scheda_Cliente.mdb does not. The constructor does not throw; it keeps the error, which is told
// in a single dialog when the window is shown, and the window then closes.
TEST(OspitiDeskAlone, AMissingArchiveEndsTheProgram) {
    testing_support::TempFolder folder;
    testing_support::ArchivesFolder archives(folder.path());
    for (const char* a : {"AnagraficaHotels.mdb", "Contatori.mdb", "Comuni.mdb", "Storico.mdb"}) archives.create(a);
    testing_ui::ScriptedDialogs dialogs;
    framework::ProgramState state;
    DeskOspiti d(state, stats::varianteStatDaily(), [] {});
    EXPECT_NE(d.erroreAvvio().find("Scheda_Cliente.mdb"), std::string::npos) << d.erroreAvvio();
    testing_ui::showActive(d);
    EXPECT_FALSE(d.isVisible());
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].text.rfind("Impossibile avviare il modello Raver:", 0), 0u);
}

TEST_F(OspitiDesk, Screenshots) {
    for (const VarianteOspiti& v : {stats::varianteStatDaily(), stats::varianteStatFormCCard()}) {
        auto d = desk(v);
        const auto png = testing_ui::saveScreenshot(*d, std::string(v.programma) + "_desk");
        // Proves that the saved file loads as an image; the picture itself is not compared with
        // anything.
        EXPECT_FALSE(QImage(QString::fromStdString(png.string())).isNull());
    }
}

} // namespace

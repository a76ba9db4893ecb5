// The desks of the C/59's other builds: no room or page boxes, the window's name, the
// semaphore file at "&Esci", a print from the desk.
#include "programs/statreturn_common/raver_desk.h"
#include "programs/statreturn_common/trasmissione.h"

#include "programs/statreturn_common/tests/fixture.h"

#include "platform/files/files.h"
#include "platform/files/line_file.h"
#include "testing/temp_folder.h"
#include "testing/ui/keys.h"
#include "testing/ui/screenshot.h"
#include "testing/ui/scripted_dialogs.h"

#include <QApplication>
#include <QImage>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace {

using stats::Raver;
using stats::VarianteRaver;

// Supplies one hotel, its page counter at 41 and the transmission folder, all made before any desk
// is built. The menu callback counts its calls and touches nothing else.
class VariantiDesk : public stats_tests::RaverFolder {
protected:
    void SetUp() override {
        RaverFolder::SetUp();
        archives.add("AnagraficaHotels.mdb", "AnagraficaHotels", {"Numero", "RagioneSociale", "CodiceAssistenza"},
                     {{1, "PRIMO", "K"}});
        contatori(1, 41);
        files::makeFolder(folder.path() / stats::kCartellaTrasmissione);
    }
    // The clock stands on 5 March, the day of the guest cards used below, so a test can print
    // without typing a date.
    std::unique_ptr<Raver> desk(const VarianteRaver& v) {
        return std::make_unique<Raver>(state, v, [this] { ++menus; }, [] { return *text::Date::fromParts(2024, 3, 5); });
    }
    framework::ProgramState state;
    int menus = 0;
};

TEST_F(VariantiDesk, TheWindowOfEachBuild) {
    testing_support::ScopedEnv pc("PCLocal", "3");
    struct Caso {
        VarianteRaver v;
        const char* finestra;
        bool waitcgTolto;
    };
    // The first two builds have window names of their own and remove the semaphore file at exit.
    // The other two share the name Raver and must leave the file in place.
    for (const Caso& c : {Caso{stats::varianteStatReturnAlt(), "StatReturnAlt", true},
                          Caso{stats::varianteStatRegional(), "StatRegional", true},
                          Caso{stats::varianteStatReturn1(), "Raver", false},
                          Caso{stats::varianteStatReturn2(), "Raver", false}}) {
        SCOPED_TRACE(c.v.programma);
        // Put back for each build, because an earlier one may have removed it; otherwise the check
        // at the end would see the effect of another program.
        folder.write("waitcg3", "");
        auto d = desk(c.v);
        EXPECT_EQ(d->erroreAvvio(), "");
        EXPECT_EQ(d->objectName().toStdString(), c.finestra);
        EXPECT_EQ(d->caption(), "Modello Raver per la rilevazione delle presenze");
        EXPECT_EQ(d->SSFrame1().title().toStdString(), "Stampa Raver ");
        EXPECT_EQ(d->Text1().value(), "05/03/2024");
        EXPECT_EQ(d->Chk1().text().toStdString(), "Incremento automatico N.Pagina");
        EXPECT_TRUE(d->Chk1().isChecked());
        EXPECT_FALSE(d->Chk().isChecked());
        // These builds have no room or page boxes, and asking for one throws instead of returning
        // a hidden box. The count boxes do exist, as the next line shows.
        EXPECT_THROW(d->Text3(0), std::out_of_range);
        EXPECT_EQ(d->Text2(3).objectName().toStdString(), "Text2(3)");
        testing_ui::showActive(*d);
        d->Tasto(1).click();
        EXPECT_FALSE(d->isVisible());
        EXPECT_EQ(files::exists(folder.path() / "waitcg3"), !c.waitcgTolto);
    }
}

TEST_F(VariantiDesk, AttStampaTheCountBoxesAndTheForm) {
    // A arrives on the day, B came the day before and leaves. One from the previous night + 1
    // arrival - 1 departure leaves 1 present, so the four boxes all read 1.
    schede({{"101", "A", "20240305", " ", "N", "F"}, {"102", "B", "20240304", "20240305", "S", "I", "CO"}});
    // This build keeps its settings in a text file, and the number on the third line goes up with
    // a definitive print.
    folder.write("StatReturn1.txt", "101\r\n199\r\n9\r\n");
    auto d = desk(stats::varianteStatReturn1());
    d->Chk().setChecked(true);
    // Calls the print directly instead of clicking the button, which the next test does.
    d->Stampa();
    EXPECT_EQ(menus, 1);
    EXPECT_EQ(d->Text2(0).value(), "1");
    EXPECT_EQ(d->Text2(1).value(), "1");
    EXPECT_EQ(d->Text2(2).value(), "1");
    EXPECT_EQ(d->Text2(3).value(), "1");
    // The 9 has become 10, written with a blank on either side, and the two lines above it are
    // unchanged.
    EXPECT_EQ(folder.read("StatReturn1.txt"), "101\r\n199\r\n 10 \r\n");
    // The page number of this build lives in its text file, so the counter in the archive keeps
    // its 41 even after a definitive print.
    EXPECT_EQ(statFormC(), 41);
}

TEST_F(VariantiDesk, ABadSettingsFileIsToldAtStampa) {
    testing_ui::ScriptedDialogs dialogs;
    // One line, where the file of the test above has three. The desk still opens, and the clerk is
    // told at the print, before anything is logged and before the menu.
    folder.write("StatReturn2.txt", "101\r\n");
    auto d = desk(stats::varianteStatReturn2());
    d->Chk().setChecked(true);
    d->Tasto(0).click();
    EXPECT_EQ(menus, 0);
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_NE(dialogs.asked()[0].text.find("StatReturn2.txt"), std::string::npos) << dialogs.asked()[0].text;
    EXPECT_EQ(righeStorico(), 0);
}

TEST(VariantiDeskAlone, AMissingArchiveEndsTheProgram) {
    testing_support::TempFolder folder;
    testing_support::ArchivesFolder archives(folder.path());
    // Five archives are created and the guest cards are not among them, so the error has to name
    // that missing file and not just report a failure.
    for (const char* a : {"AnagraficaHotels.mdb", "Contatori.mdb", "Comuni.mdb", "Storico.mdb", "Stampanti.mdb"})
        archives.create(a);
    testing_ui::ScriptedDialogs dialogs;
    framework::ProgramState state;
    Raver d(state, stats::varianteStatReturn1(), [] {});
    EXPECT_NE(d.erroreAvvio().find("Scheda_Cliente.mdb"), std::string::npos) << d.erroreAvvio();
}

TEST_F(VariantiDesk, Screenshots) {
    // One build of each window name, Raver and one of its own. The check is that the picture
    // loads, not what it shows.
    for (const VarianteRaver& v : {stats::varianteStatReturnAlt(), stats::varianteStatReturn1()}) {
        auto d = desk(v);
        const auto png = testing_ui::saveScreenshot(*d, std::string(v.programma) + "_desk");
        EXPECT_FALSE(QImage(QString::fromStdString(png.string())).isNull());
    }
}

} // namespace

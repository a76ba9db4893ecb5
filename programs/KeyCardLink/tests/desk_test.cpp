// The window: the transit folder asked and kept, "&Duplica", the refused close.
#include "programs/KeyCardLink/keycardlink_dt.h"

#include "testing/archives/archive_folder.h"
#include "testing/ui/modal.h"
#include "testing/ui/scripted_dialogs.h"
#include "platform/ui/text.h"
#include "testing/ui/screenshot.h"

#include <QApplication>
#include <functional>
#include <gtest/gtest.h>

namespace keycardlink {
namespace {

namespace fs = std::filesystem;

// Room 105 has a guest, 106 exists but is empty, and 999 is in neither archive. PCLocal "1" makes
// the station 2, hence the "2," that starts the expected commands.
class Desk : public testing_support::InArchivesFolder {
protected:
    void SetUp() override {
        archives.add("Scheda_Cliente.mdb", "Scheda_Cliente",
                     {"NumeroProgressivo", "NumeroCamera", "NumeroComponente", "Partito", "NomeCliente", "DataArrivo",
                      "DataPartenza"},
                     {{7, "105", 1, "N", "ALFA BETA", "20030301", "20030305"}});
        archives.add("NumeriCamere.mdb", "NumeriCamere", {"NumeroCamera"}, {{"105"}, {"106"}});
    }
    // The window reads PCLocal once, in its constructor, so the variable has to be set before a
    // test builds one.
    testing_support::ScopedEnv pc{"PCLocal", "1"};
};

TEST_F(Desk, AMissingSettingsFileAsksForTheFolderUntilOneIsTyped) {
    testing_ui::ScriptedDialogs d;
    // A cancelled box does not end the question: it is put again until a folder is typed, which
    // makes two boxes in all.
    d.cancelInput().type(".\\");
    KeyCardLinkDeskTop desk(folder.path());
    desk.show();
    // The window's activation arrives through the event loop, so the question has been asked and
    // answered only after this call.
    QApplication::processEvents();
    ASSERT_EQ(d.asked().size(), 2u);
    EXPECT_EQ(d.asked()[0].text, kDomandaCartella);
    EXPECT_EQ(d.asked()[0].title, "Directory");
    EXPECT_EQ(d.asked()[0].defaultText, ".\\");
    EXPECT_EQ(folder.read("KCLSetup.txt"), ".\\\r\n");
    EXPECT_EQ(desk.caption(), kCaption);

    // ".\": the commands go to the archives folder.
    folder.write("CKO204", " \r\n");
    EXPECT_TRUE(desk.tick());
    // Station 2, code 3 for a check-out, the room's first character, then the room.
    EXPECT_EQ(folder.read("FILE.INP"), "2,3,2,204\r\n");
    EXPECT_EQ(desk.List1->count(), 1);
    EXPECT_EQ(desk.Timer1.interval(), 5000);
}

TEST_F(Desk, TheFolderComesFromItsFileAndDirectoryRewritesIt) {
    fs::create_directory(folder.path() / "perseo");
    folder.write("KCLSetup.txt", "perseo\\\r\n");
    testing_ui::ScriptedDialogs d;
    KeyCardLinkDeskTop desk(folder.path());
    desk.show();
    QApplication::processEvents();
    EXPECT_TRUE(d.asked().empty());
    folder.write("CKO1", " \r\n");
    desk.tick();
    // The command file is created in the saved folder, while the signal file was taken from the
    // archives folder.
    EXPECT_TRUE(fs::exists(folder.path() / "perseo" / "FILE.INP"));
    // Blanks count as no answer, so the box comes a second time.
    d.type("  ").type(".\\");
    desk.menu(1).trigger();
    EXPECT_EQ(d.asked().size(), 2u);
    EXPECT_EQ(d.asked()[0].defaultText, "perseo\\");
    EXPECT_EQ(folder.read("KCLSetup.txt"), ".\\\r\n");
}

// The refusal box left open on the screen stops no key card: the front office's duplicate
// key is handled at the next tick under it.
TEST_F(Desk, TheCycleRunsOnTimeWithTheRefusalBoxLeftOpen) {
    folder.write("KCLSetup.txt", ".\\\r\n");
    KeyCardLinkDeskTop desk(folder.path());
    desk.show();
    QApplication::processEvents();
    bool sotto = false;
    // Set up before the click, because the click does not return until the refusal box is closed.
    testing_ui::whenModal([&](QWidget& box) {
        EXPECT_EQ(ui::cp(box.windowTitle()), framework::kTitoloChiusura);
        folder.write("CKD105", " \r\n");
        sotto = desk.tick();
        EXPECT_FALSE(fs::exists(folder.path() / "CKD105"));
        EXPECT_TRUE(fs::exists(folder.path() / "FILE.INP"));
        box.close();
    });
    desk.T(0).click();  // "&Esci": refused, with its box
    // Stays false if the box never came, so the checks inside the callback cannot be skipped
    // unnoticed.
    EXPECT_TRUE(sotto);
    EXPECT_TRUE(desk.isVisible());
}

TEST_F(Desk, DuplicaWritesTheFileOfAKnownRoomOnly) {
    folder.write("KCLSetup.txt", ".\\\r\n");
    testing_ui::ScriptedDialogs d;
    KeyCardLinkDeskTop desk(folder.path());
    desk.show();
    QApplication::processEvents();
    // Not among the rooms of NumeriCamere, so no signal file is written and the box is emptied.
    desk.Text1->setValue("999");
    desk.T(1).click();
    QApplication::processEvents();  // the box comes once the button's work has ended
    ASSERT_EQ(d.asked().size(), 1u);
    EXPECT_EQ(d.asked()[0].text, kCameraNonValida);
    EXPECT_EQ(d.asked()[0].title, "Errore");
    EXPECT_EQ(d.asked()[0].icon, ui::Icon::Warning);
    EXPECT_EQ(desk.Text1->value(), "");
    desk.Text1->setValue(" 105 ");
    desk.T(1).click();
    // The room is trimmed for the file's name, while the text box keeps the blanks as typed.
    EXPECT_EQ(folder.read("CKD105"), " \r\n");
    EXPECT_EQ(desk.Text1->value(), " 105 ");
    desk.tick();
    EXPECT_FALSE(fs::exists(folder.path() / "CKD105"));
    // The button left only the signal; the command reaches the monitor at the tick, with code 6
    // for a duplicate.
    EXPECT_EQ(desk.List1->item(0), "2,6,1,105");
    testing_ui::saveScreenshot(desk, "KeyCardLink");
}

// Every box that the window's own button and menu open leaves the key cards running: the
// front office's check-out under it becomes its command at the tick.
TEST_F(Desk, TheCycleRunsUnderEveryBoxTheClerkOpens) {
    folder.write("KCLSetup.txt", ".\\\r\n");
    struct Caso {
        const char* box;
        std::function<void(KeyCardLinkDeskTop&, testing_ui::ScriptedDialogs&)> apri;
    } casi[] = {
        {kCameraNonValida, [](KeyCardLinkDeskTop& k, testing_ui::ScriptedDialogs&) {
             k.Text1->setValue("999");
             k.T(1).click();
         }},
        {kDomandaCartella, [](KeyCardLinkDeskTop& k, testing_ui::ScriptedDialogs& d) {
             d.type(".\\");
             k.menu(1).trigger();
         }},
    };
    int cicli = 0;
    for (const Caso& c : casi) {
        testing_ui::ScriptedDialogs d;
        KeyCardLinkDeskTop desk(folder.path());
        desk.show();
        QApplication::processEvents();
        d.whileShown([&](const testing_ui::Asked& a) {
            // Lets the tick run only under the box that the case is about.
            if (a.text != c.box) return;
            folder.write("CKO204", " \r\n");
            EXPECT_TRUE(desk.tick()) << c.box;
            EXPECT_FALSE(fs::exists(folder.path() / "CKO204")) << c.box;
            // Counted so that the check after the loop proves that the callback ran once in each
            // case; without it, a box that never came would leave these expectations untried.
            ++cicli;
        });
        c.apri(desk, d);
        // The invalid-room box is put off until the button's work has ended, so it needs this turn
        // of the event loop. The folder question has already been answered inside trigger().
        QApplication::processEvents();
        ASSERT_EQ(d.texts(), std::vector<std::string>{c.box});
    }
    EXPECT_EQ(cicli, 2);
    // Both cases share the folder, and the second window appends to the file that the first one
    // left: hence the same command twice.
    EXPECT_EQ(folder.read("FILE.INP"), "2,3,2,204\r\n2,3,2,204\r\n");
    EXPECT_EQ(folder.read("KCLSetup.txt"), ".\\\r\n");
}

TEST_F(Desk, EveryCloseIsRefusedAndTheLinkRunsOn) {
    folder.write("KCLSetup.txt", ".\\\r\n");
    testing_ui::ScriptedDialogs d;
    KeyCardLinkDeskTop desk(folder.path());
    desk.show();
    QApplication::processEvents();
    // The button and a direct close() have to meet the same refusal, one box each.
    desk.T(0).click();
    desk.close();
    ASSERT_EQ(d.asked().size(), 2u);
    for (const auto& a : d.asked()) {
        EXPECT_EQ(a.text, "Il programma NON può essere chiuso!");
        EXPECT_EQ(a.title, "Chiusura");
        EXPECT_EQ(a.icon, ui::Icon::Warning);
    }
    folder.write("CKO105", " \r\n");
    // After two refusals the cycle still has to take a signal file, not just leave the window on
    // the screen.
    EXPECT_TRUE(desk.tick());
    EXPECT_FALSE(fs::exists(folder.path() / "CKO105"));
}

} // namespace
} // namespace keycardlink

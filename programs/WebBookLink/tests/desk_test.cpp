// The link's windows: the settings menus, the code groups, the period of "&Invia" and the
// import the timer runs.
#include "programs/WebBookLink/lavoro.h"
#include "programs/WebBookLink/webbook_dt.h"

#include "archives/definitions.h"
#include "testing/archives/archive_folder.h"
#include "testing/ui/modal.h"
#include "testing/ui/scripted_dialogs.h"
#include "testing/ui/screenshot.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <functional>

namespace webbooklink {
namespace {

namespace F = archives::file;

// Gives each test its own archives folder with the tables an import writes, a fixed clock and one
// well-formed request line.
class Desk : public testing_support::InArchivesFolder {
protected:
    void SetUp() override {
        for (const char* f : {F::SchedaPrenotazione, F::CamerePrenotazione, F::ClientiAbituali, F::Note, F::Contatori})
            archives.create(f);
        // One counted type with ten rooms. The fixture creates no availability archive, so the
        // exported lines show the full quantity, 10.
        archives.add(F::TipiCamere, "TipiCamere", {"Sigla", "Quantita", "Tipologia"}, {{"DBL", 10, "C"}});
    }
    // The fixed time makes the monitor lines predictable: they begin with 10/02/2003 09:05.
    links::Orologio clock = [] { return *text::Date::fromParts(2003, 2, 10, 9, 5); };
    // All 26 fields are there, most of them empty: the birth date is the 10th, arrival and
    // departure the 14th and 15th, the persons the 16th. No kind is marked, so the codes come out
    // blank.
    std::string richiesta = "ROSSI|MARIO||||||||02/01/1960||||01/03/2003|05/03/2003|2||||||||||";
};

TEST_F(Desk, TheTimerImportsEveryTenSeconds) {
    testing_ui::ScriptedDialogs d;
    WebBookDT desk(folder.path(), clock);
    // Building the window is enough to create the settings file with its defaults.
    EXPECT_TRUE(folder.read("WebBookLink.txt").starts_with(".\\\r\nWebBook.txt\r\n"));
    EXPECT_EQ(desk.Timer1.interval(), kIntervalloImport);
    folder.write("WebBook.txt", richiesta + "\r\n");
    EXPECT_TRUE(desk.tick());
    EXPECT_EQ(desk.Timer1.interval(), kIntervalloImport);
    // The file still holds the same line at the second tick; the register keeps it from being
    // imported again, so the list stays at one entry.
    EXPECT_TRUE(desk.tick());
    ASSERT_EQ(desk.List1->count(), 1);
    EXPECT_EQ(desk.List1->item(0), "10/02/2003 09:05 ROSSI MARIO arrivo 01/03/2003: prenotazione 1, nuovo cliente 1");
    // The import runs without asking the clerk anything.
    EXPECT_TRUE(d.asked().empty());
    testing_ui::saveScreenshot(desk, "WebBookDT");
}

TEST_F(Desk, FolderAndFileNameAskedAgainWhileBlank) {
    testing_ui::ScriptedDialogs d;
    WebBookDT desk(folder.path(), clock);
    // Three answers for one question: a blank one, a cancelled one, and then the folder that is
    // accepted.
    d.type("  ").cancelInput().type("C:\\WEB\\");
    desk.Directory();
    d.type("Scambio.txt");
    desk.NomeFile();
    // Three questions for the folder and one for the file name, which is why the name's title is
    // looked up at index 3.
    ASSERT_EQ(d.asked().size(), 4u);
    EXPECT_EQ(d.asked()[0].title, "Directory");
    EXPECT_EQ(d.asked()[0].text, "Inserire il percorso per il file di transito");
    EXPECT_EQ(d.asked()[0].defaultText, ".\\");
    EXPECT_EQ(d.asked()[3].title, "Nome File");
    // The two lines are saved by separate calls, so this also shows that saving the name keeps the
    // folder and leaves the codes alone.
    EXPECT_TRUE(folder.read("WebBookLink.txt").starts_with("C:\\WEB\\\r\nScambio.txt\r\nRich 1\r\n"));
    EXPECT_EQ(desk.impostazioni().cartella(), "C:\\WEB\\");
}

TEST_F(Desk, ACodeGroupIsShownAndRegistered) {
    testing_ui::ScriptedDialogs d;
    Impostazioni imp = leggiImpostazioni(folder.path());
    WebBookRich f(Gruppo::Camere, imp, folder.path());
    EXPECT_EQ(f.caption(), "Inserimento Codici Camere");
    EXPECT_EQ(f.Text1(3).value(), "Camera 4");
    f.Text1(0).setValue("STD");
    f.Text1(3).setValue("SGL");
    f.registra();
    EXPECT_EQ(leggiImpostazioni(folder.path()).righe,
              (std::array<std::string, kRighe>{".\\", "WebBook.txt", "Rich 1", "Rich 2", "Rich 3", "STD", "Camera 2",
                                               "Camera 3", "SGL", "Pref 1", "Pref 2", "Pref 3"}));
    testing_ui::saveScreenshot(f, "WebBookRich");
    WebBookRich r(Gruppo::Richieste, imp, folder.path());
    // Requests have three codes against the four of the rooms, so the fourth box is hidden.
    EXPECT_TRUE(r.Text1(3).isHidden());
    EXPECT_EQ(r.Text1(2).value(), "Rich 3");
}

TEST_F(Desk, InviaChecksThePeriodThenImportsAndWrites) {
    testing_ui::ScriptedDialogs d;
    WebBookDT desk(folder.path(), clock);
    AggiornaW f([&](text::Date dal, text::Date al) { desk.esporta(dal, al); });
    // 31 February has the right shape but is no date, so the form must refuse it before looking at
    // the period.
    f.Text1(0).setValue("31/02/2003");
    f.Text1(1).setValue("01/03/2003");
    EXPECT_FALSE(f.invia());
    // Both dates are valid now, but the period starts on 2 March and ends on 1 March, which brings
    // the second message.
    f.Text1(0).setValue("02/03/2003");
    EXPECT_FALSE(f.invia());
    EXPECT_EQ(d.texts(), (std::vector<std::string>{kDataNonValida, kPeriodoNonValido}));
    folder.write("WebBook.txt", richiesta + "\r\n");
    f.Text1(0).setValue("01/03/2003");
    EXPECT_TRUE(f.invia());
    // The request line is gone from the file, replaced by the availability of a single day; the
    // reservation checked next shows that it was imported first.
    EXPECT_EQ(folder.read("WebBook.txt"), "01/03/2003|01/03/2003|DBL|10\r\n");
    EXPECT_EQ(archives.rowsAsText(F::SchedaPrenotazione, "SELECT * FROM Scheda_Prenotazione", {"NomeCliente"}),
              (std::vector<std::string>{"ROSSI MARIO"}));
    // One line for the imported request and one for the sending.
    EXPECT_EQ(desk.List1->count(), 2);
    testing_ui::saveScreenshot(f, "AggiornaW");
}

// The dialogs and boxes of the menus leave the import running: a request dropped while one is
// open is imported under it, and what the dialog sends goes out after.
TEST_F(Desk, TheImportRunsUnderEveryDialogAndBoxTheClerkOpens) {
    testing_ui::ScriptedDialogs d;
    WebBookDT desk(folder.path(), clock);
    desk.show();
    QApplication::processEvents();
    int importate = 0;
    const char* cognomi[] = {"ROSSI", "BIANCHI", "VERDI"};
    size_t volte = 0;
    // Drops a request and ticks twice while something modal is open; exactly one new monitor line
    // must appear.
    auto sotto = [&](const std::string& cosa) {
        // A request of its own each time: one read twice is imported once.
        folder.write("WebBook.txt", cognomi[volte++ % 3] + richiesta.substr(5) + "\r\n");
        // substr(5) takes ROSSI off the sample line and another surname goes in front. The three
        // uses in this test get three different names, so none is taken for a line already
        // recorded.
        EXPECT_TRUE(desk.tick()) << cosa;
        EXPECT_TRUE(desk.tick()) << cosa;
        EXPECT_EQ(desk.List1->count(), ++importate) << cosa;
    };
    struct Caso {
        std::string caption;
        std::function<void()> apri;
    } casi[] = {
        {"Aggiornamento camere", [&] { desk.AggiornaWeb(); }},
        {"Inserimento Codici Camere", [&] { desk.Tipi(Gruppo::Camere); }},
    };
    for (const Caso& c : casi) {
        // Set inside the callback and checked after the call: if the form never opened, the
        // expectations in the callback would be skipped unnoticed.
        bool visto = false;
        testing_ui::whenModal([&](QWidget& w) {
            auto& f = dynamic_cast<ui::Form&>(w);
            EXPECT_EQ(f.caption(), c.caption);
            sotto(c.caption);
            // Only the period form sends anything; the code form just has the import run under it.
            if (auto* a = dynamic_cast<AggiornaW*>(&f)) {
                a->Text1(0).setValue("01/03/2003");
                a->Text1(1).setValue("01/03/2003");
                EXPECT_TRUE(a->invia());
                EXPECT_EQ(folder.read("WebBook.txt"), "01/03/2003|01/03/2003|DBL|10\r\n");
                ++importate;  // the sending's own line
            }
            visto = true;
            // Closes the form so that the call which opened it can return.
            f.accept();
        });
        c.apri();
        EXPECT_TRUE(visto) << c.caption;
    }
    // The input box gets the same check as the forms, and its answer must still be saved after an
    // import has run beneath it.
    d.type("Scambio.txt").whileShown([&](const testing_ui::Asked& a) { sotto(a.title); });
    desk.NomeFile();
    EXPECT_TRUE(folder.read("WebBookLink.txt").starts_with(".\\\r\nScambio.txt\r\n"));
}

} // namespace
} // namespace webbooklink

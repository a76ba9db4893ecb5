/*
 * Drives the desk window by calling its methods directly, in a temporary folder filled with small
 * archives. The window takes its folder when it is built, a database is chosen from the list, and
 * tasto(n) then does the work of button n. The unattended upgrade starts from activate() instead,
 * so tests that leave that call out stay with the manual tools. Messages go to scripted dialogs
 * that record them; the record grows through a whole test, so the expected counts are running
 * totals.
 */
#include "programs/ArchiveUpgrade/desk.h"
#include "programs/ArchiveUpgrade/tests/fixture.h"

#include "platform/files/files.h"
#include "platform/files/line_file.h"
#include "platform/ui/text.h"
#include "testing/temp_folder.h"
#include "testing/ui/screenshot.h"
#include "testing/ui/scripted_dialogs.h"

#include <gtest/gtest.h>

using namespace archiveupgrade;
using namespace archiveupgrade_test;
using T = db::FieldType;

namespace {

class Desk : public testing_support::InTempFolder {
protected:
    fs::path path() const { return folder.path(); }
    // Selects the one entry with exactly this name, then calls the selection handler itself. A
    // failed ASSERT here ends only this helper; the calling test goes on.
    void choose(DeskTop& d, const std::string& file) {
        auto items = d.File1->findItems(ui::qs(file), Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << file;
        d.File1->setCurrentItem(items[0]);
        d.sceltaFile();
    }
    testing_ui::ScriptedDialogs dialogs;
};

TEST_F(Desk, ShowsTheDatabasesOfTheFolderAndTheChosenOne) {
    prova(path());
    makeArchive(path(), "Seconda.mdb", {{{"Righe", {field("NumeroHotel", T::Integer)}}, {}}});
    // A file of another type, which the list must leave out.
    folder.write("Note.txt", "non un database");
    DeskTop d(path());
    EXPECT_EQ(d.caption(), "Stampa/Conversione Archivi");
    EXPECT_TRUE(d.windowFlags() & Qt::Tool);
    EXPECT_FALSE(d.windowFlags() & Qt::WindowMinMaxButtonsHint);
    ASSERT_EQ(d.File1->count(), 2);
    EXPECT_EQ(d.File1->item(0), "Prova.mdb");
    EXPECT_EQ(d.File1->item(1), "Seconda.mdb");
    // The window is not shown, so isVisible() would be false for any child. isVisibleTo tells
    // whether the child would appear along with the window.
    EXPECT_FALSE(d.List1->isVisibleTo(&d));
    EXPECT_EQ(ui::text(*d.Label1), "File di Stampa");
    EXPECT_EQ(d.Text1->value(), "LPT1");
    // Top to bottom in the right column: 0, 1, 3, 4, 5, and "&Esci" at the bottom.
    const std::vector<std::pair<int, std::string>> column = {
        {0, "&Stampa"}, {1, "&Converti Ascii"}, {3, "&Aggiorna MDB"}, {4, "Trasporta &MySQL"}, {5, "Aggiorna &Tutto"},
        {2, "&Esci"}};
    // Starts below 0 so that a first button at the very top would still pass.
    int top = -1;
    for (const auto& [i, caption] : column) {
        EXPECT_EQ(ui::text(d.Tasto(i)), caption);
        EXPECT_GT(d.Tasto(i).y(), top) << caption;
        top = d.Tasto(i).y();
    }
    choose(d, "Prova.mdb");
    EXPECT_EQ(d.Text3->value(), "Tab: Prova.mdb");
    EXPECT_EQ(d.Text2->value(), "Avanzamento 0%");
    EXPECT_EQ(d.Gauge1->value(), 0);
    testing_ui::saveScreenshot(d, "ArchiveUpgrade_DeskTop");
    EXPECT_TRUE(dialogs.asked().empty());
}

TEST_F(Desk, TheButtonsPrintExportAndCopyTheChosenDatabase) {
    prova(path());
    makeArchive(path(), "Fatture.mdb", {{{"DatiFattura", {field("NumeroHotel", T::Integer)}}, {}}});
    DeskTop d(path());

    choose(d, "Prova.mdb");
    // A file name in place of the port sends the print to a file, which lands in the archives'
    // folder.
    d.Text1->setValue("struttura.txt");
    d.tasto(0);
    EXPECT_EQ(files::readLines(path() / "struttura.txt").at(0), "Database : Prova.mdb");

    d.tasto(1);
    EXPECT_EQ(folder.read("Clienti.txt").substr(0, 22), "\"NumeroHotel\";\"Codice\"");
    // A table without rows still gets its file, and as the last table it is the one left in the
    // label.
    EXPECT_TRUE(files::exists(path() / "Vuota.txt"));
    EXPECT_EQ(d.Text3->value(), "Tab.: Vuota");
    EXPECT_TRUE(dialogs.asked().empty());

    // Without a prepared copy in Nuovi the data copy does nothing.
    d.tasto(3);
    EXPECT_FALSE(files::exists(path() / "Nuovi"));
    EXPECT_TRUE(dialogs.asked().empty());

    choose(d, "Fatture.mdb");
    // The only table of this database has no rows, which brings the warning. Prova.mdb, with one
    // empty table among three, exported without one.
    d.tasto(1);
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].text, "Nessun Record da convertire!");
    EXPECT_EQ(dialogs.asked()[0].title, "Archivio Vuoto");
    EXPECT_EQ(dialogs.asked()[0].icon, ui::Icon::Warning);

    // Without a description, "Aggiorna Tutto" copies every listed database into its prepared copy.
    fs::create_directory(path() / "Nuovi");
    // The prepared tables have fewer fields than the live ones; the copy fills just the fields
    // they have.
    makeArchive(path() / "Nuovi", "Prova.mdb",
                {{{"Clienti", {field("NumeroHotel", T::Integer), field("Nome", T::Text, 20)}}, {}},
                 {{"Movimenti", {field("NumeroHotel", T::Integer)}}, {}},
                 {{"Vuota", {field("Codice", T::Long)}}, {}}});
    d.tasto(5);
    // Only one message is added: Fatture.mdb is listed too, but has no prepared copy and is passed
    // over silently.
    ASSERT_EQ(dialogs.asked().size(), 2u);
    EXPECT_EQ(dialogs.asked()[1].title, "Lavoro Terminato");
    // Clienti loses the rows with hotel 0 and with an empty one, Movimenti the row with -1.
    EXPECT_EQ(dialogs.asked()[1].text,
              "Ora i files contenuti nella cartella 'Nuovi'\r\npossono essere copiati nella cartella di Ostrivo!"
              "\r\n\r\nRighe non copiate perché senza numero d'albergo (NumeroHotel 0 o vuoto):"
              "\r\nProva.mdb, Clienti: 2\r\nProva.mdb, Movimenti: 1");
    EXPECT_EQ(content(path() / "Nuovi", "Prova.mdb"),
              "[Clienti] NumeroHotel:3:2 Nome:10:20\nInteger=1|Text=ROSSI\nInteger=2|Text=BIANCHI\n"
              "[Movimenti] NumeroHotel:3:2\nInteger=1\nInteger=1\n[Vuota] Codice:4:4\n");

    d.tasto(2);
    EXPECT_EQ(d.result(), QDialog::Accepted);
}

TEST_F(Desk, TheUnattendedUpgradeRunsWhenTheWindowOpensAndEndsIt) {
    prova(path());
    folder.write("OVMYSQL.DBT", kDescrizioneProva);
    {
        DeskTop d(path());
        d.activate();
        ASSERT_EQ(dialogs.asked().size(), 1u);
        EXPECT_EQ(dialogs.asked()[0].title, "Aggiornamento database");
        EXPECT_EQ(dialogs.asked()[0].text.substr(0, 24), "Aggiornamento terminato!");
        EXPECT_EQ(d.result(), QDialog::Accepted);
        EXPECT_TRUE(d.List1->isVisibleTo(&d));
        EXPECT_EQ(d.List1->item(0), "Prova.mdb");
        EXPECT_EQ(content(path(), "Prova.mdb"), kProvaRicostruita);
    }
    // A failed run says what failed, and never that it is done.
    folder.write("OVMYSQL.DBT", "[Prova.mdb]\r\nClienti,NumeroHotel,3\r\n");
    {
        // The second line of this description stops after the type, so the run must be refused
        // there.
        DeskTop d(path());
        d.activate();
        ASSERT_EQ(dialogs.asked().size(), 2u);
        EXPECT_EQ(dialogs.asked()[1].icon, ui::Icon::Critical);
        EXPECT_EQ(dialogs.asked()[1].text.find("terminato"), std::string::npos);
        EXPECT_NE(dialogs.asked()[1].text.find("riga 2"), std::string::npos) << dialogs.asked()[1].text;
        EXPECT_TRUE(files::exists(path() / "OVMYSQL.DBT"));
    }
    // What a run killed after its work was done leaves is cleared, and the window stays for the tools.
    files::kill(path() / "OVMYSQL.DBT");
    fs::create_directory(path() / "Nuovi");
    // With the description gone, a Nuovi holding only this file is what a finished run left
    // behind.
    folder.write("Nuovi/.ArchiveUpgrade", "ArchiveUpgrade\r\n");
    {
        DeskTop d(path());
        d.activate();
        // Still two: the clearing is done without a message.
        EXPECT_EQ(dialogs.asked().size(), 2u);
        EXPECT_FALSE(files::exists(path() / "Nuovi"));
        EXPECT_TRUE(d.File1->isVisibleTo(&d));
        EXPECT_NE(d.result(), QDialog::Accepted);
    }
}

} // namespace

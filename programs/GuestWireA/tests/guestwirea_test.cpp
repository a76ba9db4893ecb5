/*
 * Runs PreparaFile, recordPolizia and the desk on small archives that the GuestWire fixture writes
 * into its folder. The fixture's tests share one set of cards, whose rows reach all three passes;
 * the written files are compared with stored goldens and the cards with what cards() reads back.
 * Two recorders in the fixture catch the start of notepad and the dialogs.
 */
#include "programs/GuestWireA/desk.h"
#include "programs/GuestWireA/file_polizia.h"

#include "archives/definitions.h"
#include "programs/guestwire_common/tests/schede_citta.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "platform/files/line_file.h"
#include "testing/archives/archive_folder.h"
#include "testing/ui/keys.h"
#include "testing/ui/screenshot.h"
#include "testing/ui/scripted_dialogs.h"
#include "testing/ui/shell_recorder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using namespace guestwirea;
namespace F = archives::file;

namespace {

TEST(PulisciTesto, Modes) {
    struct Case {
        const char* in;
        int mode;
        const char* out;
    };
    // Where a hex digit follows an escape the literal must be split, as in "\xB4" "amico":
    // unsplit, the escape would take the a as well.
    const Case cases[] = {
        {"Nicol\xF2", 4, "NICOLO'"},       {"\xC6gir", 4, "CGIR"},         {"\xCA" "tre", 4, "\xCA" "TRE"},
        {"d\xB4" "amico", 4, "D'AMICO"},    {"\xE8" "\xE9" "\xF9", 4, "E'E'U'"}, {"\xD8\xC5", 4, "\xD8\xC5"},
        {"AB-12 3/4", 5, "AB1234"},          {"-/.", 5, "0"},                {"ab\xE0" "1", 5, "AB1"},
        {"", 4, "0"},                        {"  ", 5, "0"},                 {"", 6, "0"},
        {"", 0, " "},                        {" l'ora\xB4 ", 0, "L ORA "},    {"l'ora", 6, "L\xB4ORA"},
    };
    // Modes 4, 5 and 6 answer "0" when nothing is left, mode 0 a blank. Mode 0 trims first and
    // replaces afterwards, so the blank put in for the last accent of " l'ora´ " stays at the end.
    for (const Case& c : cases) EXPECT_EQ(guestwire::PulisciTesto(c.in, c.mode), c.out) << c.in << " mode " << c.mode;
    EXPECT_EQ(guestwire::ParteNomePulita("DE ROSSI MARIO", 1), "DE ROSSI");
    EXPECT_EQ(guestwire::ParteNomePulita("DE ROSSI MARIO", 0), "MARIO");
    EXPECT_EQ(guestwire::ParteNomePulita("  ", 0), "");
    EXPECT_EQ(guestwire::ParteNomePulita("ROSSI", 1), "0");  // a missing part of a real text
}

// The rows and the goldens belong together: six arrivals in the house, one re-send and two
// departed guests make the nine records expected below, so a changed row can change both.
class GuestWire : public testing_support::InArchivesFolder {
protected:
    void SetUp() override {
        // Room 900 is on tableau 2, which keeps card 40 out.
        archives.add(F::NumeriCamere, "NumeriCamere", {"NumeroCamera", "NumeroTableau"},
                     {{"101", 1}, {"102", 1}, {"103", 1}, {"900", 2}});
        archives.add(F::PSWebAll, "Comuni", {"Descrizione", "Codice"},
                     {{"COMO", "403013075"}, {"CANTU'", "403013041"}, {"MILANO", "403015146"}});
        archives.add(F::PSWebAll, "Stati", {"Descrizione", "Codice"},
                     {{"ITALIA", "100000100"}, {"GERMANIA", "100000216"}, {"FRANCIA", "100000215"}});
        // The sigla is reached through the description, spelled here with an acute accent and in
        // CodiciVari below with an apostrophe; PulisciTesto's mode 6 turns the second spelling
        // into the first.
        archives.add(F::PSWebAll, "TipoDocumenti", {"Descrizione", "Sigla"},
                     {{"CARTA D\xB4IDENTITA\xB4", "IDENT"}, {"PASSAPORTO ORDINARIO", "PASOR"}});
        // A state's sigla leads to its description and this to the code in Stati: D, GERMANIA,
        // 100000216. ZZ leads to ZONA, which Stati lacks, so card 50 has no birth state code.
        archives.add(F::Comuni, "CodiciVari", {"Tipo", "Sigla", "Descrizione"},
                     {{0, "I", "ITALIA"}, {0, "D", "GERMANIA"}, {0, "F", "FRANCIA"}, {2, "ZZ", "ZONA"}});
        archives.add(F::CodiciVari, "CodiciVari", {"Tipo", "Sigla", "Descrizione"},
                     {{5, "CI", "CARTA D'IDENTITA'"}, {5, "PA", "PASSAPORTO ORDINARIO"}});
        archives.add(F::AnagraficaHotels, "AnagraficaHotels", {"Numero", "NumeroHotel", "Localita"}, {{1, 1, "COMO"}});
        const std::vector<std::string>& cols = guestwire_test::kColonneScheda;
        // Values stand by position, in the order of kColonneScheda. The fifth is NumeroComponente,
        // 0 in the cards not yet numbered; the last is Commento, where § is the send mark.
        archives.add(F::SchedaCliente, "Scheda_Cliente", cols,
                     {
                         // A head and two members of one family, the head first.
                         {11, 1, "101", 500, 0, "S", 0, "N", 0, "ROSSI MARIO", "M", "20240310", "20240315", "19700101",
                          "COMO CO I", "I", "I", "Cant\xF9", "CO", "via Roma 1", "CI", "AB-12 3/4", "COMO", " "},
                         {12, 1, "101", 500, 0, "N", 11, "N", 0, "ROSSI ANNA", "F", "20240310", "20240315", "19720202",
                          "COMO CO I", "I", "I", "COMO", "CO", "VIA ROMA 1", " ", " ", " ", " "},
                         {13, 1, "101", 500, 0, "N", 11, "N", 0, "ROSSI LUCA", "M", "20240310", "20240315", "2005",
                          "COMO CO I", "I", "I", "COMO", "CO", "VIA ROMA 1", " ", " ", " ", "X\xA7"},
                         // A member before the head of its police card: two cards numbered 2.
                         {20, 1, "102", 600, 0, "N", 21, "N", 0, "^BIANCHI GIULIA", "F", "20240311", "20240312",
                          "19900303", "MILANO I", "I", "I", "MILANO", " ", "VIA PO 2", " ", " ", " ", " "},
                         {21, 1, "102", 600, 0, "S", 0, "N", 0, "BIANCHI PIERO", "M", "20240311", "20240312", "19880404",
                          "MILANO MI I", "I", "I", "MILANO", "MI", "VIA PO 2", "PA", "YA1234567", "MILANO", " "},
                         {22, 1, "102", 600, 0, "N", 0, "N", 0, "VERDI ELSA", "F", "20240311", "20240312", "19950505",
                          "PARIGI 75 F", "F", "F", " ", " ", " ", "PA", "09FA12345", "FRANCIA", " "},
                         // A re-send, arrived before the dates: its first number stays.
                         {30, 1, "103", 700, 4, "N", 0, "N", 0, "NERI ADA", "F", "20240301", "20240320", "19600606",
                          "COMO CO I", "I", "I", "COMO", "CO", "VIA LAGO 3", "CI", "CA00001", "COMO", "VIP\xA7"},
                         // Never sent: another tableau, another hotel.
                         {40, 1, "900", 800, 0, "N", 0, "N", 0, "FUORI TABLEAU", "M", "20240310", "20240311", "19600606",
                          "COMO CO I", "I", "I", "COMO", "CO", "X", "CI", "1", "COMO", " "},
                         {41, 2, "101", 801, 0, "N", 0, "N", 0, "ALTRO HOTEL", "M", "20240310", "20240311", "19600606",
                          "COMO CO I", "I", "I", "COMO", "CO", "X", "CI", "1", "COMO", " "},
                     });
        // Pass 3 takes the numbers 1 and 2 as stored and writes nothing back.
        archives.add(F::SchedaStoricoClienti, "Scheda_Cliente", cols,
                     {
                         // Departed: a German with a birth state the tables do not know, and a type 19 member.
                         {50, 1, "103", 900, 1, "S", 0, "N", 0, "M\xDCLLER HANS", "M", "20240312", "20240313",
                          "19800707", "ATLANTIDE ZZ", "D", "D", " ", " ", " ", "PA", "C01X00T47", "GERMANIA", " "},
                         {51, 1, "103", 900, 2, "N", 50, "N", 0, "M\xDCLLER ERIKA", "F", "20240312", "20240313",
                          "19820808", "MONACO BY D", "D", "D", " ", " ", " ", " ", " ", " ", " "},
                     });
        // The second line must have no effect: the police file's name comes from the first.
        folder.write(kSetup, "questura.dat\r\nnon letta\r\n");
    }
    // Maps NumeroProgressivo to NumeroComponente and Commento. The database is opened anew at each
    // call, so the result is what the run committed, not what it held in memory.
    std::map<int, std::pair<long, std::string>> cards() {
        std::map<int, std::pair<long, std::string>> out;
        db::Database d = archives.open(F::SchedaCliente);
        db::Recordset rs = d.openRecordset("Scheda_Cliente", db::RecordsetType::Snapshot);
        for (; !rs.eof(); rs.moveNext())
            out[static_cast<int>(rs.value("NumeroProgressivo").toLong())] = {rs.value("NumeroComponente").toLong(),
                                                                            rs.value("Commento").toText()};
        return out;
    }
    std::string golden(const char* name) {
        return files::readFile(testing_support::sourceDir() / "programs/GuestWireA/tests/golden" / name);
    }
    // Both must exist before the run, which could otherwise start a real notepad or wait for an
    // answer to a dialog.
    testing_ui::ShellRecorder shell;
    testing_ui::ScriptedDialogs dialogs;
};

TEST_F(GuestWire, ThePoliceFileAndItsLists) {
    Esito e = PreparaFile(folder.path(), "10/03/2024", "12/03/2024");
    ASSERT_EQ(e.tipo, Esito::Tipo::Fatto) << e.messaggio;
    EXPECT_EQ(e.record, 9);
    const std::string police = folder.read("questura.dat");
    // No line ends stand between the records: 9 times 258 is 2322 bytes.
    ASSERT_EQ(police.size(), 9u * 258);
    // With the variable set the comparisons below read what was just written, so they prove
    // nothing and the new goldens must be checked by eye before they are kept.
    if (std::getenv("SUITE_WRITE_GOLDEN")) {
        files::writeFile(testing_support::sourceDir() / "programs/GuestWireA/tests/golden/questura.dat", police);
        files::writeFile(testing_support::sourceDir() / "programs/GuestWireA/tests/golden/Risultato.txt", folder.read(kRisultato));
        files::writeFile(testing_support::sourceDir() / "programs/GuestWireA/tests/golden/Errori.txt", folder.read(kErrori));
    }
    EXPECT_EQ(police, golden("questura.dat"));
    EXPECT_EQ(folder.read(kRisultato), golden("Risultato.txt"));
    EXPECT_EQ(folder.read(kErrori), golden("Errori.txt"));
    // The write-backs: pass 1's numbers and blanked marks, pass 2's cut mark.
    auto c = cards();
    EXPECT_EQ(c[11], (std::pair<long, std::string>{1, " "}));
    EXPECT_EQ(c[12].first, 2);
    EXPECT_EQ(c[13], (std::pair<long, std::string>{3, "X "}));
    EXPECT_EQ(c[20].first, 2);
    EXPECT_EQ(c[21].first, 1);
    EXPECT_EQ(c[22].first, 2);
    EXPECT_EQ(c[30], (std::pair<long, std::string>{4, "VIP"}));
    EXPECT_EQ(c[40].first, 0);
    EXPECT_EQ(shell.lines(), std::vector<std::string>{"start notepad errori.txt"});
}

TEST_F(GuestWire, WithoutSettingsOrAPlaceToWriteNothingIsWritten) {
    files::kill(folder.path() / kSetup);
    EXPECT_EQ(PreparaFile(folder.path(), "10/03/2024", "12/03/2024").tipo, Esito::Tipo::SenzaSetup);
    // An empty name, a device and a folder that does not exist: each is refused with the settings
    // file's name in the message, so the user knows what to correct.
    for (const char* line : {"\r\n", "LPT1\r\n", "c:\\nessuna\\cartella\\q.dat\r\n"}) {
        folder.write(kSetup, line);
        Esito e = PreparaFile(folder.path(), "10/03/2024", "12/03/2024");
        EXPECT_EQ(e.tipo, Esito::Tipo::Errore) << line;
        EXPECT_NE(e.messaggio.find("GWA_Setup.txt"), std::string::npos) << e.messaggio;
    }
    EXPECT_FALSE(files::exists(folder.path() / kRisultato));
    EXPECT_FALSE(files::exists(folder.path() / kErrori));
    EXPECT_EQ(cards()[11].first, 0);
    // Notepad is opened after success alone; the early returns come before it.
    EXPECT_TRUE(shell.lines().empty());
}

// Another workstation holds a card: every card and the three files stay as they were.
TEST_F(GuestWire, ACardLockedElsewhereChangesNothing) {
    folder.write("questura.dat", "vecchio");
    folder.write(kRisultato, "vecchio");
    // The child tells through this pipe that it holds the card. Without it the parent could run
    // PreparaFile before the lock exists, and the test would pass or fail by chance.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = fork();
    if (child == 0) {
        db::Database d = db::Database::open(F::SchedaCliente, folder.path());
        db::Recordset rs = d.openRecordset("Scheda_Cliente");
        // edit() takes the lock, and pause() keeps it until the SIGKILL below.
        rs.edit();
        char c = 1;
        if (write(ready[1], &c, 1) != 1) _exit(1);
        pause();
        // _exit skips the exit handlers copied by fork, which belong to the parent's run.
        _exit(0);
    }
    char c = 0;
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    Opzioni o;
    // The default would wait 10000 ms before giving up.
    o.attesaMs = 200;
    Esito e = PreparaFile(folder.path(), "10/03/2024", "12/03/2024", o);
    kill(child, SIGKILL);
    // Reaps the child and makes sure its lock is gone before cards() opens the database.
    waitpid(child, nullptr, 0);
    EXPECT_EQ(e.tipo, Esito::Tipo::Errore);
    EXPECT_NE(e.messaggio.find("Le schede e i file sono rimasti come erano."), std::string::npos) << e.messaggio;
    EXPECT_EQ(folder.read("questura.dat"), "vecchio");
    EXPECT_EQ(folder.read(kRisultato), "vecchio");
    EXPECT_FALSE(files::exists(folder.path() / kErrori));
    EXPECT_EQ(cards()[13].second, "X\xA7");
}

// However odd the card, the record is 258 bytes.
TEST_F(GuestWire, OddCardsStill258Bytes) {
    guestwire::Codici codici(folder.path());
    // Too short, too long and oddly marked texts: 300 letters are more than the widest field, 50,
    // can hold.
    const std::string texts[] = {"", " ", "X", "UNA", "\'\'\'", std::string(300, 'A'), "\xA7^", "A B C D E F"};
    for (const std::string& t : texts) {
        guestwire::Scheda s;
        s.NomeCliente = s.LuogoNascita = s.Residenza = s.Indirizzo = s.NumeroDocumento = s.AutoritaRilascioDocumento =
            s.Provincia = s.DataNascita = s.DataArrivo = s.Nazione = s.Stato = t;
        // Ten digits for a field of nine, as 32767 below is five for a field of three: campo must
        // cut as well as pad.
        s.NumeroSchedina = 2147483647;
        // The two codes take the two branches of recordPolizia: 16 goes through residence and
        // document, 19 leaves 104 blanks.
        for (const char* code : {"16", "19"}) {
            std::vector<std::string> errori;
            EXPECT_EQ(recordPolizia(s, {code, 32767}, 1, codici, errori).size(), 258u) << t;
        }
    }
}

TEST_F(GuestWire, TheDesk) {
    framework::ProgramState state;
    auto desk = GuestWireA(state, folder.path());
    EXPECT_EQ(desk->caption(), "Prepara file per P.S. (COMO)");
    testing_ui::showActive(*desk);
    testing_ui::saveScreenshot(*desk, "GuestWireA_GuestWireA");
    EXPECT_EQ(desk->T(0).text().toStdString(), "&Crea File");
    // Typed without separators and with a two-digit year; Return turns it into 10/03/2024.
    desk->Text1(0).setValue("100324");
    testing_ui::press(desk->Text1(0), Qt::Key_Return);
    EXPECT_EQ(desk->Text1(0).value(), "10/03/2024");
    desk->Text1(1).setValue("12/03/2024");
    testing_ui::press(desk->Text1(1), Qt::Key_Return);
    EXPECT_TRUE(desk->T(0).hasFocus());
    desk->T(0).click();
    // The click runs the file and closes the desk; after a good result no dialog is shown.
    EXPECT_FALSE(desk->isVisible());
    EXPECT_EQ(folder.read("questura.dat").size(), 9u * 258);
    EXPECT_TRUE(dialogs.asked().empty());
}

} // namespace

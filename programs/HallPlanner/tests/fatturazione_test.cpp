// Billing a booking: its periods and services, the account, the hand-over to the outside
// accounts and the completion.
#include "programs/HallPlanner/avvio.h"
#include "programs/HallPlanner/fatturazione.h"
#include "programs/HallPlanner/fatturazione_form.h"
#include "programs/HallPlanner/tests/cartella.h"

#include "platform/files/files.h"
#include "platform/shell/program_folder.h"
#include "platform/shell/settings.h"
#include "platform/ui/text.h"
#include "testing/archives/archive_folder.h"
#include "testing/db_helpers.h"
#include "testing/ui/modal.h"
#include "testing/ui/screenshot.h"
#include "testing/ui/scripted_dialogs.h"
#include "testing/ui/shell_recorder.h"
#include "testing/workstations.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QApplication>

namespace {

using namespace hallplanner;
using testing_support::insertRows;
using Strings = std::vector<std::string>;

// A time in March 2026, on the hour. The day and hour must exist, as the result of fromParts is
// dereferenced without a test.
text::Date at(int day, int hour) { return *text::Date::fromParts(2026, 3, day, hour, 0); }

// Sets up a complete billing desk in a temporary folder: the planner's own database, the three
// outside archives, the list of usual companies and a program folder. The tests move services into
// the account, hand the account over and complete it, then read both sides back as text. Dialog
// answers are queued beforehand and program starts are recorded, so nothing waits for a person.
// The folder and avvio come from the base class, which is built before the members that use them.
class Billing : public ::testing::Test, protected prova::Cartella {
protected:
    // PreparaDatabase has to run before the database is opened, and a member initialiser is the
    // one place for both steps, since the members below and SetUp come later.
    db::Database db = [this] {
        PreparaDatabase(avvio);
        return avvio.apriDatabase();
    }();
    testing_support::ArchivesFolder archives{folder.path()};
    testing_ui::ScriptedDialogs dialogs;
    testing_ui::ShellRecorder shell;
    std::filesystem::path programma = folder.path() / "prog";
    // Declared after programma because it takes its value: members are built in the order of
    // declaration.
    Luoghi luoghi{folder.path(), programma};

    void SetUp() override {
        std::filesystem::create_directories(programma);
        shell::saveSetting(shell::kApplication, kSezione, shell::kProgramFolderKey, files::fromPath(programma));
        for (const char* a : {"ClientiEsterni.mdb", "ContoEsterni.mdb", "DittaEsterni.mdb"}) archives.create(a);
        // Company 12 is the one usual company. Booking 8's code 40 is left out on purpose of this
        // list, so its holder's data can come from nowhere but the booking.
        archives.add("DitteAbituali.mdb", "DitteAbituali",
                     {"Codice", "RagioneSociale", "Indirizzo", "CAP", "Localita", "Provincia", "PartitaIva",
                      "CodiceFiscale"},
                     {{12, "ROSSI SPA", "VIA ROMA 1", "20100", "MILANO", "MI", "01234567890", ""}});
        // Booking 7: two open periods and a closed one; booking 8: one period.
        insertRows(db, "Prenotazioni (Progr, CodiceAbituale, Denominazione, PIVA, Località, Indirizzo, Provincia, CAP, Chiusa)",
                   {"(7, 12, 'ROSSI SPA', '01234567890', 'MILANO', 'VIA ROMA 1', 'MI', '20100', False)",
                    "(8, 40, 'BIANCHI SRL', '', 'COMO', '', 'CO', '', False)"});
        periodo(7, 1, 10, 12, "BLU", false);
        periodo(7, 2, 14, 15, "VERDE", false);
        periodo(7, 3, 1, 1, "ROSSA", true);
        periodo(8, 1, 20, 21, "VERDE", false);
        // ns isn't given here, so the database numbers the services in this order: 1 to 3 for
        // booking 7 and 4 for booking 8. The tests rely on those numbers. The amounts follow from
        // quantity and price: 3 x 12.5 = 37.5, 1 x 45 = 45, 30 x 4.5 = 135 and 1 x 10 = 10.
        insertRows(db, "Servizi (Progr, NP, Voce, Descrizione, Quantità, Prezzo, Fatturato, Note)",
                   {"(7, 1, 4, 'Videoproiettore', 3, 12.5, False, 'con telo')",
                    "(7, 1, 4, 'Videoproiettore', 1, 45, False, '')",
                    "(7, 2, 5, 'Coffee break', 30, 4.5, False, '')", "(8, 1, 6, 'Lavagna', 1, 10, False, '')"});
    }
    // Adds a period from 9:00 on day da to 18:00 on day a, both in March 2026. The hours matter
    // where a test expects the end date without its time.
    void periodo(int progr, int np, int da, int a, const char* sala, bool chiuso) {
        db.execute("INSERT INTO Periodi (Progr, NP, Da, A, Sala, Persone, Chiuso, SelBy) VALUES (?, ?, ?, ?, ?, 10, ?, 0)",
                   {db::Value::longValue(progr), db::Value::integer(static_cast<std::int16_t>(np)),
                    db::Value::date(at(da, 9).serial()), db::Value::date(at(a, 18).serial()), db::Value(sala),
                    db::Value::boolean(chiuso)});
    }
    // Reads the planner's database, one line per row with a bar between fields. Numbers come out
    // in regional form, "37,5", while the outside archives' rows below show "37.5". A bar is added
    // only once the line has some text, so an empty first field leaves no bar behind.
    Strings rows(const std::string& sql, const Strings& fields) {
        Strings out;
        for (db::Recordset rs = db.openRecordset(sql, db::RecordsetType::Snapshot); !rs.eof(); rs.moveNext()) {
            std::string line;
            for (const std::string& f : fields) line += (line.empty() ? "" : "|") + rs.value(f).toText();
            out.push_back(line);
        }
        return out;
    }
    // Every unbilled service of booking `progr` into the account.
    void tuttoNelConto(std::int32_t progr, text::Date data = at(12, 0)) {
        // InserisciNelConto takes the recordset's current row and marks that service as billed,
        // which drops it from this query. The requery then puts the next unbilled one first.
        // Booking 7 goes from three rows to none in three turns; a service left unmarked would
        // keep the loop running for ever.
        db::Recordset s = db.openRecordset(QueryServizi(progr, kTutta));
        while (!s.eof()) {
            InserisciNelConto(db, progr, s, data);
            s.requery();
        }
    }
    // The cards, in order of client number, so back() is the one with the highest number. Fields
    // are joined by a blank and an empty one is itself shown as a blank: the four blanks expected
    // after today's date are two separators and two empty fields.
    Strings schede() {
        return archives.rowsAsText("ClientiEsterni.mdb", "SELECT * FROM Scheda_Cliente ORDER BY NumeroProgressivo",
                                   {"NumeroHotel", "NumeroProgressivo", "NumeroCamera", "NomeCliente", "Partito",
                                    "DataArrivo", "DataPartenza", "CameraHotel"});
    }
    // The account lines, read without an order: the expected lists follow the sequence in which
    // the charges were written.
    Strings righe() {
        return archives.rowsAsText("ContoEsterni.mdb", "SELECT * FROM Conto_Cliente",
                                   {"CodiceCliente", "NumeroCamera", "DataAddebito", "NumeroConto", "VoceFattura",
                                    "VoceAddebito", "Descrizione", "Importo", "Unitario", "Quantità", "Fatturato",
                                    "DataFattura"});
    }
    Strings intestatarie() {
        return archives.rowsAsText("DittaEsterni.mdb", "SELECT * FROM Ditta_Intestataria",
                                   {"NumeroHotel", "CodiceCliente", "NumeroCamera", "CodiceDittaAbituale",
                                    "RagioneSociale", "Indirizzo", "CAP", "Località", "Provincia", "PartitaIva",
                                    "CodiceFiscale"});
    }
    // Each outside archive's name with a digest of its bytes, to compare without printing them.
    Strings bytesEsterni() {
        Strings b;
        for (const char* a : {"ClientiEsterni.mdb", "ContoEsterni.mdb", "DittaEsterni.mdb"}) {
            const std::string bytes = files::readFile(folder.path() / a);
            std::string diff;
            // One number for each block of 4096 bytes, so a failed comparison shows where the file
            // changed. A file of 10000 bytes gives three numbers, the last for the remaining 1808
            // bytes.
            for (size_t i = 0; i < bytes.size(); i += 4096)
                diff += std::to_string(std::hash<std::string>{}(bytes.substr(i, 4096)) % 1000) + ",";
            b.push_back(std::string(a) + " " + std::to_string(bytes.size()) + " " + diff);
        }
        return b;
    }
    // The line the shell recorder keeps for one start of the billing program, with the program
    // folder as its working directory.
    std::string avvioCorvano() {
        return "start " + files::fromPath(programma / "CORVANO.exe") + " in " + files::fromPath(programma);
    }
    // Read at each call, because the hand-over dates the card with the current day.
    static std::string oggi() { return text::toYyyymmdd(text::Date::now()); }
};

TEST_F(Billing, TheComboListsTheOpenPeriodsAndASinglePeriodGoesUnderTheWholeBooking) {
    PeriodiConto p = PeriodiAperti(db, 7);
    // The whole booking comes first, then the open periods 1 and 2. Period 3 is closed and has no
    // entry.
    ASSERT_EQ(p.voci.size(), 3u);
    EXPECT_EQ(p.voci[0].testo, kTuttaLaPrenotazione);
    EXPECT_EQ(p.voci[0].np, kTutta);
    EXPECT_EQ(p.voci[1].testo, "(Periodo 1) Sala BLU dal " + text::regionalText(at(10, 9)) + " al " +
                                   text::regionalText(at(12, 18)));
    EXPECT_EQ(p.voci[2].np, 2);
    // The later of the two open ends, the 15th at 18:00, with the time cut off.
    EXPECT_EQ(text::toDdmmyyyy(p.FinePeriodi), "15/03/2026");
    EXPECT_EQ(p.FinePeriodi.timeFraction(), 0.0);

    // With a single open period there is nothing to choose: one entry, worded as the whole booking
    // but carrying period 1's own number, which the service query then uses.
    p = PeriodiAperti(db, 8);
    ASSERT_EQ(p.voci.size(), 1u);
    EXPECT_EQ(p.voci[0].testo, kTuttaLaPrenotazione);
    EXPECT_EQ(p.voci[0].np, 1);
    EXPECT_EQ(rows(QueryServizi(8, p.voci[0].np), {"Descrizione"}), Strings{"Lavagna"});

    // One period chosen: the end of the planner's current period, not of the chosen one.
    EXPECT_EQ(text::toDdmmyyyy(DataProposta(db, 7, true, PeriodiAperti(db, 7).FinePeriodi, 1)), "12/03/2026");
    // With the whole booking chosen the current period plays no part, and the end of the periods
    // is proposed.
    EXPECT_EQ(text::toDdmmyyyy(DataProposta(db, 7, false, PeriodiAperti(db, 7).FinePeriodi, 1)), "15/03/2026");
    EXPECT_EQ(text::toDdmmyyyy(DataProposta(db, 7, true, PeriodiAperti(db, 7).FinePeriodi, 3)), "15/03/2026")
        << "a closed current period proposes the end of the periods";

    const DittaConto d = LeggiDitta(db, 7);
    EXPECT_EQ(d.CodiceDittaConto, 12);
    EXPECT_EQ(d.DittaConto, "ROSSI SPA");
    // An unknown booking gives a placeholder name instead of an error.
    EXPECT_EQ(LeggiDitta(db, 99).DittaConto, "????");
}

TEST_F(Billing, AServiceMovesIntoTheAccountAndBackAndAMissingServiceSaysErrore) {
    // Period 1 has two services; the recordset stands on the first, and that row alone is moved.
    db::Recordset s = db.openRecordset(QueryServizi(7, 1));
    InserisciNelConto(db, 7, s, at(12, 0));
    // The charge keeps the service's ns, takes the room from the period and puts the service's
    // Voce, 4, in both item fields. Its amount is 3 x 12,5 = 37,5. The last two fields stay empty
    // because nothing has been invoiced yet.
    EXPECT_EQ(rows("SELECT * FROM Addebiti",
                   {"ns", "NumeroHotel", "CodiceCliente", "NumeroCamera", "DataAddebito", "NumeroConto", "VoceFattura",
                    "VoceAddebito", "Descrizione", "Importo", "Unitario", "Quantità", "Fatturato", "DataFattura"}),
              Strings{"1|1|7|BLU|20260312|1|4|4|Videoproiettore|37,5|12,5|3| | "});
    EXPECT_EQ(rows(QueryServizi(7, kTutta), {"ns"}), (Strings{"2", "3"}));

    db::Recordset conto = db.openRecordset(QueryConto(7));
    // The way back finds the service through the charge, removes the charge and makes the service
    // billable again, so all three are listed once more.
    EXPECT_TRUE(TogliDalConto(db, conto));
    EXPECT_TRUE(rows("SELECT * FROM Addebiti", {"ns"}).empty());
    EXPECT_EQ(rows(QueryServizi(7, kTutta), {"ns"}), (Strings{"1", "2", "3"}));

    // The period closed meanwhile: the charge has no room, after the message.
    s.requery();
    db.execute("UPDATE Periodi SET Chiuso = True WHERE Progr = 7 AND NP = 1");
    InserisciNelConto(db, 7, s, at(12, 0));
    EXPECT_EQ(rows("SELECT * FROM Addebiti", {"NumeroCamera"}), Strings{""});
    // Its service deleted: "Errore !", and the charge goes all the same.
    db.execute("DELETE FROM Servizi WHERE ns = 1");
    // False reports the missing service. The charge is removed even so, or it could never leave
    // the account.
    conto = db.openRecordset(QueryConto(7));
    EXPECT_FALSE(TogliDalConto(db, conto));
    EXPECT_TRUE(rows("SELECT * FROM Addebiti", {"ns"}).empty());
    EXPECT_EQ(dialogs.texts(), (Strings{"Periodo non associato a nessuna sala !", "Errore !"}));
}

TEST_F(Billing, AHandOverWritesOneCardOneLinePerChargeOfThisBookingAndTheHolder) {
    tuttoNelConto(7);
    // These charges sit in the same table; they must neither appear among the lines of booking 7
    // nor be removed with them.
    tuttoNelConto(8);  // another booking's leftovers wait for it
    const std::optional<std::string> sala = Fatturazione(db, 7, LeggiDitta(db, 7), luoghi);
    ASSERT_EQ(sala, "BLU") << "the room of the first open period";
    EXPECT_EQ(schede(), Strings{"1 7 BLU ROSSI SPA N " + oggi() + "    "});
    // Each line keeps the room of its own period: the coffee break stays under VERDE although the
    // card and the holder are under BLU.
    EXPECT_EQ(righe(), (Strings{"7 BLU 20260312 1 4 4 Videoproiettore 37.5 12.5 3 N  ",
                                "7 BLU 20260312 1 4 4 Videoproiettore 45 45 1 N  ",
                                "7 VERDE 20260312 1 5 5 Coffee break 135 4.5 30 N  "}));
    EXPECT_EQ(intestatarie(),
              Strings{"1 7 BLU 12 ROSSI SPA VIA ROMA 1 20100 MILANO MI 01234567890  "});
    EXPECT_EQ(shell.lines(), Strings{avvioCorvano()});
    EXPECT_TRUE(dialogs.texts().empty());
    EXPECT_EQ(rows("SELECT * FROM Addebiti ORDER BY CodiceCliente", {"CodiceCliente"}),
              (Strings{"7", "7", "7", "8"})) << "the charges stay until the completion";

    // The room is now being billed: the program starts again, nothing more is written.
    EXPECT_EQ(Fatturazione(db, 7, LeggiDitta(db, 7), luoghi), std::nullopt);
    EXPECT_EQ(dialogs.texts(), Strings{"La sala BLU è già in fatturazione. Liberarla prima di procedere."});
    EXPECT_EQ(dialogs.asked().back().title, "IMPOSSIBILE PROCEDERE CON LA FATTURAZIONE");
    EXPECT_EQ(righe().size(), 3u);
    EXPECT_EQ(shell.lines(), (Strings{avvioCorvano(), avvioCorvano()}));
}

// Two stations handing one booking's account over at once: one card and its lines once; the
// other is told the room is being billed.
TEST_F(Billing, TwoStationsHandingOneAccountOverAtOnceWriteOneCard) {
    // The charges are written before the stations start, so both find the same three waiting.
    tuttoNelConto(7);
    // Two real processes run the same hand-over on this folder, which puts the locking between
    // programs to the test and not just that between calls.
    const auto ends = testing_support::runTogether(
        folder.path(), testing_support::workstations(2, {HALLPLANNER_STAZIONE, {"fattura", "7"}, {}}),
        {.gateInProgram = true});
    ASSERT_TRUE(testing_support::allEnded(ends));
    // Which station wins isn't fixed, so the messages are counted over both: one success and one
    // refusal.
    EXPECT_EQ(testing_support::saying(ends, "consegnata BLU"), 1) << ends[0].errors << ends[1].errors;
    EXPECT_EQ(testing_support::saying(ends, "La sala BLU è già in fatturazione. Liberarla prima di procedere."), 1);
    EXPECT_EQ(schede(), Strings{"1 7 BLU ROSSI SPA N " + oggi() + "    "});
    // Both checks are needed: three lines could also be one line twice and another lost.
    EXPECT_TRUE(testing_support::noneDoubled(righe()));
    EXPECT_EQ(righe().size(), 3u);
    EXPECT_EQ(intestatarie().size(), 1u);
    EXPECT_EQ(testing_support::damagedArchives(folder.path()), "");
}

TEST_F(Billing, WithoutOpenPeriodsTheCardGoesUnder128AndTheHolderComesFromTheBooking) {
    tuttoNelConto(8);
    // Closed after the service went into the account, since a charge made without an open period
    // would bring up a message about the missing room.
    db.execute("UPDATE Periodi SET Chiuso = True WHERE Progr = 8");
    // Another client's card already bears room 128, but it is released ("S"), so it doesn't keep
    // the room busy.
    archives.add("ClientiEsterni.mdb", "Scheda_Cliente", {"NumeroProgressivo", "NumeroCamera", "NomeCliente", "Partito"},
                 {{3, "128", "ALTRO", "S"}});
    ASSERT_EQ(Fatturazione(db, 8, LeggiDitta(db, 8), luoghi), "128");
    EXPECT_EQ(schede().back(), "1 8 128 BIANCHI SRL N " + oggi() + "    ");
    // Empty fields of the source as one blank; the fiscal code always one blank.
    EXPECT_EQ(intestatarie(), Strings{"1 8 128 40 BIANCHI SRL     COMO CO    "});
    // The address and the fiscal code by themselves: a blank, the separator and a blank.
    EXPECT_EQ(archives.rowsAsText("DittaEsterni.mdb", "SELECT * FROM Ditta_Intestataria", {"Indirizzo", "CodiceFiscale"}),
              Strings{"   "});
}

TEST_F(Billing, NothingReachesTheOutsideArchivesWhenTheCompanyOrALineIsRefused) {
    tuttoNelConto(7);
    // The bytes are compared and not just the rows, so a write that was later undone would show as
    // well.
    const Strings prima = bytesEsterni();
    // Code 99 is neither a usual company nor the one booking 7 was made for, although the name is
    // right.
    DittaConto ignota{99, "ROSSI SPA"};
    EXPECT_EQ(Fatturazione(db, 7, ignota, luoghi), std::nullopt);
    EXPECT_EQ(dialogs.asked().back().title, "IMPOSSIBILE CONTINUARE");
    EXPECT_EQ(bytesEsterni(), prima);

    // An account whose room takes 2 characters refuses the hall "BLU".
    db::TableDef conto = archives.open("ContoEsterni.mdb").tableDef("Conto_Cliente");
    for (db::FieldDef& f : conto.fields)
        if (f.name == "NumeroCamera") f.size = 2;
    std::filesystem::remove(folder.path() / "ContoEsterni.mdb");
    db::Database::create("ContoEsterni.mdb", {}, 0, folder.path()).createTable(conto);
    // Taken again, because the account file has just been replaced.
    const Strings stretto = bytesEsterni();
    EXPECT_EQ(Fatturazione(db, 7, LeggiDitta(db, 7), luoghi), std::nullopt);
    // A room that doesn't fit stops the hand-over, as a shortened one would name another room. The
    // message tells the clerk which charge, which day and which field.
    EXPECT_TRUE(dialogs.texts().back().starts_with(
        "Il conto esterno non accetta l'addebito \"Videoproiettore\" del 12/03/2026 (NumeroCamera \"BLU\" supera i 2"))
        << dialogs.texts().back();
    // The comparison covers the cards and the holders too: the refusal has to come before the
    // first write to any of the three archives.
    EXPECT_EQ(bytesEsterni(), stretto);
    // No program was started, in either of the two refusals.
    EXPECT_TRUE(shell.lines().empty());
}

TEST_F(Billing, ADescriptionOrANameLongerThanItsOutsideFieldIsCutAndTheClerkIsTold) {
    tuttoNelConto(7);
    // Descriptions of 10 characters on the outside account, names of 8 on its cards.
    auto stretta = [&](const char* file, const char* tabella, const char* campo, int size) {
        db::TableDef t = archives.open(file).tableDef(tabella);
        for (db::FieldDef& f : t.fields)
            if (f.name == campo) f.size = size;
        std::filesystem::remove(folder.path() / file);
        db::Database::create(file, {}, 0, folder.path()).createTable(t);
    };
    stretta("ContoEsterni.mdb", "Conto_Cliente", "Descrizione", 10);
    stretta("ClientiEsterni.mdb", "Scheda_Cliente", "NomeCliente", 8);
    ASSERT_EQ(Fatturazione(db, 7, LeggiDitta(db, 7), luoghi), "BLU");
    // "ROSSI SPA" has 9 characters and loses its last one to fit in 8.
    EXPECT_EQ(schede(), Strings{"1 7 BLU ROSSI SP N " + oggi() + "    "});
    EXPECT_EQ(righe(), (Strings{"7 BLU 20260312 1 4 4 Videoproie 37.5 12.5 3 N  ",
                                "7 BLU 20260312 1 4 4 Videoproie 45 45 1 N  ",
                                "7 VERDE 20260312 1 5 5 Coffee bre 135 4.5 30 N  "}));
    // A single message after the hand-over, naming each shortened field once although three
    // descriptions were cut.
    EXPECT_EQ(dialogs.texts(), Strings{"Addebiti passati alla fatturazione.\r\nTesti pi\xF9 lunghi del loro campo, "
                                       "tagliati: NomeCliente (8 caratteri), Descrizione (10 caratteri)."});
    EXPECT_EQ(dialogs.asked().back().icon, ui::Icon::Information);
    EXPECT_EQ(shell.lines(), Strings{avvioCorvano()});
    // Once invoiced, the booking's next hand-over finds its card under the name as cut.
    archives.open("ClientiEsterni.mdb").execute("UPDATE Scheda_Cliente SET Partito = 'S'");
    // The full name no longer equals the one on the card. Unless the comparison cuts it in the
    // same way, booking 7 would take its own card for another client's and need a new number.
    EXPECT_EQ(Fatturazione(db, 7, LeggiDitta(db, 7), luoghi), "BLU") << dialogs.texts().back();
    EXPECT_EQ(schede(), Strings{"1 7 BLU ROSSI SP N " + oggi() + "    "});
}

TEST_F(Billing, ASecondHandOverAddsToTheBookingsCardAndAnotherClientsNumberStopsIt) {
    db::Recordset s = db.openRecordset(QueryServizi(7, 1));
    // Just the first service, so that two are left for the second hand-over.
    InserisciNelConto(db, 7, s, at(12, 0));
    ASSERT_TRUE(Fatturazione(db, 7, LeggiDitta(db, 7), luoghi));
    // The outside program invoiced and released the card; the completion keeps the rest open.
    archives.open("ContoEsterni.mdb").execute("UPDATE Conto_Cliente SET Fatturato = 'S'");
    archives.open("ClientiEsterni.mdb").execute("UPDATE Scheda_Cliente SET Partito = 'S'");
    ASSERT_TRUE(Registra(db, 7, "BLU", luoghi));
    // Services 2 and 3 are still unbilled, so the booking can't be closed yet.
    EXPECT_EQ(rows("SELECT Chiusa FROM Prenotazioni WHERE Progr = 7", {"Chiusa"}), Strings{"False"});

    tuttoNelConto(7);
    ASSERT_EQ(Fatturazione(db, 7, LeggiDitta(db, 7), luoghi), "BLU");
    EXPECT_EQ(schede(), Strings{"1 7 BLU ROSSI SPA N " + oggi() + "    "}) << "one card, open again";
    // One line from the first hand-over and two from the second.
    EXPECT_EQ(righe().size(), 3u);
    EXPECT_EQ(intestatarie().size(), 1u);
    // Its card still open under another room is being billed there: nothing more is written.
    db.execute("UPDATE Periodi SET Chiuso = True WHERE Progr = 7 AND NP = 1");
    EXPECT_EQ(Fatturazione(db, 7, LeggiDitta(db, 7), luoghi), std::nullopt);
    EXPECT_EQ(dialogs.texts(), Strings{"La sala BLU è già in fatturazione. Liberarla prima di procedere."});
    EXPECT_EQ(righe().size(), 3u);
    // Undone, so that the completion below finds the periods as they were at the hand-over.
    db.execute("UPDATE Periodi SET Chiuso = False WHERE Progr = 7 AND NP = 1");
    archives.open("ContoEsterni.mdb").execute("UPDATE Conto_Cliente SET Fatturato = 'S'");
    archives.open("ClientiEsterni.mdb").execute("UPDATE Scheda_Cliente SET Partito = 'S'");
    ASSERT_TRUE(Registra(db, 7, "BLU", luoghi));
    // The one dialog counted is the refusal above, so the completion itself asked nothing.
    EXPECT_EQ(dialogs.asked().size(), 1u) << "nothing to ask after the outside marks";
    EXPECT_EQ(rows("SELECT Chiuso FROM Periodi WHERE Progr = 7", {"Chiuso"}), (Strings{"True", "True", "True"}));
    EXPECT_EQ(rows("SELECT Chiusa FROM Prenotazioni WHERE Progr = 7", {"Chiusa"}), Strings{"True"});

}

TEST_F(Billing, ABookingWhoseNumberAnotherOutsideClientHoldsIsBilledUnderTheCountersNextFreeNumber) {
    // Number 8 belongs to another outside client; 41 to yet another, just past the counter.
    archives.add("ClientiEsterni.mdb", "Scheda_Cliente",
                 {"NumeroHotel", "NumeroProgressivo", "NumeroCamera", "NomeCliente", "Partito"},
                 {{1, 8, "-12", "VERDI ANNA", "S"}, {1, 41, "E02", "NERI LUCA", "S"}});
    tuttoNelConto(8);
    const Strings prima = bytesEsterni();
    // Number 8 is taken, so a new one must come from the counter. Without its file the hand-over
    // stops before it writes anything.
    EXPECT_EQ(Fatturazione(db, 8, LeggiDitta(db, 8), luoghi), std::nullopt) << "no counter to draw from";
    EXPECT_EQ(dialogs.texts().back(),
              "Manca il file esterni.txt (il contatore dei clienti esterni): nessun conto aperto.");
    EXPECT_EQ(bytesEsterni(), prima);
    // No number was stored by the failed attempt, so the booking's own number is still the answer.
    EXPECT_EQ(NumeroEsterno(db, 8), 8);

    // The counter holds the last number given out: 40 makes 41 the first candidate, which NERI
    // LUCA has, and then 42.
    files::writeFile(folder.path() / "esterni.txt", "CORVANO\r\n40\r\n");
    ASSERT_EQ(Fatturazione(db, 8, LeggiDitta(db, 8), luoghi), "VERDE");
    EXPECT_EQ(files::readFile(folder.path() / "esterni.txt"), "CORVANO\r\n 42 \r\n") << "41 is held: 42, written as the counter writes";
    // The number is kept with the booking, so later steps find the card without drawing again.
    EXPECT_EQ(NumeroEsterno(db, 8), 42);
    EXPECT_EQ(schede(), (Strings{"1 8 -12 VERDI ANNA S      ", "1 41 E02 NERI LUCA S      ",
                                 "1 42 VERDE BIANCHI SRL N " + oggi() + "    "}));
    // Lines and holder carry 42 like the card; a line under 8 would land on the other client's
    // account.
    EXPECT_EQ(righe(), Strings{"42 VERDE 20260312 1 6 6 Lavagna 10 10 1 N  "});
    EXPECT_EQ(intestatarie(), Strings{"1 42 VERDE 40 BIANCHI SRL     COMO CO    "});

    // The completion looks at the card's own lines: still open, it asks.
    dialogs.answer(ui::Answer::No);
    // The queued No is given to the first question and ends the completion there.
    EXPECT_FALSE(Registra(db, 8, "VERDE", luoghi));
    EXPECT_EQ(dialogs.texts().back().substr(0, 36), "Alcuni addebiti sono ancora nel cont");
    // Only client 42 is marked, which proves that the completion looks under the outside number
    // and not under the booking's.
    archives.open("ContoEsterni.mdb").execute("UPDATE Conto_Cliente SET Fatturato = 'S' WHERE CodiceCliente = 42");
    archives.open("ClientiEsterni.mdb").execute("UPDATE Scheda_Cliente SET Partito = 'S' WHERE NumeroProgressivo = 42");
    // Remembered because the refusals above have already shown dialogs; the completion must add
    // none.
    const size_t chiesto = dialogs.asked().size();
    ASSERT_TRUE(Registra(db, 8, "VERDE", luoghi));
    EXPECT_EQ(dialogs.asked().size(), chiesto) << "invoiced and released: nothing to ask";
    EXPECT_EQ(rows("SELECT Chiusa FROM Prenotazioni WHERE Progr = 8", {"Chiusa"}), Strings{"True"});
    // In the planner's own table the charges stay under the booking number, 8, even when the
    // outside account uses 42.
    EXPECT_TRUE(rows("SELECT * FROM Addebiti WHERE CodiceCliente = 8", {"ns"}).empty());
}

TEST_F(Billing, ABookingBilledInTwoGoesBackToTheCardItsFirstHandOverGot) {
    archives.add("ClientiEsterni.mdb", "Scheda_Cliente",
                 {"NumeroHotel", "NumeroProgressivo", "NumeroCamera", "NomeCliente", "Partito"},
                 {{1, 7, "-3", "VERDI ANNA", "S"}});
    // The counter stands at 99, so the first hand-over draws 100.
    files::writeFile(folder.path() / "esterni.txt", "CORVANO\r\n99\r\n");
    db::Recordset s = db.openRecordset(QueryServizi(7, 1));
    // A part of the services only, so the completion leaves the booking open and the stored number
    // in use.
    InserisciNelConto(db, 7, s, at(12, 0));
    ASSERT_EQ(Fatturazione(db, 7, LeggiDitta(db, 7), luoghi), "BLU");
    archives.open("ContoEsterni.mdb").execute("UPDATE Conto_Cliente SET Fatturato = 'S'");
    archives.open("ClientiEsterni.mdb").execute("UPDATE Scheda_Cliente SET Partito = 'S'");
    ASSERT_TRUE(Registra(db, 7, "BLU", luoghi));
    EXPECT_EQ(NumeroEsterno(db, 7), 100) << "the booking stays open with its number";

    tuttoNelConto(7);
    ASSERT_EQ(Fatturazione(db, 7, LeggiDitta(db, 7), luoghi), "BLU");
    // The second hand-over must reuse 100. A counter at 101 would mean a second card for the same
    // booking.
    EXPECT_EQ(files::readFile(folder.path() / "esterni.txt"), "CORVANO\r\n 100 \r\n") << "no second number";
    EXPECT_EQ(schede().back(), "1 100 BLU ROSSI SPA N " + oggi() + "    ");
    EXPECT_EQ(intestatarie().size(), 1u);
    // The blank after the number is part of the comparison, so that 1000 wouldn't pass for 100.
    for (const std::string& r : righe()) EXPECT_EQ(r.substr(0, 4), "100 ");
    archives.open("ContoEsterni.mdb").execute("UPDATE Conto_Cliente SET Fatturato = 'S'");
    archives.open("ClientiEsterni.mdb").execute("UPDATE Scheda_Cliente SET Partito = 'S'");
    ASSERT_TRUE(Registra(db, 7, "BLU", luoghi));
    EXPECT_EQ(rows("SELECT Chiusa FROM Prenotazioni WHERE Progr = 7", {"Chiusa"}), Strings{"True"});
    // With the record gone the booking's own number, 7, is returned again.
    EXPECT_EQ(NumeroEsterno(db, 7), 7) << "a closed booking's record goes";
}

TEST_F(Billing, TheCompletionAsksWhileTheAccountIsOpenAndYesToBothEmptiesThisBookingsCharges) {
    tuttoNelConto(7);
    tuttoNelConto(8);
    ASSERT_TRUE(Fatturazione(db, 7, LeggiDitta(db, 7), luoghi));
    // Neither outside mark is set, so the completion asks twice. Yes and then No must stop it as
    // surely as a No at once.
    dialogs.answer(ui::Answer::Yes).answer(ui::Answer::No);
    EXPECT_FALSE(Registra(db, 7, "BLU", luoghi));
    // All four charges are still there, three of booking 7 and one of booking 8: nothing is
    // removed before the last Yes.
    EXPECT_EQ(rows("SELECT ns FROM Addebiti", {"ns"}).size(), 4u);
    dialogs.answer(ui::Answer::Yes).answer(ui::Answer::Yes);
    EXPECT_TRUE(Registra(db, 7, "BLU", luoghi));
    // The first run left dialogs 0 and 1, so 2 and 3 are the two questions of the second run.
    EXPECT_EQ(dialogs.asked()[2].title, "ATTENZIONE !");
    EXPECT_EQ(dialogs.texts()[3], "La camera BLU risulta ancora da fatturare ! Controllare che il programma di "
                                  "Fatturazione non sia ancora in esecuzione ! Procedo ugualmente ?");
    EXPECT_EQ(rows("SELECT CodiceCliente FROM Addebiti", {"CodiceCliente"}), Strings{"8"});
    EXPECT_EQ(rows("SELECT Chiusa FROM Prenotazioni WHERE Progr = 7", {"Chiusa"}), Strings{"True"})
        << "every service of the booking was moved into the account";
    EXPECT_EQ(rows("SELECT Chiusa FROM Prenotazioni WHERE Progr = 8", {"Chiusa"}), Strings{"False"});
}

// The outside program that cannot start (the demo has none) leaves a hand-over the clerk can
// always complete, or take back and do again, also after leaving the form.
TEST_F(Billing, AHandOverWhoseProgramCannotStartIsCompletedOrTakenBack) {
    // From here on the recorder refuses to start this program; the archives are written before the
    // start is tried.
    shell.missing(files::fromPath(programma / "CORVANO.exe"));
    const std::string nonParte = "Addebiti passati alla fatturazione della sala BLU, ma il programma di fatturazione "
                                 "non si è avviato (Impossibile avviare il programma '" +
                                 files::fromPath(programma / "CORVANO.exe") + "': non trovato).\r\n" + kDopoConsegna;
    // Completed.
    tuttoNelConto(7);
    // The room is returned although the program didn't start, because the account was handed over
    // all the same.
    ASSERT_EQ(Fatturazione(db, 7, LeggiDitta(db, 7), luoghi), "BLU");
    EXPECT_EQ(dialogs.texts(), Strings{nonParte});
    EXPECT_EQ(dialogs.asked().back().title, "FATTURAZIONE");
    EXPECT_EQ(righe().size(), 3u);
    // The two calls a reopened form depends on: whether the booking was handed over, and under
    // which room.
    EXPECT_TRUE(Consegnata(db, 7));
    EXPECT_EQ(SalaConsegna(db, 7, luoghi), "BLU");
    // No program ran, so neither mark is set and both questions need a Yes.
    dialogs.answer(ui::Answer::Yes).answer(ui::Answer::Yes);
    ASSERT_TRUE(Registra(db, 7, "BLU", luoghi));
    EXPECT_FALSE(Consegnata(db, 7));
    EXPECT_EQ(rows("SELECT Chiusa FROM Prenotazioni WHERE Progr = 7", {"Chiusa"}), Strings{"True"});

    // Taken back on the form, opened again after leaving it, then done again and completed.
    avvio.ProgrCorrente = 8;
    avvio.NPCorrente = 1;
    tuttoNelConto(8);
    // Dialogs shown so far, so that the count at the end covers the two visits to the form and no
    // more.
    const size_t prima = dialogs.asked().size();
    // Registered before ApriFatturazione, which doesn't return until the form closes: the clicks
    // have to run from inside it.
    testing_ui::whenModal([&](QWidget& w) {
        auto& f = dynamic_cast<FatturazioneForm&>(w);
        f.BtOK->click();
        EXPECT_EQ(dialogs.texts().back().substr(0, 51), "Addebiti passati alla fatturazione della sala VERDE");
        // After a hand-over the completion button takes the place of OK, which prevents a second
        // hand-over from the same form.
        EXPECT_FALSE(f.BtPostFatt->isHidden());
        EXPECT_TRUE(f.BtOK->isHidden());
        // Leaving the form takes nothing back: the card of booking 8 stays beside that of booking
        // 7.
        f.BtAnnulla->click();
    });
    ASSERT_TRUE(ApriFatturazione(avvio));
    EXPECT_EQ(schede().size(), 2u);
    testing_ui::whenModal([&](QWidget& w) {
        auto& f = dynamic_cast<FatturazioneForm&>(w);
        EXPECT_FALSE(f.BtPostFatt->isHidden()) << "the written hand-over is found again";
        EXPECT_TRUE(f.BtOK->isHidden());
        EXPECT_EQ(f.SalaConto, "VERDE");
        f.resize(f.sizeHint());
        testing_ui::saveScreenshot(f, "HallPlanner_FatturazioneConsegnata");
        dialogs.answer(ui::Answer::No);
        f.BackBt->click();
        EXPECT_EQ(f.GrigliaConto->rowCount(), 1) << "No: nothing taken back";
        // One Yes does two things: it withdraws the account from the outside archives and brings
        // the charge back among the services.
        dialogs.answer(ui::Answer::Yes);
        f.BackBt->click();
        EXPECT_EQ(f.GrigliaConto->rowCount(), 0);
        EXPECT_FALSE(f.BtOK->isHidden());
        EXPECT_TRUE(f.BtPostFatt->isHidden());
        EXPECT_EQ(schede().size(), 1u) << "the card of 8 is gone";
        // Booking 7 was completed earlier; its three lines and its holder must survive the
        // withdrawal of booking 8.
        EXPECT_TRUE(righe().size() == 3u && intestatarie().size() == 1u) << "booking 7's stay";
        // The same service goes through the whole path again, which works only if the withdrawal
        // left neither a card nor a hand-over record behind.
        f.ToContoBt->click();
        f.BtOK->click();
        EXPECT_FALSE(f.BtPostFatt->isHidden()) << "handed over again";
        dialogs.answer(ui::Answer::Yes).answer(ui::Answer::Yes);
        f.BtPostFatt->click();
    });
    ASSERT_TRUE(ApriFatturazione(avvio));
    const Strings detti = dialogs.texts();
    // Asked twice in all, once for the No and once for the Yes. The second hand-over was completed
    // and so adds none.
    EXPECT_EQ(std::count(detti.begin() + static_cast<std::ptrdiff_t>(prima), detti.end(),
                         "Gli addebiti sono già passati alla fatturazione della sala VERDE. Ritirarli dal conto esterno ?"),
              2);
    EXPECT_EQ(rows("SELECT Chiusa FROM Prenotazioni WHERE Progr = 8", {"Chiusa"}), Strings{"True"});
    EXPECT_TRUE(rows("SELECT ns FROM Addebiti", {"ns"}).empty());
    EXPECT_EQ(schede().back(), "1 8 VERDE BIANCHI SRL N " + oggi() + "    ");
    EXPECT_EQ(intestatarie().size(), 2u);
}

// Nothing is taken back once the billing program has invoiced part of the account or closed it.
TEST_F(Billing, AHandOverTheProgramHasInvoicedIsNotTakenBack) {
    tuttoNelConto(7);
    ASSERT_EQ(Fatturazione(db, 7, LeggiDitta(db, 7), luoghi), "BLU");
    // One line of three is enough to block the withdrawal: taking back the rest would split an
    // invoiced account.
    archives.open("ContoEsterni.mdb").execute("UPDATE Conto_Cliente SET Fatturato = 'S' WHERE Descrizione = 'Coffee break'");
    const Strings prima = bytesEsterni();
    // The clerk agrees to withdraw and is refused afterwards, so it is the state of the account
    // that decides and not the answer.
    dialogs.answer(ui::Answer::Yes);
    EXPECT_FALSE(Ritira(db, 7, "BLU", luoghi));
    EXPECT_EQ(dialogs.texts().back(),
              "Il programma di fatturazione ha già fatturato parte degli addebiti della sala BLU. Premere 'Registra'.");
    EXPECT_EQ(bytesEsterni(), prima);
    // The coffee break is still marked as invoiced, yet the message is now about the card: a
    // closed account is reported first.
    archives.open("ClientiEsterni.mdb").execute("UPDATE Scheda_Cliente SET Partito = 'S'");
    dialogs.answer(ui::Answer::Yes);
    EXPECT_FALSE(Ritira(db, 7, "BLU", luoghi));
    EXPECT_EQ(dialogs.texts().back().substr(0, 44), "Il conto esterno della sala BLU non è più ap");
    EXPECT_EQ(righe().size(), 3u);
    // The hand-over stays on record, so the completion remains open to the clerk.
    EXPECT_TRUE(Consegnata(db, 7));
}

TEST_F(Billing, TheFormMovesServicesKeepsTheGridOnTheNewLastRowAndHandsOver) {
    avvio.ProgrCorrente = 7;
    avvio.NPCorrente = 1;
    // Number 7 is another outside client's: the desk bills under the counter's next number.
    archives.add("ClientiEsterni.mdb", "Scheda_Cliente",
                 {"NumeroHotel", "NumeroProgressivo", "NumeroCamera", "NomeCliente", "Partito"},
                 {{1, 7, "-12", "VERDI ANNA", "S"}});
    files::writeFile(folder.path() / "esterni.txt", "CORVANO\r\n187\r\n");
    // Set inside the callback and checked at the end; without it a form that never opened would
    // let the checks below be skipped unseen.
    bool visto = false;
    testing_ui::whenModal([&](QWidget& w) {
        auto& f = dynamic_cast<FatturazioneForm&>(w);
        visto = true;
        EXPECT_EQ(f.NPrenoLb->text(), QString("7"));
        EXPECT_EQ(ui::cp(f.LabelDitta->text()), "ROSSI SPA");
        EXPECT_EQ(f.ComboP->count(), 3);
        // The form opens on the whole booking, so it proposes the end of the last open period.
        EXPECT_EQ(f.DataTxt->value(), "15/03/2026");
        ASSERT_EQ(f.GrigliaServizi->rowCount(), 3);
        EXPECT_EQ(f.GrigliaServizi->cell(0, 2), "Videoproiettore");
        f.resize(f.sizeHint());
        testing_ui::saveScreenshot(f, "HallPlanner_FatturazioneForm");

        // A second station cannot bill the booking meanwhile.
        EXPECT_FALSE(ApriFatturazione(avvio));
        EXPECT_EQ(dialogs.texts().back(), "La prenotazione 7 è già in fatturazione su un'altra postazione.");

        // The last row is the case at risk: once it has moved, index 2 no longer exists and the
        // selection must go to row 1.
        f.GrigliaServizi->setCurrentIndex(f.GrigliaServizi->model()->index(2, 0));
        f.ToContoBt->click();
        EXPECT_EQ(f.GrigliaServizi->rowCount(), 2);
        EXPECT_EQ(f.GrigliaServizi->currentIndex().row(), 1) << "the new last row";
        EXPECT_EQ(f.GrigliaConto->rowCount(), 1);
        EXPECT_EQ(f.GrigliaConto->cell(0, 1), "Coffee break");
        f.BackBt->click();
        EXPECT_EQ(f.GrigliaConto->rowCount(), 0);
        EXPECT_EQ(f.GrigliaServizi->rowCount(), 3);

        // One period chosen proposes the end of the current period.
        f.ComboP->setCurrentIndex(2);
        // Called by hand after each change of the combo, to fill the grid and propose the date for
        // the new choice.
        f.MostraServizi();
        EXPECT_EQ(f.GrigliaServizi->rowCount(), 1);
        // Period 2 is shown, but the planner's current period is 1, which ends on the 12th.
        EXPECT_EQ(f.DataTxt->value(), "12/03/2026");
        f.ComboP->setCurrentIndex(0);
        f.MostraServizi();
        f.DataTxt->setValue("31/02/2026");
        f.ToContoBt->click();
        EXPECT_EQ(f.GrigliaConto->rowCount(), 0) << "no date, nothing moved";
        f.DataTxt->setValue("12/03/2026");
        // Each click moves the current row, and the grid always keeps one selected while any is
        // left, so three clicks need no selection in between.
        for (int i = 0; i < 3; ++i) f.ToContoBt->click();
        EXPECT_EQ(f.GrigliaConto->rowCount(), 3);
        // The last message may be that of the second station, which means that moving the services
        // brought up none of its own.
        EXPECT_TRUE(dialogs.texts().empty() || dialogs.texts().back().find("altra postazione") != std::string::npos);
        f.BtOK->click();
        EXPECT_TRUE(f.BtOK->isHidden());
        EXPECT_FALSE(f.BtPostFatt->isHidden());
        EXPECT_EQ(f.SalaConto, "BLU");
        // 187 was the last number given out, so this booking gets 188.
        EXPECT_EQ(NumeroEsterno(db, 7), 188);
        EXPECT_EQ(righe().size(), 3u);
        for (const std::string& r : righe()) EXPECT_EQ(r.substr(0, 4), "188 ");
        EXPECT_EQ(intestatarie().at(0).substr(0, 6), "1 188 ");
        // Marked while the form is still open, so the completion below has nothing to ask and the
        // form closes by itself.
        archives.open("ContoEsterni.mdb").execute("UPDATE Conto_Cliente SET Fatturato = 'S'");
        archives.open("ClientiEsterni.mdb").execute("UPDATE Scheda_Cliente SET Partito = 'S'");
        f.BtPostFatt->click();
    });
    EXPECT_TRUE(ApriFatturazione(avvio));
    EXPECT_TRUE(visto);
    EXPECT_EQ(shell.lines(), Strings{avvioCorvano()});
    EXPECT_EQ(rows("SELECT Chiusa FROM Prenotazioni WHERE Progr = 7", {"Chiusa"}), Strings{"True"});

    // Nothing left to bill: the notice when the form shows; the lock was released on closing.
    testing_ui::whenModal([&](QWidget& w) {
        // Every service was billed, so the grid is empty. The form opens all the same and is left
        // with its exit button.
        EXPECT_EQ(dynamic_cast<FatturazioneForm&>(w).GrigliaServizi->rowCount(), 0);
        dynamic_cast<FatturazioneForm&>(w).BtAnnulla->click();
    });
    EXPECT_TRUE(ApriFatturazione(avvio));
    EXPECT_EQ(dialogs.texts().back(), "Non ci sono addebiti da fatturare !");
    EXPECT_EQ(dialogs.asked().back().title, "NOTIFICA");
}

} // namespace

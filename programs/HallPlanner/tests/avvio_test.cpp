// The planner's start-up on its database, the room-free test and the shared routines.
#include "programs/HallPlanner/avvio.h"
#include "programs/HallPlanner/tests/cartella.h"

#include "archives/create.h"
#include "archives/hall_planner.h"
#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "platform/shell/settings.h"
#include "testing/db_helpers.h"
#include "testing/temp_folder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <chrono>
#include <thread>

namespace {

namespace H = archives::SaleCongressi;
using hallplanner::Avvio;

const auto errorOf = &testing_support::dbErrorOf;
using testing_support::insertRows;

class Planner : public ::testing::Test, protected hallplanner::prova::Cartella {
protected:

    // The start-up order matters: the file must exist before the counter in it can be repaired.
    void avvia() {
        hallplanner::PreparaDatabase(avvio);
        hallplanner::RiparaContatore(avvio);
    }
    // The name goes straight into the SQL text, so it can be a table name or any other valid FROM
    // clause.
    long righe(db::Database& db, const std::string& from) {
        db::Recordset rs = db.openRecordset("SELECT Count(*) AS N FROM " + from, db::RecordsetType::Snapshot);
        return rs.value("N").toLong();
    }
};

// Follows a first start from the empty folder: structure, indexes, relations and counter row, then
// the rules the engine enforces on real rows.
TEST_F(Planner, TheFirstStartMakesTheWholeDatabaseAndItsRelationsHold) {
    avvia();
    db::Database db = avvio.apriDatabase();
    std::vector<std::string> nomi;
    for (const db::TableDef* t : H::tabelle()) {
        nomi.push_back(t->name);
        const db::TableDef back = db.tableDef(t->name);
        // An assertion, not an expectation, because the loop below indexes both field lists by the
        // same position.
        ASSERT_EQ(back.fields.size(), t->fields.size()) << t->name;
        for (size_t i = 0; i < back.fields.size(); ++i) {
            EXPECT_EQ(back.fields[i].name, t->fields[i].name) << t->name;
            EXPECT_EQ(back.fields[i].type, t->fields[i].type) << t->name << "." << t->fields[i].name;
            if (t->fields[i].type == db::FieldType::Text) {
                EXPECT_EQ(back.fields[i].size, t->fields[i].size) << t->name << "." << t->fields[i].name;
            }
        }
    }
    // Compares the order as well as the names, so the tables must be listed in the order of their
    // definitions.
    EXPECT_EQ(db.tableNames(), nomi);
    EXPECT_TRUE(db.tableDef("Servizi").fields[6].counter);
    EXPECT_EQ(db.tableDef("Sale").fields[1].size, H::kTestoSenzaMisura);

    const std::vector<db::IndexDef> sale = db.indexes("Sale"), periodi = db.indexes("Periodi");
    ASSERT_EQ(sale.size(), 1u);
    EXPECT_EQ(sale[0].name, "Indice");
    // This index only orders rooms: being neither unique nor primary, it does not itself refuse a
    // repeated key.
    EXPECT_FALSE(sale[0].unique || sale[0].primary);
    ASSERT_EQ(db.indexes("Risorse").size(), 1u);
    ASSERT_EQ(db.indexes("Prenotazioni").size(), 1u);
    EXPECT_TRUE(db.indexes("Prenotazioni")[0].primary);
    ASSERT_EQ(periodi.size(), 1u);
    // The key is the pair, so period number 1 can occur in each booking, as the rows inserted
    // below show.
    EXPECT_EQ(periodi[0].fields, (std::vector<std::string>{"Progr", "NP"}));
    EXPECT_TRUE(periodi[0].primary);
    EXPECT_TRUE(db.indexes("Servizi").empty() && db.indexes("Addebiti").empty());
    const std::vector<db::RelationDef> relazioni = db.relations();
    ASSERT_EQ(relazioni.size(), 2u);
    EXPECT_EQ(relazioni[0].name, "Prenotazioni_Periodi");
    EXPECT_EQ(relazioni[1].name, "Periodi_Servizi");
    EXPECT_EQ(relazioni[1].fields.size(), 2u);
    // The delete further down relies on this cascade to carry from periods on to their services.
    EXPECT_TRUE(relazioni[1].enforced && relazioni[1].cascadeUpdate && relazioni[1].cascadeDelete);

    db::Recordset contatore = db.openRecordset("UltimaPrenotazione");
    ASSERT_FALSE(contatore.eof());
    EXPECT_EQ(contatore.value("UltimaPr").toLong(), 0);
    // Exactly one row: the repair must add the counter row when it is missing, without leaving a
    // second one.
    EXPECT_EQ(righe(db, "UltimaPrenotazione"), 1);
    EXPECT_EQ(righe(db, "Sale") + righe(db, "Prenotazioni") + righe(db, "Periodi"), 0);

    // A service needs its period, a period its booking; a booking takes its periods and their
    // services with it; the engine numbers the services.
    EXPECT_EQ(errorOf([&] { db.execute("INSERT INTO Servizi (Progr, NP, Voce) VALUES (1, 1, 5)"); }),
              db::err::kRelatedRequired);
    EXPECT_EQ(errorOf([&] { db.execute("INSERT INTO Periodi (Progr, NP, Sala) VALUES (1, 1, 'A')"); }),
              db::err::kRelatedRequired);
    insertRows(db, "Prenotazioni (Progr, Denominazione)", {"(1, 'ROSSI SPA')", "(2, 'BIANCHI SRL')"});
    // Booking 1 gets two periods and booking 2 one, with one service each, so the counts after the
    // delete show which rows went.
    insertRows(db, "Periodi (Progr, NP, Sala)", {"(1, 1, 'A')", "(1, 2, 'B')", "(2, 1, 'A')"});
    insertRows(db, "Servizi (Progr, NP, Voce)", {"(1, 1, 5)", "(1, 2, 6)", "(2, 1, 7)"});
    db::Recordset ns = db.openRecordset("SELECT ns FROM Servizi ORDER BY ns", db::RecordsetType::Snapshot);
    // Numbering starts at 1 although an insert was refused earlier: the refused row used up no
    // number.
    EXPECT_EQ(ns.value("ns").toLong(), 1);
    // Deleting only the booking removes periods 1/1 and 1/2 and, through them, services 1 and 2;
    // period 2/1 and service 3 remain.
    db.execute("DELETE FROM Prenotazioni WHERE Progr = 1");
    EXPECT_EQ(righe(db, "Periodi"), 1);
    EXPECT_EQ(righe(db, "Servizi"), 1);
    db.execute("INSERT INTO Servizi (Progr, NP, Voce) VALUES (2, 1, 8)");
    db::Recordset ultimo = db.openRecordset("SELECT Max(ns) AS M FROM Servizi", db::RecordsetType::Snapshot);
    EXPECT_EQ(ultimo.value("M").toLong(), 4) << "a number once given is not given again";
}

// An existing file with just two of the tables stays as it is: the start creates a whole file or
// none of it.
TEST_F(Planner, AFileThatExistsIsNeverCompleted) {
    {
        // The inner block closes this handle before the start opens the same file.
        db::Database db = db::Database::create(H::kFile, archives::kLocale, 0, folder.path());
        db.createTable(H::UltimaPrenotazione::def());
        db.createTable(H::Prenotazioni::def());
    }
    avvia();
    db::Database db = avvio.apriDatabase();
    EXPECT_EQ(db.tableNames(), (std::vector<std::string>{"UltimaPrenotazione", "Prenotazioni"}));
    // The repair still runs on the incomplete file and puts the missing counter row in its empty
    // table, at 0.
    EXPECT_EQ(db.openRecordset("UltimaPrenotazione").value("UltimaPr").toLong(), 0);
}

// The repair steps forward while the next number is already a booking, stops at the first gap and
// never goes down.
TEST_F(Planner, TheCounterMovesOverTheBookingsRightAfterIt) {
    struct Caso {
        std::optional<int> contatore;  // no row when empty
        std::vector<int> prenotazioni;
        int atteso;
    };
    // From 3, bookings 4 and 5 are passed and 6 is free, so 5 results and 8 beyond the gap plays
    // no part. From 10, bookings 11 and 12 give 12. A counter of 20 stays although only 1 and 2
    // exist. A missing row counts as 0, so 1 and 2 give 2.
    const Caso casi[] = {
        {3, {1, 2, 3, 4, 5, 8}, 5}, {10, {11, 12, 14}, 12}, {0, {}, 0},
        {10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 10}, {20, {1, 2}, 20}, {std::nullopt, {1, 2, 4}, 2},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(::testing::Message() << (c.contatore ? *c.contatore : -1) << " with " << c.prenotazioni.size());
        // Each case needs a new file, since preparing leaves an existing one untouched and the
        // last case's bookings would remain.
        files::removeIfPresent(folder.path() / H::kFile);
        hallplanner::PreparaDatabase(avvio);
        {
            db::Database db = avvio.apriDatabase();
            // Preparing leaves the counter table empty, so this insert makes its only row; without
            // it the repair meets the missing-row case.
            if (c.contatore) db.execute("INSERT INTO UltimaPrenotazione VALUES (?)", {db::Value::longValue(*c.contatore)});
            for (int p : c.prenotazioni)
                db.execute("INSERT INTO Prenotazioni (Progr, Denominazione) VALUES (?, 'DITTA')", {db::Value::longValue(p)});
        }
        hallplanner::RiparaContatore(avvio);
        db::Database db = avvio.apriDatabase();
        EXPECT_EQ(righe(db, "UltimaPrenotazione"), 1);
        EXPECT_EQ(db.openRecordset("UltimaPrenotazione").value("UltimaPr").toLong(), c.atteso);
    }
}

// Another station takes number 4 and stores its booking while this one starts: the repair
// waits for the counter row and moves on from 4, never back to 3.
TEST_F(Planner, TheRepairNeverTakesTheCounterBackBelowANumberJustTaken) {
    avvia();
    // The counter stands at 3 with no bookings stored, so the 4 expected at the end can come only
    // from the other thread.
    avvio.apriDatabase().execute("UPDATE UltimaPrenotazione SET UltimaPr = 3");
    std::atomic<bool> preso{false};
    std::thread altra([&] {
        db::Database db = avvio.apriDatabase();
        db::Recordset contatore = db.openRecordset("UltimaPrenotazione");
        contatore.edit();
        contatore["UltimaPr"] = db::Value::longValue(4);
        // Set only once the row is being edited, so the repair below cannot start before the other
        // station holds it.
        preso = true;
        // The pause gives the repair time to reach the held row while the change is still pending.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        // The booking is stored before the counter is released, so whoever gets the row next finds
        // both the number 4 and its booking.
        db.execute("INSERT INTO Prenotazioni (Progr, Denominazione) VALUES (4, 'ROSSI')");
        contatore.update();
    });
    while (!preso) std::this_thread::yield();
    hallplanner::RiparaContatore(avvio);
    // Joined before the final read, so the other station's update is finished and its database
    // closed.
    altra.join();
    EXPECT_EQ(avvio.apriDatabase().openRecordset("UltimaPrenotazione").value("UltimaPr").toLong(), 4);
}

// Preparing returns quietly in both cases; the repair, which has to open the file, is what raises
// the error and so stops the start.
TEST_F(Planner, AMissingFolderOrADamagedFileStopsTheStartAndNothingIsMade) {
    avvio.CartellaArchivi = files::fromPath(folder.path()) + "\\Manca";
    hallplanner::PreparaDatabase(avvio);
    EXPECT_EQ(errorOf([&] { hallplanner::RiparaContatore(avvio); }), db::err::kFileNotFoundDb);
    EXPECT_FALSE(files::exists(folder.path() / "Manca"));

    avvio.CartellaArchivi = files::fromPath(folder.path());
    folder.write(H::kFile, "non un archivio");
    hallplanner::PreparaDatabase(avvio);
    EXPECT_EQ(errorOf([&] { hallplanner::RiparaContatore(avvio); }), db::err::kNotAnArchive);
    // The unreadable file keeps its content: it counts as existing and is not replaced by a new
    // database.
    EXPECT_EQ(folder.read(H::kFile), "non un archivio");
}

TEST_F(Planner, TheDatabaseLiesWhereTheSettingSaysElseInTheProgramsFolder) {
    EXPECT_EQ(hallplanner::leggiImpostazione("archivi"), files::fromPath(files::archivesFolder()));
    shell::saveSetting(shell::kApplication, "SALE_CONGRESSI", "ARCHIVI", "C:\\Sale\\");
    EXPECT_EQ(hallplanner::leggiImpostazione(hallplanner::impostazione::ARCHIVI), "C:\\Sale\\");
    avvio.CartellaArchivi = hallplanner::leggiImpostazione(hallplanner::impostazione::ARCHIVI);
    // The path adds its own separator without looking at the end of the folder, hence the doubled
    // one here.
    EXPECT_EQ(avvio.percorsoDatabase(), "C:\\Sale\\\\HallPlanner.mdb");
    // A folder written with its separator at the end is the same folder.
    avvio.CartellaArchivi = files::fromPath(folder.path()) + "\\";
    avvia();
    EXPECT_TRUE(files::exists(folder.path() / H::kFile));
}

// A missing or unreadable value falls back to a default that differs by key: "boh" gives false for
// PeriodiFatturati but true for ore.
TEST_F(Planner, BooleanSettingsReadWhateverTheirCase) {
    namespace I = hallplanner::impostazione;
    struct Caso {
        const char* chiave;
        const char* testo;  // nullptr: missing
        bool atteso;
    };
    const Caso casi[] = {
        {I::fasciaora, nullptr, true},  {I::ore, "False", false},        {I::fascesale, "FALSE", false},
        {I::fascesale, "false", false}, {I::SINGLE_PAGE, nullptr, false}, {I::SINGLE_PAGE, "TRUE", true},
        {I::PeriodiFatturati, "True", true}, {I::PeriodiFatturati, "boh", false}, {I::ore, "boh", true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.chiave) + " = " + (c.testo ? c.testo : "(missing)"));
        // Clears the whole section, so a value saved by the case before cannot stand in for a
        // missing one.
        shell::deleteSetting(shell::kApplication, "SALE_CONGRESSI");
        if (c.testo) shell::saveSetting(shell::kApplication, "SALE_CONGRESSI", c.chiave, c.testo);
        EXPECT_EQ(hallplanner::impostazioneVera(c.chiave), c.atteso);
    }
    shell::deleteSetting(shell::kApplication, "SALE_CONGRESSI");
    // With the section deleted these are the defaults: text settings come back as text, and a
    // default may be empty.
    EXPECT_EQ(hallplanner::leggiImpostazione(I::backcolor), "-2147483633");
    EXPECT_EQ(hallplanner::leggiImpostazione(I::STAMPANTE), "");
}

// Every moment lies in March 2026. The result is dereferenced unchecked, so the parts must form a
// real date and time.
text::Date at(int day, int hour, int minute) { return *text::Date::fromParts(2026, 3, day, hour, minute); }

// Both ends of a period count as taken. The cases go a minute past each end to fix where the taken
// span stops.
TEST_F(Planner, ARoomIsFreeWhenNoOpenPeriodOfItMeetsTheSpan) {
    avvia();
    db::Database db = avvio.apriDatabase();
    // With no room at all, no room is free.
    EXPECT_FALSE(hallplanner::SalaLibera(db, at(10, 10, 0), at(10, 12, 0), "BLU"));
    insertRows(db, "Sale (Sala, Posti)", {"('BLU', 80)", "('VERDE', 40)"});
    insertRows(db, "Prenotazioni (Progr, Denominazione)", {"(1, 'ROSSI SPA')", "(2, 'BIANCHI SRL')"});
    db.execute("INSERT INTO Periodi (Progr, NP, Da, A, Sala, Chiuso) VALUES (1, 1, ?, ?, 'BLU', False)",
               {db::Value::date(at(10, 9, 0).serial()), db::Value::date(at(10, 18, 0).serial())});
    // The same hours as the period above, in another room and closed, so the closed flag is what
    // leaves VERDE free.
    db.execute("INSERT INTO Periodi (Progr, NP, Da, A, Sala, Chiuso) VALUES (2, 1, ?, ?, 'VERDE', True)",
               {db::Value::date(at(10, 9, 0).serial()), db::Value::date(at(10, 18, 0).serial())});
    struct Caso {
        const char* sala;
        text::Date da, a;
        bool libera;
    };
    // The open period runs from 9:00 to 18:00. A span ending at 9:00 or starting at 18:00 shares
    // that instant and is refused; ending at 8:59 or starting at 18:01 it is accepted.
    const Caso casi[] = {
        {"BLU", at(10, 10, 0), at(10, 12, 0), false},  // the period holds the span
        {"BLU", at(10, 8, 0), at(10, 9, 0), false},    // ends meet
        {"BLU", at(10, 18, 0), at(10, 20, 0), false},
        {"BLU", at(10, 7, 0), at(10, 20, 0), false},   // the span holds the period
        {"blu", at(10, 10, 0), at(10, 12, 0), false},  // codes compare as the engine's texts do
        {"BLU", at(10, 18, 1), at(10, 20, 0), true},
        {"BLU", at(10, 7, 0), at(10, 8, 59), true},
        {"BLU", at(11, 9, 0), at(11, 18, 0), true},    // the next day
        {"VERDE", at(10, 10, 0), at(10, 12, 0), true},     // its only period is closed
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.sala) + " " + text::regionalText(c.da) + " - " + text::regionalText(c.a));
        EXPECT_EQ(hallplanner::SalaLibera(db, c.da, c.a, c.sala), c.libera);
    }
    // The period being moved does not stand in its own way; another booking's does.
    EXPECT_TRUE(hallplanner::SalaLibera(db, at(10, 10, 0), at(10, 12, 0), "BLU", hallplanner::Periodo{1, 1}));
    // Leaving out 2/1 does not help, because the period in the way in BLU is 1/1.
    EXPECT_FALSE(hallplanner::SalaLibera(db, at(10, 10, 0), at(10, 12, 0), "BLU", hallplanner::Periodo{2, 1}));
    // Inside the caller's transaction, as the booking form tests and stores.
    db.beginTrans();
    // The first test finds 9:00 to 10:00 free. After the insert, 9:30 to 11:00 is refused, so the
    // test sees rows its own transaction has not yet committed.
    EXPECT_TRUE(hallplanner::SalaLibera(db, at(12, 9, 0), at(12, 10, 0), "BLU"));
    db.execute("INSERT INTO Periodi (Progr, NP, Da, A, Sala, Chiuso) VALUES (1, 2, ?, ?, 'BLU', False)",
               {db::Value::date(at(12, 9, 0).serial()), db::Value::date(at(12, 10, 0).serial())});
    EXPECT_FALSE(hallplanner::SalaLibera(db, at(12, 9, 30), at(12, 11, 0), "BLU"));
    db.commitTrans();
}

// Result 0 means not found, which is why element 0 is only a filler and the rooms start at 1.
// Unlike SalaLibera, where "blu" meets BLU, the letter case must match here.
TEST(Routines, IndiceSalaComparesLetterCase) {
    Avvio avvio;
    EXPECT_EQ(hallplanner::IndiceSala(avvio, ""), 0);
    avvio.NomiSale = {"", "A1", "b2", "C3"};
    EXPECT_EQ(hallplanner::IndiceSala(avvio, "A1"), 1);
    EXPECT_EQ(hallplanner::IndiceSala(avvio, "C3"), 3);
    EXPECT_EQ(hallplanner::IndiceSala(avvio, "a1"), 0);
    EXPECT_EQ(hallplanner::IndiceSala(avvio, "B2"), 0);
    EXPECT_EQ(hallplanner::IndiceSala(avvio, ""), 0) << "element 0 is never compared";
}

// Texts are put in capitals, accented letters included, and apostrophes become backquotes; outer
// spaces are kept.
TEST(Routines, TypedTextsAndAmountsAreNormalised) {
    EXPECT_EQ(hallplanner::NormalizzaTesto("sala dell'hotel"), "SALA DELL`HOTEL");
    EXPECT_EQ(hallplanner::NormalizzaTesto(" città  "), " CITTÀ  ");
    EXPECT_EQ(hallplanner::NormalizzaTesto(""), "");
    // A point followed by three digits groups thousands, so "1.000" is one thousand, while "12.50"
    // and "-3.25" take it as the decimal sign. Text that is no number becomes zero instead of an
    // error.
    const std::pair<const char*, const char*> importi[] = {
        {"12.50", "12,50"}, {"1.000", "1.000,00"}, {"abc", "0,00"}, {"1500", "1.500,00"},
        {"", "0,00"},       {"   ", "0,00"},       {" 7,5 ", "7,50"}, {"-3.25", "-3,25"},
    };
    for (const auto& [testo, atteso] : importi) EXPECT_EQ(hallplanner::NormalizzaImporto(testo), atteso) << testo;
}

} // namespace

/*
 * Runs the availability routines on a temporary folder of archives and compares the fixed-width
 * cells they leave in DisponibilitàTipi and Monitor. The fixture fills the reservation, allotment
 * and colour archives through small helpers, a test calls the routines to add or take out, and
 * other helpers reopen the database and slice out single days. Expected texts are therefore exact
 * to the blank, and offsets follow from the day: (day - 1) times the cell width. The tests also
 * cover what must stay unchanged after an error, a held lock or a cancelled session. The last one
 * builds a stay directly on the row classes, without the reservation routines.
 */
#include "programs/availability_common/aggiornamenti.h"

#include "programs/availability_common/celle.h"
#include "programs/availability_common/righe.h"

#include "archives/allotments.h"
#include "archives/availability.h"
#include "archives/definitions.h"
#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "testing/archives/archive_folder.h"
#include "testing/lock_holder.h"

#include <gtest/gtest.h>

#include <optional>

using namespace disponibilita;
using testing_support::InArchivesFolder;
namespace F = archives::file;

namespace {

std::string volte(const std::string& cella, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += cella;
    return out;
}

class Aggiornamenti : public InArchivesFolder {
protected:
    Contesto c;

    void SetUp() override {
        // These quantities are the free rooms a new month row starts from: 10 for DBL and 5 for
        // SGL. Most expected counters below are worked out from them.
        archives.add(F::TipiCamere, "TipiCamere", {"Sigla", "Quantita"}, {{"DBL", 10}, {"SGL", 5}});
        archives.create(F::SchedaPrenotazione);
        archives.create(F::CamerePrenotazione);
        archives.create(F::Colori);
        archives::CreaAllotments(folder.path());
        c.cartella = folder.path();
        c.postazione = "3";
        // With no waiting time a held lock is reported at once, which keeps the lock tests fast.
        c.attesa = std::chrono::milliseconds(0);
    }

    // The defaults describe a header with a client name but no company, agency, allotment or
    // expiry date, so a test names only the fields it depends on.
    struct Testata {
        int numero;
        const char* tipo;
        const char* nome = "ROSSI";
        const char* ditta = " ";
        const char* agenzia = " ";
        int codiceDitta = 0, codiceAgenzia = 0, codiceAllotment = 0;
        const char* scadenza = " ";
    };
    void testata(const Testata& t) {
        archives.add(F::SchedaPrenotazione, "Scheda_Prenotazione",
                     {"NumeroPrenotazione", "TipoPrenotazione", "NomeCliente", "Ditta", "Agenzia", "CodiceDitta",
                      "CodiceAgenzia", "CodiceAllotment", "DataScadenza"},
                     {{t.numero, t.tipo, t.nome, t.ditta, t.agenzia, t.codiceDitta, t.codiceAgenzia, t.codiceAllotment,
                       t.scadenza}});
    }
    // One line of a reservation. Several calls with the same number give it several lines, which
    // the tests on partial failure rely on.
    void riga(int numero, const char* arrivo, const char* partenza, const char* tipo = "DBL", int quantita = 1,
              const char* camera = "101", int persone = 2) {
        archives.add(F::CamerePrenotazione, "Camere_Prenotazione",
                     {"NumeroPrenotazione", "DataArrivo", "DataPartenza", "TipoCamera", "QuantitàCamere", "NumeroCamera",
                      "NumeroPersone"},
                     {{numero, arrivo, partenza, tipo, quantita, camera, persone}});
    }
    // The unsold rooms of one allotment for one night and one room type; a night without such a
    // row counts as having none unsold.
    void notte(int allotment, const char* giorno, const char* tipo, int invendute, const char* scaduto = "N") {
        archives.add(F::Davurivadu, "Riserva",
                     {"NumeroPrenotazione", "DataAllotments", "TipoCamere", "CamereNonUtilizzate", "Scaduto"},
                     {{allotment, giorno, tipo, invendute, scaduto}});
    }
    void colore(const char* tipo, const char* utente, int codice, int r, int g, int b) {
        archives.add(F::Colori, "Colori", {"Tipo", "Utente", "Codice", "Rosso", "Verde", "Blu"},
                     {{tipo, utente, codice, r, g, b}});
    }

    // A field of the row of `chiave` (AMT or AMC), none when there is no such row.
    std::optional<std::string> campo(const char* tabella, const char* chiave, const std::string& key, const char* nome) {
        // SetUp does not add the availability file, so a missing file is read as a missing row
        // instead of being opened.
        if (!files::exists(folder.path() / F::Disponibilita)) return std::nullopt;
        db::Database d = db::Database::open(F::Disponibilita, folder.path(), true);
        db::Recordset rs = d.openRecordset("SELECT * FROM [" + std::string(tabella) + "] WHERE " + chiave + " = ?",
                                           db::RecordsetType::Snapshot, {db::Value(key)});
        if (rs.eof()) return std::nullopt;
        return rs.value(nome).toText();
    }
    std::optional<std::string> tipi(const std::string& amt, const char* nome) {
        return campo("DisponibilitàTipi", "AMT", amt, nome);
    }
    // Counter of day `giorno` in the row of `amt`.
    std::string giorno(const std::string& amt, const char* nome, int g) { return tipi(amt, nome).value().substr(5 * (g - 1), 5); }
    std::optional<std::string> monitor(const std::string& amc, const char* nome) { return campo("Monitor", "AMC", amc, nome); }
    // Uso, Codice, Cliente and the colours of day `g` joined by "|".
    std::string cella(const std::string& amc, int g) {
        auto f = [&](const char* n, int w) { return monitor(amc, n).value().substr(w * (g - 1), w); };
        // The joined text has fixed positions that the tests cut from: Uso at 0, Codice at 2 to 6,
        // Cliente at 8 to 10, and the nine colour digits from 12.
        return f("Uso", 1) + "|" + f("Codice", 5) + "|" + f("Cliente", 3) + "|" + f("Red", 3) + f("Green", 3) + f("Blue", 3);
    }
    // Every row of the availability database, for before-and-after comparisons.
    std::vector<std::string> tutto() {
        std::vector<std::string> out;
        db::Database d = db::Database::open(F::Disponibilita, folder.path(), true);
        for (const char* t : {"DisponibilitàTipi", "Monitor"}) {
            db::Recordset rs = d.openRecordset(t, db::RecordsetType::Snapshot);
            for (; !rs.eof(); rs.moveNext()) {
                // The table name leads each entry, so rows of the two tables cannot be mistaken
                // for each other in a comparison.
                std::string r = t;
                for (int i = 0; i < rs.fieldCount(); ++i) r += "|" + rs.field(i).value().toText();
                out.push_back(r);
            }
        }
        return out;
    }
};

const std::string k10 = "   10";

// The nights are 30 and 31 January and 1 February; the departure day, 2 February, keeps its 10
// free rooms. Taking the stay out puts the counters back but leaves both month rows in place.
TEST_F(Aggiornamenti, AStayOverTheMonthsEndIsCountedAndTakenOutAgainLeavingItsRows) {
    testata({.numero = 7, .tipo = "C"});
    riga(7, "20240130", "20240202");
    ASSERT_TRUE(AggiornaTipi(c, 1, 7).ok());
    // Offset 145 is day 30, so the ten characters cover the last two days of January.
    EXPECT_EQ(tipi("202401DBL", "Libere")->substr(145, 10), "    9    9");
    EXPECT_EQ(tipi("202401DBL", "Libere")->substr(0, 145), volte(k10, 29));
    EXPECT_EQ(tipi("202402DBL", "Libere")->substr(0, 10), "    9   10");
    EXPECT_EQ(tipi("202401DBL", "Confermate")->substr(145, 10), "    1    1");
    EXPECT_EQ(giorno("202402DBL", "Confermate", 1), "    1");
    EXPECT_EQ(*tipi("202402DBL", "Occupate"), volte("    0", 31));
    EXPECT_EQ(*tipi("202402DBL", "Allotment"), volte("    0", 31));
    // A month row is added only for months with a night in them.
    EXPECT_FALSE(tipi("202403DBL", "Libere"));

    ASSERT_TRUE(AggiornaTipi(c, 0, 7).ok());
    for (const char* amt : {"202401DBL", "202402DBL"}) {
        EXPECT_EQ(*tipi(amt, "Libere"), volte(k10, 31)) << amt;
        EXPECT_EQ(*tipi(amt, "Confermate"), volte("    0", 31)) << amt;
    }
    EXPECT_FALSE(files::exists(folder.path() / "wait"));
}

// The same dates in two years: 28 February to 1 March is one night in 2023 and two in 2024.
TEST_F(Aggiornamenti, TheEndOfFebruaryFollowsBisestile) {
    testata({.numero = 1, .tipo = "O"});
    riga(1, "20230228", "20230301");
    testata({.numero = 2, .tipo = "O"});
    riga(2, "20240228", "20240301");
    ASSERT_TRUE(AggiornaTipi(c, 1, 1).ok());
    ASSERT_TRUE(AggiornaTipi(c, 1, 2).ok());
    // Offset 130 is day 27, so the 25 characters run to cell 31. The cells past the month's end
    // exist in the row and must stay at zero.
    EXPECT_EQ(tipi("202302DBL", "Opzionate")->substr(130, 25), "    0    1    0    0    0");
    EXPECT_EQ(tipi("202402DBL", "Opzionate")->substr(130, 25), "    0    1    1    0    0");
    EXPECT_EQ(giorno("202402DBL", "Libere", 29), "    9");
    EXPECT_FALSE(tipi("202303DBL", "Libere"));
}

TEST_F(Aggiornamenti, AReservationDrawnOnAnAllotmentTakesFromTheAllotmentWhileItHasUnsoldRooms) {
    // Allotment 50 with unsold rooms on the 10th, sold out and expired on the 11th, no row on the 12th.
    notte(50, "20240510", "DBL", 2);
    notte(50, "20240511", "DBL", 0, "S");
    testata({.numero = 8, .tipo = "D", .codiceAllotment = 50});
    riga(8, "20240510", "20240513");
    ASSERT_TRUE(AggiornaTipi(c, 1, 8).ok());
    const struct {
        int g;
        const char *libere, *allotment, *confermate;
    } casi[] = {{10, k10.c_str(), "   -1", "    1"}, {11, "    9", "    0", "    1"}, {12, "    9", "    0", "    1"}};
    for (const auto& k : casi) {
        EXPECT_EQ(giorno("202405DBL", "Libere", k.g), k.libere) << k.g;
        EXPECT_EQ(giorno("202405DBL", "Allotment", k.g), k.allotment) << k.g;
        EXPECT_EQ(giorno("202405DBL", "Confermate", k.g), k.confermate) << k.g;
    }
}

// The counters follow the unsold rooms of each night, not the 3 rooms on the line. The 10th is
// before the expiry date and counts nothing, the 11th moves 2 rooms from Libere to Allotment (10
// becomes 8), and the 12th has no row.
TEST_F(Aggiornamenti, AnAllotmentHoldsItsUnsoldRoomsFromItsExpiryDate) {
    testata({.numero = 50, .tipo = "R", .nome = "Allotment", .scadenza = "20240511"});
    riga(50, "20240510", "20240513", "DBL", 3, " ", 1);
    notte(50, "20240510", "DBL", 3);
    notte(50, "20240511", "DBL", 2);
    notte(50, "20240511", "SGL", 7);  // another type's row is not this line's
    // No row for the 12th: nothing unsold counts.
    ASSERT_TRUE(AggiornaTipi(c, 1, 50).ok());
    EXPECT_EQ(tipi("202405DBL", "Allotment")->substr(45, 15), "    0    2    0");
    EXPECT_EQ(tipi("202405DBL", "Libere")->substr(45, 15), "   10    8   10");
    ASSERT_TRUE(AggiornaTipi(c, 0, 50).ok());
    EXPECT_EQ(*tipi("202405DBL", "Libere"), volte(k10, 31));
}

// None of these cases is an error: each call must succeed and still leave both tables without a
// single row.
TEST_F(Aggiornamenti, WhatCountsNothing) {
    testata({.numero = 1, .tipo = "C"});
    riga(1, "20240510", "20240510");                    // no night
    riga(1, "20240610", "20240612", "DBL", 1, "101", 0);  // no persons
    testata({.numero = 2, .tipo = "A"});
    riga(2, "20240710", "20240712");
    testata({.numero = 3, .tipo = "W"});
    riga(3, "20240710", "20240712");
    riga(4, "20240710", "20240712");  // no header
    for (int n : {1, 2, 3, 4}) {
        EXPECT_TRUE(AggiornaTipi(c, 1, n).ok()) << n;
        EXPECT_TRUE(AggiornaMonitor(c, n, 1).ok()) << n;
    }
    EXPECT_TRUE(tutto().empty());
}

// SUITE is not among the types SetUp adds, so its row starts at 0 and two rooms for the night of
// the 10th give -2. The 11th is the departure day and stays at 0.
TEST_F(Aggiornamenti, ATypeMissingFromTheMasterStartsWithNoFreeRoomsAndGoesBelowZero) {
    testata({.numero = 1, .tipo = "C"});
    riga(1, "20240510", "20240511", "SUITE", 2);
    ASSERT_TRUE(AggiornaTipi(c, 1, 1).ok());
    EXPECT_EQ(giorno("202405SUITE", "Libere", 10), "   -2");
    EXPECT_EQ(giorno("202405SUITE", "Libere", 11), "    0");
}

TEST_F(Aggiornamenti, ABadLineLeavesEveryCounterAndCellAsBefore) {
    testata({.numero = 1, .tipo = "C"});
    riga(1, "20240130", "20240202");
    ASSERT_TRUE(AggiornaTipi(c, 1, 1).ok());
    ASSERT_TRUE(AggiornaMonitor(c, 1, 1).ok());
    // A good stay is counted and charted first, so the comparison has real rows to protect in the
    // same months that the bad reservation touches.
    const auto prima = tutto();

    const char* cattive[] = {"20240230", "2024021", "20240101"};  // not a day, too short, before the arrival
    for (const char* partenza : cattive) {
        archives.open(F::CamerePrenotazione).execute("DELETE FROM Camere_Prenotazione WHERE NumeroPrenotazione = 9");
        archives.open(F::SchedaPrenotazione).execute("DELETE FROM Scheda_Prenotazione WHERE NumeroPrenotazione = 9");
        for (const char* k : {"C", "R"}) {
            archives.open(F::SchedaPrenotazione).execute("DELETE FROM Scheda_Prenotazione WHERE NumeroPrenotazione = 9");
            testata({.numero = 9, .tipo = k});
            // The lines are added on the first pass only and serve again under the "R" header. The
            // first line is valid, so a routine that stored each line as it went would leave its
            // nights behind and fail the comparison.
            if (std::string(k) == "C") {
                riga(9, "20240130", "20240203");
                riga(9, "20240131", partenza, "SGL");
            }
            // Both directions must refuse the bad line. Note the argument order: AggiornaTipi
            // takes the direction before the number, AggiornaMonitor after it.
            for (int dir : {1, 0}) {
                const Esito t = AggiornaTipi(c, dir, 9);
                EXPECT_EQ(t.tipo, Esito::Tipo::Errore) << partenza << k;
                EXPECT_EQ(t.titolo, "Errore");
                EXPECT_EQ(t.messaggio, "Errore riscontrato nella Prenotazione n. 9");
                const Esito m = AggiornaMonitor(c, 9, dir);
                EXPECT_EQ(m.messaggio, "Errore riscontrato nella Prenotazione n. 9") << partenza << k;
                EXPECT_EQ(tutto(), prima) << partenza << k;
            }
        }
    }
    // A refused update must not leave its lock file behind either.
    EXPECT_FALSE(files::exists(folder.path() / "wait"));
    EXPECT_FALSE(files::exists(folder.path() / "wait3"));
}

TEST_F(Aggiornamenti, ACounterOrANumberBeyondItsCellIsRefusedAndNothingChanges) {
    testata({.numero = 1, .tipo = "C"});
    riga(1, "20240110", "20240111", "DBL", 9000);
    riga(1, "20240110", "20240111", "SGL", 9000);
    ASSERT_TRUE(AggiornaTipi(c, 1, 1).ok());  // -8990 and -8995 still fit
    const auto prima = tutto();
    // It is the free counter that refuses, since -17990 is below -9999; the confirmed counter
    // would reach 18000, which still fits in five characters. The SGL line fails in the same way.
    const Esito e = AggiornaTipi(c, 1, 1);      // -17990 does not
    EXPECT_EQ(e.tipo, Esito::Tipo::Errore);
    EXPECT_EQ(e.messaggio, "Errore riscontrato nella Prenotazione n. 1");
    EXPECT_EQ(tutto(), prima);

    testata({.numero = 123456, .tipo = "C"});
    riga(123456, "20240110", "20240111");
    EXPECT_TRUE(AggiornaTipi(c, 1, 123456).ok());  // counted, but it cannot be charted
    const auto contato = tutto();
    // Six digits do not fit the five-character Codice, though the counters never store the number
    // and so accept it.
    EXPECT_EQ(AggiornaMonitor(c, 123456, 1).messaggio, "Errore riscontrato nella Prenotazione n. 123456");
    EXPECT_EQ(tutto(), contato);
}

// The blanks around the name and the room number are trimmed, so the key is "202312101" and the
// label "ABCD". Its slices "ABC" and "D  " alternate across the year's end without starting over
// in January.
TEST_F(Aggiornamenti, TheChartTakesTheCellsOfEveryNightAndAddsMonthRowsBlank) {
    colore("CONFE", "D", 4, 0, 128, 255);
    testata({.numero = 7, .tipo = "C", .nome = " ABCD ", .codiceDitta = 4});
    riga(7, "20231230", "20240103", "DBL", 1, " 101 ");
    ASSERT_TRUE(AggiornaMonitor(c, 7, 1).ok());
    EXPECT_EQ(cella("202312101", 30), "C|    7|ABC|000128255");
    EXPECT_EQ(cella("202312101", 31), "C|    7|D  |000128255");
    EXPECT_EQ(cella("202401101", 1), "C|    7|ABC|000128255");
    EXPECT_EQ(cella("202401101", 2), "C|    7|D  |000128255");
    EXPECT_EQ(cella("202401101", 3), " |     |   |         ");
    // Whole fields, one cell for each of the 31 days: 31 * 1 for Uso, 31 * 5 for Codice, 31 * 3
    // for Blue.
    EXPECT_EQ(monitor("202401101", "Uso")->size(), 31u);
    EXPECT_EQ(monitor("202401101", "Codice")->size(), 155u);
    EXPECT_EQ(monitor("202401101", "Blue")->size(), 93u);
    EXPECT_FALSE(files::exists(folder.path() / "wait3"));

    ASSERT_TRUE(AggiornaMonitor(c, 7, 0).ok());
    EXPECT_EQ(cella("202312101", 31), " |00000|   |         ");
    EXPECT_EQ(cella("202401101", 2), " |00000|   |         ");
    // Offset 10 is day 3. Days taken out hold "00000", while days that were never charted stay
    // blank.
    EXPECT_EQ(monitor("202401101", "Codice")->substr(10), std::string(145, ' '));  // never written
}

// Reservation 2 is charted over the middle night of reservation 1. Taking out 1 must then clear
// only the cells that still carry its own number, the 10th and the 12th.
TEST_F(Aggiornamenti, ATakeOutLeavesTheCellsOfAReservationChartedThereSince) {
    testata({.numero = 1, .tipo = "C", .nome = "PRIMO"});
    riga(1, "20240510", "20240513");
    testata({.numero = 2, .tipo = "O", .nome = "SECONDO"});
    riga(2, "20240511", "20240512");
    ASSERT_TRUE(AggiornaMonitor(c, 1, 1).ok());
    ASSERT_TRUE(AggiornaMonitor(c, 2, 1).ok());
    // With no row in Colori the cell is white; an assigned room without a colour row is black
    // instead.
    EXPECT_EQ(cella("202405101", 11), "P|    2|SEC|255255255");  // the later one wins
    ASSERT_TRUE(AggiornaMonitor(c, 1, 0).ok());
    EXPECT_EQ(cella("202405101", 10), " |00000|   |         ");
    EXPECT_EQ(cella("202405101", 11), "P|    2|SEC|255255255");
    EXPECT_EQ(cella("202405101", 12), " |00000|   |         ");
}

// Each expected slice is one night. With no digits the client's name alone repeats, with a blank
// slice between repetitions; with "1" the company comes first ("FIR", "M  ") and the client's name
// follows from the third night.
TEST_F(Aggiornamenti, TheOptionDigitsChooseTheLabelAndTheClientsNameFollows) {
    const struct {
        const char* lettere;
        const char *nome, *ditta, *agenzia;
        std::vector<std::string> fette;
    } casi[] = {
        {"", "ROSSI", "FIRM", "AGE", {"ROS", "SI ", "   ", "ROS"}},
        {"1", "ROSSI", "FIRM", "AGE", {"FIR", "M  ", "ROS", "SI ", "   ", "ROS"}},
        {"31", "ROSSI", "FIRM", "AGENZ", {"AGE", "NZ ", "   ", "ROS"}},
        {"2", " ", " ", "AGE", {"AGE", "   ", "   "}},
        {"2", " ", " ", " ", {"   ", "   "}},
        {"6", " ", " ", "AGE", {"AGE", "   "}},
    };
    int n = 1;
    for (const auto& k : casi) {
        testata({.numero = n, .tipo = "R", .nome = k.nome, .ditta = k.ditta, .agenzia = k.agenzia});
        // Each case gets a room of its own, so no case reads cells painted by an earlier one.
        const std::string camera = "R" + std::to_string(n);
        // The number of slices sets the length of the stay: four slices from the 10th give a
        // departure on the 14th.
        const std::string partenza = "202405" + std::to_string(10 + k.fette.size());
        riga(n, "20240510", partenza.c_str(), "DBL", 1, camera.c_str());
        c.CodiceAssistenza = k.lettere;
        ASSERT_TRUE(AggiornaMonitor(c, n, 1).ok());
        std::vector<std::string> fette;
        for (size_t i = 0; i < k.fette.size(); ++i) fette.push_back(cella("202405" + camera, 10 + i).substr(8, 3));
        EXPECT_EQ(fette, k.fette) << k.lettere;
        ++n;
    }
}

// Reservation 1 has both an agency and a company with a colour row, and the agency's is used.
// Reservation 2 has only the company. Reservation 3 has company 5, which has no row, so the
// hotel's default applies.
TEST_F(Aggiornamenti, AnAllotmentsColourIsItsAgencysWhenItHasOne) {
    colore("ALLOT", "A", 3, 1, 2, 3);
    colore("ALLOT", "D", 4, 4, 5, 6);
    colore("ALLOT", " ", 0, 7, 8, 9);
    testata({.numero = 1, .tipo = "R", .codiceDitta = 4, .codiceAgenzia = 3});
    riga(1, "20240510", "20240511", "DBL", 1, "101");
    testata({.numero = 2, .tipo = "R", .codiceDitta = 4});
    riga(2, "20240510", "20240511", "DBL", 1, "102");
    testata({.numero = 3, .tipo = "R", .codiceDitta = 5});
    riga(3, "20240510", "20240511", "DBL", 1, "103");
    for (int n : {1, 2, 3}) ASSERT_TRUE(AggiornaMonitor(c, n, 1).ok());
    EXPECT_EQ(cella("202405101", 10).substr(12), "001002003");
    EXPECT_EQ(cella("202405102", 10).substr(12), "004005006");
    EXPECT_EQ(cella("202405103", 10).substr(12), "007008009");
    EXPECT_EQ(cella("202405103", 10).substr(0, 7), "R|    3");
}

// Unlike a stay, the painted range includes its last day: the 12th is coloured and the 13th is
// not.
TEST_F(Aggiornamenti, AnAssignedRoomIsPaintedToItsLastDayAndClearedOnlyWhereItIsStillPainted) {
    ASSERT_TRUE(ColoraAllotment(c, " 104 ", "20240510", "20240512", "FIRM", 1, 4).ok());
    EXPECT_EQ(cella("202405104", 10), "Y|99999|FIR|000000000");  // no colour row: black
    EXPECT_EQ(cella("202405104", 11), "Y|99999|M  |000000000");
    EXPECT_EQ(cella("202405104", 12), "Y|99999|FIR|000000000");
    EXPECT_EQ(cella("202405104", 13), " |     |   |         ");
    // The allotment's own line charted over it afterwards replaces its cells.
    testata({.numero = 50, .tipo = "R", .nome = "Allotment"});
    riga(50, "20240511", "20240512", "DBL", 1, "104");
    ASSERT_TRUE(AggiornaMonitor(c, 50, 1).ok());
    // Clearing goes by what the cells hold, not by the label, which differs here from the one
    // painted. The 11th now carries number 50 instead of 99999 and is left alone.
    ASSERT_TRUE(ColoraAllotment(c, "104", "20240510", "20240512", "Davurivadu", 0, 4).ok());
    EXPECT_EQ(cella("202405104", 10), " |00000|   |         ");
    EXPECT_EQ(cella("202405104", 11), "R|   50|All|255255255");
    EXPECT_EQ(cella("202405104", 12), " |00000|   |         ");

    // The range crosses the year's end, and the label goes on into January from where December
    // left it.
    ASSERT_TRUE(ColoraAllotment(c, "105", "20231230", "20240102", "AB", 1, 0).ok());
    EXPECT_EQ(cella("202312105", 30), "Y|99999|AB |000000000");
    EXPECT_EQ(cella("202312105", 31), "Y|99999|   |000000000");
    EXPECT_EQ(cella("202401105", 1), "Y|99999|AB |000000000");
    EXPECT_EQ(cella("202401105", 2), "Y|99999|   |000000000");
    EXPECT_EQ(cella("202401105", 3).substr(0, 1), " ");
    // A range that ends before it starts is accepted and paints nothing, whereas a date that is
    // not a real day is an error.
    ASSERT_TRUE(ColoraAllotment(c, "106", "20240511", "20240510", "AB", 1, 0).ok());
    EXPECT_FALSE(monitor("202405106", "Uso"));
    EXPECT_EQ(ColoraAllotment(c, "106", "20240230", "20240302", "AB", 1, 0).tipo, Esito::Tipo::Errore);
}

// Code 4 finds its company row; code 0 names no company, so the default row applies whatever the
// label says.
TEST_F(Aggiornamenti, TheCompanysAllotmentColourOrTheDefault) {
    colore("ALLOT", "D", 4, 10, 20, 30);
    colore("ALLOT", " ", 0, 1, 1, 1);
    ASSERT_TRUE(ColoraAllotment(c, "104", "20240510", "20240510", "FIRM", 1, 4).ok());
    ASSERT_TRUE(ColoraAllotment(c, "105", "20240510", "20240510", "AGENCY", 1, 0).ok());
    EXPECT_EQ(cella("202405104", 10).substr(12), "010020030");
    EXPECT_EQ(cella("202405105", 10).substr(12), "001001001");
}

// Reservation 2 has the departure 20240599, which is not a day, so counting it fails inside an
// open session.
TEST_F(Aggiornamenti, ACallersSessionHoldsTheRoutinesUntilItConfirmsAndAFailingOneUndoesOnlyItself) {
    testata({.numero = 1, .tipo = "C"});
    riga(1, "20240510", "20240511");
    testata({.numero = 2, .tipo = "C"});
    riga(2, "20240510", "20240599");
    {
        Sessione s(folder.path());
        EXPECT_TRUE(AggiornaMonitor(s, c, 1, 1).ok());
        EXPECT_TRUE(AggiornaTipi(s, c, 1, 1).ok());
        EXPECT_FALSE(AggiornaTipi(s, c, 1, 2).ok());
        // Another writer waits for the lock: this one gives up at once.
        EXPECT_EQ(AggiornaTipi(c, 1, 1).tipo, Esito::Tipo::Bloccato);
        s.annulla();
    }
    // Read after the session has closed: the cancel undid the two routines that had succeeded as
    // well.
    EXPECT_TRUE(tutto().empty());
    {
        Sessione s(folder.path());
        EXPECT_TRUE(AggiornaTipi(s, c, 1, 1).ok());
        EXPECT_FALSE(AggiornaTipi(s, c, 1, 2).ok());
        s.conferma();
    }
    // 10 - 1 = 9: the count of reservation 1 survived the failure of reservation 2 in the same
    // session.
    EXPECT_EQ(giorno("202405DBL", "Libere", 10), "    9");
}

TEST_F(Aggiornamenti, AnotherWorkstationsLockOrAMissingArchiveIsToldAndNothingIsWritten) {
    testata({.numero = 1, .tipo = "C"});
    riga(1, "20240510", "20240511");
    testing_support::LockHolder altra(folder.path(), kBlocco);
    ASSERT_TRUE(altra.holds());
    const Esito e = AggiornaMonitor(c, 1, 1);
    // The lock must be released before the calls below, which would otherwise end as Bloccato and
    // never get as far as the missing archive.
    altra.release();
    EXPECT_EQ(e.tipo, Esito::Tipo::Bloccato);
    EXPECT_EQ(e.titolo, "Aggiornamento incompleto");
    EXPECT_EQ(e.messaggio, "Effettuare il ripristino disponibilità!");

    std::filesystem::remove(folder.path() / F::Colori);
    const Esito g = AggiornaMonitor(c, 1, 1);
    EXPECT_EQ(g.tipo, Esito::Tipo::Guasto);
    EXPECT_EQ(g.titolo, "Gestore Errori");
    EXPECT_EQ(g.messaggio, "Archivio Colori.mdb non trovato.");
    EXPECT_TRUE(tutto().empty());
    EXPECT_TRUE(AggiornaMonitor(c, 1, 0).ok());  // taking out needs no colour
}

// The in-house stay of a check-in is painted on the same primitives: its card number
// left-aligned, its name with "---", a room moved from free to occupied.
TEST_F(Aggiornamenti, AnInHouseStayIsChartedAndCountedOnTheSamePrimitives) {
    {
        Sessione s(folder.path());
        // Declared outside the month loop so that the name runs on: "ROS" and "SI-" in January,
        // then "-- " on 1 February.
        Etichetta nome("ROSSI---");
        const Giorno arrivo{2024, 1, 30}, partenza{2024, 2, 2};
        // The stay splits into two stretches, 30 to 31 January and 1 to 1 February, each with its
        // own pair of rows.
        for (const Tratto& m : notti(arrivo, partenza)) {
            RigaMonitor chart(s.db(), 1, m.anno, m.mese, "201");
            RigaTipi tipi(s.db(), 1, m.anno, m.mese, "APP", [] { return 12L; });
            for (int d = m.dal; d <= m.al; ++d) {
                chart.metti(d, {uso::kInCasa, *codiceSinistra(12), nome.prossima(), Colore{0, 128, 255}});
                tipi.aggiungi(RigaTipi::Libere, d, -1);
                tipi.aggiungi(RigaTipi::Occupate, d, 1);
            }
            // Both rows are written before the loop moves on, since the objects and their unsaved
            // changes end with the month. The session is confirmed once, after all months.
            chart.scrivi();
            tipi.scrivi();
        }
        s.conferma();
    }
    EXPECT_EQ(cella("202401201", 30), "O|12   |ROS|000128255");
    EXPECT_EQ(cella("202401201", 31), "O|12   |SI-|000128255");
    EXPECT_EQ(cella("202402201", 1), "O|12   |-- |000128255");
    EXPECT_EQ(cella("202402201", 2), " |     |   |         ");
    // The starting count of 12 fills a new row; only 1 February has a night, so it alone drops to
    // 11.
    EXPECT_EQ(*tipi("202402APP", "Libere"), "   11" + volte("   12", 30));
    EXPECT_EQ(*tipi("202402APP", "Occupate"), "    1" + volte("    0", 30));
    EXPECT_EQ(giorno("202401APP", "Occupate", 31), "    1");
}

} // namespace

/*
 * Fixes how ticked weekdays become date runs, how period and release lines are laid out as text,
 * and what the store functions read, delete and find in the archives. The first two groups work on
 * plain values. The AllotmentStore tests start from the tables made in SetUp, add rows through
 * `archives` and then call the functions on the same folder. Tables hold dates as yyyymmdd and the
 * results show dd/mm/yyyy, so reading back also covers the conversion. Rows of another hotel or
 * number lie beside the expected ones to prove the filters.
 */
#include "programs/Davurivadu/allotment.h"

#include "archives/allotments.h"
#include "archives/definitions.h"
#include "platform/db/error.h"
#include "platform/db/recordset.h"
#include "testing/archives/archive_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace davurivadu {
namespace {

using testing_support::Rows;

// The position decides the day, not the letter: index 0 is Monday, so "-----SD" sets g[5] and
// g[6]. A shorter string leaves the remaining days unticked, and characters after the seventh are
// ignored.
std::array<bool, 7> giorni(std::string_view spunte) {  // "LMMGVSD", '-' not ticked
    std::array<bool, 7> g{};
    for (size_t i = 0; i < 7 && i < spunte.size(); ++i) g[i] = spunte[i] != '-';
    return g;
}

// The second date of a run is the morning after its last night. From Monday 01/01/2024 with
// "-----SD", the nights held are Saturday 6 and Sunday 7, so the line reads 06/01 to 08/01. A run
// still open when the period ends closes on "al" itself.
TEST(WeekdayRuns, EachRunOfTickedNightsIsOneLineEndingAtItsFirstNightNotHeld) {
    struct Caso {
        const char *dal, *al, *spunte;
        std::vector<Corsa> attese;
    };
    // 01/01/2024 is a Monday.
    const Caso casi[] = {
        {"01/01/2024", "15/01/2024", "-----SD", {{"06/01/2024", "08/01/2024"}, {"13/01/2024", "15/01/2024"}}},
        {"01/01/2024", "15/01/2024", "LMMGVSD", {{"01/01/2024", "15/01/2024"}}},
        {"01/01/2024", "15/01/2024", "-------", {}},
        {"01/01/2024", "15/01/2024", "L------", {{"01/01/2024", "02/01/2024"}, {"08/01/2024", "09/01/2024"}}},
        // Al is a departure day, never a night: a Monday "Al" with Monday ticked adds nothing.
        {"01/01/2024", "08/01/2024", "L-----D", {{"01/01/2024", "02/01/2024"}, {"07/01/2024", "08/01/2024"}}},
        {"01/01/2024", "01/01/2024", "LMMGVSD", {}},
        // Across the end of February of a leap year and of a year.
        {"27/02/2024", "02/03/2024", "LMMGVSD", {{"27/02/2024", "02/03/2024"}}},
        {"29/12/2023", "02/01/2024", "----VSD", {{"29/12/2023", "01/01/2024"}}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.dal) + " " + c.al + " " + c.spunte);
        // A new table for each case, so no result can depend on what an earlier case left in it.
        framework::MonthTable m;
        EXPECT_EQ(corseSettimanali(c.dal, c.al, giorni(c.spunte), m), c.attese);
    }
}

TEST(LineLayouts, DeskAndArchiveLinesPutEachValueWhereTheListIsReadBack) {
    // On the desk line the quantity is right-aligned to end at character 32 and the room starts at
    // 34. With no room the line stops at the quantity, without trailing blanks.
    const RigaPeriodo tipo{"06/01/2024", "08/01/2024", "DBL", 2, ""};
    EXPECT_EQ(lineaPeriodo(tipo), "06/01/2024 08/01/2024 DBL      2");
    const RigaPeriodo camera{"06/01/2024", "08/01/2024", "SUPDBL", 1, "1012A"};
    EXPECT_EQ(lineaPeriodo(camera), "06/01/2024 08/01/2024 SUPDBL   1 1012A");
    // The list filler's columns: quantity left-aligned from 30, the room from 35, values whole.
    EXPECT_EQ(lineaPeriodo(camera, Disposizione::Archivio), "06/01/2024 08/01/2024 SUPDBL 1    1012A ");
    // The desk line puts one blank before the days. The archive line right-aligns them, a single
    // digit landing on character 29, and closes with a blank.
    EXPECT_EQ(lineaRilascio({"01/01/2024", "31/01/2024", 3}), "01/01/2024 31/01/2024 3");
    EXPECT_EQ(lineaRilascio({"01/01/2024", "31/01/2024", 3}, Disposizione::Archivio),
              "01/01/2024 31/01/2024       3 ");
    // The titles stand over the archive layout, not the desk one: Tipo starts at character 23, Qnt
    // at 30 and Cam. at 35.
    EXPECT_EQ(framework::intestazione(ColonnePeriodi()), "Data Iniz. Data Fine  Tipo   Qnt  Cam.  ");
}

// The two helpers fix the column order for the rows of the tests, which are therefore read by
// position: a value moved within a row lands in another column.
class AllotmentStore : public testing_support::InArchivesFolder {
protected:
    void SetUp() override { archives::CreaAllotments(folder.path()); }
    void periodi(const Rows& rows) {
        archives.add("Camere_Prenotazione.mdb", "Camere_Prenotazione",
                     {"NumeroHotel", "NumeroPrenotazione", "DataArrivo", "DataPartenza", "TipoCamera", "QuantitàCamere",
                      "NumeroCamera", "TipoPrenotazione"},
                     rows);
    }
    void riserva(const Rows& rows) {
        archives.add("Davurivadu.mdb", "Riserva",
                     {"NumeroHotel", "NumeroPrenotazione", "TipoCamere", "DataAllotments", "TotaleCamere",
                      "CamereUtilizzate", "CamereNonUtilizzate", "NumeroCamera"},
                     rows);
    }
};

// Equal rows are separate rooms of the allotment, so both must survive loading; merging them would
// lose a room. A room stored as a blank comes back as an empty string. Hotel and number filter
// together: hotel 2 also has a number 40, and hotel 1 also has a 41.
TEST_F(AllotmentStore, AStoredAllotmentLoadsEveryLineWholeEvenTwoEqualOnes) {
    periodi({{1, 40, "20240106", "20240108", "SUPDBL", 1, "1012A", "R"},
             {1, 40, "20240106", "20240108", "SUPDBL", 1, "1012A", "R"},
             {1, 40, "20240113", "20240115", "DBL", 2, " ", "R"},
             {2, 40, "20240101", "20240102", "SGL", 1, " ", "R"},
             {1, 41, "20240101", "20240102", "SGL", 1, " ", "R"}});
    archives.add("Davurivadu.mdb", "DatiScadenza",
                 {"NumeroHotel", "NumeroPrenotazione", "DataArrivo", "DataPartenza", "Giorni"},
                 {{1, 40, "20240101", "20240131", 3}, {1, 41, "20240101", "20240131", 9}});
    const AllotmentCaricato a = caricaAllotment(1, 40, folder.path());
    const RigaPeriodo sup{"06/01/2024", "08/01/2024", "SUPDBL", 1, "1012A"};
    EXPECT_EQ(a.periodi, (std::vector<RigaPeriodo>{sup, sup, {"13/01/2024", "15/01/2024", "DBL", 2, ""}}));
    EXPECT_EQ(a.rilasci, (std::vector<RigaRilascio>{{"01/01/2024", "31/01/2024", 3}}));
}

TEST_F(AllotmentStore, OnlyTheCurrentHotelsRoomsOfNumberZeroAreDeleted) {
    archives.add("Davurivadu.mdb", "CamereAssegnate", {"NumeroHotel", "NumeroPrenotazione", "NumeroCamera"},
                 {{1, 0, "101"}, {1, 7, "102"}, {2, 0, "201"}, {1, 0, "103"}});
    // The result is the number of rows deleted: 101 and 103. Room 102 stays because it has number
    // 7, room 201 because it belongs to hotel 2.
    EXPECT_EQ(cancellaAssegnateSenzaNumero(1, folder.path()), 2);
    db::Database d = archives.open("Davurivadu.mdb");
    db::Recordset rs = d.openRecordset("SELECT NumeroCamera FROM CamereAssegnate ORDER BY NumeroCamera");
    std::vector<std::string> rimaste;
    for (; !rs.eof(); rs.moveNext()) rimaste.push_back(rs.value("NumeroCamera").toText());
    EXPECT_EQ(rimaste, (std::vector<std::string>{"102", "201"}));
}

// Rows are merged only when everything shown is equal. Of the three DBL rows for the 6th, the two
// without a room become one line, while the one for room 1012 keeps its own.
TEST_F(AllotmentStore, SoldRoomsListByTypeAndNightShowingASixCharacterTypeByItsFirstFourAndEqualRowsOnce) {
    riserva({{1, 40, "SUPDBL", "20240107", 2, 1, 1, " "},
             {1, 40, "DBL", "20240107", 2, 0, 2, " "},
             {1, 40, "DBL", "20240106", 2, 0, 2, " "},
             {1, 40, "DBL", "20240106", 2, 0, 2, " "},
             {1, 40, "DBL", "20240106", 1, 0, 1, "1012"},
             {1, 41, "DBL", "20240106", 9, 9, 0, " "},
             {2, 40, "DBL", "20240106", 9, 9, 0, " "}});
    const auto l = righeVendite(1, 40, folder.path());
    EXPECT_EQ(l.header, "Tipo  Data        Tot  Vend  Rim  N.Cam.  ");
    EXPECT_EQ(l.lines, (std::vector<std::string>{
                           "DBL   06/01/2024     2     0    2         ",
                           "DBL   06/01/2024     1     0    1    1012 ",
                           "DBL   07/01/2024     2     0    2         ",
                           "SUPD  07/01/2024     2     1    1         ",
                       }));
    // Number 0 gives an empty list, not an error.
    EXPECT_TRUE(righeVendite(1, 0, folder.path()).lines.empty());
}

TEST_F(AllotmentStore, AStoreLackingATableIsNamedInItalianWhenRead) {
    std::filesystem::remove(folder.path() / "Davurivadu.mdb");
    {
        // The inner block ends the life of `d` before the functions below open the same archive.
        db::Database d = db::Database::create("Davurivadu.mdb", {}, 0, folder.path());
        d.createTable(archives::CamereAssegnate::def());
    }
    try {
        righeVendite(1, 40, folder.path());
        FAIL() << "no error";
    } catch (const db::Error& e) {
        EXPECT_EQ(e.description(), "Nell'archivio Davurivadu.mdb manca la tabella Riserva.");
    }
    // A matching period is stored, yet the load must fail as a whole and not return an allotment
    // without its release lines. The deletion still works, since its own table exists and is
    // empty.
    periodi({{1, 40, "20240106", "20240108", "DBL", 1, " ", "R"}});
    EXPECT_THROW(caricaAllotment(1, 40, folder.path()), db::Error);
    EXPECT_EQ(cancellaAssegnateSenzaNumero(1, folder.path()), 0);
}

// The typed text is a prefix, matched without regard to case, and its characters stand for
// themselves: "D*" finds D*STAR and not DANIELI, and an apostrophe is part of the name. A blank
// lists every firm of the hotel.
TEST_F(AllotmentStore, NameSearchIsABoundPrefixAndTheAllotmentIsFoundByKind) {
    archives.add("DitteAbituali.mdb", "DitteAbituali", {"NumeroHotel", "Codice", "RagioneSociale"},
                 {{1, 1, "D'ANGELO SPA"}, {1, 2, "DANIELI"}, {1, 3, "D*STAR"}, {2, 4, "D'ANGELO BIS"}});
    auto nomi = [&](std::string_view typed) {
        std::vector<int> codici;
        // The code occupies characters 22 to 27 of the line; stoi skips the blanks that pad it.
        for (const auto& l : cercaDitte(Intestatario::Ditta, 1, typed, folder.path()).lines)
            codici.push_back(std::stoi(l.substr(21, 6)));
        return codici;
    };
    EXPECT_EQ(nomi("d'a"), std::vector<int>{1});
    EXPECT_EQ(nomi("D*"), std::vector<int>{3});
    EXPECT_EQ(nomi(" "), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(nomi("' OR 1=1 --"), std::vector<int>{});

    // Reservation 10 has firm 5 but kind C, so the search must pass over it and reach 12, of kind
    // R. The same code 5 taken as an agency leads to 11, and 0 means that none was found.
    archives.add("Scheda_Prenotazione.mdb", "Scheda_Prenotazione",
                 {"NumeroHotel", "NumeroPrenotazione", "TipoPrenotazione", "CodiceDitta", "CodiceAgenzia"},
                 {{1, 10, "C", 5, 0}, {1, 11, "R", 0, 5}, {1, 12, "R", 5, 0}});
    EXPECT_EQ(numeroAllotment(Intestatario::Ditta, 1, 5, folder.path()), 12);
    EXPECT_EQ(numeroAllotment(Intestatario::Agenzia, 1, 5, folder.path()), 11);
    EXPECT_EQ(numeroAllotment(Intestatario::Ditta, 2, 5, folder.path()), 0);
}

} // namespace
} // namespace davurivadu

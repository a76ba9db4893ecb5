/*
 * Runs RiempiClienti and CreaDatabaseClienti on a temporary set of archives and reads the
 * resulting table back. The fixture's cards each stand for one rule: range ends, hotel number, the
 * "*" mark, refused dates, nation lookup and cutting. The tests choose a range of dates to pick
 * the cards they need, then compare rows flattened to text by righe. The later tests run twice on
 * one folder to show what a second run replaces and what a failed one keeps.
 */
#include "programs/GuestWireBase/clienti.h"

#include "archives/definitions.h"
#include "framework/work_database.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "platform/text/dates.h"
#include "testing/archives/archive_folder.h"

#include <gtest/gtest.h>

using namespace guestwirebase;
namespace F = archives::file;

namespace {

// The card rows in SetUp are given by position in this order, so a change here shifts the meaning
// of their values.
const std::vector<std::string> kColonne = {
    "NumeroProgressivo", "NumeroHotel", "NomeCliente", "DataArrivo", "DataNascita", "LuogoNascita", "TipoDocumento",
    "NumeroDocumento", "DataRilascioDocumento", "AutoritaRilascioDocumento", "Indirizzo", "Provincia", "Residenza",
    "Nazione", "Lingua"};

std::string data(const db::Value& v) {
    const text::Date d = text::Date::fromSerial(v.toDate());
    // Ten characters of dd/mm/yyyy and the closing zero.
    char out[11];
    std::snprintf(out, sizeof out, "%02d/%02d/%04d", d.day(), d.month(), d.year());
    return out;
}

class Clienti : public testing_support::InArchivesFolder {
protected:
    void SetUp() override {
        // The Tipo 2 row has the code "CH" and comes before Switzerland: a lookup that ignored
        // both the hotel and Tipo would return it for the card of hotel 2.
        archives.add(F::Comuni, "CodiciVari", {"NumeroHotel", "Tipo", "Sigla", "Descrizione"},
                     {{1, 0, "I", "ITALIA"},
                      {1, 2, "CH", "NON UNA NAZIONE"},
                      {2, 0, "CH", "SVIZZERA"},
                      {1, 0, "D", "GERMANIA"},
                      {2, 0, "F", "FRANCIA"},
                      {1, 0, "GB", "REGNO UNITO DI GRAN BRETAGNA E IRLANDA"}});
        // Arrivals run from 9 to 13 March 2024, one day beyond each end of the range 10 to 12. Six
        // of the eight cards fall inside it, and two of those are left out by their mark or their
        // hotel, which leaves four.
        archives.add(F::SchedaCliente, "Scheda_Cliente", kColonne,
                     {
                         // Stored out of arrival order.
                         {3, 1, "BIANCHI LUCA", "20240312", "19900303", "MILANO", "CI", "CA99999", "20220202",
                          "COMUNE DI MILANO", "VIA DANTE 9", "MI", "MILANO", "gb", "I"},
                         {1, 1, "ROSSI MARIO", "20240310", " ", "COMO", "PASS", "AB1234567", "20200115",
                          "QUESTURA DI COMO", "VIA ROMA 1", "COM", std::string(30, 'R'), "I", "I"},
                         // Another hotel: written as hotel 1, its nation looked up by its own number.
                         {2, 2, "MEIER HANS", "20240311", "18991231", "ZURIGO", "PASS", "X1", "20240230", " ",
                          " ", " ", "ZURIGO", "CH", "D"},
                         // Marked "*": never written.
                         {4, 1, "SCHMIDT KARL", "20240311", "19500101", "BERLINO", " ", " ", " ", " ", " ", " ",
                          "BERLINO", "D", "D*"},
                         // No hotel: never written.
                         {8, 0, "NESSUN HOTEL", "20240311", "19700101", "COMO", " ", " ", " ", " ", " ", " ",
                          "COMO", "I", "I"},
                         // A nation only another hotel has, and no nation at all.
                         {5, 1, "DUPONT JEAN", "20240311", "19700101", "PARIGI", " ", " ", " ", " ", " ", " ",
                          "PARIGI", "F", "F"},
                         // Outside the range.
                         {6, 1, "PRIMA ADA", "20240309", "19700101", "COMO", " ", " ", " ", " ", " ", " ", "COMO",
                          "I", "I"},
                         {7, 1, "DOPO IDA", "20240313", "19700101", "COMO", " ", " ", " ", " ", " ", " ", "COMO",
                          "I", "I"},
                     });
    }
    // Nome, the three dates, NumeroHotel and Nazione of each row, in table order.
    std::vector<std::string> righe() {
        db::Database d = db::Database::open(kFileClienti, folder.path(), true);
        // No ORDER BY: the rows are expected back in the order they were inserted, which is how
        // the tests see the order by arrival.
        db::Recordset rs = d.openRecordset("SELECT * FROM Clienti", db::RecordsetType::Snapshot);
        std::vector<std::string> out;
        // The separators keep the fields apart, so one comparison of texts covers six fields and a
        // failure shows the whole row.
        for (; !rs.eof(); rs.moveNext())
            out.push_back(rs.value("Nome").toText() + "|" + data(rs.value("DataArrivo")) + "|" +
                          data(rs.value("DataNascita")) + "|" + data(rs.value("DataDoc")) + "|" +
                          rs.value("NumeroHotel").toText() + "|" + rs.value("Nazione").toText());
        return out;
    }
};

TEST_F(Clienti, TheCardsOfTheRangeByArrivalAsHotelOne) {
    // Each progress call is recorded as it comes, so both the order of the calls and their values
    // can be compared.
    std::vector<std::pair<long, long>> gauge;
    EXPECT_EQ(RiempiClienti(folder.path(), "10/03/2024", "12/03/2024",
                            [&](long fatti, long totale) { gauge.emplace_back(fatti, totale); }),
              4);
    const std::vector<std::string> attese = {
        // An empty birth date is 01/01/1000; the nation compared without case.
        "ROSSI MARIO|10/03/2024|01/01/1000|15/01/2020|1|ITALIA",
        // 1899 and 30 February are refused: 01/01/1000; hotel 2 written as 1 with hotel 2's nation.
        "MEIER HANS|11/03/2024|01/01/1000|01/01/1000|1|SVIZZERA",
        // France is a nation of hotel 2 only.
        "DUPONT JEAN|11/03/2024|01/01/1970|01/01/1000|1| --- ",
        // The code compared without case; a name longer than the field cut to it.
        "BIANCHI LUCA|12/03/2024|03/03/1990|02/02/2022|1|REGNO UNITO DI GRAN BRETAGNA E"};
    // Two cards arrive on 11 March and the query orders by date alone, so their order here rests
    // on the order in which they were stored.
    EXPECT_EQ(righe(), attese);
    // The gauge counts every card written and ends at its upper bound.
    const std::vector<std::pair<long, long>> passi = {{0, 4}, {1, 4}, {2, 4}, {3, 4}, {4, 4}};
    // Five calls for four cards: the opening one with 0 comes before any insert.
    EXPECT_EQ(gauge, passi);
}

TEST_F(Clienti, TheTableInFieldOrderWithTheTextsAsStoredAndCut) {
    // The same day at both ends is a range of one day, and selects only the card of 10 March.
    RiempiClienti(folder.path(), "10/03/2024", "10/03/2024");
    db::Database d = db::Database::open(kFileClienti, folder.path(), true);
    db::Recordset rs = d.openRecordset("SELECT * FROM Clienti", db::RecordsetType::Snapshot);
    std::vector<std::string> nomi;
    // The names are read from the table itself, so this catches a field that is missing, added or
    // moved in clientiDef.
    for (int i = 0; i < rs.fieldCount(); ++i) nomi.push_back(rs.field(i).name());
    const std::vector<std::string> attesi = {"NumeroHotel", "DataArrivo", "Nome",      "LuogoNascita", "DataNascita",
                                             "TipoDoc",     "NDoc",       "DataDoc",   "LuogoDoc",     "Indirizzo",
                                             "Provincia",   "Residenza",  "Nazione"};
    EXPECT_EQ(nomi, attesi);
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs.value("LuogoNascita").toText(), "COMO");
    EXPECT_EQ(rs.value("NDoc").toText(), "AB1234567");
    EXPECT_EQ(rs.value("LuogoDoc").toText(), "QUESTURA DI COMO");
    EXPECT_EQ(rs.value("Indirizzo").toText(), "VIA ROMA 1");
    EXPECT_EQ(rs.value("TipoDoc").toText(), "PASS");
    // Longer than the field: cut to its size.
    EXPECT_EQ(rs.value("Provincia").toText(), "CO");
    // Exactly 30 characters, the size of the field: the longest text that must pass uncut.
    EXPECT_EQ(rs.value("Residenza").toText(), std::string(30, 'R'));
    rs.moveNext();
    EXPECT_TRUE(rs.eof());
}

TEST_F(Clienti, TwoRunsLeaveOnlyTheSecondRunsRows) {
    RiempiClienti(folder.path(), "10/03/2024", "12/03/2024");
    // The card of 12 March lies in both ranges, so rows added to the old table instead of
    // replacing it would show it twice.
    EXPECT_EQ(RiempiClienti(folder.path(), "12/03/2024", "13/03/2024"), 2);
    const std::vector<std::string> attese = {"BIANCHI LUCA|12/03/2024|03/03/1990|02/02/2022|1|REGNO UNITO DI GRAN BRETAGNA E",
                                             "DOPO IDA|13/03/2024|01/01/1970|01/01/1000|1|ITALIA"};
    EXPECT_EQ(righe(), attese);
    // Nothing in the range: an empty table. A quote in the dates is a character like any other.
    EXPECT_EQ(RiempiClienti(folder.path(), "01/01/2020", "02/01/2020"), 0);
    EXPECT_TRUE(righe().empty());
    // The dates reach the query as bound values, so the quote cannot end a literal and turn the
    // condition into one that accepts every card.
    EXPECT_EQ(RiempiClienti(folder.path(), "' or ''='", "' or ''='"), 0);
    EXPECT_TRUE(righe().empty());
}

TEST_F(Clienti, ARunThatFailsKeepsThePreviousDatabase) {
    RiempiClienti(folder.path(), "10/03/2024", "10/03/2024");
    // The nations are read inside the rebuild, after the card archive has been opened, so the
    // failure comes when the work is already under way.
    files::removeIfPresent(folder.path() / F::Comuni);
    EXPECT_THROW(RiempiClienti(folder.path(), "10/03/2024", "12/03/2024"), framework::RunError);
    // The failed range would have given four rows; the single one is left from the first run.
    ASSERT_EQ(righe().size(), 1u);
    EXPECT_EQ(righe()[0].substr(0, 11), "ROSSI MARIO");
}

TEST_F(Clienti, CreaDatabaseClientiLeavesAnExistingDatabase) {
    CreaDatabaseClienti(folder.path());
    {
        db::Database d = db::Database::open(kFileClienti, folder.path(), true);
        db::Recordset rs = d.openRecordset("SELECT * FROM Clienti", db::RecordsetType::Snapshot);
        EXPECT_TRUE(rs.eof());
    }
    RiempiClienti(folder.path(), "10/03/2024", "10/03/2024");
    // The file now holds a row, so a call that made the table again would leave none.
    CreaDatabaseClienti(folder.path());
    EXPECT_EQ(righe().size(), 1u);
}

} // namespace

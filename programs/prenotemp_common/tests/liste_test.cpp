/*
 * Prints both lists from small archives and compares what the print leaves behind: the rows of
 * Preno_Temp.mdb, the text of Tipora.pss and the recorded starts of Tipora.exe. A test first adds
 * records through the fixture's helpers, then prints, then reads the work database back. Added
 * records pile up within a test, while each successful print rebuilds the work database, so the
 * readers see the last list printed. Archive dates are yyyymmdd text, the date given to a print is
 * dd/mm/yyyy.
 */
#include "programs/prenotemp_common/liste.h"

#include "framework/tipora/handoff.h"
#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "testing/archives/archive_folder.h"
#include "testing/ui/shell_recorder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace prenotemp {
namespace {

using text::Currency;
using namespace std::chrono_literals;

// The text must be a valid amount with a decimal point, as the result is dereferenced unchecked.
// Amounts read back as text have a comma: 150.5 becomes "150,5".
Currency euro(const char* s) { return *Currency::parse(s); }

// A row of Preno_Temp as "field=value" texts, for whole-row comparisons.
using Row = std::map<std::string, std::string>;

// Puts empty archives in the test's folder and gives short ways to fill them, print a list and
// read the result. Tests that need another hotel or a Null write to the archives directly.
class Lists : public testing_support::InArchivesFolder {
protected:
    // The archives must exist even when a test leaves them empty: a missing one makes the print
    // fail, while an empty one just gives no rows.
    void SetUp() override {
        for (const char* a : {"Camere_Prenotazione.mdb", "Scheda_Prenotazione.mdb", "Scheda_Cliente.mdb",
                              "Arrangiamento.mdb", "NumeriCamere.mdb", "Ditta_Intestataria.mdb"})
            archives.create(a);
    }
    // NumeroHotel is not among the columns; the expected rows show that records added this way
    // belong to hotel 1. Records of hotel 2 have to name the field.
    void headers(const testing_support::Rows& rows) {
        archives.add("Scheda_Prenotazione.mdb", "Scheda_Prenotazione",
                     {"NumeroPrenotazione", "TipoPrenotazione", "NomeCliente", "Ditta", "TimeLimit", "Commento"}, rows);
    }
    void roomLines(const testing_support::Rows& rows) {
        archives.add("Camere_Prenotazione.mdb", "Camere_Prenotazione",
                     {"NumeroPrenotazione", "NumeroCamera", "DataArrivo", "DataPartenza", "TipoCamera", "NumeroPersone",
                      "Note", "Trattamento", "Prezzo"},
                     rows);
    }
    // NumeroProgressivo is the guest's own number, the one that board lines and account holders
    // carry as CodiceCliente. NumeroPrenotazione is just the reservation shown on the row.
    void cards(const testing_support::Rows& rows) {
        archives.add("Scheda_Cliente.mdb", "Scheda_Cliente",
                     {"NumeroProgressivo", "NumeroPrenotazione", "NumeroCamera", "NomeCliente", "DataArrivo",
                      "DataPartenza", "Partito", "Commento"},
                     rows);
    }
    void board(const testing_support::Rows& rows) {
        archives.add("Arrangiamento.mdb", "Arrangiamento",
                     {"CodiceCliente", "NumeroCamera", "NumeroConto", "Arrangiamento", "DataInizio", "DataFine",
                      "ImportoTotale"},
                     rows);
    }
    // A confirmed reservation with one room line.
    void booking(int number, const char* kind, const char* room, const char* from, const char* to) {
        // `kind` goes into TipoPrenotazione as given, so the reservation is a confirmed one when
        // it is "C". The name is built from the number, which keeps bookings apart in a failed
        // comparison.
        headers({{number, kind, "PRENOTAZIONE " + std::to_string(number), " ", 0, " "}});
        roomLines({{number, room, from, to, "DBL", 2, " ", "HB", euro("100")}});
    }

    // The short wait makes a test fail quickly if the Tipora turn is still held, instead of
    // waiting for the default time.
    void print(Lista l, const std::string& date) { stampa(l, date, {}, 100ms); }
    std::vector<std::string> fields() {
        return archives.open("Preno_Temp.mdb").openRecordset("Preno_Temp").fieldNames();
    }
    // The map sorts by field name, so these rows say nothing about column order; fields() checks
    // that. A Null becomes the text "Null", which keeps it distinct from the single blank used for
    // an empty text.
    std::vector<Row> rows() {
        std::vector<Row> out;
        // The database is a named variable so that it lives for the whole loop; a temporary in the
        // loop's first statement would be gone before the first row is read.
        db::Database d = archives.open("Preno_Temp.mdb");
        for (db::Recordset rs = d.openRecordset("Preno_Temp"); !rs.eof(); rs.moveNext()) {
            Row r;
            for (const std::string& f : rs.fieldNames())
                r[f] = rs.value(f).isNull() ? "Null" : rs.value(f).toText();
            out.push_back(r);
        }
        return out;
    }
    // The room numbers listed, in order.
    std::vector<std::string> rooms(Lista l, const std::string& date) {
        // Prints before reading, so each call replaces the work database and adds one start to the
        // shell record.
        print(l, date);
        std::vector<std::string> out;
        for (const Row& r : rows()) out.push_back(r.at("NumeroCamera"));
        return out;
    }

    // Records the starts of programs in place of running them. The record covers the whole test
    // and is not emptied between prints.
    testing_ui::ShellRecorder shell;
};

using V = std::vector<std::string>;

TEST_F(Lists, EachListHasItsOwnTableUnderTheOneName) {
    const V inHouse = {"NumeroHotel", "NumeroPrenotazione", "TipoCamera", "NumeroCamera", "NomeCliente", "Ditta",
                       "NumeroPersone", "DataArrivo", "DataPartenza", "TimeLimit", "NoteGenerali", "NoteCamera",
                       "Arrangiamento", "Prezzo"};
    V arrivals = inHouse;
    // Index 7 is DataArrivo, the one field the arrivals table lacks: 14 fields become 13. Other
    // tests use these two counts to tell which list the database holds.
    arrivals.erase(arrivals.begin() + 7);
    print(Lista::Arrivi, "15/06/2009");
    EXPECT_EQ(fields(), arrivals);
    print(Lista::Presenti, "15/06/2009");
    EXPECT_EQ(fields(), inHouse);
    // The in-house table is the one present here, so index 13 is Prezzo; in the arrivals table it
    // would be past the end.
    const db::TableDef def = archives.open("Preno_Temp.mdb").tableDef("Preno_Temp");
    EXPECT_EQ(def.fields[0].type, db::FieldType::Integer);
    EXPECT_EQ(def.fields[1].type, db::FieldType::Long);
    EXPECT_EQ(def.fields[4].size, 100);
    EXPECT_EQ(def.fields[13].type, db::FieldType::Currency);
    // Going back to the first list shows that the table is replaced in both directions, not just
    // widened once.
    print(Lista::Arrivi, "15/06/2009");
    EXPECT_EQ(fields(), arrivals);
}

TEST_F(Lists, TheHandOffFileAndOneStartWithoutArguments) {
    print(Lista::Arrivi, "15/06/2009");
    // Line one is the list's template, line two is the same for both lists, line three is the date
    // as typed. The comparison is exact, including the blanks and the CRLF line ends.
    EXPECT_EQ(folder.read("Tipora.pss"), "arrivals_list.st2\r\n 1 \r\n15/06/2009\r\n");
    ASSERT_EQ(shell.lines(), V{"start Tipora.exe"});
    EXPECT_TRUE(shell.started()[0].command.arguments.empty());
    EXPECT_EQ(shell.started()[0].command.style, shell::WindowStyle::Normal);
    print(Lista::Presenti, "16/06/2009");
    EXPECT_EQ(folder.read("Tipora.pss"), "in_house_list.st2\r\n 1 \r\n16/06/2009\r\n");
    EXPECT_EQ(shell.started().size(), 2u);
}

TEST_F(Lists, AStayIsInHouseForItsNightsAndArrivesOnItsFirstDay) {
    // Nights of the 10th and 11th, departure on the 12th. The room is in house when arrival <= day
    // < departure, so the 12th lists nothing, and it arrives on the 10th alone.
    booking(1, "C", "101", "20090610", "20090612");
    for (auto [day, inHouse, arriving] : {std::tuple{"09/06/2009", V{}, V{}}, {"10/06/2009", V{"101"}, V{"101"}},
                                          {"11/06/2009", V{"101"}, V{}}, {"12/06/2009", V{}, V{}}}) {
        EXPECT_EQ(rooms(Lista::Presenti, day), inHouse) << day;
        EXPECT_EQ(rooms(Lista::Arrivi, day), arriving) << day;
    }
}

TEST_F(Lists, OnlyConfirmedAndAllotmentReservationsHoldARoom) {
    booking(1, "C", "101", "20090610", "20090615");
    booking(2, "O", "102", "20090610", "20090615");
    booking(3, "D", "103", "20090610", "20090615");
    booking(4, "R", "104", "20090610", "20090615");
    booking(5, "A", "105", "20090610", "20090615");
    booking(6, "W", "106", "20090610", "20090615");
    // The dates cover both prints below, so the missing header is the sole reason this room stays
    // out.
    roomLines({{8, "108", "20090610", "20090615", "DBL", 2, " ", "HB", euro("1")}});  // no header
    // A room line of hotel 2 under a number of hotel 1.
    archives.add("Camere_Prenotazione.mdb", "Camere_Prenotazione",
                 {"NumeroHotel", "NumeroPrenotazione", "NumeroCamera", "DataArrivo", "DataPartenza"},
                 {{2, 1, "201", "20090610", "20090615"}});
    // Types C and D are listed and O, R, A and W are not. Room 201 shows that the header is
    // matched on hotel as well as number: matched on number 1 alone, it would borrow the confirmed
    // type of hotel 1's reservation.
    EXPECT_EQ(rooms(Lista::Arrivi, "10/06/2009"), (V{"101", "103"}));
    EXPECT_EQ(rooms(Lista::Presenti, "12/06/2009"), (V{"101", "103"}));
}

TEST_F(Lists, ReservedRoomsInTheArchivesOrderWhateverTheirArrival) {
    booking(1, "C", "305", "20090615", "20090620");
    booking(2, "C", "102", "20090614", "20090616");
    booking(3, "C", "201", "20090616", "20090618");
    // Room 305 comes first because it was added first, although 102 has the lower number and the
    // earlier arrival. Room 201 arrives on the 16th and is left out.
    EXPECT_EQ(rooms(Lista::Presenti, "15/06/2009"), (V{"305", "102"}));
}

TEST_F(Lists, ARowOfAReservedRoom) {
    // The name, company, time limit and general note of the row come from this header; the other
    // values come from the room line.
    headers({{40, "D", "ROSSI MARIO", "ACME SPA", 18, "ARRIVO TARDI"}});
    roomLines({{40, "101", "20090615", "20090618", "DBL", 2, "LETTO AGGIUNTO", "HB", euro("150.5")}});
    print(Lista::Presenti, "15/06/2009");
    const Row expected = {{"NumeroHotel", "1"},         {"NumeroPrenotazione", "40"},  {"TipoCamera", "DBL"},
                          {"NumeroCamera", "101"},      {"NomeCliente", "ROSSI MARIO"}, {"Ditta", "ACME SPA"},
                          {"NumeroPersone", "2"},       {"DataArrivo", "20090615"},    {"DataPartenza", "20090618"},
                          {"TimeLimit", "18"},          {"NoteGenerali", "ARRIVO TARDI"}, {"NoteCamera", "LETTO AGGIUNTO"},
                          {"Arrangiamento", "HB"},      {"Prezzo", "150,5"}};
    EXPECT_EQ(rows(), std::vector<Row>{expected});
    print(Lista::Arrivi, "15/06/2009");
    // The arrivals row is the same row less its arrival date, which the template can take from the
    // date of the list.
    Row arrival = expected;
    arrival.erase("DataArrivo");
    EXPECT_EQ(rows(), std::vector<Row>{arrival});
}

TEST_F(Lists, AGuestsBoardHolderAndRoomType) {
    // The first two rooms differ in case alone. The guest's "12A" is expected to get SUI, so the
    // match ignores case and the first record wins over the exact spelling.
    archives.add("NumeriCamere.mdb", "NumeriCamere", {"NumeroCamera", "TipoCamera"},
                 {{"12a", "SUI"}, {"12A", "ALTRO"}, {"101", "DBL"}});
    // Account 2 is stored ahead of account 1 and its holder is the one expected, so account 1 gets
    // no preference.
    archives.add("Ditta_Intestataria.mdb", "Ditta_Intestataria", {"CodiceCliente", "NumeroConto", "RagioneSociale"},
                 {{40, 2, "STUDIO BIANCHI"}, {40, 1, "ACME SPA"}});
    // The guest's number is 40 and the reservation is 7. Board and holder are found under 40,
    // while the row shows 7.
    cards({{40, 7, "12A", "VERDI ANNA", "20090614", "20090617", "N", "VIP"}});
    // A board line counts when DataInizio <= date < DataFine, for the same guest and room. On the
    // 15th that leaves 90 + 10.25 = 100.25, and the code HB comes from the first of the two. The
    // other amounts are large and distinct, so a wrongly added line shows up in the total.
    board({{40, "12A", 1, "HB", "20090610", "20090620", euro("90")},
           {40, "12A", 2, "BB", "20090615", "20090616", euro("10.25")},   // account 2 counts too
           {40, "12A", 1, "FB", "20090601", "20090615", euro("500")},     // ended on the date
           {40, "12A", 1, "FB", "20090616", "20090620", euro("600")},     // not begun
           {40, "*101", 1, "XX", "20090610", "20090620", euro("700")},    // reservation 40's line
           {41, "12A", 1, "HB", "20090610", "20090620", euro("800")}});   // another guest
    archives.add("Arrangiamento.mdb", "Arrangiamento",
                 {"NumeroHotel", "CodiceCliente", "NumeroCamera", "DataInizio", "DataFine", "ImportoTotale"},
                 {{2, 40, "12A", "20090610", "20090620", euro("900")}});  // guest 40 of another hotel
    print(Lista::Presenti, "15/06/2009");
    // A card counts as one person and has no time limit or room note, so those fields hold 1, 0
    // and a blank. The card's comment goes into NoteGenerali.
    const Row expected = {{"NumeroHotel", "1"},        {"NumeroPrenotazione", "7"},  {"TipoCamera", "SUI"},
                          {"NumeroCamera", "12A"},     {"NomeCliente", "VERDI ANNA"}, {"Ditta", "STUDIO BIANCHI"},
                          {"NumeroPersone", "1"},      {"DataArrivo", "20090614"},   {"DataPartenza", "20090617"},
                          {"TimeLimit", "0"},          {"NoteGenerali", "VIP"},      {"NoteCamera", " "},
                          {"Arrangiamento", "HB"},     {"Prezzo", "100,25"}};
    EXPECT_EQ(rows(), std::vector<Row>{expected});
}

TEST_F(Lists, GuestsWithoutHolderBoardOrKnownRoom) {
    // Nothing matches this guest: the room, board and holder archives are empty. The row must
    // still appear, with single blanks for the texts and 0 for the price, not Nulls.
    cards({{1, 0, "999", "SENZA NULLA", "20090614", "20090617", "N", " "}});
    print(Lista::Presenti, "15/06/2009");
    ASSERT_EQ(rows().size(), 1u);
    const Row r = rows()[0];
    EXPECT_EQ(r.at("Ditta"), " ");
    EXPECT_EQ(r.at("TipoCamera"), " ");
    EXPECT_EQ(r.at("Arrangiamento"), " ");
    EXPECT_EQ(r.at("Prezzo"), "0");
}

TEST_F(Lists, GuestsInHouseByRoomThenNumberAndNeverOnceDeparted) {
    // The cards are added out of order on purpose. Room 102 comes first, then in room 201 guest 3
    // before guest 5, which gives C, A, B. Reserved rooms, by contrast, keep the archive's order.
    cards({{5, 0, "201", "B", "20090614", "20090617", "N", " "},
           {3, 0, "201", "A", "20090615", "20090616", "N", " "},
           {4, 0, "102", "C", "20090601", "20090620", "N", " "},
           {6, 0, "103", "PARTITO", "20090614", "20090620", "S", " "},   // left early: not listed
           {7, 0, "104", "IERI", "20090610", "20090615", "N", " "},      // leaves on the date
           {8, 0, "105", "DOMANI", "20090616", "20090620", "N", " "}});
    // Room 100 would sort ahead of the others if cards of hotel 2 were let in.
    archives.add("Scheda_Cliente.mdb", "Scheda_Cliente",
                 {"NumeroHotel", "NumeroProgressivo", "NumeroCamera", "DataArrivo", "DataPartenza", "Partito"},
                 {{2, 9, "100", "20090614", "20090620", "N"}});
    print(Lista::Presenti, "15/06/2009");
    V names;
    for (const Row& r : rows()) names.push_back(r.at("NomeCliente"));
    EXPECT_EQ(names, (V{"C", "A", "B"}));
    // This prints again and overwrites the in-house rows, so the names have to be collected before
    // it.
    EXPECT_TRUE(rooms(Lista::Arrivi, "15/06/2009").empty()) << "the arrivals list has no guest cards";
}

TEST_F(Lists, AStayWithARoomLineAndACardGivesTwoRows) {
    booking(40, "C", "101", "20090614", "20090617");
    cards({{1, 40, "101", "ROSSI", "20090614", "20090617", "N", " "}});
    // The room line and the card of one reservation are not merged, so the number of rows is not
    // the number of occupied rooms.
    EXPECT_EQ(rooms(Lista::Presenti, "15/06/2009"), (V{"101", "101"}));
}

TEST_F(Lists, ADayWithNothingOrATextThatIsNoDateStillHandsOff) {
    booking(1, "C", "101", "20090610", "20090612");
    // The first text is a real day outside the stay. "150609" is too short to have a year at
    // characters 7-10, and "31/02/2009" has digits in the right places but names no real day. None
    // of them is an error: the list is empty and the text still reaches Tipora.pss unchanged.
    for (const char* date : {"15/06/2009", "150609", "31/02/2009", "xx/yy/zzzz", ""}) {
        EXPECT_TRUE(rooms(Lista::Presenti, date).empty()) << date;
        EXPECT_EQ(folder.read("Tipora.pss"), std::string("in_house_list.st2\r\n 1 \r\n") + date + "\r\n");
    }
    // One start for each of the five texts, the empty one included.
    EXPECT_EQ(shell.started().size(), 5u);
}

// The archives are read as they are: a Null left by an old import meets no criterion.
TEST_F(Lists, NullsFromAnOldImport) {
    // Plain SQL leaves the columns it does not name Null, here DataArrivo. The header is confirmed
    // and the departure is still ahead, so the Null arrival alone keeps the room off the list.
    archives.open("Camere_Prenotazione.mdb")
        .execute("INSERT INTO Camere_Prenotazione (NumeroHotel, NumeroPrenotazione, NumeroCamera, DataPartenza) "
                 "VALUES (1, 1, '101', '20090620')");
    headers({{1, "C", "NULLA", " ", 0, " "}});
    cards({{2, 0, "102", "OSPITE", "20090614", "20090620", "N", " "}});
    // This line is in force but has neither code nor amount. It still counts as the guest's first
    // board line, so its Null code goes into the row, while the Null amount adds nothing and the
    // price stays 0.
    archives.open("Arrangiamento.mdb")
        .execute("INSERT INTO Arrangiamento (NumeroHotel, CodiceCliente, NumeroCamera, DataInizio, DataFine) "
                 "VALUES (1, 2, '102', '20090614', '20090620')");
    // Partito is Null here and the guest is still listed, so a missing mark does not count as
    // departed. The guest's own number is missing too, which must not stop the row.
    archives.open("Scheda_Cliente.mdb")
        .execute("INSERT INTO Scheda_Cliente (NumeroHotel, NumeroCamera, NomeCliente, DataArrivo, DataPartenza) "
                 "VALUES (1, '103', 'SENZA NUMERO', '20090614', '20090620')");
    print(Lista::Presenti, "15/06/2009");
    const auto r = rows();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].at("NomeCliente"), "OSPITE");
    EXPECT_EQ(r[0].at("Arrangiamento"), "Null") << "the first line in force gives its code as it stands";
    EXPECT_EQ(r[0].at("Prezzo"), "0");
    EXPECT_EQ(r[1].at("NomeCliente"), "SENZA NUMERO");
    EXPECT_EQ(r[1].at("NumeroPrenotazione"), "Null");
}

TEST_F(Lists, AnArchiveThatCannotBeReadHandsNothingOver) {
    booking(1, "C", "101", "20090610", "20090612");
    // A good print comes first, so that there is a work database, a Tipora.pss and one start to
    // compare with after the failure.
    print(Lista::Arrivi, "10/06/2009");
    const std::string pss = folder.read("Tipora.pss");
    // The archive of account holders is read for guest cards, so the failure can come after the
    // room lines have been read. Rows gathered by then must not reach the work database.
    std::filesystem::remove(folder.path() / "Ditta_Intestataria.mdb");
    // Caught by hand rather than with EXPECT_THROW because the message is checked as well; FAIL
    // covers the case where nothing is thrown.
    try {
        print(Lista::Presenti, "10/06/2009");
        FAIL() << "printed";
    } catch (const framework::RunError& e) {
        EXPECT_TRUE(std::string(e.what()).starts_with(
            "Impossibile leggere l'archivio Ditta_Intestataria.mdb: Impossibile trovare il file"))
            << e.what();
    }
    // 13 fields and one row are the earlier arrivals list. An in-house table would have 14.
    EXPECT_EQ(fields().size(), 13u) << "the arrivals list's database stays";
    EXPECT_EQ(rows().size(), 1u);
    EXPECT_EQ(folder.read("Tipora.pss"), pss);
    EXPECT_EQ(shell.started().size(), 1u);
}

TEST_F(Lists, ATemplateProgramThatCannotStartIsTheClerksMessage) {
    shell.missing("Tipora.exe");
    EXPECT_THROW(print(Lista::Arrivi, "10/06/2009"), shell::Error);
    // Tipora.pss is written before the program is started, so it is there even though the start
    // failed.
    EXPECT_EQ(folder.read("Tipora.pss"), "arrivals_list.st2\r\n 1 \r\n10/06/2009\r\n");
}

TEST_F(Lists, AnotherWorkstationsTurnIsWaitedForThenReported) {
    booking(1, "C", "101", "20090610", "20090612");
    print(Lista::Arrivi, "10/06/2009");
    {
        // Holds the turn until the end of this inner block, where the lock's destructor gives it
        // back. The last print of the test depends on that release.
        framework::RunLock other = framework::tipora::takeTurn();
        try {
            // Calls stampa directly to give a wait of its own; the turn is not freed meanwhile, so
            // the wait must run out.
            stampa(Lista::Presenti, "11/06/2009", {}, 50ms);
            FAIL() << "printed";
        } catch (const framework::RunBusy& e) {
            EXPECT_EQ(std::string(e.what()),
                      "Un'altra postazione sta preparando una stampa con Tipora su questi archivi.\r\n"
                      "Riprovare fra qualche istante.");
        }
        // The turn is taken before anything is written, so the database, Tipora.pss and the start
        // count are those of the first print.
        EXPECT_EQ(fields().size(), 13u);
        EXPECT_EQ(folder.read("Tipora.pss"), "arrivals_list.st2\r\n 1 \r\n10/06/2009\r\n");
        EXPECT_EQ(shell.started().size(), 1u);
    }
    print(Lista::Presenti, "11/06/2009");
    // With the turn free again the same list goes through, and 14 fields show that the in-house
    // table has replaced the arrivals one.
    EXPECT_EQ(fields().size(), 14u);
}

} // namespace
} // namespace prenotemp

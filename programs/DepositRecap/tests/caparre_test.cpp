/*
 * Checks the report's lines against small archives written by each test, without the form. The
 * helpers fill deposits, headers and room lines separately, so a test can leave one out and see
 * how the join copes. The tests cover the choice and order of rows in each list, the columns, the
 * fillers for missing data, the literal matching of the filters, and what stays in place when a
 * print fails.
 */
#include "programs/DepositRecap/caparre.h"

#include "archives/definitions.h"
#include "framework/print/report_file.h"
#include "platform/files/line_file.h"
#include "platform/text/vb.h"
#include "testing/archives/archive_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace F = archives::file;
using depositrecap::Lista;
using text::Currency;

db::Value euro(int units) { return Currency::fromUnits(units); }

class Caparre : public testing_support::InArchivesFolder {
protected:
    // The three reservation archives exist even when a test adds no rows to them, since the report
    // opens each one. Hotel 1 is the one whose name heads the report.
    void SetUp() override {
        for (const char* f : {F::CaparrePrenotazione, F::SchedaPrenotazione, F::CamerePrenotazione})
            archives.create(f);
        archives.add(F::AnagraficaHotels, "AnagraficaHotels", {"Numero", "NumeroHotel", "RagioneSociale"},
                     {{1, 1, "HOTEL DEMO"}});
    }
    // {hotel, number, Importo, ImportoRicevuto, DataScadenza, DataRicevimento}
    void deposits(const testing_support::Rows& rows) {
        archives.add(F::CaparrePrenotazione, "Caparre_Prenotazione",
                     {"NumeroHotel", "NumeroPrenotazione", "Importo", "ImportoRicevuto", "DataScadenza", "DataRicevimento"},
                     rows);
    }
    // {hotel, number, Ditta, NomeCliente, Commento}
    void headers(const testing_support::Rows& rows) {
        archives.add(F::SchedaPrenotazione, "Scheda_Prenotazione",
                     {"NumeroHotel", "NumeroPrenotazione", "Ditta", "NomeCliente", "Commento"}, rows);
    }
    // {hotel, number, arrival, departure}
    void lines(const testing_support::Rows& rows) {
        archives.add(F::CamerePrenotazione, "Camere_Prenotazione",
                     {"NumeroHotel", "NumeroPrenotazione", "DataArrivo", "DataPartenza"}, rows);
    }
    // The range starts at hotel 0, so a row of no hotel passes the SQL condition and has to be
    // dropped by the report itself. The period is March 2024 and the clock stands at 09:07.
    std::vector<std::string> list(Lista lista, const std::string& nome = {}, const std::string& commento = {}) {
        depositrecap::Selezione s{lista, 0, 9, "01/03/2024", "31/03/2024", nome, commento};
        std::vector<std::string> r = depositrecap::righeCaparre(s, *text::Date::fromParts(2024, 3, 5, 9, 7), folder.path());
        return r;
    }
    // The deposit lines alone, past the header's three lines.
    std::vector<std::string> rows(Lista lista, const std::string& nome = {}, const std::string& commento = {}) {
        std::vector<std::string> r = list(lista, nome, commento);
        return {r.begin() + 3, r.end()};
    }
    // The column that starts at 1-based `from`, of `width` characters.
    static std::string at(const std::string& line, size_t from, size_t width) {
        // Lines come without trailing blanks and may end before the column; substr would throw
        // when starting past the end, so such a column reads as empty.
        return line.size() < from ? std::string() : line.substr(from - 1, width);
    }
};

// Of six deposits two remain, 10 and 14. The others fail one condition each: no amount asked, a
// part already received, due after the period, hotel 0.
TEST_F(Caparre, TheFallingDueListShowsItsDepositsUnderTheirColumns) {
    deposits({{1, 10, euro(1500), euro(0), "20240310", " "},
              {1, 11, euro(0), euro(0), "20240311", " "},        // nothing asked
              {1, 12, euro(100), euro(50), "20240312", "20240301"},  // paid in part
              {1, 13, euro(100), euro(0), "20240401", " "},      // due later
              {2, 14, euro(70), euro(0), "20240305", " "},
              {0, 15, euro(70), euro(0), "20240305", " "}});       // no hotel
    headers({{1, 10, "ACME SPA", "ROSSI MARIO", "GRUPPO ALFA"}, {2, 14, "X", "Y", "Z"}});
    lines({{1, 10, "20240320", "20240323"}});
    const std::vector<std::string> r = list(Lista::InScadenza);
    // Three heading lines and two deposits.
    ASSERT_EQ(r.size(), 5u);
    EXPECT_EQ(r[0], "HOTEL DEMO   05/03/2024 09:07");
    EXPECT_EQ(r[1], "   LISTA CAPARRE IN SCADENZA DAL 01/03/2024 AL 31/03/2024");
    EXPECT_EQ(r[2], depositrecap::kIntestazioneScadenza);
    // Ordered by hotel, then due date.
    const std::string& l = r[3];
    // The widths take in the blank after each column, so a date of 10 characters is read as 11 and
    // a lost separator would show.
    EXPECT_EQ(at(l, 1, 11), "10/03/2024 ");
    EXPECT_EQ(at(l, 12, 7), "10     ");
    EXPECT_EQ(at(l, 19, 21), "ACME SPA             ");
    EXPECT_EQ(at(l, 40, 21), "ROSSI MARIO          ");
    EXPECT_EQ(at(l, 61, 11), "20/03/2024 ");
    EXPECT_EQ(at(l, 72, 11), "23/03/2024 ");
    EXPECT_EQ(at(l, 83, 11), "  1.500,00 ");
    // "GRUPPO ALFA" is cut to six characters, then the blank follows.
    EXPECT_EQ(at(l, 94, 7), "GRUPPO ");
    // The hotel is the last column of this list, so its padding is trimmed: "1" and not "1  ".
    EXPECT_EQ(at(l, 101, 3), "1");
    // Hotel 2 comes second although its deposit falls due on the 5th, before the 10th of hotel 1.
    EXPECT_EQ(at(r[4], 1, 18), "05/03/2024 14     ");
    EXPECT_EQ(at(r[4], 101, 3), "2");
}

// Each deposit lacks a different half: 20 has a room line but no header, 21 a header but no room
// line. With no filter set both must be listed.
TEST_F(Caparre, AMissingHeaderOrRoomLineShowsItsFillers) {
    deposits({{1, 20, euro(0), euro(40), "20240301", "20240302"}, {1, 21, euro(0), euro(60), "20240301", "20240303"}});
    headers({{1, 21, "DITTA", "CLIENTE", "NOTE"}});
    lines({{1, 20, "20240310", "20240311"}});
    const std::vector<std::string> r = rows(Lista::Ricevute);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(at(r[0], 19, 21), "???                  ");
    EXPECT_EQ(at(r[0], 40, 21), "???                  ");
    EXPECT_EQ(at(r[0], 94, 7), "???    ");
    EXPECT_EQ(at(r[0], 61, 22), "10/03/2024 11/03/2024 ");
    EXPECT_EQ(at(r[0], 83, 11), "     40,00 ");  // what was received
    // The received list adds the due date after the hotel, at the 105th character.
    EXPECT_EQ(at(r[0], 105, 10), "01/03/2024");
    EXPECT_EQ(at(r[1], 61, 22), ".......... .......... ");
    EXPECT_EQ(at(r[1], 19, 6), "DITTA ");
}

// The due dates lie in February and the receipts are blank or in January, so the departure date
// alone decides: 30 and 31 leave in March, 32 in April.
TEST_F(Caparre, TheDeparturesListTakesTheDepositsOfReservationsLeavingInThePeriod) {
    deposits({{1, 30, euro(100), euro(0), "20240201", " "},
              {1, 31, euro(100), euro(100), "20240201", "20240115"},
              {1, 32, euro(100), euro(100), "20240201", "20240116"}});
    lines({{1, 30, "20240301", "20240305"}, {1, 31, "20240310", "20240312"}, {1, 32, "20240401", "20240405"}});
    const std::vector<std::string> r = list(Lista::Partenze);
    EXPECT_EQ(r[1], "   LISTA CAPARRE SU PRENOTAZIONI IN PARTENZA DAL 01/03/2024 AL 31/03/2024");
    EXPECT_EQ(r[2], depositrecap::kIntestazioneRicevute);
    ASSERT_EQ(r.size(), 5u);
    // The blank receipt date sorts before 15/01/2024, so 30 comes first, with slashes in place of
    // the date.
    EXPECT_EQ(at(r[3], 1, 18), "  /  /     30     ");
    EXPECT_EQ(at(r[4], 1, 18), "15/01/2024 31     ");
}

TEST_F(Caparre, TheFiltersMatchTheTypedTextsAsTheyStand) {
    deposits({{1, 40, euro(10), euro(0), "20240310", " "},
              {1, 41, euro(10), euro(0), "20240310", " "},
              {1, 42, euro(10), euro(0), "20240310", " "},
              {1, 43, euro(10), euro(0), "20240310", " "}});
    // Reservation 43 gets no header on purpose: a filter must leave it out, and no filter must let
    // it show.
    headers({{1, 40, " ", "D'ANGELO LUCA", "VIP*2"},
             {1, 41, " ", "DANGELO ANNA", "VIP 2"},
             {1, 42, " ", "BIANCHI D'ANGELO", "CONGRESSO VIP*2"}});
    // Reduces the lines to their reservation numbers, read from the six characters that start at
    // the 12th.
    auto numbers = [&](const std::vector<std::string>& r) {
        std::vector<std::string> out;
        for (const std::string& l : r) out.push_back(text::Trim(at(l, 12, 6)));
        return out;
    };
    // 41 lacks the apostrophe, and 42 has the text but not at the beginning of the name.
    EXPECT_EQ(numbers(rows(Lista::InScadenza, "D'ANGELO")), (std::vector<std::string>{"40"}));
    // The match ignores case.
    EXPECT_EQ(numbers(rows(Lista::InScadenza, "d'angelo")), (std::vector<std::string>{"40"}));
    // Taken as a wildcard, the "*" would also find the "VIP 2" of 41. 42 counts because the
    // comment may hold the text anywhere.
    EXPECT_EQ(numbers(rows(Lista::InScadenza, "", "VIP*2")), (std::vector<std::string>{"40", "42"}));
    // Both filters must hold: the three comments all contain a 2, and the name then leaves 40.
    EXPECT_EQ(numbers(rows(Lista::InScadenza, "D'ANGELO", "2")), (std::vector<std::string>{"40"}));
    // The text travels as a bound value, so its quote does not end the SQL string; it is just a
    // name that no client has.
    EXPECT_TRUE(rows(Lista::InScadenza, "'; DROP TABLE Scheda_Prenotazione; --").empty());
    // Without a filter the deposit without header still shows.
    EXPECT_EQ(numbers(rows(Lista::InScadenza)), (std::vector<std::string>{"40", "41", "42", "43"}));
}

// Prints once successfully, then again with the deposits archive gone. The second call must throw,
// leave the menu count at 1 and keep the first report's lines.
TEST_F(Caparre, ItWritesTheReportFileAndShowsTheMenu) {
    testing_support::ScopedEnv workstation{"PCLocal", "1"};
    deposits({{1, 10, euro(15), euro(0), "20240310", " "}});
    int menus = 0;
    depositrecap::StampaCaparre({Lista::InScadenza, 1, 1, "01/03/2024", "31/03/2024", "", ""},
                                *text::Date::fromParts(2024, 3, 5), [&] { ++menus; }, folder.path());
    // Kept for comparison with the file after the failed print.
    const auto r = files::readLines(framework::print::reportFilePath(framework::print::ReportName::Text, folder.path()));
    EXPECT_EQ(r.size(), 4u);
    EXPECT_EQ(menus, 1);
    std::filesystem::remove(folder.path() / "Caparre_Prenotazione.mdb");
    EXPECT_THROW(depositrecap::StampaCaparre({}, *text::Date::fromParts(2024, 3, 5), [&] { ++menus; }, folder.path()),
                 db::Error);
    EXPECT_EQ(menus, 1);
    EXPECT_EQ(files::readLines(framework::print::reportFilePath(framework::print::ReportName::Text, folder.path())), r);
}

} // namespace

/*
 * Checks the day figures and the printed report against small archives filled by each test. The
 * figure tests call figureFlusso and compare whole rows of six amounts, so an amount in the wrong
 * column fails as surely as a wrong sum. The print tests run StampaFlusso and read the report
 * back, comparing text, line widths and positions. The fixture creates the archives empty, so a
 * test adds just the rows it is about and the other sources bring nothing.
 */
#include "programs/CashFlow/flusso.h"

#include "archives/definitions.h"
#include "platform/files/environment.h"
#include "platform/files/line_file.h"
#include "testing/archives/archive_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace A = archives;
using cashflow::Figure;
using text::Currency;

// Dereferences the parsed value at once, so the text must be a valid amount, with a point before
// the decimals.
Currency euro(const char* s) { return *Currency::parse(s); }
std::string blanks(size_t n) { return std::string(n, ' '); }
// A single byte, like the other frame characters, so the size of a line is also its width in
// columns.
const std::string V = "\xB3";
// The width is 1 + 10 for the date, 6 times 1 + 12 for the amounts and 1 for the right edge: 11 +
// 78 + 1 = 90, which the print tests require of each line below the title.
std::string rule(char left, char join, char right) {
    std::string s = std::string(1, left) + std::string(10, '\xC4');
    for (int i = 0; i < 6; ++i) s += std::string(1, join) + std::string(12, '\xC4');
    return s + right;
}

class Flusso : public testing_support::InArchivesFolder {
protected:
    void SetUp() override {
        for (const char* f : {A::file::Fatture, A::file::Sospesi, A::file::Scadenze, A::file::CamerePrenotazione,
                              A::file::SchedaPrenotazione, A::file::SchedaCliente, A::file::ContoCliente})
            archives.create(f);
    }
    // The default period is March 2024, so a row dated 1 April must leave no figure.
    std::map<std::string, Figure> figure(const char* dal = "01/03/2024", const char* al = "31/03/2024") {
        return cashflow::figureFlusso(folder.path(), dal, al);
    }
    std::vector<std::string> stampa(const char* dal, const char* al) {
        cashflow::StampaFlusso(folder.path(), dal, al, [this] { ++menus; });
        return files::readLines(folder.path() / "fd1");
    }
    testing_support::ScopedEnv workstation{"PCLocal", "1"};
    int menus = 0;
};

// One source a day, so that each day's figures show what that source adds.
TEST_F(Flusso, EachSourceCountsInItsColumn) {
    // Two rows count and give 100 + 20 = 120. The negative one is there to be ignored: added in,
    // it would make 115.
    archives.add(A::file::Fatture, "DatiFattura", {"NumeroHotel", "DataEmissione", "Annullato", "CorrPagato"},
                 {{1, "20240301", "N", euro("100")},
                  {2, "20240301", " ", euro("20")},       // every hotel number counts
                  {1, "20240301", "S", euro("1000")},     // cancelled
                  {1, "20240301", "N", euro("0")},
                  {1, "20240301", "N", euro("-5")},
                  {1, "20240401", "N", euro("7")}});      // after the period
    // The 300 of the invoice row stays out and the 2nd shows 30, from the outside takings alone.
    archives.add(A::file::Fatture, "Incassi", {"NumeroHotel", "DataEmissione", "TipoDocumento", "Importo"},
                 {{1, "20240302", "ESTERNI", euro("30")}, {1, "20240302", "Fattura n.", euro("300")}});
    archives.add(A::file::Sospesi, "Pagamenti", {"DataPagamento", "ImportoPagamento"},
                 {{"20240303", euro("40")}, {"20240303", euro("1.5")}});
    // The deadline already paid stays out, so the 4th shows 50 and not 550.
    archives.add(A::file::Scadenze, "Scheda_Scadenze", {"DataScadenza", "Importo", "Pagato"},
                 {{"20240304", euro("50"), "N"}, {"20240304", euro("500"), "S"}});
    // Reservations 1..9: their rooms end on the 5th, each kind and payment flag once.
    archives.add(A::file::SchedaPrenotazione, "Scheda_Prenotazione", {"NumeroPrenotazione", "TipoPrenotazione", "Pagamento"},
                 {{1, "C", "S"}, {2, "D", "S"}, {3, "O", "S"}, {4, "R", "S"}, {5, "A", "S"}, {6, "W", "S"},
                  {7, "C", "N"}, {8, "O", "N"}, {10, "C", "N"}, {11, "C", "S"}, {12, "C", "N"}});
    // Kinds C and D with the flag S go to Confermate, 200 + 210 + 5 = 415, and kind O to
    // Opzionate, 300. The six rooms of 1 belong to other kinds, to reservations that do not pay or
    // to none, so a single one let in would spoil the sums.
    archives.add(A::file::CamerePrenotazione, "Camere_Prenotazione", {"NumeroPrenotazione", "DataPartenza", "Totale"},
                 {{1, "20240305", euro("200")}, {1, "20240305", euro("210")},  // each room by itself
                  {2, "20240305", euro("5")},   {3, "20240305", euro("300")}, {4, "20240305", euro("1")},
                  {5, "20240305", euro("1")},   {6, "20240305", euro("1")},   {7, "20240305", euro("1")},
                  {8, "20240305", euro("1")},   {9, "20240305", euro("1")},   // no reservation
                  {10, "20240320", euro("0")},  // reservation 10 ends in the period: its guests' main accounts stay out
                  {1, "20240306", db::Value()}});                             // no total
    // Guests leaving on the 7th, the 8th, ...: each with a main account of 10 and an extra one of 5.
    archives.add(A::file::SchedaCliente, "Scheda_Cliente",
                 {"NumeroProgressivo", "Partito", "DataPartenza", "NumeroPrenotazione"},
                 {{101, "N", "20240307", 0},    // no reservation
                  {102, "N", "20240308", 10},   // reservation of the period that does not pay
                  {103, "N", "20240309", 11},   // pays: its rooms end in the period? no: not in the selection
                  {104, "N", "20240310", 12},   // does not pay, but no room of it ends in the period
                  {105, "S", "20240311", 0},    // departed
                  {106, "N", "20240312", 1}});  // reservation 1, which pays
    // The amounts tell the cases apart: 15 is a guest counted whole, 5 one whose main account is
    // left out, and anything from 1000 up would mean that account number 0 got in.
    testing_support::Rows conti;
    for (int c : {101, 102, 103, 104, 105, 106}) {
        conti.push_back({c, 1, euro("10")});
        conti.push_back({c, 2, euro("5")});
        conti.push_back({c, 0, euro("1000")});  // no account
    }
    archives.add(A::file::ContoCliente, "Conto_Cliente", {"CodiceCliente", "NumeroConto", "Importo"}, conti);

    const auto f = figure();
    // A day without figures may be absent from the map or present with zeros; both read as an
    // empty row here, so the test does not depend on which it is.
    auto giorno = [&](const char* key) {
        auto g = f.find(key);
        return g == f.end() ? Figure{} : g->second;
    };
    const Currency z;
    // Guest 102 alone shows 5: reservation 10 does not pay and has a room ending in the period.
    // Reservation 12 does not pay either but has no such room, so guest 104 keeps the full 15.
    // Guest 105 has departed and leaves the 11th empty.
    struct Caso {
        const char* giorno;
        Figure atteso;
    } casi[] = {
        {"20240301", {euro("120"), z, z, z, z, euro("120")}},
        {"20240302", {euro("30"), z, z, z, z, euro("30")}},
        {"20240303", {z, euro("41.5"), z, z, z, euro("41.5")}},
        {"20240304", {z, z, z, z, euro("50"), euro("50")}},
        {"20240305", {z, z, euro("415"), euro("300"), z, euro("715")}},
        {"20240306", {}},
        {"20240307", {euro("15"), z, z, z, z, euro("15")}},
        {"20240308", {euro("5"), z, z, z, z, euro("5")}},
        {"20240309", {euro("15"), z, z, z, z, euro("15")}},
        {"20240310", {euro("15"), z, z, z, z, euro("15")}},
        {"20240311", {}},
        {"20240312", {euro("15"), z, z, z, z, euro("15")}},
        {"20240401", {}},
    };
    for (const Caso& c : casi) EXPECT_EQ(giorno(c.giorno), c.atteso) << c.giorno;
}

// The payment flag is read as the archives compare text: "s" counts as "S" both for the room
// lines and for the guests' main accounts, and any other value keeps both out.
TEST_F(Flusso, ThePaymentFlagCountsWithoutRegardToCase) {
    // Each reservation has its room end and its guest leave on a day of its own, so one row shows
    // both effects of its flag.
    archives.add(A::file::SchedaPrenotazione, "Scheda_Prenotazione", {"NumeroPrenotazione", "TipoPrenotazione", "Pagamento"},
                 {{1, "C", "s"}, {2, "O", "n"}, {3, "C", " "}});
    archives.add(A::file::CamerePrenotazione, "Camere_Prenotazione", {"NumeroPrenotazione", "DataPartenza", "Totale"},
                 {{1, "20240305", euro("200")}, {2, "20240306", euro("300")}, {3, "20240307", euro("400")}});
    archives.add(A::file::SchedaCliente, "Scheda_Cliente",
                 {"NumeroProgressivo", "Partito", "DataPartenza", "NumeroPrenotazione"},
                 {{101, "N", "20240305", 1}, {102, "N", "20240306", 2}, {103, "N", "20240307", 3}});
    testing_support::Rows conti;
    for (int c : {101, 102, 103}) {
        conti.push_back({c, 1, euro("10")});
        conti.push_back({c, 2, euro("5")});
    }
    archives.add(A::file::ContoCliente, "Conto_Cliente", {"CodiceCliente", "NumeroConto", "Importo"}, conti);
    const auto f = figure();
    const Currency z;
    // The paying reservation gives 200 for the room and 10 + 5 for the guest, 215 in all. The
    // other two lose the room and the main account, which leaves the 5 of the extra account. A
    // missing day makes at() throw and fails the test.
    EXPECT_EQ(f.at("20240305"), (Figure{euro("15"), z, euro("200"), z, z, euro("215")}));
    EXPECT_EQ(f.at("20240306"), (Figure{euro("5"), z, z, z, z, euro("5")}));
    EXPECT_EQ(f.at("20240307"), (Figure{euro("5"), z, z, z, z, euro("5")}));
}

TEST_F(Flusso, AFirstDateAfterTheLastGivesTheTotalsAlone) {
    // With no day in the period the separator under the headings is followed at once by the
    // totals, whose date is blank and whose amounts are zero.
    const std::vector<std::string> atteso = {
        "STAMPA FLUSSO DI CASSA DAL 02/03/2024 AL 01/03/2024",
        rule('\xDA', '\xC2', '\xBF'),
        V + "DATA      " + V + " In Hotel   " + V + "Da Sospesi  " + V + "Confermate  " + V + "Opzionate   " + V +
            "Scadenziario" + V + "   TOTALE   " + V,
        rule('\xC3', '\xC5', '\xB4'),
        V + blanks(10) + V + "        0,00" + V + "        0,00" + V + "        0,00" + V + "        0,00" + V +
            "        0,00" + V + "        0,00" + V,
        rule('\xC0', '\xC1', '\xD9'),
    };
    EXPECT_EQ(stampa("02/03/2024", "01/03/2024"), atteso);
    EXPECT_EQ(menus, 1);
    // The title is the one line that starts with S, and its length is free.
    for (const std::string& l : atteso) EXPECT_EQ(l.size(), l[0] == 'S' ? l.size() : 90u);
}

TEST_F(Flusso, ADayRowAndTheTotalsAcross29February) {
    // The rows are out of date order on purpose; the report must still run from the first day to
    // the last, 29 February included.
    archives.add(A::file::Sospesi, "Pagamenti", {"DataPagamento", "ImportoPagamento"},
                 {{"20240229", euro("1234.5")}, {"20240301", euro("-2")}, {"20240228", euro("10000000")}});
    const std::vector<std::string> l = stampa("28/02/2024", "01/03/2024");
    // Title, top and headings, then a separator and a row for each of three days, then separator,
    // totals and foot: 12 lines. The days therefore stand at 4, 6 and 8 and the totals at 10.
    ASSERT_EQ(l.size(), 3u + 3 * 2 + 3);
    for (size_t i = 1; i < l.size(); ++i) EXPECT_EQ(l[i].size(), 90u) << i;
    // The payments are the only source here, so the total of a row repeats the second column and
    // the other four stay at zero.
    auto riga = [](const char* data, const char* sospesi, const char* totale) {
        const std::string zero = "        0,00";
        return V + data + V + zero + V + sospesi + V + zero + V + zero + V + zero + V + totale + V;
    };
    // Ten million grouped does not fit in twelve, its digits do: never a cut amount.
    EXPECT_EQ(l[4], riga("28/02/2024", " 10000000,00", " 10000000,00"));
    EXPECT_EQ(l[6], riga("29/02/2024", "    1.234,50", "    1.234,50"));
    EXPECT_EQ(l[8], riga("01/03/2024", "       -2,00", "       -2,00"));
    // 10000000 + 1234,50 - 2 = 10001232,50: a negative payment is subtracted, whereas a negative
    // invoice is ignored.
    EXPECT_EQ(l[10], riga("          ", " 10001232,50", " 10001232,50"));
}

TEST_F(Flusso, AMissingArchiveNamesItAndKeepsThePreviousReport) {
    // Stands for the report of an earlier run, which a failed run must leave as it is.
    folder.write("fd1", "prima\r\n");
    std::filesystem::remove(files::resolve(folder.path(), A::file::Scadenze));
    // Caught by hand because the message matters too: it has to name the archive.
    try {
        stampa("01/03/2024", "02/03/2024");
        FAIL() << "no error";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("Scadenze.mdb"), std::string::npos) << e.what();
    }
    // This holds only if the archives are all read before the report is opened for writing; the
    // menu likewise must come after a finished print.
    EXPECT_EQ(files::readLines(folder.path() / "fd1"), std::vector<std::string>{"prima"});
    EXPECT_EQ(menus, 0);
}

} // namespace

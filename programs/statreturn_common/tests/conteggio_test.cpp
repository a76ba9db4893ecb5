/*
 * Checks the count of a day against cards written into temporary archives: who slept there the
 * night before, who arrived, who left, and under which nation or province code each event falls.
 * Most tests fill the in-house and history archives, run CalcolaClienti for one fixed day and
 * compare the day's figures and the code tables. Others cover the sort by description and the room
 * list read from DivRaver.txt.
 */
#include "programs/statreturn_common/conteggio.h"

#include "programs/statreturn_common/tests/fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using stats::Conteggio;
using stats::OpzioniConteggio;
using stats_tests::Scheda;

// The day being counted; the other three are placed around it. In yyyymmdd form the order of the
// texts is the order of the dates.
constexpr const char R[] = "20240305";
constexpr const char Ieri[] = "20240304";
constexpr const char Prima[] = "20240301";
constexpr const char Domani[] = "20240306";

// code:arrivals/departures of each used row, in order.
std::vector<std::string> righe(const stats::TabellaCodici& t) {
    // Puts a table into short texts, so a failed comparison prints codes and figures: "CO:4/0" is
    // four arrivals and no departure under CO.
    std::vector<std::string> out;
    for (const auto& r : t.righe)
        out.push_back(r.codice + ":" + std::to_string(r.arrivi) + "/" + std::to_string(r.partenze));
    return out;
}

// One row of the table test: the cards of both archives, an optional change to the options, then
// the expected figures and code rows.
struct Caso {
    const char* nome;
    std::vector<Scheda> inCasa;
    std::vector<Scheda> partiti;  // the history archive
    std::function<void(OpzioniConteggio&)> opzioni;
    int precedenti, arrivati, partitiGiorno;
    std::vector<std::string> nazioni, province;
};

class Conteggi : public stats_tests::RaverFolder {};

TEST_F(Conteggi, TheCasesOfTheDay) {
    // After the heading each group takes three lines with its room list first, so group 2 is the
    // fifth line, ",201,202,".
    folder.write("DivRaver.txt", "intestazione\r\n,101,102,\r\nx\r\ny\r\n,201,202,\r\nx\r\ny\r\n");
    // A card gives room, name, arrival, departure, Partito, Stato, Provincia, Lingua and hotel;
    // omitted values take the fixture's defaults. Partito outweighs the date: "N" with a past
    // departure still counts as in house. In the room list case room 20 stays out although "20"
    // occurs inside ",201,", because whole entries are matched. The range case compares texts:
    // from "101" to "318", rooms 1015, 2 and 3 are inside, while 100 and 32 are outside. That
    // makes four arrivals and, from the history card of room 3, one earlier guest.
    const std::vector<Caso> casi = {
        {"leaves on the day after a night", {{"101", "A", Ieri, R, "S"}}, {}, {}, 1, 0, 1, {}, {"XXXXX:0/1"}},
        {"arrives and leaves on the day", {{"101", "A", R, R, "S", "F"}}, {}, {}, 0, 1, 1, {"F:1/1"}, {}},
        {"left before the day", {{"101", "A", Prima, Ieri, "S"}}, {}, {}, 0, 0, 0, {}, {}},
        {"in house though its departure lies before", {{"101", "A", Prima, Ieri, "N"}}, {}, {}, 1, 0, 0, {}, {}},
        {"arrives after the day", {{"101", "A", Domani}}, {}, {}, 0, 0, 0, {}, {}},
        {"already in the history archive", {}, {{"101", "A", Ieri, R, "S", "D"}}, {}, 1, 0, 1, {"D:0/1"}, {}},
        {"history: left later, a night only", {}, {{"101", "A", Ieri, Domani, "S"}}, {}, 1, 0, 0, {}, {}},
        {"history: left before the day is not read", {}, {{"101", "A", Prima, Ieri, "S"}}, {}, 0, 0, 0, {}, {}},
        {"a family of four arriving",
         {{"201", "A", R, " ", "N", " ", "CO"}, {"201", "B", R, " ", "N", " ", "CO"},
          {"201", "C", R, " ", "N", " ", "CO"}, {"201", "D", R, " ", "N", " ", "CO"}},
         {}, {}, 0, 4, 0, {}, {"CO:4/0"}},
        {"Lingua *I in either archive", {{"101", "A", R, " ", "N", "F", " ", "*I"}},
         {{"102", "B", Ieri, R, "S", "F", " ", "E*"}}, {}, 0, 0, 0, {}, {}},
        {"blank Stato is Italy, blank province XXXXX",
         {{"101", "A", R, " ", "N", " ", "ZA"}, {"102", "B", R, " ", "N", "F"}, {"103", "C", R, " ", "N", "I", " "}},
         {}, {}, 0, 3, 0, {"F:1/0"}, {"ZA:1/0", "XXXXX:1/0"}},
        {"room list of group 2 within a wider range",
         {{"20", "A", R}, {"201", "B", R}, {"202", "C", R}, {"203", "D", R}, {"101", "E", R}},
         {{"202", "F", Ieri, R, "S"}, {"20", "G", Ieri, R, "S"}},
         [](OpzioniConteggio& o) { o.elencoCamere = stats::elencoCamere({}, 2); }, 1, 2, 1, {}, {"XXXXX:2/1"}},
        {"rooms inside the text range",
         {{"100", "A", R}, {"101", "B", R}, {"1015", "C", R}, {"2", "D", R}, {"318", "E", R}, {"32", "F", R}},
         {{"3", "G", Ieri, Domani, "S"}},
         [](OpzioniConteggio& o) { o.camere = std::make_pair(std::string("101"), std::string("318")); }, 1, 4, 0, {},
         {"XXXXX:4/0"}},
        {"another hotel's cards", {{"101", "A", R, " ", "N", "F", " ", "I", 2}},
         {{"101", "B", Ieri, R, "S", "D", " ", "I", 2}}, {}, 0, 0, 0, {}, {}},
        {"hotel 2 reads its own cards", {{"101", "A", R, " ", "N", "F", " ", "I", 2}, {"102", "X", R}},
         {{"101", "B", Ieri, R, "S", "D", " ", "I", 2}}, [](OpzioniConteggio& o) { o.hotel = 2; }, 1, 1, 1,
         {"F:1/0", "D:0/1"}, {}},
        {"history departures after the day only",
         {{"101", "A", Ieri, R, "S"}}, {{"102", "B", Ieri, R, "S"}, {"103", "C", Ieri, Domani, "S"}},
         [](OpzioniConteggio& o) { o.secondo = stats::SecondoPassaggio::DopoGiorno; }, 2, 0, 1, {}, {"XXXXX:0/1"}},
        {"no history pass", {{"101", "A", R}}, {{"102", "B", Ieri, R, "S"}},
         [](OpzioniConteggio& o) { o.secondo = stats::SecondoPassaggio::Nessuno; }, 0, 1, 0, {}, {"XXXXX:1/0"}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // Both archives are emptied so that no card of an earlier case is counted again.
        // DivRaver.txt stays for all the cases.
        archives.open("Scheda_Cliente.mdb").execute("DELETE FROM Scheda_Cliente");
        archives.open("SchedaStoricoClienti.mdb").execute("DELETE FROM Scheda_Cliente");
        schede(c.inCasa);
        storico(c.partiti);
        OpzioniConteggio o;
        o.giorno = R;
        // Rows written with {} hold an empty std::function, and calling one would throw.
        if (c.opzioni) c.opzioni(o);
        const Conteggio n = stats::CalcolaClienti(o);
        EXPECT_EQ(n.giorno.Precedenti, c.precedenti);
        EXPECT_EQ(n.giorno.Arrivati, c.arrivati);
        EXPECT_EQ(n.giorno.Partiti, c.partitiGiorno);
        // The expected totals are derived, not listed: one earlier guest who leaves gives a total
        // of 1 and 0 for the night, a family of four arriving gives 4 and 4.
        EXPECT_EQ(n.giorno.Totale, c.precedenti + c.arrivati);
        EXPECT_EQ(n.giorno.PresentiNotte, c.precedenti + c.arrivati - c.partitiGiorno);
        EXPECT_EQ(righe(n.TabNazioni), c.nazioni);
        EXPECT_EQ(righe(n.TabProvince), c.province);
    }
}

// Follows the order of events: in-house cards come before history cards, and a guest who stayed
// and then left gives a "Prec" line followed by a "Part" line.
TEST_F(Conteggi, TheTraceListAndTheRunningFigures) {
    schede({{"101", "ROSSI MARIO", Ieri, R, "S"},
            {"102", "^BIANCHI ANNA", R},
            {"103", "PARTITA IERI", Prima, Ieri, "S"},
            {"104", "ESCLUSA", R, " ", "N", "I", " ", "*"}});
    storico({{"105", "VERDI LUCA", Prima, R, "S"}});
    std::vector<std::string> passi;
    OpzioniConteggio o;
    o.giorno = R;
    // Each step is stored as arrivals, departures, earlier guests and guests for the night, the
    // order of the texts expected below.
    o.avanzamento = [&](const stats::ConteggioGiorno& g) {
        passi.push_back(std::to_string(g.Arrivati) + " " + std::to_string(g.Partiti) + " " +
                        std::to_string(g.Precedenti) + " " + std::to_string(g.PresentiNotte));
    };
    const Conteggio n = stats::CalcolaClienti(o);
    // The guest who left yesterday and the one with "*" in Lingua leave no line. The last step, "1
    // 2 2 1", agrees with the list: one arrival, two departures, two earlier guests, and 2 + 1 - 2
    // = 1 for the night.
    EXPECT_EQ(n.lista, (std::vector<std::string>{"Prec ROSSI MARIO", "Part ROSSI MARIO", "Arr ^BIANCHI ANNA",
                                                 "Prec VERDI LUCA", "Part VERDI LUCA"}));
    // The card that left before the day still refreshes the boxes; the excluded one does not.
    EXPECT_EQ(passi, (std::vector<std::string>{"0 1 1 0", "1 1 1 1", "1 1 1 1", "1 2 2 1"}));
}

TEST_F(Conteggi, AFullTableLeavesTheEventInTheDayOnly) {
    std::vector<Scheda> s;
    // Codes run from 100 to 200, one more than the table takes. Each guest arrives and leaves on
    // the day, so each counts once on both sides.
    for (int i = 0; i < 101; ++i) s.push_back({"101", "N", R, R, "S", std::to_string(100 + i)});
    schede(s);
    OpzioniConteggio o;
    o.giorno = R;
    o.descrizioni = false;
    const Conteggio n = stats::CalcolaClienti(o);
    EXPECT_EQ(n.giorno.Arrivati, 101);
    EXPECT_EQ(n.giorno.Partiti, 101);
    // ASSERT rather than EXPECT, because back() below needs a table that is not empty. The
    // hundredth code is 199; code 200 found no room, yet its guest is in the 101 above.
    ASSERT_EQ(n.TabNazioni.righe.size(), 100u);
    EXPECT_EQ(n.TabNazioni.righe.back().codice, "199");
    EXPECT_EQ(n.TabNazioni.riga(101), nullptr);
}

TEST_F(Conteggi, TheNationFieldAndTheRegionKeyOfTheOtherBuilds) {
    // Sets up the card table with a Nazione column, and with Stato values that disagree with it
    // for the first two guests.
    archives.add("Scheda_Cliente.mdb", "Scheda_Cliente",
                 {"NumeroCamera", "NomeCliente", "DataArrivo", "Partito", "Stato", "Nazione", "Provincia"},
                 {{"101", "A", R, "N", "I", "D", "CO"},
                  {"102", "B", R, "N", "F", " ", "MI"},
                  {"103", "C", R, "N", "I", "I", "LC"},
                  {"104", "D", R, "N", "I", "I", "ZZ"}});
    // The last argument is the region. CO, MI and LC all lead to LO, whichever hotel their rows
    // name, while ZZ gets no row at all.
    codice(2, "CO", "COMO", 1, "LO");
    codice(2, "MI", "MILANO", 3, "LO");
    codice(2, "LC", "LECCO", 1, "LO");
    OpzioniConteggio o;
    o.giorno = R;
    o.nazione = stats::CampoNazione::Nazione;
    o.regioni = true;
    o.descrizioni = false;
    const Conteggio n = stats::CalcolaClienti(o);
    // A is counted under D and so is missing from the regions. B and C make LO:2/0, and the
    // unknown province ZZ falls under XXXXX.
    EXPECT_EQ(righe(n.TabNazioni), (std::vector<std::string>{"D:1/0"}));
    // Stato says nothing here: A is foreign by Nazione, B Italian.
    EXPECT_EQ(righe(n.TabProvince), (std::vector<std::string>{"LO:2/0", "XXXXX:1/0"}));
}

TEST_F(Conteggi, TheSortByDescription) {
    // The codes are met in the order ZA, ZB, ZC and GB, A, CH, B, which differs from the expected
    // order, so a sort that did nothing would fail.
    schede({{"101", "A", R, " ", "N", "I", "ZA"},
            {"102", "B", R, " ", "N", "I", "ZB"},
            {"103", "C", R, " ", "N", "I", "ZC"},
            {"104", "D", R, " ", "N", "I", "ZB"},
            {"105", "E", R, " ", "N", "GB"},
            {"106", "F", R, " ", "N", "A"},
            {"107", "G", R, " ", "N", "CH"},
            {"108", "H", R, " ", "N", "B"}});
    codice(2, "ZA", "GAMMA");
    codice(2, "ZB", "BETA");
    codice(2, "ZC", "ALFA", 7);  // whatever the row's hotel
    codice(0, "GB", "REGNO UNITO");
    codice(0, "A", "AUSTRIA");
    codice(0, "B", "AUSTRIA");   // equal names keep the order first met
    OpzioniConteggio o;
    o.giorno = R;
    Conteggio n = stats::CalcolaClienti(o);
    // The count leaves the rows in the order first met; sorting is a separate step that relies on
    // the descriptions the count has filled in.
    stats::OrdinaTabCod(n);
    // The names decide, not the codes: ALFA, BETA, GAMMA puts ZC first. The two arrivals of ZB
    // move together with their row.
    EXPECT_EQ(righe(n.TabProvince), (std::vector<std::string>{"ZC:1/0", "ZB:2/0", "ZA:1/0"}));
    // CH has no row: its code is its name.
    EXPECT_EQ(righe(n.TabNazioni), (std::vector<std::string>{"A:1/0", "B:1/0", "CH:1/0", "GB:1/0"}));
    EXPECT_EQ(n.TabNazioni.righe[2].descrizione, "CH");
}

TEST_F(Conteggi, TheRoomListOfDivRaver) {
    // Has to run before the file is written. No list means no restriction to a group, and a
    // missing file is not an error.
    EXPECT_EQ(stats::elencoCamere({}, 1), std::nullopt) << "no file";
    folder.write("DivRaver.txt", "testa\r\n,101,\r\na\r\nb\r\n\r\na\r\nb\r\n,301,302,\r\n");
    EXPECT_EQ(stats::elencoCamere({}, 1), ",101,");
    EXPECT_EQ(stats::elencoCamere({}, 2), std::nullopt) << "an empty line";
    EXPECT_EQ(stats::elencoCamere({}, 3), ",301,302,") << "the last group's unread lines may be missing";
    // Zero and negative numbers name no group and give no list, unlike a number past the last
    // group, which throws.
    EXPECT_EQ(stats::elencoCamere({}, 0), std::nullopt);
    EXPECT_EQ(stats::elencoCamere({}, -4), std::nullopt);
    // Group 4 would need an eleventh line, which the file does not have; the larger numbers lie
    // still further beyond its end.
    for (long n : {4L, 99L, 100000L}) {
        try {
            stats::elencoCamere({}, n);
            // Reached when the call returns instead of throwing; without it a missing exception
            // would pass unnoticed.
            ADD_FAILURE() << n;
        } catch (const std::runtime_error& e) {
            // The message must name the group asked for, so that the clerk can tell which hotel
            // number has no list.
            EXPECT_NE(std::string(e.what()).find("DivRaver.txt non contiene l'elenco delle camere dell'hotel " +
                                                 std::to_string(n)),
                      std::string::npos);
        }
    }
}

} // namespace

/*
 * Runs the guest form from end to end: a test fills the archives, stampa runs StampaRaver for one
 * of four variants, and the files and counters left in the folder are read back. A run counts the
 * day, writes the codes of arrivals and departures to Arrivi and Partenze, and lays both lists
 * side by side in FD1. The variants differ in heading, order of guests, number shown, nights
 * column and page ending, so many tests loop over them. A trial run prints the next page numbers
 * without using them up; a definitive one saves the last number and adds a row to the log.
 * Positions in FD1 are counted from 0.
 */
#include "programs/statreturn_common/modulo_ospiti.h"
#include "programs/statreturn_common/ospiti_desk.h"
#include "programs/statreturn_common/stampa_ospiti.h"

#include "programs/statreturn_common/tests/fixture.h"

#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "platform/files/line_file.h"
#include "platform/files/named_lock.h"
#include "platform/text/layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using stats::VarianteOspiti;

// The day of the return as the cards store it; the program itself is given the same day as
// 21/12/2026.
constexpr const char R[] = "20261221";
const std::string FF = "\x0C";

// By default a German guest of hotel 1 who has not left. codice goes into NumeroProgressivo,
// schedina into NumeroSchedina; which of the two is printed depends on the variant.
struct Ospite {
    int32_t codice;
    std::string arrivo, partenza = " ", partito = "N", nazione = "D", provincia = " ";
    long schedina = 0;
    std::string lingua = "D";
    int hotel = 1;
};

class ModuloOspiti : public stats_tests::RaverFolder {
protected:
    void SetUp() override {
        // Creates the archives, so it has to come before codice adds rows to Comuni.mdb.
        RaverFolder::SetUp();
        codice(0, "D", "GERMANIA");
        codice(0, "F", "FRANCIA");
    }
    // Unlike schede, the caller chooses the guest codes, and the rows are stored in the order
    // given; the test of the list order relies on that.
    void ospiti(const std::vector<Ospite>& o, const char* file = "Scheda_Cliente.mdb") {
        testing_support::Rows rows;
        for (const Ospite& g : o)
            rows.push_back({db::Value::integer(static_cast<int16_t>(g.hotel)), g.codice, db::Value::longValue(static_cast<int32_t>(g.schedina)), "101", "OSPITE",
                            g.arrivo, g.partenza, g.partito, g.nazione, g.provincia, g.lingua});
        archives.add(file, "Scheda_Cliente",
                     {"NumeroHotel", "NumeroProgressivo", "NumeroSchedina", "NumeroCamera", "NomeCliente", "DataArrivo",
                      "DataPartenzaReale", "Partito", "Nazione", "Provincia", "Lingua"},
                     rows);
    }
    void albergo(const std::string& lettere) {
        archives.add("AnagraficaHotels.mdb", "AnagraficaHotels",
                     {"Numero", "NumeroHotel", "RagioneSociale", "Localita", "Riferimento", "Categoria",
                      "CodiceAssistenza"},
                     {{1, 1, "HOTEL SAMPLE", "SAMPLE TOWN", "ALBERGO", "3 STELLE", lettere}});
    }
    // The day of the sample form: 40 guests of the previous night (one of them leaves), two arrivals.
    void giornoDellEsempio() {
        // Gives 40 previous, 2 arrivals, 1 departure, total 42 and 41 in the night. The guest
        // leaving on the day still counts among the 40.
        std::vector<Ospite> o;
        for (int i = 0; i < 39; ++i) o.push_back({1400 + i, "20261215"});
        o.push_back({1490, "20261218", R, "S", "F"});
        o.push_back({1532, R});
        o.push_back({1533, R, " ", "N", "F"});
        ospiti(o);
    }
    // The letters are handed to the program directly, so a run can differ from the
    // CodiceAssistenza that albergo stored.
    stats::EsitoOspiti stampa(const VarianteOspiti& variante, bool definitivo = false, const std::string& lettere = " ") {
        stats::ProgrammaOspiti p;
        p.lettere = lettere;
        p.ordine = variante.ordine;
        p.modulo = variante.modulo;
        // A fixed clock, the morning after the day of the return, keeps the run independent of the
        // real date.
        p.adesso = [] { return *text::Date::fromParts(2026, 12, 22, 9, 30); };
        return stats::StampaRaver(p, {"21/12/2026", definitivo}, [this] { ++menu; });
    }
    std::vector<std::string> fd() { return files::readLines(folder.path() / "FD1"); }
    // Counts the calls of the callback given to StampaRaver, one for a completed run.
    int menu = 0;
};

// A line as the sample pictures it, drawn in ASCII: | - [ ] + ^ ~ < > { } stand for the
// code page 437 frame bytes 179, 196, 195, 180, 197, 193, 194, 192, 217, 218, 191.
std::string cp437(std::string s) {
    // The two strings match position by position, so they must keep the same length and order.
    // Drawing characters are replaced wherever they occur: a hyphen in a text would become a frame
    // byte too. "<--->" gives C0 C4 C4 C4 D9.
    const std::string disegno = "|-[]+^~<>{}", codici = "\xB3\xC4\xC3\xB4\xC5\xC1\xC2\xC0\xD9\xDA\xBF";
    for (char& c : s)
        if (const size_t i = disegno.find(c); i != std::string::npos) c = codici[i];
    return s;
}

std::string golden(const std::string& name) {
    return files::readFile(testing_support::sourceDir() / "programs/statreturn_common/tests/golden" / name);
}

TEST_F(ModuloOspiti, TheSampleFormByteForByte) {
    giornoDellEsempio();
    albergo("KU");
    contatori(1, 11);
    // Without "U" the last page ends with a form feed.
    stampa(stats::varianteStatDaily(), false, "K");
    // The trial run already shows page 12, as the golden file does, though the counter stays at
    // 11.
    EXPECT_EQ(folder.read("FD1"), golden("statdaily_esempio.fd") + FF + "\r\n");

    const stats::EsitoOspiti e = stampa(stats::varianteStatDaily(), true, "KU");
    EXPECT_EQ(folder.read("FD1"), golden("statdaily_esempio.fd"));
    EXPECT_EQ(e.conteggio.giorno.Precedenti, 40);
    // Just the second run was definitive: the counter moved from 11 to 12 once and the log has one
    // row.
    EXPECT_EQ(statFormC(), 12);
    EXPECT_EQ(righeStorico(), 1);
    EXPECT_EQ(menu, 2);
    // The lists of the count are left for whoever reads them.
    EXPECT_EQ(files::readLines(folder.path() / "Arrivi"), (std::vector<std::string>{"1532", "1533"}));
    EXPECT_EQ(files::readLines(folder.path() / "Partenze"), (std::vector<std::string>{"1490"}));
}

TEST_F(ModuloOspiti, EveryVariantKeepsItsLinesAt108Columns) {
    giornoDellEsempio();
    // A place of more than 40 characters fills the 40 columns of the newer heading exactly.
    archives.add("AnagraficaHotels.mdb", "AnagraficaHotels", {"Numero", "Localita"},
                 {{1, "SAN GIOVANNI IN PERSICETO DI SOPRA E DI SOTTO"}});
    for (const VarianteOspiti& v : {stats::varianteStatDaily(), stats::varianteStatDailyCard(),
                                    stats::varianteStatFormC(), stats::varianteStatFormCCard()}) {
        SCOPED_TRACE(v.programma);
        stampa(v);
        const std::vector<std::string> r = fd();
        for (size_t i = 0; i < r.size(); ++i) {
            if (i == 5 || i == 6 || i == 16 || i == 17 || r[i] == FF || r[i].rfind(std::string(73, ' '), 0) == 0) continue;
            EXPECT_EQ(r[i].size(), stats::kLarghezzaModulo) << "line " << i + 1 << ": " << r[i];
        }
        // The form code fills exactly 12 columns after the frame.
        EXPECT_EQ(r[3].substr(1, 12), v.modulo.codiceModulo);
        const std::string luogo = "SAN GIOVANNI IN PERSICETO DI SOPRA E DI SOTTO";
        // The newer heading has room for 40 characters of the place, the older one for 37; a blank
        // and the frame follow in both.
        if (v.modulo.testata == stats::TestataModulo::Nuova)
            EXPECT_EQ(r[8].substr(15, 42), luogo.substr(0, 40) + " \xB3");
        else
            EXPECT_EQ(r[8].substr(15, 39), luogo.substr(0, 37) + " \xB3");
    }
}

TEST_F(ModuloOspiti, TheNewerLayoutLineByLine) {
    // One guest who arrives and leaves on the day, so both halves have a row and the nights come
    // to 1.
    ospiti({{7, R, R, "S"}});
    albergo(" ");
    stampa(stats::varianteStatDailyCard());
    const std::vector<std::string> r = fd();
    const std::string V = "\xB3";
    EXPECT_EQ(r[4], "\xC0" + std::string(106, '\xC4') + "\xD9");
    EXPECT_EQ(r[8], V + "  COMUNE DI : " + text::padRight("SAMPLE TOWN", 40) + " " + V + std::string(17, ' ') +
                        "MOVIMENTO DEL GIORNO" + std::string(13, ' ') + V);
    EXPECT_EQ(r[12], V + "  DENOMINAZIONE  : " + text::padRight("HOTEL SAMPLE", 36) + V + std::string(26, ' ') +
                         "TOTALE . . . . N.    1  " + V);
    EXPECT_EQ(r[11].substr(56), cp437("|   ARRIVATI. . . . . . . . . . . . . . . N.    1  |"));
    EXPECT_EQ(r[21].substr(68), cp437(" DATA|NOT|                             |"));
    EXPECT_EQ(r[22].substr(35), cp437("[----------]         O          |  DI |INT|    A N N O T A Z I O N I    |"));
    EXPECT_EQ(r[23].substr(35), cp437("|ORD| SCH. |     PROVINCIA      | ARR.|   |                             |"));
    // The number is 0 because this variant prints the police card number, which the guest lacks;
    // further down StatFormC prints the guest code 7 and has no nights column.
    EXPECT_EQ(r[25].substr(35), cp437("|  1|     0|GERMANIA            |21/12|  1|.............................|"));
    EXPECT_EQ(r[55], cp437("<---^------^-------------------->  <---^------^--------------------^-----^---^-------------"
                           "---------------->"));
    // The box with the total sits right under the nights column, at columns 73 to 77.
    EXPECT_EQ(r[56], std::string(73, ' ') + cp437("|  1|"));
    EXPECT_EQ(r[57], std::string(73, ' ') + cp437("<--->"));
    EXPECT_EQ(r[58], FF);

    stampa(stats::varianteStatFormC());
    const std::vector<std::string> c = fd();
    EXPECT_EQ(c[22].substr(68), cp437("  DI |      A N N O T A Z I O N I      |"));
    EXPECT_EQ(c[25].substr(35), cp437("|  1|     7|GERMANIA            |21/12|.................................|"));
    // 25 heading lines, 30 rows and the closing line; no nights lines and no form feed follow.
    EXPECT_EQ(c.size(), 56u) << "line 26 ends the form";
}

TEST_F(ModuloOspiti, APoliceCardNumberInEveryHalfThatListsTheGuest) {
    // Arrives and leaves on the day: listed on both sides.
    ospiti({{5678, R, R, "S", "D", " ", 1234}, {5679, R, " ", "N", "F", " ", 0}});
    struct Caso {
        VarianteOspiti v;
        const char* numero;
        const char* altro;
    };
    // The Card variants print NumeroSchedina, even when it is 0, and the others the guest code.
    // The second guest has not left, so the right half of row 2 stays empty.
    for (const Caso& c : {Caso{stats::varianteStatFormCCard(), "  1234", "     0"},
                          Caso{stats::varianteStatDailyCard(), "  1234", "     0"},
                          Caso{stats::varianteStatFormC(), "  5678", "  5679"},
                          Caso{stats::varianteStatDaily(), "  5678", "  5679"}}) {
        SCOPED_TRACE(c.v.programma);
        stampa(c.v);
        const std::vector<std::string> r = fd();
        EXPECT_EQ(r[25].substr(5, 6), c.numero);
        EXPECT_EQ(r[25].substr(40, 6), c.numero);
        EXPECT_EQ(r[26].substr(5, 6), c.altro);
        EXPECT_EQ(r[26].substr(40, 6), "      ");
    }
}

TEST_F(ModuloOspiti, FortyFiveDeparturesWithTheNightsOnEveryPage) {
    std::vector<Ospite> o;
    for (int i = 0; i < 45; ++i) o.push_back({100 + i, "20261219", R, "S"});  // two nights each
    ospiti(o);
    stampa(stats::varianteStatDailyCard());
    const std::vector<std::string> r = fd();
    // Page 1: 25 heading lines, 30 rows, line 26, the nights lines, a form feed.
    ASSERT_GT(r.size(), 60u);
    EXPECT_EQ(r[55], r[25 + 30 + 4 + 25 + 30]) << "line 26 on both pages";
    EXPECT_EQ(r[56].substr(73), "\xB3 60\xB3");
    EXPECT_EQ(r[57].substr(73), "\xC0\xC4\xC4\xC4\xD9");
    EXPECT_EQ(r[58], FF);
    EXPECT_NE(r[61].find("Pag.n.    2"), std::string::npos);
    // Row numbers restart on each page of this form: guest 31 is in row 1, guest 45 in row 15.
    EXPECT_EQ(r[59 + 25 + 14].substr(36, 3), " 15");
    EXPECT_EQ(r[59 + 25 + 15].substr(40, 6), "      ") << "row 16 of page 2 is empty";
    // The total runs on over the pages: 30 guests with 2 nights make 60, the other 15 bring it to
    // 90.
    EXPECT_EQ(r[59 + 56].substr(73), "\xB3 90\xB3");
    EXPECT_EQ(r.size(), 59u + 59u);

    // Exactly 30 rows: the one page still shows the nights, once.
    std::filesystem::remove(folder.path() / "Scheda_Cliente.mdb");
    archives.create("Scheda_Cliente.mdb");
    o.resize(30);
    ospiti(o);
    stampa(stats::varianteStatDailyCard());
    const std::vector<std::string> t = fd();
    // A list that fills the page exactly does not open a second one: 59 lines are a single page.
    EXPECT_EQ(t.size(), 59u);
    EXPECT_EQ(t[56].substr(73), "\xB3 60\xB3");
    // StatDaily ends a full page without them.
    stampa(stats::varianteStatDaily());
    // 25 + 30 + 1 lines and the form feed; here the nights total appears just on a page that is
    // not full.
    EXPECT_EQ(fd().size(), 57u);
    EXPECT_EQ(fd().back(), FF);
}

TEST_F(ModuloOspiti, HowTheLastPageEnds) {
    struct Caso {
        VarianteOspiti v;
        const char* lettere;
        bool saltoFinale;
    };
    std::vector<Ospite> o;
    for (int i = 0; i < 31; ++i) o.push_back({100 + i, R});
    ospiti(o);
    // "U" anywhere in the letters drops the last form feed of the two StatDaily variants, as "KUB"
    // shows. The StatFormC variants end without one either way.
    for (const Caso& c : {Caso{stats::varianteStatDaily(), " ", true}, Caso{stats::varianteStatDaily(), "U", false},
                          Caso{stats::varianteStatDailyCard(), "", true},
                          Caso{stats::varianteStatDailyCard(), "KUB", false},
                          Caso{stats::varianteStatFormC(), " ", false}, Caso{stats::varianteStatFormC(), "U", false},
                          Caso{stats::varianteStatFormCCard(), " ", false},
                          Caso{stats::varianteStatFormCCard(), "U", false}}) {
        SCOPED_TRACE(std::string(c.v.programma) + " [" + c.lettere + "]");
        stampa(c.v, false, c.lettere);
        const std::vector<std::string> r = fd();
        // A full page always ends with a form feed.
        const size_t finePagina1 = c.v.modulo.nottiAPaginaPiena ? 58 : 56;
        EXPECT_EQ(r[finePagina1], FF);
        EXPECT_EQ(r.back() == FF, c.saltoFinale);
        // Page 2: row 1 on the left, empty numbered rows 2 to 30, the nights total 0.
        const size_t pagina2 = finePagina1 + 1;
        EXPECT_EQ(r[pagina2 + 25].substr(1, 3), "  1");
        EXPECT_EQ(r[pagina2 + 25].substr(36, 10), "  1\xB3      ");
        EXPECT_EQ(r[pagina2 + 54].substr(1, 3), " 30");
        if (c.v.modulo.notti > 0) {
            // notti is the width of the nights column, so the total is right-aligned in it: "  0"
            // for 3, "   0" for 4.
            EXPECT_EQ(r[pagina2 + 56].substr(73), "\xB3" + std::string(c.v.modulo.notti - 1, ' ') + "0\xB3");
        }
    }
}

TEST_F(ModuloOspiti, ThePagesFollowTheCounterOnlyWhenDefinitive) {
    std::vector<Ospite> o;
    for (int i = 0; i < 31; ++i) o.push_back({100 + i, R});
    ospiti(o);
    contatori(1, 11);
    for (const VarianteOspiti& v : {stats::varianteStatDaily(), stats::varianteStatFormC()}) {
        SCOPED_TRACE(v.programma);
        const stats::EsitoOspiti prova = stampa(v);
        EXPECT_EQ(prova.modulo.pagine, 2);
        // A trial prints pages 12 and 13 but leaves the counter alone, so the next variant in the
        // loop starts from 12 again.
        EXPECT_EQ(statFormC(), 11);
        EXPECT_NE(fd()[2].find("Pag.n.   12 "), std::string::npos);
        const size_t pagina2 = v.modulo.nottiAPaginaPiena ? 59 : 57;
        EXPECT_NE(fd()[pagina2 + 2].find("Pag.n.   13 "), std::string::npos);
    }
    const stats::EsitoOspiti e = stampa(stats::varianteStatDaily(), true);
    EXPECT_EQ(e.modulo.ultimaPagina, 13);
    EXPECT_TRUE(e.contatoreSalvato);
    EXPECT_EQ(statFormC(), 13);
    // The next form of any of the four goes on from it.
    stampa(stats::varianteStatFormC(), true);
    // This form used pages 14 and 15: the variants share one counter, so their definitive forms
    // make a single sequence.
    EXPECT_EQ(statFormC(), 15);
    EXPECT_EQ(righeStorico(), 2);
}

TEST_F(ModuloOspiti, ADayWithoutMovementsWritesAnEmptyFormAndKeepsTheCounter) {
    // Guest 1 is in the house and neither arrives nor leaves; guest 2 arrives on the following
    // day.
    ospiti({{1, "20261201"}, {2, "20261222"}});
    contatori(1, 11);
    // A list left by an earlier run must be emptied, or its guests would seem to belong to this
    // day.
    folder.write("Arrivi", "99\r\n");
    const stats::EsitoOspiti e = stampa(stats::varianteStatDaily(), true);
    EXPECT_EQ(folder.read("FD1"), "");
    EXPECT_EQ(folder.read("Arrivi"), "");
    EXPECT_EQ(folder.read("Partenze"), "");
    EXPECT_EQ(e.modulo.pagine, 0);
    // With no page printed, the last page stays at the counter's 11, and saving it changes
    // nothing.
    EXPECT_EQ(e.modulo.ultimaPagina, 11);
    EXPECT_TRUE(e.contatoreSalvato);
    EXPECT_EQ(statFormC(), 11);
    EXPECT_EQ(e.conteggio.giorno.Precedenti, 1) << "the card of the next day is not counted";
}

TEST_F(ModuloOspiti, AMissingCountersRowIsAddedAndThePagesStartAtOne) {
    ospiti({{1, R}});
    EXPECT_EQ(statFormC(), -1);
    stampa(stats::varianteStatFormCCard());
    // Even a trial run adds the row, with StatFormC and the other counters at 0; the page printed
    // is 1 all the same.
    EXPECT_EQ(statFormC(), 0);
    EXPECT_NE(fd()[2].find("Pag.n.    1 "), std::string::npos);
    db::Recordset rs = archives.open("Contatori.mdb").openRecordset("SELECT * FROM Contatori WHERE NumeroHotel = 1");
    for (const char* f : {"Clienti", "Ditte", "Agenzie", "SchedeNotifica", "RegistroArrivi", "ClientiCasa",
                          "PrenotazioniHotel", "PrenotazioniSale", "PrenotazioniRisto"})
        EXPECT_EQ(rs.value(f).toLong(), 0) << f;
}

TEST_F(ModuloOspiti, TheCountOfTheDay) {
    ospiti({
        {10, R},                                // arrival
        {11, "20261220", R, "S"},               // previous night and departure
        {12, R, R, "S"},                        // arrival and departure, not present in the night
        {13, "20261220", "20261210", "N"},      // not departed: previous night whatever the date
        {14, "20261210", "20261220", "S"},      // left before the day
        {15, R, " ", "N", "D", " ", 0, "*D"},   // left out by its language
        {16, R, " ", "N", "D", " ", 0, "D", 2}, // another hotel
    });
    ospiti({{17, "20261220", R, "S"}}, "SchedaStoricoClienti.mdb");  // already moved to history: never counted
    const stats::EsitoOspiti e = stampa(stats::varianteStatDaily());
    const stats::ConteggioGiorno& g = e.conteggio.giorno;
    // Previous are 11 and 13, arrivals 10 and 12, departures 11 and 12. The total is 2 + 2 = 4,
    // and 4 - 2 leaves 10 and 13 for the night.
    EXPECT_EQ(g.Precedenti, 2);
    EXPECT_EQ(g.Arrivati, 2);
    EXPECT_EQ(g.Partiti, 2);
    EXPECT_EQ(g.Totale, 4);
    EXPECT_EQ(g.PresentiNotte, 2);
    // Guest 12 is in both lists, since arriving and leaving on one day counts as two movements.
    EXPECT_EQ(e.conteggio.Arrivi, (std::vector<int32_t>{10, 12}));
    EXPECT_EQ(e.conteggio.Partenze, (std::vector<int32_t>{11, 12}));
}

TEST_F(ModuloOspiti, TheListsFollowTheStoredOrderOrTheGuestCode) {
    ospiti({{5, R}, {3, R}, {9, R, R, "S"}, {1, "20261220", R, "S"}});
    // These variants keep the order of the archive; StatFormC sorts by guest code, in the lists as
    // well as on the form.
    for (const VarianteOspiti& v : {stats::varianteStatDaily(), stats::varianteStatDailyCard(),
                                    stats::varianteStatFormCCard()}) {
        stampa(v);
        EXPECT_EQ(files::readLines(folder.path() / "Arrivi"), (std::vector<std::string>{"5", "3", "9"})) << v.programma;
        EXPECT_EQ(files::readLines(folder.path() / "Partenze"), (std::vector<std::string>{"9", "1"})) << v.programma;
    }
    stampa(stats::varianteStatFormC());
    EXPECT_EQ(files::readLines(folder.path() / "Arrivi"), (std::vector<std::string>{"3", "5", "9"}));
    EXPECT_EQ(files::readLines(folder.path() / "Partenze"), (std::vector<std::string>{"1", "9"}));
    EXPECT_EQ(fd()[25].substr(5, 6), "     3");
}

TEST_F(ModuloOspiti, NightsAndDescriptions) {
    codice(2, "MI", "MILANO", 2);  // another hotel's row serves as well
    // The leading blanks count when the name is cut to 20 characters and are removed afterwards,
    // so 18 letters remain, padded with 2 blanks.
    codice(0, "GB", "  REGNO UNITO DI GRAN BRETAGNA E IRLANDA");
    // The apostrophe in the code must not upset the lookup.
    codice(0, "O'", "QUOTATA");
    ospiti({
        {1, R, R, "S", "D"},                          // on its day of arrival: 1 night
        {2, "20261218", R, "S", "I", "MI"},           // three nights, the province
        {3, "20261220", R, "S", "GB"},
        {4, "20261220", R, "S", " "},                 // no nation: looked up as a nation
        {5, "20261220", R, "S", "O'"},
        {6, "20261220", R, "S", "I", "XX"},
        {1234567, "19900101", R, "S", "F"},           // wider than the columns
    });
    stampa(stats::varianteStatDaily());
    const std::vector<std::string> r = fd();
    // k is the row number from 1 and the slice is the departure half: code, description, arrival
    // date and nights.
    auto partenza = [&](size_t k) { return r[24 + k].substr(40, 38); };
    // The literal is split before 21/12 because a hex escape takes in all the hex digits that
    // follow it; the same goes for the F of FRANCIA.
    EXPECT_EQ(partenza(1), "     1\xB3GERMANIA            \xB3" "21/12\xB3   1");
    EXPECT_EQ(partenza(2), "     2\xB3MILANO              \xB3" "18/12\xB3   3");
    EXPECT_EQ(partenza(3), "     3\xB3REGNO UNITO DI GRA  \xB3" "20/12\xB3   1");
    EXPECT_EQ(partenza(4), "     4\xB3???                 \xB3" "20/12\xB3   1");
    EXPECT_EQ(partenza(5), "     5\xB3QUOTATA             \xB3" "20/12\xB3   1");
    EXPECT_EQ(partenza(6), "     6\xB3???                 \xB3" "20/12\xB3   1");
    // 7 digits do not fit the 6 columns of the code, and more than 13000 nights do not fit 4. The
    // date shows no year, so 1990 is not visible.
    EXPECT_EQ(partenza(7), "******\xB3" "FRANCIA             \xB3" "01/01\xB3****");
    EXPECT_EQ(r[56].substr(73), "\xB3****\xB3") << "the total is wider than its column too";
}

TEST_F(ModuloOspiti, AGuestNoLongerFoundLeavesItsSideEmpty) {
    stats::Conteggio c;
    c.giorno.Arrivati = 2;
    c.Arrivi = {1, 2};
    c.Partenze = {3, 4};
    const stats::LetturaScheda scheda = [](int32_t codice) -> std::optional<stats::SchedaModulo> {
        // Arrival 2 and departure 3 have no card, so each row has a gap on one side.
        if (codice == 2 || codice == 3) return std::nullopt;
        return stats::SchedaModulo{codice * 10, "X", "20261219", R};
    };
    stats::Intestazione h{std::string(40, ' '), std::string(40, ' '), std::string(40, ' '), std::string(40, ' ')};
    const stats::ModuloOspiti m =
        stats::componiModuloOspiti(c, h, scheda, stats::OpzioniModulo{}, {"21/12/2026", 99999, false});
    // The printed number comes from the card, here ten times the listed code, and not from the
    // list. The row number stays where the guest is missing.
    EXPECT_EQ(m.righe[25].substr(1, 10), "  1\x10    10");
    EXPECT_EQ(m.righe[25].substr(36, 10), "  1\x10      ");
    EXPECT_EQ(m.righe[26].substr(1, 10), "  2\x10      ");
    EXPECT_EQ(m.righe[26].substr(36, 10), "  2\x10    40");
    // Just guest 4 adds nights, from the 19th to the 21st; the guest not found adds none.
    EXPECT_EQ(m.notti, 2);
    // The counter stands at 99999, so the first page would be 100000, one digit more than the 5
    // columns.
    EXPECT_NE(m.righe[2].find("Pag.n.*****"), std::string::npos) << "page 100000";
    c.giorno.Precedenti = 123456;
    EXPECT_NE(stats::righeModulo(c.giorno, h, "21/12/2026", 1, {})[10].find("N.*****"), std::string::npos);
}

TEST_F(ModuloOspiti, AnotherWorkstationHoldingTheWorkFilesStopsTheRunBeforeTheLog) {
    ospiti({{1, R}});
    files::NamedLock altra(folder.path(), stats::kBloccoGiornaliere);
    // The run has to meet a lock that is really held, or the rest would prove nothing.
    ASSERT_TRUE(altra.tryLock());
    stats::ProgrammaOspiti p;
    // A short wait, so that the run gives up quickly.
    p.attesa = std::chrono::milliseconds(50);
    EXPECT_THROW(stats::StampaRaver(p, {"21/12/2026", true}, [] {}), std::runtime_error);
    // The run was definitive, so a log row would be here had it passed the lock; FD1 was not
    // created either.
    EXPECT_EQ(righeStorico(), 0);
    EXPECT_FALSE(files::exists(folder.path() / "FD1"));
}

} // namespace

/*
 * Runs the forecast on the small hotel of the fixture and compares every day with figures worked
 * out by hand. The filter tests check the counts themselves; the later ones take the confirmed
 * reservations as their common case and follow the same numbers into the report, the shortened
 * report and the spreadsheet file. The fixture writes its archives anew for each test, so a test
 * may add a card or delete an archive without touching the others.
 */
#include "programs/StayOutlook/presenze.h"
#include "programs/StayOutlook/tests/fixture.h"

#include "framework/work_database.h"
#include "testing/archives/archive_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace stayoutlook;
using testing_support::tableCells;

// Five days, the 10th to the 14th; the report's heading names the 15th, the day after the last
// one.
const occupancy::Finestra kFinestra{*text::parseYyyymmdd("20250310"), 5};
const text::Date kAdesso = *text::Date::fromParts(2025, 3, 20, 18, 45);

// Joins the figures with slashes. N lets it take the five presences as well as the four arrivals
// and departures, which have no AI figure.
template <size_t N>
std::string cifre(const std::array<text::Currency, N>& c) {
    std::string s;
    for (size_t i = 0; i < N; ++i) {
        if (i) s += '/';
        s += c[i].toPlainString();
    }
    return s;
}

// Each day as "P tot/cc/mp/pc/ai A tot/cc/mp/pc D tot/cc/mp/pc E production".
std::vector<std::string> giorni(const Previsione& p) {
    std::vector<std::string> out;
    for (const occupancy::GiornoPrevisione& g : p.giorni)
        out.push_back("P " + cifre(g.presenze) + " A " + cifre(g.arrivi) + " D " + cifre(g.partenze) + " E " +
                      g.produzione.toPlainString());
    return out;
}

class Presenze : public testing_support::InArchivesFolder {
protected:
    void SetUp() override { stayoutlook_tests::hotelPiccolo(archives); }
    Previsione carica(const Filtri& f) { return CaricaPresenze(folder.path(), 1, kFinestra, f); }
    // The common case: headers C and D, any client type, no company, production not distributed.
    // The filter tests copy it and change one field.
    static Filtri confermate() { return Filtri{tipiPrenotazione(true, false), "", std::nullopt, false}; }
    // The report file takes its name from this variable: with "1" the last test finds it as fd1.
    testing_support::ScopedEnv workstation{"PCLocal", "1"};
};

TEST(TipiPrenotazione, TheTicksChooseTheHeaders) {
    EXPECT_EQ(tipiPrenotazione(true, false), (std::vector<std::string>{"C", "D"}));
    EXPECT_EQ(tipiPrenotazione(false, true), (std::vector<std::string>{"O"}));
    EXPECT_EQ(tipiPrenotazione(true, true), (std::vector<std::string>{"C", "D", "O"}));
    EXPECT_TRUE(tipiPrenotazione(false, false).empty()) << "neither: guests only";
}

// Days 10 to 14; the departed guest leaves on the 11th, the guest in house on the 12th.
TEST_F(Presenze, EachChoiceAndFilterCountsItsStays) {
    // A day on which nothing is counted, shared by the expected lists below.
    const std::string zero = "P 0/0/0/0/0 A 0/0/0/0 D 0/0/0/0 E 0";
    struct Caso {
        const char* nome;
        Filtri filtri;
        std::vector<std::string> giorni;
    };
    Filtri distribuita = confermate();
    distribuita.distribuita = true;
    Filtri tutte = confermate();
    tutte.tipi = tipiPrenotazione(true, true);
    Filtri nessuna = confermate();
    nessuna.tipi = {};
    Filtri tipo = confermate();
    // Lower case on purpose: the archives hold "DIT", so this passes only if case is ignored.
    tipo.tipoCliente = "dit";
    Filtri ditta = confermate();
    ditta.ditta = DittaScelta{false, "ACME SPA", 5};
    Filtri perNome = confermate();
    // Other case, a trailing space and code 0: the match must come from the name, and give the
    // same days as the search by code.
    perNome.ditta = DittaScelta{false, "acme spa ", 0};
    Filtri agenzia = confermate();
    agenzia.ditta = DittaScelta{true, "VIAGGI BLU", 9};
    // In the confirmed case the 10th earns 80 from the full-board guest and 40 from the departed
    // one, 120 in all. On the 11th the departed guest is gone and the reservation arrives with 2
    // persons: 1 + 2 = 3 present, 80 + 100 = 180. The 12th is the second of the two nights paid by
    // that 100, so it earns 0 with 2 present; distributed, both nights earn 50. A departure day
    // counts a departure but no presence, as the 2 on the 13th show.
    const Caso casi[] = {
        {"confirmed: FB guest, BB departed guest, HB reservation charged every second night", confermate(),
         {"P 2/1/0/1/0 A 0/0/0/0 D 0/0/0/0 E 120", "P 3/0/2/1/0 A 2/0/2/0 D 1/1/0/0 E 180",
          "P 2/0/2/0/0 A 0/0/0/0 D 1/0/0/1 E 0", "P 0/0/0/0/0 A 0/0/0/0 D 2/0/2/0 E 0", zero}},
        {"distributed: the 100 of two nights is 50 a night", distribuita,
         {"P 2/1/0/1/0 A 0/0/0/0 D 0/0/0/0 E 120", "P 3/0/2/1/0 A 2/0/2/0 D 1/1/0/0 E 130",
          "P 2/0/2/0/0 A 0/0/0/0 D 1/0/0/1 E 50", "P 0/0/0/0/0 A 0/0/0/0 D 2/0/2/0 E 0", zero}},
        {"C and O: the all-inclusive option too, in AI and the totals only", tutte,
         {"P 2/1/0/1/0 A 0/0/0/0 D 0/0/0/0 E 120", "P 3/0/2/1/0 A 2/0/2/0 D 1/1/0/0 E 180",
          "P 3/0/2/0/1 A 1/0/0/0 D 1/0/0/1 E 50", "P 1/0/0/0/1 A 0/0/0/0 D 2/0/2/0 E 50",
          "P 0/0/0/0/0 A 0/0/0/0 D 1/0/0/0 E 0"}},
        {"neither C nor O: the guests alone", nessuna,
         {"P 2/1/0/1/0 A 0/0/0/0 D 0/0/0/0 E 120", "P 1/0/0/1/0 A 0/0/0/0 D 1/1/0/0 E 80",
          "P 0/0/0/0/0 A 0/0/0/0 D 1/0/0/1 E 0", zero, zero}},
        {"client type contained, without case", tipo,
         {"P 1/1/0/0/0 A 0/0/0/0 D 0/0/0/0 E 40", "P 2/0/2/0/0 A 2/0/2/0 D 1/1/0/0 E 100",
          "P 2/0/2/0/0 A 0/0/0/0 D 0/0/0/0 E 0", "P 0/0/0/0/0 A 0/0/0/0 D 2/0/2/0 E 0", zero}},
        {"company by code: its reservation and its departed guest", ditta,
         {"P 1/1/0/0/0 A 0/0/0/0 D 0/0/0/0 E 40", "P 2/0/2/0/0 A 2/0/2/0 D 1/1/0/0 E 100",
          "P 2/0/2/0/0 A 0/0/0/0 D 0/0/0/0 E 0", "P 0/0/0/0/0 A 0/0/0/0 D 2/0/2/0 E 0", zero}},
        {"company by name alone", perNome,
         {"P 1/1/0/0/0 A 0/0/0/0 D 0/0/0/0 E 40", "P 2/0/2/0/0 A 2/0/2/0 D 1/1/0/0 E 100",
          "P 2/0/2/0/0 A 0/0/0/0 D 0/0/0/0 E 0", "P 0/0/0/0/0 A 0/0/0/0 D 2/0/2/0 E 0", zero}},
        {"agency: the guest invoiced to it", agenzia,
         {"P 1/0/0/1/0 A 0/0/0/0 D 0/0/0/0 E 80", "P 1/0/0/1/0 A 0/0/0/0 D 0/0/0/0 E 80",
          "P 0/0/0/0/0 A 0/0/0/0 D 1/0/0/1 E 0", zero, zero}},
    };
    for (const Caso& c : casi) {
        const Previsione p = carica(c.filtri);
        EXPECT_EQ(giorni(p), c.giorni) << c.nome;
        // 3 rooms of 2 beds. The capacity belongs to the hotel, so no filter may change it.
        EXPECT_EQ(p.capacita, 6) << c.nome;
    }
}

TEST_F(Presenze, ThePayingCategoriesOfEachRoomOnItsNights) {
    const Previsione p = carica(confermate());
    // The 10th has the guest's adult and the departed guest's teenager. On the 11th the teenager
    // is gone and the reservation adds 1 adult and 1 child, giving 2 adults and 1 child; on the
    // 12th only the reservation is left.
    const std::vector<Paganti> attesi = {{1, 1, 0, 0}, {2, 0, 1, 0}, {1, 0, 1, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}};
    EXPECT_EQ(p.paganti, attesi) << "guest 1 adult, departed guest 1 teenager (history), reservation 1 adult 1 child";
}

TEST_F(Presenze, EachSourceReportsItsProgressInTheCaptionOrder) {
    // A card whose departure is no day walks no day, yet its source still ends whole.
    archives.add(archives::file::SchedaCliente, "Scheda_Cliente", {"NumeroProgressivo", "DataArrivo", "DataPartenza"},
                 {{22, "20250310", "2025031X"}});
    std::vector<std::string> visti;
    CaricaPresenze(folder.path(), 1, kFinestra, confermate(), [&](Fonte f, size_t fatte, size_t totale) {
        visti.push_back(std::string(nomeFonte(f)) + " " + std::to_string(fatte) + "/" + std::to_string(totale));
    });
    // Each source reports 0 before its first row and then once per row. Card 22 has an unreadable
    // departure and still counts, so the guests end at 2/2. The reservations total 1, not 2,
    // because the option's header O is not among the chosen ones.
    EXPECT_EQ(visti, (std::vector<std::string>{"Alloggiati 0/2", "Alloggiati 1/2", "Alloggiati 2/2", "Prenotazioni 0/1",
                                               "Prenotazioni 1/1", "Storico 0/1", "Storico 1/1"}));
}

TEST_F(Presenze, AMissingArchiveIsNamed) {
    // SetUp has already written the whole hotel, so this is the one archive that cannot be read.
    std::filesystem::remove(folder.path() / archives::file::ARGBStorico);
    try {
        carica(confermate());
        // Reached only when the load throws nothing. An exception of another type is not caught
        // here and fails the test as well.
        FAIL() << "no error";
    } catch (const framework::RunError& e) {
        EXPECT_NE(std::string(e.what()).find(archives::file::ARGBStorico), std::string::npos) << e.what();
    }
}

TEST_F(Presenze, TheForecastTableWithItsAIColumn) {
    const Previsione p = carica(confermate());
    const std::vector<std::string> l = StampaPresenze(p, "Hotel Uno", " ", kAdesso);
    // An assertion that stops the test, since the lines are read by index up to l[13].
    ASSERT_GE(l.size(), 14u);
    EXPECT_EQ(l[0], "Hotel : Hotel Uno");
    EXPECT_NE(l[1].find("Previsione Clienti dal 10/03/2025 al 15/03/2025"), std::string::npos) << l[1];
    const std::vector<std::string> sopra = tableCells(l[3]);
    ASSERT_EQ(sopra.size(), 7u);
    EXPECT_EQ(sopra[1], "    P R E S E N Z E          ");
    EXPECT_EQ(sopra[4], "Previsione");
    EXPECT_EQ(sopra[6], " Media");
    const std::vector<std::string> sotto = tableCells(l[5]);
    // The date, 5 presences, 4 arrivals, 4 departures, then production, occupancy and mean make 17
    // cells. The upper heading has only 7 because it names whole groups.
    ASSERT_EQ(sotto.size(), 17u);
    EXPECT_EQ(sotto[5], " AI  ");
    EXPECT_EQ(sotto[14], "Produzione");
    EXPECT_EQ(sotto[16], "a pers");
    // The days start at l[7] with the 10th and end at l[11]; the total row is l[13].
    const std::vector<std::string> giorno = tableCells(l[8]);  // the 11th
    ASSERT_EQ(giorno.size(), 17u);
    EXPECT_EQ(giorno[0], "11/03");
    EXPECT_EQ(giorno[1], "    3");
    EXPECT_EQ(giorno[3], "    2");
    EXPECT_EQ(giorno[14], "    180,00");
    EXPECT_EQ(giorno[15], " 50") << "3 of 6 beds";
    EXPECT_EQ(giorno[16], " 60,00");
    const std::vector<std::string> totale = tableCells(l[13]);
    EXPECT_EQ(totale[0], " Tot ");
    // 2 + 3 + 2 presences over the window; the production below is 120 + 180.
    EXPECT_EQ(totale[1], "    7");
    EXPECT_EQ(totale[14], "    300,00");
}

TEST_F(Presenze, ThePayingCategoriesTable) {
    const Previsione p = carica(confermate());
    const std::vector<std::string> l = StampaPresenze(p, "Hotel Uno", " ", kAdesso);
    size_t t = 0;
    while (t < l.size() && l[t] != "TABELLA PRESENZE PER TIPOLOGIA PAGANTI") ++t;
    // The table takes the 12 lines from t to t + 11, and the checks below read up to t + 10.
    ASSERT_LT(t + 11, l.size());
    EXPECT_TRUE(l[t - 1].empty());
    EXPECT_EQ(tableCells(l[t + 2]), (std::vector<std::string>{"Data ", "  Adulti  ", " Ragazzi  ", " Bambini  ",
                                                              "  Gratis  ", "  Totali  ", " Media P. "}));
    // Categories without guests are left blank on a day's row, while the total row below prints
    // its 0.
    EXPECT_EQ(tableCells(l[t + 5]), (std::vector<std::string>{"11/03", "         2", "          ", "         1",
                                                              "          ", "         3", "     60,00"}))
        << "180 over the 3 paying guests";
    // The adults are 1 + 2 + 1 and the children 1 + 1 over the three days with guests; 300 / 7 =
    // 42.857 is rounded to 42,86.
    EXPECT_EQ(tableCells(l[t + 10]), (std::vector<std::string>{" Tot ", "         4", "         1", "         2",
                                                               "         0", "         7", "     42,86"}))
        << "300 over 7 paying guests";
    // Nothing follows the paying categories in the report.
    EXPECT_EQ(l.size(), t + 12);
}

TEST_F(Presenze, WShortensEveryTableLineAndKeepsTheHotelLine) {
    const Previsione p = carica(confermate());
    const std::vector<std::string> intere = StampaPresenze(p, "Hotel Uno", " ", kAdesso);
    const std::vector<std::string> corte = StampaPresenze(p, "Hotel Uno", "W", kAdesso);
    ASSERT_EQ(intere.size(), corte.size());
    EXPECT_EQ(corte[0], "Hotel : Hotel Uno");
    for (size_t i = 1; i < intere.size(); ++i) {
        // Empty lines and the title of the second table are not table lines, so they must come out
        // whole.
        if (intere[i].empty() || intere[i] == "TABELLA PRESENZE PER TIPOLOGIA PAGANTI") {
            EXPECT_EQ(corte[i], intere[i]) << i;
            continue;
        }
        EXPECT_EQ(corte[i].size() + kTagliaW, intere[i].size()) << i;
        // The characters go from the right end: what remains is the start of the full line.
        EXPECT_EQ(corte[i], intere[i].substr(0, corte[i].size())) << i;
    }
    EXPECT_EQ(intere[3].size(), 107u);
    // The full row has 17 cells and loses its last 3.
    EXPECT_EQ(tableCells(corte[8]).size(), 14u) << "production, occupancy and mean cut off";
}

TEST_F(Presenze, TheSpreadsheetFile) {
    const Previsione p = carica(confermate());
    ScriviStampa(folder.path(), p, "Hotel Uno", " ", kAdesso);
    const std::string xls = folder.read(kPreProXLS);
    // Amounts have a decimal comma, zeros are written out and each line ends in CR LF. The
    // presences have four fields, without the AI column of the printed table. On the 12th, 2 of 6
    // beds give 33 with the fraction dropped.
    const std::string attesa =
        "Data ;    P R E S E N Z E    ;      A R R I V I      ;    P A R T E N Z E    ; Previsione  ;Occ;  Media  \r\n"
        "gg/mm; Tot ; CC  ; MP  ; PC  ; Tot ; CC  ; MP  ; PC  ; Tot ; CC  ; MP  ; PC  ; Produzione  ; % ; a pers. \r\n"
        "10/03;2;1;0;1;0;0;0;0;0;0;0;0;120,00;33;60,00\r\n"
        "11/03;3;0;2;1;2;0;2;0;1;1;0;0;180,00;50;60,00\r\n"
        "12/03;2;0;2;0;0;0;0;0;1;0;0;1;0,00;33;0,00\r\n"
        "13/03;0;0;0;0;0;0;0;0;2;0;2;0;0,00;0;0,00\r\n"
        "14/03;0;0;0;0;0;0;0;0;0;0;0;0;0,00;0;0,00\r\n";
    EXPECT_EQ(xls, attesa);
    EXPECT_NE(folder.read("fd1").find("TABELLA PRESENZE PER TIPOLOGIA PAGANTI"), std::string::npos);
}

} // namespace

/*
 * Checks the printed report by position, from the page question to the file on disk. Most tests
 * fill the store through the fixture, call StampaRaver with a scripted page answer and read the
 * returned lines; one hands a made-up count straight to componiModello. A page is 60 lines: 28 of
 * heading, 30 table rows, the closing line and a form feed. The helpers riga and vuota rest on
 * that layout, so a change to the template moves their offsets too.
 */
#include "programs/StatMonthly/stampa_mensile.h"

#include "programs/StatMonthly/modello_mensile.h"
#include "programs/StatMonthly/tests/fixture.h"

#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "platform/files/line_file.h"
#include "testing/ui/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using statmonthly::EsitoMensile;
using statmonthly_tests::Maggio;

// The byte that draws the vertical frame; it takes one column like any other character.
const std::string V = "\x10";

// An empty table row numbered k.
std::string vuota(int k) {
    // Each half is 38 columns: frame, 22 for the name, then three framed cells of 4. With the
    // two-digit number and its frames, 38 + 1 + 2 + 38 + 1 gives the 80 of a full line.
    const std::string lato = V + std::string(22, ' ') + V + "    " + V + "    " + V + "    ";
    char n[4];
    std::snprintf(n, sizeof n, "%2d", k);
    return lato + V + n + lato + V;
}

// The expected report is read from the source tree and compared as a whole, so a single changed
// byte fails the test.
std::string golden(const std::string& name) {
    return files::readFile(testing_support::sourceDir() / "programs/StatMonthly/tests/golden" / name);
}

class Stampa : public statmonthly_tests::MeseFolder {
protected:
    void SetUp() override {
        // The base creates the databases and has to run first, since the registry row below goes
        // into one of them.
        MeseFolder::SetUp();
        archives.add("AnagraficaHotels.mdb", "AnagraficaHotels",
                     {"Numero", "NumeroHotel", "RagioneSociale", "Localita", "Riferimento", "Categoria"},
                     {{1, 1, "HOTEL LARIO", "COMO", "ALBERGO", "3 STELLE"}});
        // Reading and writing both stay in the test's folder; left empty, the path would fall back
        // to the archives folder.
        programma.cartella = folder.path();
        valori.mese = Maggio;
    }
    EsitoMensile stampa(const std::string& pagina = "5") {
        // The answer must be waiting before StampaRaver asks, and every call queues one of its
        // own.
        dialogs.type(pagina);
        return statmonthly::StampaRaver(programma, valori, [this] { ++menu; });
    }
    // Table row k (from 1) of page p (from 1) of the report.
    std::string riga(const EsitoMensile& e, int p, int k) { return e.righe.at(static_cast<size_t>((p - 1) * 60 + 27 + k)); }
    // `n` nations N01.. coded as NAZIONE nn, and `m` provinces P01..
    void tabelle(int n, int m) {
        char c[16];
        for (int i = 1; i <= n; ++i) {
            std::snprintf(c, sizeof c, "N%02d", i);
            // The counter doubles as the presences figure, so row 30 shows 30 and a misplaced row
            // is noticed. Two-digit codes keep the sort order equal to the numbering.
            codiceMese("Naz", c, i, 0, 0);
            codice(0, c, std::string("NAZIONE ") + c);
        }
        for (int i = 1; i <= m; ++i) {
            std::snprintf(c, sizeof c, "P%02d", i);
            // Provinces get no description, so the bare code is what appears in print.
            codiceMese("Pro", c, i, 0, 0);
        }
    }

    testing_ui::ScriptedDialogs dialogs;
    statmonthly::ProgrammaMensile programma;
    statmonthly::ValoriMensile valori;
    int menu = 0;
};

// Zero rows still make a page, and the menu is still shown.
TEST_F(Stampa, AMonthWithoutRowsIsOneEmptyPage) {
    const EsitoMensile e = stampa();
    EXPECT_EQ(folder.read("FD1"), golden("mese_vuoto.fd"));
    EXPECT_EQ(menu, 1);
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].text, "Numero Pagina da utilizzare");
    EXPECT_EQ(dialogs.asked()[0].title, "Stampa Raver Mensile");
    EXPECT_EQ(dialogs.asked()[0].defaultText, "5") << "May proposes page 5";
    EXPECT_EQ(e.pagina, 5);
}

// The 31st nation opens a second page, whose row numbers start again at 1.
TEST_F(Stampa, ThirtyOneRowsGiveTwoPages) {
    tabelle(31, 0);
    const EsitoMensile e = stampa("12");
    // Two pages of 60 lines.
    ASSERT_EQ(e.righe.size(), 120u);
    for (int p : {1, 2}) {
        SCOPED_TRACE(p);
        // The same heading on every page, page number included.
        EXPECT_EQ(e.righe.at(static_cast<size_t>((p - 1) * 60 + 2)).substr(66, 14), V + "       12   " + V);
        // The last two lines of page p sit at p * 60 - 2 and p * 60 - 1: the closing line, then
        // the form feed.
        EXPECT_EQ(e.righe.at(static_cast<size_t>(p * 60 - 2)).substr(0, 1), "\x16");
        EXPECT_EQ(e.righe.at(static_cast<size_t>(p * 60 - 1)), "\x0C");
    }
    // Columns 0 to 41 hold the nation half and the row number. The cells run arrivals, presences,
    // departures, so the 30 stands in the middle.
    EXPECT_EQ(riga(e, 1, 30).substr(0, 42), V + "NAZIONE N30           " + V + "   0" + V + "  30" + V + "   0" + V + "30" + V);
    EXPECT_EQ(riga(e, 2, 1).substr(0, 42), V + "NAZIONE N31           " + V + "   0" + V + "  31" + V + "   0" + V + " 1" + V);
    EXPECT_EQ(riga(e, 2, 2), vuota(2));
    EXPECT_EQ(riga(e, 2, 30).substr(39, 2), "30");
}

// A table that exactly fills a page is followed by another page of empty rows. The cases here fit
// rows / 30 + 1 pages: 20 rows give one, 30 and 31 give two.
TEST_F(Stampa, ThirtyRowsAndThenAPageOfEmptyRows) {
    tabelle(0, 30);
    const EsitoMensile e = stampa();
    ASSERT_EQ(e.righe.size(), 120u);
    EXPECT_EQ(riga(e, 1, 30).substr(39, 25), "30" + V + "P30                   ");
    for (int k = 1; k <= 30; ++k) EXPECT_EQ(riga(e, 2, k).substr(42, 23), std::string(22, ' ') + V) << k;
}

// The longer table sets the length, and each side runs out on its own.
TEST_F(Stampa, ShorterTableLeavesItsHalfBlank) {
    tabelle(12, 20);
    const EsitoMensile e = stampa();
    ASSERT_EQ(e.righe.size(), 60u);
    EXPECT_EQ(riga(e, 1, 12).substr(1, 11), "NAZIONE N12");
    for (int k = 13; k <= 20; ++k) {
        SCOPED_TRACE(k);
        // Columns 0 to 38 are the nation side with its closing frame; past row 12 they must match
        // an empty row.
        EXPECT_EQ(riga(e, 1, k).substr(0, 39), vuota(k).substr(0, 39));
        EXPECT_EQ(riga(e, 1, k).substr(42, 3), "P" + std::to_string(k));
    }
    EXPECT_EQ(riga(e, 1, 21).substr(42, 22), std::string(22, ' '));
}

// Shows how a row gets its printed name: the hotel's own description, cut or padded to 22 places,
// or a fallback when the code is unknown.
TEST_F(Stampa, PrintedNames) {
    codice(0, "GB", "REGNO UNITO DI GRAN BRETAGNA E IRLANDA");
    codice(0, "D", "GERMANIA");
    codice(2, "CO", "COMO", "LO");
    codice(1, "LO", "LOMBARDIA");
    codiceMese("Naz", "GB", 1, 0, 0);
    codiceMese("Naz", "D", 1, 0, 0);
    codiceMese("Naz", "USA", 1, 0, 0);
    codiceMese("Naz", "BRASILEX", 1, 0, 0);
    // A blank nation code reaches the print as "***" and comes first in the order.
    codiceMese("Naz", " ", 1, 0, 0);
    codiceMese("Pro", "CO", 1, 0, 0);
    codiceMese("Pro", "XY", 1, 0, 0);
    // Were hotel 2's row taken, D would print as DEUTSCHLAND.
    codice(0, "D", "DEUTSCHLAND", " ", 2);  // another hotel's name

    const EsitoMensile e = stampa();
    std::vector<std::string> nazioni, aree;
    for (int k = 1; k <= 5; ++k) nazioni.push_back(riga(e, 1, k).substr(1, 22));
    for (int k = 1; k <= 2; ++k) aree.push_back(riga(e, 1, k).substr(42, 22));
    // Sorted by code: ***, BRASILEX, D, GB, USA. "Non Codificata (" uses 16 places, so just six
    // letters of BRASILEX fit in the 22.
    EXPECT_EQ(nazioni, (std::vector<std::string>{"Non Codificata (***)  ", "Non Codificata (BRASIL", "GERMANIA              ",
                                                 "REGNO UNITO DI GRAN BR", "Non Codificata (USA)  "}));
    // Unlike a nation, an uncoded province is printed as its plain code.
    EXPECT_EQ(aree, (std::vector<std::string>{"COMO                  ", "XY                    "}));

    valori.tipoRiepilogo = "Regione";
    const EsitoMensile r = stampa();
    EXPECT_EQ(riga(r, 1, 1).substr(42, 22), "LOMBARDIA             ");
    // By region the same province has no region to join and gets the uncoded form.
    EXPECT_EQ(riga(r, 1, 2).substr(42, 22), "Non Codificata (XY)   ");
}

TEST_F(Stampa, RegionModeSumsTwoProvincesOfOneRegion) {
    dueProvinceLombarde();
    valori.tipoRiepilogo = "Regione";
    const EsitoMensile e = stampa();
    // One row carries both provinces: arrivals 6 + 9, presences 30 + 40, departures 5 + 8.
    EXPECT_EQ(riga(e, 1, 1).substr(39, 41), " 1" + V + "LOMBARDIA             " + V + "  15" + V + "  70" + V + "  13" + V);
    EXPECT_EQ(riga(e, 1, 2).substr(42, 22), std::string(22, ' '));
}

// A table cell has 4 places and nothing to spare, so 12345 turns to stars there, while the heading
// total can spread over the 3 blanks after it. 1234567 fills all 7 places; one digit more gives
// stars there too.
TEST_F(Stampa, WideFiguresTakeTheBlanksOrFillWithStars) {
    struct Caso {
        int64_t presenze;
        const char* cella;   // the table's 4 places
        const char* totale;  // the heading's 7 places before the frame
    };
    for (const Caso& c : {Caso{9999, "9999", "9999   "}, Caso{12345, "****", "12345  "}, Caso{1234567, "****", "1234567"},
                          Caso{12345678, "****", "*******"}}) {
        SCOPED_TRACE(c.presenze);
        // The count is made by hand, so the widths are tested without storing such figures.
        statmonthly::ConteggioMese m;
        m.nazioni.push_back({"D", 1, 2, c.presenze});
        m.presenze = c.presenze;
        const auto righe = statmonthly::componiModello(m, stats::Intestazione{}, Maggio, 1000,
                                                       [](bool, const statmonthly::RigaMese& r) { return r.chiave; });
        EXPECT_EQ(righe.at(12).substr(72), std::string(c.totale) + V);
        EXPECT_EQ(righe.at(28).substr(29, 4), c.cella);
        // The page number has 3 places, so 1000 does not fit.
        EXPECT_EQ(righe.at(2).substr(73, 3), "***") << "page 1000";
        for (const auto& r : righe) {
            if (r != "\x0C") {
                // Stars replace a figure place for place, so even an overflow keeps the line at
                // 80.
                EXPECT_EQ(r.size(), 80u);
            }
        }
    }
}

TEST_F(Stampa, ThePageAnswer) {
    struct Caso {
        std::optional<std::string> risposta;  // none: Cancel
        const char* mese;
        const char* proposta;
        const char* stampata;
    };
    // Cancel, an empty answer and letters all give page 0; the proposed number is not used in
    // their place. The proposal follows the month: 12/2006 proposes 12.
    for (const Caso& c : {Caso{std::nullopt, Maggio, "5", "  0"}, Caso{"", Maggio, "5", "  0"},
                          Caso{"42", "12/2006", "12", " 42"}, Caso{"abc", Maggio, "5", "  0"}}) {
        SCOPED_TRACE(c.stampata);
        valori.mese = c.mese;
        if (c.risposta) dialogs.type(*c.risposta);
        else dialogs.cancelInput();
        // An empty menu function is allowed, and the print then ends once the file is written.
        const EsitoMensile e = statmonthly::StampaRaver(programma, valori, {});
        EXPECT_EQ(dialogs.asked().back().defaultText, c.proposta);
        EXPECT_EQ(e.righe.at(2).substr(73, 3), c.stampata);
    }
}

TEST_F(Stampa, NothingIsStoredAndNothingLogged) {
    codiceMese("Naz", "D", 10, 3, 2);
    // File names are noted before and after the print; the report may be the one addition.
    std::set<std::string> prima;
    for (const auto& f : std::filesystem::directory_iterator(folder.path())) prima.insert(f.path().filename().string());
    stampa();
    std::set<std::string> dopo;
    for (const auto& f : std::filesystem::directory_iterator(folder.path())) dopo.insert(f.path().filename().string());
    prima.insert("FD1");
    EXPECT_EQ(dopo, prima);
    db::Recordset rs = archives.open("Riepiloghi.mdb").openRecordset("SELECT * FROM Riepiloghi");
    rs.moveLast();
    // The three rows written by codiceMese, and no more.
    EXPECT_EQ(rs.recordCount(), 3);
}

// The refusal comes before the page question, the file and the menu, so the clerk is not asked for
// a print that cannot run.
TEST_F(Stampa, AHotelThatRaverPssDoesNotNameStopsBeforeAsking) {
    programma.hotel.numero = 0;
    programma.hotel.errore = "Il file Raver.pss non indica un numero di hotel valido";
    EXPECT_THROW(statmonthly::StampaRaver(programma, valori, [this] { ++menu; }), std::runtime_error);
    EXPECT_TRUE(dialogs.asked().empty());
    EXPECT_EQ(menu, 0);
    EXPECT_FALSE(files::exists(files::resolve(folder.path(), "FD1")));
}

// Hotel 2 is a valid number without a registry row: the report is still printed, with blanks where
// the hotel's details would stand.
TEST_F(Stampa, TheHeadingOfAHotelNotInTheRegistryIsBlank) {
    programma.hotel.numero = 2;
    const EsitoMensile e = stampa();
    EXPECT_EQ(e.righe.at(12).substr(0, 39), V + " Comune : " + std::string(28, ' '));
    // Frame, a 17-place label, 61 blanks and frame: the full 80 columns are kept without a name.
    EXPECT_EQ(e.righe.at(18), V + " Denominazione : " + std::string(61, ' ') + V);
}

} // namespace

/*
 * Fills a card archive for each test, runs the listing, the click on a line or the spreading of a
 * transfer, and reads the rows back. Rows are checked by position, in the order in which the test
 * wrote them. A check that returns in several tests is that open plus credited amount stays the
 * same per row. The tests with two desks start the driver program twice on the same folder,
 * because they need separate processes to meet on one archive.
 */
#include "programs/CardSettle/carte.h"
#include "programs/CardSettle/tests/fixture.h"

#include "testing/workstations.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

namespace cardsettle {
namespace {

using testing::euro;
using testing::Riga;
using text::Currency;
// Handed in as today's date, so the stored credit date can be compared without the clock.
constexpr char kOggi[] = "20250315";

// The helpers open their own connection and drop it on return, so what a test reads afterwards has
// gone through the archive and not through an object still in use.
class Carte : public testing::CardFolder {
protected:
    db::Database open() { return archives.open(archives::file::CarteCredito); }
    // Works on hotel 1, with the dates as the clerk types them, dd/mm/yyyy.
    EsitoSaldo saldoDi(const char* sigla, const char* dalla, const char* alla, const char* importo) {
        db::Database d = open();
        return saldo(d, 1, sigla, periodoSaldo(dalla, alla), euro(importo), kOggi);
    }
    // The document's card amount, which no change may alter.
    static std::vector<Currency> sums(const std::vector<Riga>& r) {
        std::vector<Currency> s;
        for (const auto& x : r) s.push_back(x.Importo + x.ImportoPagato);
        return s;
    }
    // The result holds copies of the keys and amounts, so a test can keep it while the archive
    // changes and then click on an outdated line.
    Elenco list(Selezione s, bool keep = false) {
        db::Database d = open();
        framework::Colonne c;
        impostaColonne(c);
        return elenco(d, s, c, keep);
    }
};

// Traces 100 over the open CAR rows of hotel 1: 40 leaves 60, 50 leaves 10, and the row of 30
// takes those 10 and stays open with 20. The row of 90 comes after the money has run out and is
// not touched.
TEST_F(Carte, SaldoCreditsTheOpenRowsInRecordOrderAndStopsInsideTheLast) {
    cards({{1, "F", 1, "20250105", "CAR", euro("40"), "N", euro("0"), " "},
           {1, "R", 2, "20250106", "BAN", euro("70"), "N", euro("0"), " "},   // another card
           {1, "F", 3, "20250107", "CAR", euro("0"), "S", euro("25"), "20250110"},  // credited already
           {1, "F", 4, "20250108", "CAR", euro("50"), "N", euro("0"), " "},
           {2, "F", 5, "20250108", "CAR", euro("60"), "N", euro("0"), " "},   // another hotel
           {1, "F", 6, "20250109", "CAR", euro("30"), "N", euro("0"), " "},
           {1, "F", 7, "20250110", "CAR", euro("90"), "N", euro("0"), " "}});
    const std::vector<Currency> before = sums(rows());
    const EsitoSaldo e = saldoDi("CAR", "01/01/2025", "31/01/2025", "100");
    EXPECT_EQ(e.righe, 3);
    EXPECT_EQ(e.avanzo, Currency());
    const std::vector<Riga> r = rows();
    EXPECT_EQ(sums(r), before);
    EXPECT_EQ(r[0].Pagato, "S");
    EXPECT_EQ(r[0].Importo, Currency());
    EXPECT_EQ(r[0].ImportoPagato, euro("40"));
    EXPECT_EQ(r[0].DataPagamento, kOggi);
    EXPECT_EQ(r[1].Pagato, "N");
    // A row credited earlier keeps its own date; being skipped means not being stamped again.
    EXPECT_EQ(r[2].DataPagamento, "20250110");
    EXPECT_EQ(r[3].Pagato, "S");
    EXPECT_EQ(r[4].Importo, euro("60"));
    // A partly credited row stays "N", yet it gets today's date along with the 10 it received.
    EXPECT_EQ(r[5].Pagato, "N");
    EXPECT_EQ(r[5].Importo, euro("20"));
    EXPECT_EQ(r[5].ImportoPagato, euro("10"));
    EXPECT_EQ(r[5].DataPagamento, kOggi);
    EXPECT_EQ(r[6].Importo, euro("90"));
    EXPECT_EQ(r[6].DataPagamento, " ");
}

// Each case starts from three open rows of 0, 50 and 40, dated the 1st, 2nd and 3rd of January,
// and differs only in the period and the amount.
TEST_F(Carte, SaldoCases) {
    struct Case {
        const char* nome;
        const char *dalla, *alla, *importo;
        int righe;
        const char* avanzo;
        std::vector<const char*> pagato;  // Pagato of the three rows afterwards
        // The open amount left on the same three rows.
        std::vector<const char*> importi;
    };
    // With 60, the row of 0 is marked and counted, 50 is credited in full and the last 10 bring 40
    // down to 30, so three rows change. With 0 to spread, not even the row of 0 is marked: the
    // amount is used up before the first row.
    const Case cases[] = {
        {"more than the open total: every open row in full, the rest left over", "01/01/2025", "31/01/2025", "200", 3,
         "110", {"S", "S", "S"}, {"0", "0", "0"}},
        {"an open row of 0 is marked without using the amount", "01/01/2025", "31/01/2025", "60", 3, "0",
         {"S", "S", "N"}, {"0", "0", "30"}},
        {"an empty upper bound selects nothing", "01/01/2025", "", "50", 0, "50", {"N", "N", "N"}, {"0", "50", "40"}},
        {"an empty lower bound takes every date up to the upper one", "", "02/01/2025", "500", 2, "450",
         {"S", "S", "N"}, {"0", "0", "40"}},
        {"a range that holds only the last row", "03/01/2025", "03/01/2025", "15", 1, "0", {"N", "N", "N"},
         {"0", "50", "25"}},
        {"nothing to spread", "01/01/2025", "31/01/2025", "0", 0, "0", {"N", "N", "N"}, {"0", "50", "40"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nome);
        // The cases share one archive, so the rows of the case before have to go, or the counts
        // and positions below would be wrong.
        archives.create(archives::file::CarteCredito).execute("DELETE FROM Carte_Credito");
        cards({{1, "F", 1, "20250101", "CAR", euro("0"), "N", euro("0"), " "},
               {1, "F", 2, "20250102", "CAR", euro("50"), "N", euro("0"), " "},
               {1, "F", 3, "20250103", "CAR", euro("40"), "N", euro("0"), " "}});
        const EsitoSaldo e = saldoDi("CAR", c.dalla, c.alla, c.importo);
        EXPECT_EQ(e.righe, c.righe);
        EXPECT_EQ(e.avanzo, euro(c.avanzo));
        const std::vector<Riga> r = rows();
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(r[i].Pagato, c.pagato[i]) << i;
            EXPECT_EQ(r[i].Importo, euro(c.importi[i])) << i;
        }
        // Checked in every case, also where nothing changes: money moves between the two amounts
        // of a row and is neither made nor lost.
        EXPECT_EQ(sums(r), (std::vector<Currency>{euro("0"), euro("50"), euro("40")}));
    }
}

// The failure is placed on the second row, when the first has already been updated, so the test
// shows that earlier work is taken back.
TEST_F(Carte, ASaldoThatFailsOnARowChangesNoRow) {
    cards({{1, "F", 1, "20250105", "CAR", euro("40"), "N", euro("0"), " "},
           {1, "F", 2, "20250106", "CAR", euro("50"), "N", euro("0"), " "}});
    {
        db::Database d = open();
        char* err = nullptr;
        // The trigger is stored in the archive and so still acts on the connection saldoDi opens
        // later. RAISE(ABORT) undoes just the statement that failed; the first row can return to
        // its old state only by rolling back the whole transaction.
        ASSERT_EQ(sqlite3_exec(d.connection(),
                               "CREATE TRIGGER rifiuta BEFORE UPDATE ON Carte_Credito WHEN old.NDocumento = 2 "
                               "BEGIN SELECT RAISE(ABORT, 'riga bloccata'); END",
                               nullptr, nullptr, &err),
                  SQLITE_OK);
    }
    EXPECT_THROW(saldoDi("CAR", "01/01/2025", "31/01/2025", "100"), db::Error);
    const std::vector<Riga> r = rows();
    EXPECT_EQ(r[0].Pagato, "N");
    EXPECT_EQ(r[0].Importo, euro("40"));
    EXPECT_EQ(r[0].DataPagamento, " ");
}

// Covers the three states a line can show: fully open, partly credited and closed. Any open amount
// leads to a full credit, so 20 open with 10 credited becomes 30 credited; 0 open moves the 50
// back and blanks the date.
TEST_F(Carte, TheShownAmountDecidesTheToggle) {
    cards({{1, "F", 1, "20250105", "CAR", euro("40"), "N", euro("0"), " "},
           {1, "F", 2, "20250106", "CAR", euro("20"), "N", euro("10"), "20250201"},
           {1, "R", 3, "20250107", "BAN", euro("0"), "S", euro("50"), "20250202"}});
    struct Case {
        long numero;
        Cambio cambio;
        const char *pagato, *importo, *rientro, *data;
    };
    const Case cases[] = {
        {1, Cambio::Rientrata, "S", "0", "40", kOggi},
        {2, Cambio::Rientrata, "S", "0", "30", kOggi},  // partly credited: credited in full by one click
        {3, Cambio::Riaperta, "N", "50", "0", " "},
    };
    db::Database d = open();
    // Listed once for all the cases. That works because each click touches its own row, so the
    // amounts of the other lines stay current.
    const Elenco e = list({1, "", {"00000000", "29991231"}, Opzione::Tutti});
    ASSERT_EQ(e.righe.size(), 3u);
    for (const Case& c : cases) {
        const RigaElenco& riga = e.righe[static_cast<size_t>(c.numero - 1)];
        EXPECT_EQ(alterna(d, riga, kOggi), c.cambio) << c.numero;
        const Riga r = rows()[static_cast<size_t>(c.numero - 1)];
        EXPECT_EQ(r.Pagato, c.pagato) << c.numero;
        EXPECT_EQ(r.Importo, euro(c.importo)) << c.numero;
        EXPECT_EQ(r.ImportoPagato, euro(c.rientro)) << c.numero;
        EXPECT_EQ(r.DataPagamento, c.data) << c.numero;
    }
    // A row no longer in the archive changes nothing.
    RigaElenco sparita = e.righe[0];
    // The amount is left as listed; only the key no longer finds a row.
    sparita.chiave.NDocumento = 99;
    EXPECT_EQ(alterna(d, sparita, kOggi), Cambio::Mancante);
}

// A row the other desk changed after this one listed it is left as the other desk left it.
TEST_F(Carte, AClickOnALineAnotherDeskChangedSinceChangesNothing) {
    cards({{1, "F", 1, "20250105", "CAR", euro("40"), "N", euro("0"), " "},
           {1, "R", 3, "20250107", "BAN", euro("0"), "S", euro("50"), "20250202"}});
    const Elenco e = list({1, "", {"00000000", "29991231"}, Opzione::Tutti});
    db::Database d = open();
    // These two clicks play the other desk. The list `e` is not read again, so its lines still
    // show 40 and 0 while the archive now holds 0 and 50.
    ASSERT_EQ(alterna(d, e.righe[0], kOggi), Cambio::Rientrata);
    ASSERT_EQ(alterna(d, e.righe[1], kOggi), Cambio::Riaperta);
    const std::vector<Riga> dopo = rows();
    // The shown and stored states differ in both directions, closed since and opened since, and
    // each must be refused.
    EXPECT_EQ(alterna(d, e.righe[0], kOggi), Cambio::GiaCambiata);
    EXPECT_EQ(alterna(d, e.righe[1], kOggi), Cambio::GiaCambiata);
    const std::vector<Riga> ora = rows();
    ASSERT_EQ(ora.size(), dopo.size());
    // Compared with the rows as they were after the first clicks, to prove that a refused click
    // writes nothing.
    for (size_t i = 0; i < ora.size(); ++i) {
        EXPECT_EQ(ora[i].Pagato, dopo[i].Pagato) << i;
        EXPECT_EQ(ora[i].Importo, dopo[i].Importo) << i;
        EXPECT_EQ(ora[i].ImportoPagato, dopo[i].ImportoPagato) << i;
    }
}

// Two desks clicking one open line at once: it is credited once, not credited and opened again.
TEST_F(Carte, TwoDesksClickingOneLineAtOnceCreditItOnce) {
    cards({{1, "F", 1, "20250105", "CAR", euro("40"), "N", euro("0"), " "}});
    // The driver reads its list before it waits at the gate and clicks after it. Both processes
    // therefore hold the line as open with 40, whichever of them writes first.
    const auto ends = testing_support::runTogether(
        folder.path(), testing_support::workstations(2, {CARDSETTLE_DRIVER, {"alterna", "1"}, {}}),
        {.gateInProgram = true});
    ASSERT_TRUE(testing_support::allEnded(ends));
    // One desk credits and the other is told that the row has changed. Had both clicks been
    // carried out as toggles, the row would end up open again.
    EXPECT_EQ(testing_support::saying(ends, "rientrata"), 1) << ends[0].errors << ends[1].errors;
    EXPECT_EQ(testing_support::saying(ends, kGiaCambiata), 1);
    const Riga r = rows().at(0);
    EXPECT_EQ(r.Pagato, "S");
    EXPECT_EQ(r.Importo, euro("0"));
    EXPECT_EQ(r.ImportoPagato, euro("40"));
    EXPECT_EQ(testing_support::damagedArchives(folder.path()), "");
}

// Two desks spreading 30 each over the same open rows at once: 60 credited in all, no row
// beyond its amount.
TEST_F(Carte, TwoDesksSpreadingAmountsAtOnceCreditTheirSum) {
    cards({{1, "F", 1, "20250105", "CAR", euro("40"), "N", euro("0"), " "},
           {1, "F", 2, "20250106", "CAR", euro("20"), "N", euro("0"), " "},
           {1, "F", 3, "20250107", "CAR", euro("15"), "N", euro("0"), " "}});
    // The driver waits at the gate before reading any row, so both spreads start together. In
    // sequence the first takes 30 of the 40, the second the remaining 10 and then the 20 of the
    // next row, and the order of the desks makes no difference.
    const auto ends = testing_support::runTogether(
        folder.path(), testing_support::workstations(2, {CARDSETTLE_DRIVER, {"saldo", "CAR", "30"}, {}}),
        {.gateInProgram = true});
    ASSERT_TRUE(testing_support::allEnded(ends));
    // The driver ends with 0 when at least one row changed, which holds for both amounts.
    EXPECT_EQ(testing_support::endedWith(ends, 0), 2) << ends[0].errors << ends[1].errors;
    const std::vector<Riga> r = rows();
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(sums(r), (std::vector<Currency>{euro("40"), euro("20"), euro("15")}));
    // If both desks had worked from the same unread change, one credit would overwrite the other
    // and the sum would fall short of 60.
    EXPECT_EQ(r[0].ImportoPagato + r[1].ImportoPagato + r[2].ImportoPagato, euro("60"));
    EXPECT_EQ(r[2].Importo, euro("15")) << "the third row keeps what the two amounts left";
    EXPECT_EQ(testing_support::damagedArchives(folder.path()), "");
}

TEST_F(Carte, LongCodesAndNumbersToggleTheirOwnRow) {
    // The list cuts both to five characters, so the two lines read alike but for the amount.
    cards({{1, "F", 12345, "20250105", "VISAO", euro("10"), "N", euro("0"), " "},
           {1, "F", 123456, "20250105", "VISAORO", euro("20"), "N", euro("0"), " "}});
    const Elenco e = list({1, "", {"00000000", "29991231"}, Opzione::NonPagati});
    ASSERT_EQ(e.lista.lines.size(), 2u);
    // The first 28 characters hold type, number, date and card. As they are equal, only the key
    // stored beside the line can lead the click to document 123456.
    EXPECT_EQ(e.lista.lines[1].substr(0, 28), e.lista.lines[0].substr(0, 28));
    db::Database d = open();
    EXPECT_EQ(alterna(d, e.righe[1], kOggi), Cambio::Rientrata);
    const std::vector<Riga> r = rows();
    EXPECT_EQ(r[0].Pagato, "N");
    EXPECT_EQ(r[1].Pagato, "S");
    EXPECT_EQ(r[1].ImportoPagato, euro("20"));
}

// Narrows one condition at a time over the same five rows. The card O'K has a quote in its code,
// so it is found only if the criterion quotes its texts properly, and the case with two dates
// shows that both ends belong to the period.
TEST_F(Carte, TheListSelectsByHotelCardPeriodAndOption) {
    cards({{1, "F", 1, "20250105", "CAR", euro("40"), "N", euro("0"), " "},
           {1, "R", 2, "20250106", "BAN", euro("1234.5"), "N", euro("0"), " "},
           {1, "F", 3, "20250107", "CAR", euro("0"), "S", euro("25"), "20250110"},
           {2, "F", 4, "20250108", "CAR", euro("60"), "N", euro("0"), " "},
           {1, "F", 5, "20250201", "O'K", euro("5"), "N", euro("0"), " "}});
    struct Case {
        Selezione s;
        std::vector<long> numeri;
    };
    const Periodo tutto{"00000000", "29991231"};
    const Case cases[] = {
        {{1, "", tutto, Opzione::NonPagati}, {1, 2, 5}},
        {{1, "", tutto, Opzione::Pagati}, {3}},
        {{1, "", tutto, Opzione::Tutti}, {1, 2, 3, 5}},
        {{1, "CAR", tutto, Opzione::Tutti}, {1, 3}},
        {{1, "O'K", tutto, Opzione::Tutti}, {5}},
        {{2, "", tutto, Opzione::Tutti}, {4}},
        {{1, "", {"20250106", "20250107"}, Opzione::Tutti}, {2, 3}},
    };
    for (const Case& c : cases) {
        const Elenco e = list(c.s);
        std::vector<long> numeri;
        for (const auto& r : e.righe) numeri.push_back(r.chiave.NDocumento);
        // The criterion is printed on a failure, as the cases have no names.
        EXPECT_EQ(numeri, c.numeri) << criterioElenco(c.s);
        EXPECT_EQ(e.lista.lines.size(), e.righe.size());
    }
    // The columns at the places a clerk reads them.
    const Elenco e = list({1, "", tutto, Opzione::NonPagati});
    EXPECT_EQ(e.lista.header, "T   Num.  Data Emiss. Sigla   Importo     P   Rientro     Data Rientro  ");
    const std::string& l = e.lista.lines[1];
    EXPECT_EQ(l.substr(0, 1), "R");
    EXPECT_EQ(l.substr(3, 6), "     2");
    EXPECT_EQ(l.substr(10, 10), "06/01/2025");
    EXPECT_EQ(l.substr(22, 6), "BAN   ");
    EXPECT_EQ(l.substr(29, 12), "    1.234,50");
    EXPECT_EQ(l.substr(42, 1), "N");
    EXPECT_EQ(l.substr(45, 12), "        0,00");
    // 40 + 1.234,50 + 5 make 1.279,50. The 29 blanks put the total at the place where the lines
    // have their open amount.
    EXPECT_EQ(e.lista.totals, std::string(29, ' ') + "    1.279,50" + std::string(31, ' '));
    // The row keeps the amount as a number beside the formatted text, and this is what a click
    // compares.
    EXPECT_EQ(e.righe[1].importo, euro("1234.5"));
}

// One row more than kMaxRighe: the surplus is cut off without an error, and the rows kept are the
// first in record order.
TEST_F(Carte, TheListStopsAt500Lines) {
    testing_support::Rows many;
    for (int i = 1; i <= 501; ++i) many.push_back({1, "F", i, "20250105", "CAR", euro("1"), "N", euro("0"), " "});
    cards(many);
    const Elenco e = list({1, "", {"00000000", "29991231"}, Opzione::NonPagati});
    EXPECT_EQ(e.lista.lines.size(), 500u);
    EXPECT_EQ(e.righe.back().chiave.NDocumento, 500);
}

// A pair that cannot be used as a whole is dropped as a whole: a valid first date with an empty
// second one does not mean "from that day on" but every date.
TEST_F(Carte, ThePeriodOfTheList) {
    framework::ProgramState state;
    struct Case {
        const char *dalla, *alla, *dal, *al;
    };
    const Case cases[] = {
        {"01/01/2025", "31/01/2025", "20250101", "20250131"},
        {"01/01/2025", "", "00000000", "29991231"},          // one field empty: every date
        {"31/01/2025", "01/01/2025", "00000000", "29991231"},  // out of order
        {"30/02/2025", "31/03/2025", "00000000", "29991231"},  // not a date
    };
    for (const Case& c : cases) {
        const Periodo p = periodoElenco(c.dalla, c.alla, state);
        EXPECT_EQ(p.dal, c.dal) << c.dalla << " " << c.alla;
        EXPECT_EQ(p.al, c.al) << c.dalla << " " << c.alla;
    }
}

// Text without a digit gives no amount, whereas "0" is one. A point before a comma separates
// thousands, as in "1.234,50", while the single point of "12.50" is read as the decimal sign.
TEST_F(Carte, TheTypedAmount) {
    framework::ProgramState state;
    EXPECT_FALSE(importoDigitato("", state));
    EXPECT_FALSE(importoDigitato("   ", state));
    EXPECT_FALSE(importoDigitato("abc", state));
    EXPECT_EQ(importoDigitato("100", state), euro("100"));
    EXPECT_EQ(importoDigitato("1.234,50", state), euro("1234.5"));
    EXPECT_EQ(importoDigitato("12.50", state), euro("12.5"));
    EXPECT_EQ(importoDigitato("0", state), euro("0"));
}

} // namespace
} // namespace cardsettle

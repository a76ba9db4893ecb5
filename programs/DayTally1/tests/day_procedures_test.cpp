/*
 * Tests how charges, invoices and payments become daily and monthly totals. The BoardPeriods tests
 * call the date and share arithmetic directly: which charge a day belongs to, how long its period
 * is and what part falls on that day. The DayRun tests write guest cards, board lines and charges
 * into archives, run a range of days with the real procedures and compare the totals reloaded from
 * the stores. Totals are looked up by type, detail and date, and production is grouped by the
 * statistic group of the item.
 */
#include "programs/daytally_common/day_procedures.h"
#include "programs/daytally_common/tests/fixture.h"

#include "archives/definitions.h"
#include "platform/files/files.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace daytally;
using namespace daytally_test;
namespace F = archives::file;
using text::Currency;
using text::Date;

namespace {

// The parts must form a real calendar date, because the result is dereferenced without a check.
Date d(int y, int m, int day) { return *Date::fromParts(y, m, day); }

TEST(BoardPeriods, MonthlyWorkedExample) {
    // 1,000,000 charged on 15 March: 32,200 a day to 13 April, 34,000 on 14 April.
    Date arrival = d(2004, 3, 15);
    Currency total;
    for (Date D = arrival; D <= d(2004, 4, 14); D = D.addDays(1)) {
        Date C = dataAddebitoMensile(arrival, D);
        EXPECT_EQ(C, arrival);
        // The length is that of March, the month of the charge, although the period runs on into
        // April.
        long L = lunghezzaPeriodoMensile(C, arrival);
        ASSERT_EQ(L, 31);
        // 1,000,000 / 31 is 32,258.06, floored to the hundred as 32,200. Thirty such days make
        // 966,000, and the last day takes the remaining 34,000, so the shares add up to the charge
        // exactly.
        Currency share = quotaConResto(eur("1000000"), L, text::daysBetween(C, D));
        EXPECT_EQ(share, D == d(2004, 4, 14) ? eur("34000") : eur("32200"));
        total += share;
    }
    EXPECT_EQ(total, eur("1000000"));
    EXPECT_EQ(dataAddebitoMensile(arrival, d(2004, 4, 15)), d(2004, 4, 15));
    EXPECT_EQ(quotaConResto(eur("500"), 31, 0), eur("0"));   // floors to nothing...
    EXPECT_EQ(quotaConResto(eur("500"), 31, 30), eur("500"));  // ...and the last day has it all
    // Rounding goes down and not towards zero: -32,258.06 becomes -32,300.
    EXPECT_EQ(arrotondaAlCentinaio(eur("-1000000"), 31), eur("-32300"));
}

TEST(BoardPeriods, MonthEndsAndFebruaryOfTheChargesOwnYear) {
    // Arrival on the 31st: the charge of a shorter month is made on its last day.
    Date arrival = d(2004, 1, 31);
    EXPECT_EQ(dataAddebitoMensile(arrival, d(2004, 2, 15)), d(2004, 1, 31));
    EXPECT_EQ(dataAddebitoMensile(arrival, d(2004, 2, 29)), d(2004, 2, 29));
    // The March charge falls on the 31st, so the 30th still belongs to the charge made on 29
    // February.
    EXPECT_EQ(dataAddebitoMensile(arrival, d(2004, 3, 30)), d(2004, 2, 29));
    EXPECT_EQ(dataAddebitoMensile(arrival, d(2004, 3, 31)), d(2004, 3, 31));
    // 2005 is not a leap year, so the February charge moves to the 28th; the arrival year 2004
    // must not decide this.
    EXPECT_EQ(dataAddebitoMensile(arrival, d(2005, 3, 1)), d(2005, 2, 28));
    EXPECT_EQ(lunghezzaPeriodoMensile(d(2004, 1, 31), arrival), 29);  // to 29 February
    EXPECT_EQ(lunghezzaPeriodoMensile(d(2004, 2, 29), arrival), 31);  // to 31 March
    // Arrival on the 10th: the period is the length of the charge's month in its own year.
    EXPECT_EQ(lunghezzaPeriodoMensile(d(2004, 2, 10), d(2003, 12, 10)), 29);
    EXPECT_EQ(lunghezzaPeriodoMensile(d(2005, 2, 10), d(2003, 12, 10)), 28);
    // On 5 January the charge day of that month, the 20th, has not come yet, so the search steps
    // back across the year end.
    EXPECT_EQ(dataAddebitoMensile(d(2003, 12, 20), d(2004, 1, 5)), d(2003, 12, 20));
}

TEST(BoardPeriods, EveryNDays) {
    // Charges fall on 1, 8 and 15 March. The 10th is two days after the 8th, and k counts from
    // zero, so a charge day itself has k = 0.
    PostoNelPeriodo p = dataAddebitoOgniN(d(2004, 3, 1), d(2004, 3, 10), 7);
    EXPECT_EQ(p.C, d(2004, 3, 8));
    EXPECT_EQ(p.k, 2);
    EXPECT_EQ(dataAddebitoOgniN(d(2004, 3, 1), d(2004, 3, 8), 7).k, 0);
    // The history pass: 1,000 over a package of 3 days.
    EXPECT_EQ(quotaConResto(eur("1000"), 3, 0), eur("300"));
    // 1,000 / 3 is 333.33, floored to 300 for the first two days; the third takes 1,000 - 600 =
    // 400.
    EXPECT_EQ(quotaConResto(eur("1000"), 3, 1), eur("300"));
    EXPECT_EQ(quotaConResto(eur("1000"), 3, 2), eur("400"));
}

// Holds the archives, the department splits and the totals of the latest run. A test fills the
// archives first, then calls runDays, then reads day() or monthly.
class DayRun : public testing_support::InArchivesFolder {
protected:
    void SetUp() override {
        makeStores(archives);
        makeDayArchives(archives, false);
        // Items 5, 10, 20 and 30 map to groups 3, 1, 4 and 2; the expected totals below are looked
        // up by group, not by item.
        archives.add(F::VociFattura, "VociFattura", {"Codice", "GruppoStatistico"},
                     {{5, 3}, {10, 1}, {20, 4}, {30, 2}});
    }
    RunResult runDays(const char* dal, const char* al, const std::string& letters = "") {
        // The split file is written before the first run and then kept, so a test must fill
        // reparti before its first runDays call.
        if (!files::exists(files::resolve(folder.path(), kRepartiProduzione))) makeReparti(folder.path(), reparti);
        RunSettings s;
        s.cartella = folder.path();
        s.CodiceAssistenza = letters;
        RunResult r = run(s, dal, al, procedureGiornaliere());
        EXPECT_TRUE(r.ok()) << r.errore;
        // Both maps are replaced by the whole content of the stores, so they also hold days booked
        // by earlier runs of the same test.
        daily = storeTotals(folder.path(), Store::Giornaliero);
        monthly = storeTotals(folder.path(), Store::Mensile);
        return r;
    }
    Currency day(const char* tipo, const char* detail, const char* d8) {
        // Indexing the map creates a zero amount for a missing key, so a day that was never booked
        // compares equal to eur("0").
        return daily["1|" + std::string(tipo) + "|" + detail + "|" + d8];
    }
    // The archive decides the state of the guest: in SchedaCliente the real departure is blank and
    // Partito is N, elsewhere the real departure equals the planned one and Partito is S.
    void card(long np, const char* arrival, const char* departure, int period, const char* file = F::SchedaCliente,
              const char* lingua = " ") {
        archives.add(file, "Scheda_Cliente",
                     {"NumeroProgressivo", "NumeroCamera", "DataArrivo", "DataPartenza", "DataPartenzaReale", "Partito",
                      "AddebitoPeriodico", "Lingua"},
                     {{static_cast<int>(np), "101", arrival, departure,
                       file == std::string(F::SchedaCliente) ? " " : departure,
                       file == std::string(F::SchedaCliente) ? "N" : "S", period, lingua}});
    }
    void charge(const char* file, long client, const char* date, int item, const char* amount, int qty = 1,
                const char* fatturato = "N") {
        archives.add(file, "Conto_Cliente", {"CodiceCliente", "DataAddebito", "VoceAddebito", "Importo", "Quantità", "Fatturato"},
                     {{static_cast<int>(client), date, item, eur(amount), qty, fatturato}});
    }
    void board(const char* file, long client, int item, int pacchetto) {
        archives.add(file, "Arrangiamento", {"CodiceCliente", "VoceAddebito", "Pacchetto"},
                     {{static_cast<int>(client), item, pacchetto}});
    }
    std::vector<Reparto> reparti;
    std::map<std::string, Currency> daily, monthly;
};

TEST_F(DayRun, MonthlyBoardSpreadOverItsMonth) {
    card(7, "20040315", "20040420", 0);
    board(F::Arrangiamento, 7, 10, 1);
    charge(F::ContoCliente, 7, "20040315", 10, "1000000");
    runDays("15/03/2004", "14/04/2004");
    EXPECT_EQ(day("PRODUZIONE", "1", "20040315"), eur("32200"));
    EXPECT_EQ(day("PRODUZIONE", "1", "20040413"), eur("32200"));
    EXPECT_EQ(day("PRODUZIONE", "1", "20040414"), eur("34000"));
    // The range crosses a month end: 17 days in March give 547,400, and 13 days at 32,200 plus the
    // final 34,000 give 452,600 in April.
    EXPECT_EQ(monthly["1|PRODUZIONE|1|200403"] + monthly["1|PRODUZIONE|1|200404"], eur("1000000"));
}

TEST_F(DayRun, EveryNDaysInHouseHasNoRemainderCorrection) {
    card(7, "20040301", "20040331", 7);
    board(F::Arrangiamento, 7, 10, 7);
    charge(F::ContoCliente, 7, "20040308", 10, "700");
    card(8, "20040301", "20040331", 3);
    board(F::Arrangiamento, 8, 30, 3);
    charge(F::ContoCliente, 8, "20040301", 30, "1000");
    // Client 8 is charged on 1, 4 and 7 March, so the 2nd is no charge day. The 333.33 expected
    // for that day shows that the 50 was left out.
    charge(F::ContoCliente, 8, "20040302", 30, "50");  // a board charge off its charge day books nothing
    runDays("01/03/2004", "14/03/2004");
    for (const char* d8 : {"20040308", "20040310", "20040314"}) EXPECT_EQ(day("PRODUZIONE", "1", d8), eur("100")) << d8;
    EXPECT_EQ(day("PRODUZIONE", "1", "20040307"), eur("0"));
    // Each day gets 1,000 / 3 to the cent, and the missing cent is not made up: the three days
    // total 999.99.
    for (const char* d8 : {"20040301", "20040302", "20040303"}) EXPECT_EQ(day("PRODUZIONE", "2", d8), eur("333.33")) << d8;
    // The 4th opens a new period, but no charge carries that date, so nothing is booked.
    EXPECT_EQ(day("PRODUZIONE", "2", "20040304"), eur("0"));
}

TEST_F(DayRun, DepartedGuestsEveryThreeDaysWithTheRemainder) {
    // The history number holds the former code 12 in its last six digits, which ties the line left
    // in ContoCliente under 12 to this guest.
    const long np = 4 * 1000000 + 12;
    card(np, "20040301", "20040303", 3, F::SchedaStoricoClienti);
    board(F::ArrangiamentoStoricoClienti, np, 10, 3);
    charge(F::ContoStoricoClienti, np, "20040301", 10, "1000");
    charge(F::ContoStoricoClienti, np, "20040302", 5, "20");          // another charge, booked in full
    charge(F::ContoStoricoClienti, 999, "20040302", 5, "7");          // a line of no card, in full
    charge(F::ContoCliente, 12, "20040303", 10, "15");                // under the former code, in full
    runDays("01/03/2004", "03/03/2004");
    EXPECT_EQ(day("PRODUZIONE", "1", "20040301"), eur("300"));
    EXPECT_EQ(day("PRODUZIONE", "1", "20040302"), eur("300"));
    // The last day takes the remainder of the board, 1,000 - 600 = 400, plus the 15 charged under
    // the former code.
    EXPECT_EQ(day("PRODUZIONE", "1", "20040303"), eur("415"));
    EXPECT_EQ(day("PRODUZIONE", "3", "20040302"), eur("27"));
}

TEST_F(DayRun, AnInHouseLineIsCountedOnceThoughADepartedGuestHadItsCode) {
    card(12, "20040301", "20040310", 1);
    charge(F::ContoCliente, 12, "20040303", 5, "40");
    // Now code 12 matches both the in-house card and the last six digits of a departed guest. The
    // line must give 40, not 80 from being read on both paths.
    card(4 * 1000000 + 12, "20040301", "20040303", 1, F::SchedaStoricoClienti);
    runDays("03/03/2004", "03/03/2004");
    EXPECT_EQ(day("PRODUZIONE", "3", "20040303"), eur("40"));
}

TEST_F(DayRun, StarredGuestsCountOnlyWithAmpersand) {
    card(7, "20040301", "20040310", 1, F::SchedaCliente, "I*");
    charge(F::ContoCliente, 7, "20040303", 5, "40");
    runDays("03/03/2004", "03/03/2004");
    EXPECT_EQ(day("PRODUZIONE", "3", "20040303"), eur("0"));
    setenv("DIROV", ".", 1);
    // Each run takes a new day, since a recorded day is skipped and would hide the effect of the
    // letters.
    runDays("04/03/2004", "04/03/2004", "&");
    charge(F::ContoCliente, 7, "20040305", 5, "40");
    runDays("05/03/2004", "05/03/2004", "&");
    // The variable belongs to the whole process and would otherwise stay set for the tests that
    // follow.
    unsetenv("DIROV");
    EXPECT_EQ(day("PRODUZIONE", "3", "20040305"), eur("40"));
}

TEST_F(DayRun, ACreditNoteLowersProductionAndInvoiced) {
    archives.add(F::Fatture, "DatiFattura", {"DataEmissione", "TipoDocumento", "NDocumento", "Contatore", "RiepAcc", "Annullato", "NVoucher"},
                 {{"20040315", "Fatt.Accr.n.", 4, 1, "N", "N", " "}, {"20040315", "Fattura n.", 9, 1, " ", "N", " "}});
    archives.add(F::Fatture, "DettaglioFattura", {"DataEmissione", "TipoDocumento", "NDocumento", "Contatore", "CodiceVoce", "Importo", "Quantità"},
                 {{"20040315", "Fatt.Accr.n.", 4, 1, 5, eur("50"), 1}, {"20040315", "Fattura n.", 9, 1, 5, eur("120"), 1}});
    // The second row has document type ESTERNI and its item code, 20, at the start of Nota. It
    // counts as production of group 4 and not as cash, so CON stays at 100 instead of 108.
    archives.add(F::Fatture, "Incassi", {"DataEmissione", "TipoDocumento", "NDocumento", "Contatore", "Sigla", "Importo", "Nota"},
                 {{"20040315", "Fattura n.", 9, 1, "CON", eur("100"), " "}, {"20040315", "ESTERNI", 0, 1, "CON", eur("8"), "0020 bar"}});
    archives.add(F::Sospesi, "Sospesi", {"DataEmissione", "TipoDocumento", "NDocumento", "Contatore", "ImportoDaPagare"},
                 {{"20040315", "Fattura n.", 9, 1, eur("20")}});
    // The invoice dates from 1 March, but its payment is booked on the payment date, the 15th.
    archives.add(F::Sospesi, "Pagamenti", {"DataEmissione", "TipoDocumento", "NDocumento", "Contatore", "DataPagamento", "FormaPagamento", "ImportoPagamento"},
                 {{"20040301", "Fattura n.", 1, 1, "20040315", "CC", eur("30")}});
    runDays("15/03/2004", "15/03/2004");
    EXPECT_EQ(day("PRODUZIONE", "3", "20040315"), eur("-50"));
    EXPECT_EQ(monthly["1|PRODUZIONE|3|200403"], eur("-50"));
    // Invoiced amounts are looked up by item code, here 5, while production of the same item is
    // under its group, 3.
    EXPECT_EQ(day("FATTURATO", "5", "20040315"), eur("70"));  // 120 invoiced less the 50 credited
    EXPECT_EQ(monthly["1|FATTURATO|5|200403"], eur("70"));
    EXPECT_EQ(day("PRODUZIONE", "4", "20040315"), eur("8"));  // an outside taking of item 20
    EXPECT_EQ(day("SOSPESI", "GENERALE", "20040315"), eur("20"));
    EXPECT_EQ(day("CASSA", "CON", "20040315"), eur("100"));
    EXPECT_EQ(day("CASSA", "CC", "20040315"), eur("30"));
    EXPECT_EQ(monthly["1|CASSA|CC|200403"], eur("30"));
}

TEST_F(DayRun, OutsideCustomers) {
    charge(F::ContoEsterni, 3, "20040315", 20, "30");
    charge(F::ContoEsterni, 3, "20040315", 20, "99", 1, "A");  // zeroed
    charge(F::ContoEsterni, 3, "20040315", 77, "5");           // an item nobody knows
    charge(F::ContoEsterni, 4, "20040315", 20, "-2");          // a discount
    charge(F::ContoEsterniStorico, 4, "20040315", 20, "-2");   // the same line, already in history
    charge(F::ContoEsterniStorico, 5, "20040315", 20, "11");
    runDays("15/03/2004", "15/03/2004");
    // 30 - 2 + 11 = 39: the discount present in both archives counts once, and the zeroed line and
    // the unknown item add nothing to this group.
    EXPECT_EQ(day("PRODUZIONE", "4", "20040315"), eur("39"));
    EXPECT_EQ(monthly["1|PRODUZIONE|4|200403"], eur("39"));
}

TEST_F(DayRun, SplitItemsGoToTheirDepartments) {
    // A package of 4 leaves 25 of the 100 for the day. Department 1 gets 60 percent, 15;
    // department 2 gets a fixed 15 for each of 2 units, 30; department 3 gets what is left after 1
    // and 2, 25 - 15 - 30 = -20.
    reparti = {{10, 1, 60, eur("0"), ""}, {10, 2, 0, eur("15"), ""}, {10, 3, -1, eur("0"), "1,2,"}};
    card(7, "20040301", "20040310", 1);
    board(F::Arrangiamento, 7, 10, 4);
    charge(F::ContoCliente, 7, "20040303", 10, "100", 2);
    runDays("03/03/2004", "03/03/2004");
    // The daily path divides the split by the board line's package: 15, 30 and -20.
    EXPECT_EQ(day("PRODUZIONE", "1", "20040303"), eur("15"));
    EXPECT_EQ(day("PRODUZIONE", "2", "20040303"), eur("30"));
    EXPECT_EQ(day("PRODUZIONE", "3", "20040303"), eur("-20"));
}

TEST_F(DayRun, AMissingArchiveStopsTheRunAndChangesNothing) {
    files::kill(files::resolve(folder.path(), F::ContoEsterniStorico));
    // This test calls run() directly, because runDays expects success. The split file is therefore
    // written here, so that the deleted archive is the one that stops the run.
    makeReparti(folder.path(), {});
    RunSettings s;
    s.cartella = folder.path();
    RunResult r = run(s, "15/03/2004", "15/03/2004", procedureGiornaliere());
    EXPECT_EQ(r.esito, RunResult::Esito::Errore);
    EXPECT_TRUE(storeTotals(folder.path(), Store::Giornaliero).empty());
}

} // namespace

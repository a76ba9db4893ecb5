/*
 * Checks the digest's calculation without its window: the steps of a period, the comparison with a
 * year earlier, and the rows, parameters and progress that a run produces. The first tests take
 * the date and percentage functions alone. The others put documents into a fresh folder, run
 * ElaboraVendite and compare the whole digest as text, one string per row. Rows come group by
 * group, with the dates in order inside each group, and the expected lists depend on that order.
 */
#include "programs/SalesDigest/vendite.h"

#include "framework/tipora/handoff.h"
#include "platform/db/recordset.h"
#include "testing/archives/archive_folder.h"
#include "testing/ui/shell_recorder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace salesdigest {
namespace {

using namespace std::chrono_literals;
using text::Currency;
using text::Date;
using V = std::vector<std::string>;

// Dereferenced unchecked, so the parts must form a real date.
Date d(int y, int m, int g) { return *Date::fromParts(y, m, g); }

// A monthly step starts from the step before it, not from the first date. From 31/01/2024 it falls
// to 29/02, and the later steps stay on the 29th.
TEST(Passi, DaysAndMonthsWithTheStickyMonthEndDay) {
    struct Caso {
        Date dal, al;
        bool giornaliero;
        V attesi;
    };
    // The end date counts as a step if one lands on it, as 01/03/2024 does when the period is that
    // single day. A reversed period has no steps.
    const std::vector<Caso> casi = {
        {d(2024, 2, 27), d(2024, 3, 1), true, {"20240227", "20240228", "20240229", "20240301"}},
        {d(2024, 1, 15), d(2024, 3, 10), false, {"20240115", "20240215"}},  // 15/03 falls after the end
        {d(2024, 1, 31), d(2024, 5, 31), false, {"20240131", "20240229", "20240329", "20240429", "20240529"}},
        {d(2024, 12, 31), d(2025, 1, 31), false, {"20241231", "20250131"}},
        {d(2024, 3, 2), d(2024, 3, 1), true, {}},
        {d(2024, 3, 1), d(2024, 3, 1), false, {"20240301"}},
    };
    for (const Caso& c : casi) {
        V got;
        for (Date p : passi(c.dal, c.al, c.giornaliero)) got.push_back(text::toYyyymmdd(p));
        EXPECT_EQ(got, c.attesi) << text::toYyyymmdd(c.dal);
    }
    // 29 February has no counterpart in 2023 and becomes the 28th; 31 March keeps its day.
    EXPECT_EQ(text::toYyyymmdd(annoPrima(d(2024, 2, 29))), "20230228");
    EXPECT_EQ(text::toYyyymmdd(annoPrima(d(2024, 3, 31))), "20230331");
}

// The figure is this year as a percentage of last year, not the change: 1150 against 1000 gives
// 115.
TEST(Differenza, APercentageOfLastYearRoundedHalfAwayFromZero) {
    auto e = [](const char* s) { return *Currency::parse(s); };
    struct Caso {
        const char *v, *u;
        float attesa;
    };
    // With nothing last year the result is 100 for any amount other than zero, even -50, and 0
    // when both are zero; this avoids a division by zero. 1 against 8 is 12.5 and becomes 13,
    // while -12.5 becomes -13.
    const Caso casi[] = {{"1150", "1000", 115}, {"0", "0", 0},       {"50", "0", 100},   {"-50", "0", 100},
                         {"1", "8", 13},        {"-1", "8", -13},    {"1", "-8", -13},   {"-30", "20", -150},
                         {"0", "20", 0},        {"0.0001", "3", 0},  {"2", "3", 67}};
    for (const Caso& c : casi) EXPECT_EQ(differenza(e(c.v), e(c.u)), c.attesa) << c.v << " / " << c.u;
}

class Digest : public testing_support::InArchivesFolder {
protected:
    // Groups 1 (Camere) and 3 (Bar, whose member 4 is no head); 0 and -2 are heads below 1;
    // hotel 2's item 2 is not hotel 1's.
    void SetUp() override {
        archives.add("VociFattura.mdb", "VociFattura", {"NumeroHotel", "Codice", "Descrizione", "GruppoFatturazione"},
                     {{1, 0, "Zero", 0},
                      {1, -2, "Negativa", -2},
                      {1, 1, "Camere", 1},
                      {1, 3, "Bar", 3},
                      {1, 4, "Minibar", 3},
                      {2, 2, "Altro albergo", 2}});
        archives.create("Fatture.mdb");
    }
    // A document with its one line: type, number, issue date, charge date, item, quantity,
    // amount, Annullato, RiepAcc.
    void documento(const char* tipo, int numero, const char* emissione, const char* addebito, int voce, int quantita,
                   const char* importo, const char* annullato = " ", const char* riep = " ", int hotel = 1) {
        // The document and its line repeat the same hotel, issue date, type, number and counter,
        // since these tie one to the other.
        archives.add("Fatture.mdb", "DatiFattura",
                     {"NumeroHotel", "DataEmissione", "TipoDocumento", "NDocumento", "Contatore", "Annullato",
                      "RiepAcc"},
                     {{hotel, emissione, tipo, numero, 1, annullato, riep}});
        archives.add("Fatture.mdb", "DettaglioFattura",
                     {"NumeroHotel", "DataEmissione", "TipoDocumento", "NDocumento", "Contatore", "CodiceVoce",
                      "Quantità", "Importo", "DataAddebito"},
                     {{hotel, emissione, tipo, numero, 1, voce, quantita, *Currency::parse(importo), addebito}});
    }
    // By default: daily steps, by issue date, with codes from 1 to 9999.
    Argomenti argomenti(const char* dal, const char* al, bool giornaliero = true, bool perEmissione = true) {
        return {perEmissione, giornaliero, dal, al, "1", 9999};
    }
    // The empty function shows that progress reporting is optional.
    void elabora(const Argomenti& a) { ElaboraVendite(folder.path(), a, {}, 100ms); }
    // The digest's rows as "date/code/description/qty1/amount1/qty2/amount2/difference".
    V righe() {
        V out;
        db::Database db = archives.open(kArchivio);
        for (db::Recordset rs = db.openRecordset("SalesDigest"); !rs.eof(); rs.moveNext()) {
            EXPECT_EQ(rs.value("NumeroHotel").toLong(), 1);
            std::string r;
            // Columns 1 to 8 are read by position, so their order in the table matters; the hotel
            // is checked separately above.
            for (int i = 1; i < 9; ++i) r += (i > 1 ? "/" : "") + rs[i].value().toText();
            out.push_back(r);
        }
        return out;
    }
    testing_ui::ShellRecorder shell;
};

TEST_F(Digest, AReversedPeriodGivesNoRowAndStillHandsOver) {
    elabora({true, true, "02/03/2024", "01/03/2024", "1", 9999});
    EXPECT_TRUE(righe().empty());
    // The last code is written as a number: a blank in the sign's place, the digits, then another
    // blank.
    EXPECT_EQ(folder.read("Tipora.pss"), "SalesDigest.st2\r\n02/03/2024\r\n01/03/2024\r\n1\r\n 9999 \r\n");
    ASSERT_EQ(shell.lines(), V{"start Tipora.exe"});
    EXPECT_EQ(shell.started()[0].command.style, shell::WindowStyle::Minimised);
}

TEST_F(Digest, TheParametersAreTheFieldsAsPassedAndTheLastCodeAsANumber) {
    // The blanks around the typed fields must reach the parameters file unchanged, while " 2x"
    // counts as 2 when the groups are chosen.
    elabora({false, false, " 01/03/2024", "31/03/2024", " 2x", -5});
    EXPECT_EQ(folder.read("Tipora.pss"), "SalesDigest.st2\r\n 01/03/2024\r\n31/03/2024\r\n 2x\r\n-5 \r\n");
    EXPECT_TRUE(righe().empty()) << "no group from 2 to -5";
}

TEST_F(Digest, AMonthlyYearGivesTwelveRowsPerGroup) {
    // Dated 15/03, it belongs to the step of 01/03, which runs up to the next step. The 2023
    // invoice of 20/03 falls in the same step a year earlier.
    documento("Fattura n.", 1, "20240315", "20240310", 1, 2, "100");
    documento("Fattura n.", 2, "20230320", "20230320", 1, 1, "80");
    elabora(argomenti("01/01/2024", "31/12/2024", false));
    const V r = righe();
    // Stops the test here if the count is wrong, since the loop reads 24 rows by index.
    ASSERT_EQ(r.size(), 24u);
    for (int m = 0; m < 12; ++m) {
        char giorno[20];
        std::snprintf(giorno, sizeof giorno, "2024%02d01", m + 1);
        EXPECT_TRUE(r[static_cast<size_t>(m)].starts_with(std::string(giorno) + "/1/Camere/")) << r[m];
        EXPECT_TRUE(r[static_cast<size_t>(12 + m)].starts_with(std::string(giorno) + "/3/Bar/")) << r[12 + m];
    }
    // 100 against 80 gives 125.
    EXPECT_EQ(r[2], "20240301/1/Camere/2/100/1/80/125");
    EXPECT_EQ(r[0], "20240101/1/Camere/0/0/0/0/0") << "a step without lines in either year is zeros";
}

TEST_F(Digest, AStepOn29FebruaryComparesWith28February) {
    documento("Fattura n.", 1, "20240229", "20240229", 1, 1, "30");
    documento("Fattura n.", 2, "20230228", "20230228", 1, 1, "20");
    documento("Fattura n.", 3, "20230301", "20230301", 1, 1, "999");
    elabora(argomenti("28/02/2024", "01/03/2024"));
    // The steps of 28 and 29 February both compare with 28/02/2023, so its 20 appears twice: 0
    // against 20 gives 0, 30 against 20 gives 150. The 999 of 01/03/2023 belongs to the last step
    // alone.
    EXPECT_EQ(righe(), (V{"20240228/1/Camere/0/0/1/20/0", "20240229/1/Camere/1/30/1/20/150",
                          "20240301/1/Camere/0/0/1/999/0", "20240228/3/Bar/0/0/0/0/0",
                          "20240229/3/Bar/0/0/0/0/0", "20240301/3/Bar/0/0/0/0/0"}));
}

TEST_F(Digest, CreditNotesCountAgainstAndCancelledOrLeftOutDocumentsNever) {
    // On 10/03/2024: invoices 100 + 50 less a credit note 30; a cancelled invoice, a cancelled
    // credit note, an "A" document, a line of item 4 (no head), of hotel 2 and of item 0.
    documento("Fattura n.", 1, "20240310", "20240301", 1, 2, "100");
    documento("Ricevuta n.", 1, "20240310", "20240301", 1, 1, "50");
    // The credit note is entered with positive figures; its document type makes it count as
    // negative. Quantity 2 + 1 - 1 is 2, and amount 100 + 50 - 30 is 120.
    documento("Fatt.Accr.n.", 1, "20240310", "20240301", 1, 1, "30", " ", "N");
    documento("Fattura n.", 2, "20240310", "20240301", 1, 5, "1000", "S");
    documento("Fatt.Accr.n.", 2, "20240310", "20240301", 1, 5, "1000", "S", "N");
    documento("Fattura n.", 3, "20240310", "20240301", 1, 5, "1000", " ", "A");
    documento("Fattura n.", 4, "20240310", "20240301", 4, 5, "1000");
    documento("Fattura n.", 1, "20240310", "20240301", 1, 5, "1000", " ", " ", 2);
    documento("Fattura n.", 5, "20240310", "20240301", 0, 5, "1000");
    // On 11/03/2024 only a credit note: the net values and the percentage are negative. A
    // year earlier the bar had only credit notes larger than its invoices.
    documento("Ric.Accr.n.", 2, "20240311", "20240311", 1, 1, "40", " ", "N");
    // A year earlier the bar has 10 - 25 = -15 and quantity 1 - 2 = -1. This year's 15 against -15
    // gives -100.
    documento("Fattura n.", 6, "20230311", "20230311", 3, 1, "10");
    documento("Ric.Accr.n.", 3, "20230311", "20230311", 3, 2, "25", " ", "N");
    documento("Fattura n.", 7, "20240311", "20240311", 3, 1, "15");
    elabora(argomenti("10/03/2024", "11/03/2024"));
    EXPECT_EQ(righe(), (V{"20240310/1/Camere/2/120/0/0/100", "20240311/1/Camere/-1/-40/0/0/100",
                          "20240310/3/Bar/0/0/0/0/0", "20240311/3/Bar/1/15/-1/-15/-100"}));

    // By charge date: everything of 10/03 moves to 01/03.
    elabora(argomenti("01/03/2024", "01/03/2024", true, false));
    // The credit note of 11/03 keeps its own charge date and stays out, so the total is again 120.
    EXPECT_EQ(righe(), (V{"20240301/1/Camere/2/120/0/0/100", "20240301/3/Bar/0/0/0/0/0"}));
}

TEST_F(Digest, ANumberStartedAgainInANewYearCountsEachLineUnderItsOwnDocument) {
    // The numbers start again each year: invoices 1 and 2 of 2023 (the second cancelled) and
    // invoices 1 and 2 of 2024, each line once, under its own year's document.
    documento("Fattura n.", 1, "20230310", "20230310", 1, 1, "80");
    documento("Fattura n.", 2, "20230310", "20230310", 1, 1, "50", "S");
    documento("Fattura n.", 1, "20240310", "20240310", 1, 2, "100");
    documento("Fattura n.", 2, "20240310", "20240310", 1, 1, "30");
    elabora(argomenti("10/03/2024", "10/03/2024"));
    // This year has 100 + 30 = 130 and quantity 3. Last year has 80, as the 50 is cancelled. 130
    // against 80 is 162.5, rounded to 163. A link by type and number alone would mix the two
    // years.
    EXPECT_EQ(righe(), (V{"20240310/1/Camere/3/130/1/80/163", "20240310/3/Bar/0/0/0/0/0"}));
}

TEST_F(Digest, TheCodeRangeTakesHeadsAboveZeroOnly) {
    // Heads 0 and -2 lie inside the range from -5 to 2 but are left out, and item 2 belongs to
    // hotel 2, so just group 1 remains.
    elabora({true, true, "01/03/2024", "01/03/2024", "-5", 2});
    EXPECT_EQ(righe(), V{"20240301/1/Camere/0/0/0/0/0"});
    // Item 4 is in range but is a member of group 3, so it gets no row of its own.
    elabora({true, true, "01/03/2024", "01/03/2024", "3", 9999});
    EXPECT_EQ(righe(), V{"20240301/3/Bar/0/0/0/0/0"});
}

TEST_F(Digest, ARefusedDateOrAMissingArchiveLeavesTheDigestAndTheParametersAsTheyWere) {
    // A good run first, so that there is a digest and a parameters file to keep.
    elabora(argomenti("01/03/2024", "01/03/2024"));
    const std::string digest = folder.read(kArchivio), pss = folder.read("Tipora.pss");
    EXPECT_THROW(elabora(argomenti("31/02/2024", "01/03/2024")), framework::RunError);
    // The digest takes full dates only; turning "010324" into a date is the window's work.
    EXPECT_THROW(elabora(argomenti("01/03/2024", "010324")), framework::RunError);
    std::filesystem::remove(folder.path() / "Fatture.mdb");
    EXPECT_THROW(elabora(argomenti("01/03/2024", "01/03/2024")), framework::RunError);
    // Compares the whole file, so even a rewrite with the same rows could show.
    EXPECT_EQ(folder.read(kArchivio), digest);
    EXPECT_EQ(folder.read("Tipora.pss"), pss);
    // Just the first run reached the printing program.
    EXPECT_EQ(shell.lines(), V{"start Tipora.exe"});
}

TEST_F(Digest, ProgressShowsTheGroupAndTheStepWithItsAmount) {
    documento("Fattura n.", 1, "20240301", "20240301", 3, 1, "12.5");
    V visto;
    ElaboraVendite(folder.path(), argomenti("01/03/2024", "01/03/2024"),
                   [&](const std::string& g, const std::string& p) { visto.push_back(g + "|" + p); }, 100ms);
    // Called once for each group and step, also when the amount is 0. Amounts are shown with a
    // decimal comma: 12.5 appears as 12,5.
    EXPECT_EQ(visto, (V{"Camere|Data : 01/03/2024 Importo : 0", "Bar|Data : 01/03/2024 Importo : 12,5"}));
}

} // namespace
} // namespace salesdigest

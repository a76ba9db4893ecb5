/*
 * Checks how a charge is divided among destinations according to the split rows of its item. A row
 * is a percentage, a fixed amount per unit, or a remainder whose list names the destinations to
 * subtract. RepartiProduzione holds the rows, filled by hand or loaded from the archive, and
 * DistribuisciProduzione1 books the shares into a monthly and a daily work table. The helper
 * split() does this for one charge and returns the daily shares, so that most cases are just rows,
 * an amount and the expected result.
 */
#include "programs/daytally_common/split.h"
#include "programs/daytally_common/tests/fixture.h"

#include <gtest/gtest.h>

#include <string>

using namespace daytally;
using daytally_test::eur;

namespace {

// A row is told apart by which optional value is present: here the percentage is set, the fixed
// amount is absent and the list is empty.
RigaReparto perc(int dest, const char* p) { return {static_cast<int16_t>(dest), std::stod(p), std::nullopt, ""}; }
// The amount is per unit: the booking multiplies it by the quantity.
RigaReparto fixed(int dest, const char* a) { return {static_cast<int16_t>(dest), std::nullopt, eur(a), ""}; }
// With neither percentage nor amount, the row takes what is left after the destinations in its
// list. A code counts only when a comma follows it, hence "1,2,".
RigaReparto rest(int dest, const char* list) { return {static_cast<int16_t>(dest), std::nullopt, std::nullopt, list}; }

// Books a charge of item 7 and gives the daily shares by destination.
std::map<std::string, text::Currency> split(const std::vector<RigaReparto>& rows, const char* amount, long divisor,
                                            int qty) {
    RepartiProduzione r;
    for (const RigaReparto& row : rows) r.add(7, row);
    WorkTable m(Store::Mensile), g(Store::Giornaliero);
    // Hotel 1, item 7, then the month for the monthly table and the day for the daily one; the
    // caller varies the charge, the divisor and the quantity.
    DistribuisciProduzione1(r, 1, 7, "200403", "20040315", eur(amount), m, g, divisor, qty);
    std::map<std::string, text::Currency> out;
    for (const StatRow& row : g.rows()) {
        EXPECT_EQ(row.Tipo, "Produzione");
        EXPECT_EQ(row.Periodo, "20040315");
        out[row.Dettaglio] += row.Valore;
    }
    // The monthly table receives the same shares.
    std::map<std::string, text::Currency> monthly;
    for (const StatRow& row : m.rows()) monthly[row.Dettaglio] += row.Valore;
    // This check runs in every test that calls split(), so the expected shares below hold for both
    // tables.
    EXPECT_EQ(monthly, out);
    return out;
}

using Shares = std::map<std::string, text::Currency>;

TEST(Split, WorkedExample) {
    std::vector<RigaReparto> rows = {perc(1, "60"), fixed(2, "15"), rest(3, "1,2,")};
    // 60 % of 100 is 60, the fixed 15 times quantity 2 is 30, and the remainder is 100 - 60 - 30 =
    // 10.
    EXPECT_EQ(split(rows, "100", 1, 2), (Shares{{"1", eur("60")}, {"2", eur("30")}, {"3", eur("10")}}));
    // The divisor reduces the charge but not the fixed row: 100 / 4 = 25, of which 60 % is 15; the
    // fixed row stays 30, so the remainder becomes 25 - 15 - 30 = -20.
    EXPECT_EQ(split(rows, "100", 4, 2), (Shares{{"1", eur("15")}, {"2", eur("30")}, {"3", eur("-20")}}));
}

// These cases pin down results that may look odd, such as shares that do not add up to the charge.
// Changing one changes the booked statistics.
TEST(Split, RulesKeptAsTheyAre) {
    struct Case {
        const char* name;
        std::vector<RigaReparto> rows;
        const char* amount;
        long divisor;
        Shares shares;
    } cases[] = {
        {"percentages under 100 book only themselves", {perc(1, "30"), perc(2, "20")}, "100", 1,
         {{"1", eur("30")}, {"2", eur("20")}}},
        {"two remainder rows book the remainder twice", {perc(1, "60"), rest(2, "1,"), rest(3, "1,")}, "100", 1,
         {{"1", eur("60")}, {"2", eur("40")}, {"3", eur("40")}}},
        {"an empty list books the whole charge over the divisor", {rest(1, "")}, "100", 3, {{"1", eur("33.33")}}},
        {"text after the last comma is not read", {perc(2, "10"), perc(3, "20"), rest(4, "2,3")}, "100", 1,
         {{"2", eur("10")}, {"3", eur("20")}, {"4", eur("90")}}},
        {"a code without a row is ignored, one listed twice is taken twice",
         {perc(1, "10"), rest(2, "1,9,1,")}, "100", 1, {{"1", eur("10")}, {"2", eur("80")}}},
        {"a fixed row stays positive on a credit note", {perc(1, "60"), fixed(2, "15"), rest(3, "1,2,")}, "-100", 1,
         {{"1", eur("-60")}, {"2", eur("30")}, {"3", eur("-70")}}},
        {"halves away from zero after the divisor", {perc(1, "50")}, "10", 3, {{"1", eur("1.67")}}},
        {"a percentage of Null is no percentage row", {rest(1, ""), perc(2, "0")}, "10", 1,
         {{"1", eur("10")}, {"2", eur("10")}}},
    };
    // The quantity is 2 throughout. On the credit note the remainder is -100 + 60 - 30 = -70; the
    // list "2,3" reads only code 2, giving 100 - 10 = 90; "1,9,1," subtracts 10 twice, giving 80.
    // A row with percentage 0, no amount and no list behaves as a remainder and books the whole
    // 10.
    for (const Case& c : cases) EXPECT_EQ(split(c.rows, c.amount, c.divisor, 2), c.shares) << c.name;
}

TEST(Split, RemainderShareAlone) {
    RepartiProduzione r;
    r.add(7, perc(1, "60"));
    r.add(7, fixed(2, "15"));
    // Destinations 1 and 2 take 60 and 2 x 15 = 30, leaving 10. The function works from the rows
    // and needs no booking first.
    EXPECT_EQ(ImportoPerDifferenza(r, 7, "1,2,", eur("100"), 1, 2), eur("10"));
    EXPECT_EQ(ImportoPerDifferenza(r, 7, "x,,", eur("100"), 1, 2), eur("100"));  // codes 0 match nothing
    EXPECT_EQ(ImportoPerDifferenza(r, 8, "1,", eur("100"), 1, 2), eur("100"));   // another item has no rows
    EXPECT_EQ(quotaPercentuale(eur("0.05"), 50, 1), eur("0.03"));       // 0.025 rounds away from zero
    EXPECT_EQ(quotaPercentuale(eur("-0.05"), 50, 1), eur("-0.03"));
}

class SplitArchive : public testing_support::InArchivesFolder {};

TEST_F(SplitArchive, ReadFromTheArchiveInTableOrder) {
    // Values are item, destination, percentage, fixed amount and list. The remainder row is
    // deliberately first, to show that loading keeps the table order.
    daytally_test::makeReparti(folder.path(), {{7, 3, -1, eur("0"), "1,2,"}, {7, 1, 60, eur("0"), ""},
                                               {7, 2, 0, eur("15"), ""}, {8, 1, 100, eur("0"), ""}});
    RepartiProduzione r = RepartiProduzione::load(folder.path(), 1);
    // Has to be an ASSERT, because righe(7) is dereferenced just below.
    ASSERT_TRUE(r.haRighe(7));
    EXPECT_FALSE(r.haRighe(9));
    const auto& rows = *r.righe(7);
    ASSERT_EQ(rows.size(), 3u);
    // Read from the archive, a percentage of -1 or 0 is not a percentage row; the amount then
    // separates a fixed row from a remainder.
    EXPECT_EQ(rows[0].tipo(), RigaReparto::Tipo::Differenza);
    EXPECT_EQ(rows[1].tipo(), RigaReparto::Tipo::Percentuale);
    EXPECT_EQ(rows[2].tipo(), RigaReparto::Tipo::Fisso);
    WorkTable m(Store::Mensile), g(Store::Giornaliero);
    DistribuisciProduzione1(r, 1, 7, "200403", "20040315", eur("100"), m, g, 1, 2);
    ASSERT_EQ(g.rows().size(), 3u);
    EXPECT_EQ(g.rows()[0].Dettaglio, "3");  // the destination booked first comes first
    // The remainder is right although its row is handled before the two it subtracts, since it is
    // computed from their rows and not from what has been booked.
    EXPECT_EQ(g.rows()[0].Valore, eur("10"));
}

TEST_F(SplitArchive, APercentageIsTakenWithAllItsDecimals) {
    // A third written as 33.333333 % and a tiny percentage, on a charge of 1,000,000.
    daytally_test::makeReparti(folder.path(), {{7, 1, 33.333333, eur("0"), ""}, {7, 2, 0.00001, eur("0"), ""}});
    RepartiProduzione r = RepartiProduzione::load(folder.path(), 1);
    // However small, a percentage above zero must not be taken for an absent one.
    EXPECT_EQ(r.righe(7)->at(1).tipo(), RigaReparto::Tipo::Percentuale);
    WorkTable m(Store::Mensile), g(Store::Giornaliero);
    DistribuisciProduzione1(r, 1, 7, "200403", "20040315", eur("1000000"), m, g, 1, 1);
    std::map<std::string, text::Currency> shares;
    for (const StatRow& row : g.rows()) shares[row.Dettaglio] += row.Valore;
    // Cutting to four decimals would show here: 33.3333 % would give 333333.00 instead of
    // 333333.33, and 0.00001 % would give 0 instead of 0.1.
    EXPECT_EQ(shares, (Shares{{"1", eur("333333.33")}, {"2", eur("0.1")}}));
}

} // namespace

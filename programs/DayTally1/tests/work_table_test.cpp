/*
 * Checks the work tables that gather statistics in memory and the copies on disk they are saved
 * into. AggStats adds to a monthly table and AggStats1 to a daily one, with one row per hotel,
 * family, detail and period. CreaStats makes the files and salvaCopie adds the rows to them, so
 * the files must exist before saving.
 */
#include "programs/daytally_common/merge.h"
#include "programs/daytally_common/tests/fixture.h"
#include "programs/daytally_common/work_table.h"

#include "platform/files/files.h"

#include <gtest/gtest.h>

using namespace daytally;
using daytally_test::eur;

namespace {

class WorkTableTest : public testing_support::InArchivesFolder {};

TEST(WorkTable, TwoAdditionsOfTheSameKeyGiveOneRow) {
    WorkTable t(Store::Mensile);
    AggStats(t, 1, "Produzione", "3", "200403", eur("10"));
    AggStats(t, 1, "Produzione", "3", "200403", eur("5"));
    ASSERT_EQ(t.rows().size(), 1u);
    EXPECT_EQ(t.rows()[0].Valore, eur("15"));
}

// The detail is normalised before it is compared, so both additions below find the same row and
// give 1 + 2 = 3.
TEST(WorkTable, KeysAndStoredDetails) {
    struct Case {
        const char* detail;
        const char* stored;
    } cases[] = {
        {"abcdefghijkl", "ABCDEFGHIJ"},  // 12 characters kept as their first 10
        {"l'ora", "L\xB4ORA"},            // upper case, apostrophe to an acute accent
        {"", " "},                        // empty to one blank
        {"  12 ", "12"},
    };
    for (const Case& c : cases) {
        WorkTable t(Store::Giornaliero);
        AggStats1(t, 1, "Produzione", c.detail, "20040315", eur("1"));
        AggStats1(t, 1, "produzione", c.detail, "20040315", eur("2"));  // families compare without case
        ASSERT_EQ(t.rows().size(), 1u) << c.detail;
        EXPECT_EQ(t.rows()[0].Dettaglio, c.stored);
        EXPECT_EQ(t.rows()[0].Valore, eur("3"));
    }
}

TEST(WorkTable, ZeroMakesTheRowAndCreditNotesGoNegative) {
    WorkTable t(Store::Mensile);
    // An addition of zero still creates the row, so a key with no value yet is present in the
    // table.
    AggStats(t, 1, "Produzione", "3", "200403", eur("0"));
    ASSERT_EQ(t.rows().size(), 1u);
    EXPECT_EQ(t.rows()[0].Valore, eur("0"));
    AggStats(t, 1, "Produzione", "3", "200403", eur("-50"));
    EXPECT_EQ(t.rows()[0].Valore, eur("-50"));
    // Another hotel, detail or period is another row.
    AggStats(t, 2, "Produzione", "3", "200403", eur("1"));
    AggStats(t, 1, "Produzione", "4", "200403", eur("1"));
    AggStats(t, 1, "Produzione", "3", "200404", eur("1"));
    // The first row plus one for each changed part of the key: hotel, detail and period.
    EXPECT_EQ(t.rows().size(), 4u);
}

TEST_F(WorkTableTest, CreaStatsMakesMissingCopiesAndKeepsExistingOnes) {
    CreaStats(folder.path());
    WorkTable m(Store::Mensile), g(Store::Giornaliero);
    AggStats(m, 1, "Produzione", "3", "200403", eur("10"));
    AggStats1(g, 1, "Produzione", "3", "20040315", eur("10"));
    salvaCopie(folder.path(), m, g);
    // Finding the files in place, this call must leave their rows alone; emptying them would make
    // the final value 10 instead of 20.
    CreaStats(folder.path());
    salvaCopie(folder.path(), m, g);  // a second save adds into the same rows
    for (Store s : {Store::Mensile, Store::Giornaliero}) {
        auto rows = daytally_test::rowsOf(folder.path(), workCopyFile(s), s);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].Valore, eur("20"));
        EXPECT_EQ(rows[0].Dettaglio, "3");
    }
    db::Database d = db::Database::open(kRiepiloghiA, folder.path());
    db::TableDef def = d.tableDef("Riepiloghi");
    ASSERT_EQ(def.fields.size(), 5u);
    EXPECT_EQ(def.fields[2].name, "Dettaglio");
    // The field is as wide as the ten characters that a detail is cut to in memory, so a stored
    // key matches the one in the table.
    EXPECT_EQ(def.fields[2].size, 10);
}

} // namespace

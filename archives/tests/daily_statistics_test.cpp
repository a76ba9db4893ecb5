/*
 * Loads a range of days from the daily statistics once and then answers lookups from memory by
 * day, family and detail. The single test reads the same rows through read with families, read
 * without them, and readFamilies, and uses the row counts to prove what was left unread. Rows of
 * one key are summed without regard to case.
 */
#include "archives/daily_statistics.h"

#include "testing/archives/archive_folder.h"

#include <gtest/gtest.h>

namespace archives {
namespace {

using text::Currency;
using DailyStatisticsTest = testing_support::InArchivesFolder;

TEST_F(DailyStatisticsTest, EveryKeyOfTheRangeSumsItsRowsWithoutRegardToCase) {
    archives.add("Dettaglio.mdb", "Dettaglio", {"NumeroHotel", "Tipo", "Dettaglio", "DataInserimento", "Valore"},
                 {{1, "Presenze", "Generale", "20240310", 10},
                  {1, "PRESENZE", "generale", "20240310", 5},
                  {1, "Presenze", "M", "20240310", 4},
                  {1, "Presenze", "1", "20240310", 2},
                  {1, "Produzione", "3", "20240310", Currency::fromRaw(12345)},
                  {1, "Cassa", "CON", "20240310", 99},
                  {1, "Presenze", "Generale", "20240309", 100},   // before the range
                  {1, "Presenze", "Generale", "20240312", 100},   // after it
                  {2, "Presenze", "Generale", "20240310", 100},   // another hotel
                  {1, "Presenze", "Generale", "20240311", 7}});
    db::Database store = archives.open("Dettaglio.mdb");
    const DailyStatistics s = DailyStatistics::read(store, 1, "20240310", "20240311", {"Presenze", "Produzione"});
    // The six are the four Presenze rows and the Produzione row of 20240310, plus the Presenze row
    // of 20240311. Cassa, the two days outside the range and hotel 2 make up the other four.
    EXPECT_EQ(s.rows(), 6u) << "the other families and days are not read";
    // 10 + 5 = 15, although the second row spells both family and detail in another case.
    EXPECT_EQ(s.value("20240310", "Presenze", "Generale"), Currency::fromUnits(15));
    EXPECT_EQ(s.value("20240310", "presenze", "GENERALE"), Currency::fromUnits(15));
    EXPECT_EQ(s.value("20240311", "Presenze", "Generale"), Currency::fromUnits(7));
    EXPECT_EQ(s.value("20240310", "Produzione", "3"), Currency::fromRaw(12345));
    // A key that was not read gives zero, just like one without rows, so a caller cannot tell the
    // two apart by value.
    EXPECT_EQ(s.value("20240310", "Cassa", "CON"), Currency()) << "a family not asked for";
    EXPECT_EQ(s.value("20240309", "Presenze", "Generale"), Currency());
    const auto details = s.details("20240310", "Presenze");
    // Three details come from four rows because the two spellings of Generale merge. They are
    // sorted as 1, Generale, M, which puts the merged one at index 1.
    ASSERT_EQ(details.size(), 3u);
    EXPECT_EQ(details[0], (std::pair<std::string, Currency>{"1", Currency::fromUnits(2)}));
    EXPECT_EQ(details[2], (std::pair<std::string, Currency>{"M", Currency::fromUnits(4)}));

    EXPECT_EQ(DailyStatistics::read(store, 1, "20240310", "20240310").value("20240310", "Cassa", "con"),
              Currency::fromUnits(99)) << "every family when none is named";
    // Bounds in the wrong order give an empty result and no error.
    EXPECT_EQ(DailyStatistics::read(store, 1, "20240311", "20240310").rows(), 0u) << "a reversed range";

    const DailyStatistics una = DailyStatistics::readFamilies(store, 1, "20240310", "20240311",
                                                              {{"presenze", "GENERALE"}, {"Produzione", std::nullopt}});
    // The four rows are 10, 5 and 7 for Generale and the one of Produzione; std::nullopt asks for
    // every detail of a family.
    EXPECT_EQ(una.rows(), 4u) << "only the named detail of Presenze, every detail of Produzione";
    EXPECT_EQ(una.value("20240310", "Presenze", "Generale"), Currency::fromUnits(15));
    EXPECT_EQ(una.value("20240311", "Presenze", "Generale"), Currency::fromUnits(7));
    EXPECT_EQ(una.value("20240310", "Presenze", "M"), Currency()) << "another detail is not read";
    EXPECT_EQ(una.value("20240310", "Produzione", "3"), Currency::fromRaw(12345));
}

} // namespace
} // namespace archives

/*
 * Checks the two dates of a print period and the expansion of a period into its days. checkPeriod
 * returns nothing when the dates are accepted, otherwise the box at fault and a message for the
 * user. periodDays lists the days with both ends included and throws on a date it cannot read.
 */
#include "framework/period.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace framework {
namespace {

TEST(Period, APrintRunsOnlyOnTwoValidDatesAndSaysWhichIsWrong) {
    struct Case {
        const char* first;
        const char* last;
        PeriodOrder order;
        // 0 is the first date and 1 the last. When both are wrong the first is reported, as with
        // xx and yy, and a reversed period is also laid to the first.
        int box;  // -1: accepted
    };
    const Case cases[] = {
        {"01/03/2025", "31/03/2025", PeriodOrder::Any, -1},
        {"31/03/2025", "01/03/2025", PeriodOrder::Any, -1},  // reversed: the report decides
        {"31/03/2025", "01/03/2025", PeriodOrder::FirstNotAfterLast, 0},
        {"01/03/2025", "01/03/2025", PeriodOrder::FirstNotAfterLast, -1},
        {"", "31/03/2025", PeriodOrder::Any, 0},
        {"010325", "31/03/2025", PeriodOrder::Any, 0},  // never expanded at the print button
        {"29/02/2025", "31/03/2025", PeriodOrder::Any, 0},
        {"01/03/2025", "32/03/2025", PeriodOrder::Any, 1},
        {"01/03/2025", "  ", PeriodOrder::Any, 1},
        {"xx", "yy", PeriodOrder::Any, 0},
    };
    for (const Case& c : cases) {
        ProgramState state;
        const std::optional<PeriodFault> f = checkPeriod(c.first, c.last, state, c.order);
        ASSERT_EQ(f.has_value(), c.box >= 0) << c.first << " - " << c.last;
        if (f) {
            EXPECT_EQ(f->box, c.box) << c.first << " - " << c.last;
        }
    }
    ProgramState state;
    EXPECT_EQ(checkPeriod("01/03/2025", "", state)->message, "Alla data non valida: scrivere la data come gg/mm/aaaa.");
    EXPECT_EQ(checkPeriod("02/03/2025", "01/03/2025", state, PeriodOrder::FirstNotAfterLast)->message,
              "La prima data del periodo è successiva all'ultima.");
}

TEST(Period, TheDaysRunAcrossMonthAndYearEndsAndTheFirstKeepsItsText) {
    // 30 and 31 December, 1 and 2 January: four days. The key is written year, month, day, so
    // sorting it as text follows the calendar even across the year end.
    const std::vector<PeriodDay> days = periodDays("30/12/2024", "02/01/2025");
    ASSERT_EQ(days.size(), 4u);
    EXPECT_EQ(days[0].key, "20241230");
    EXPECT_EQ(days[1].date, "31/12/2024");
    EXPECT_EQ(days[2].key, "20250101");
    EXPECT_EQ(days[3].date, "02/01/2025");
    EXPECT_EQ(periodDays("30/12/2024 ", "31/12/2024")[0].date, "30/12/2024 ") << "as the box holds it";
    EXPECT_EQ(periodDays("28/02/2024", "01/03/2024").size(), 3u) << "a leap year's 29 February";
    // A reversed period is no error here but an empty list, unlike an unreadable date, which
    // throws.
    EXPECT_TRUE(periodDays("02/01/2025", "01/01/2025").empty());
    EXPECT_EQ(periodDays("01/01/2025", "01/01/2025").size(), 1u);
    EXPECT_THROW(periodDays("", "01/01/2025"), std::invalid_argument);
    EXPECT_THROW(periodDays("01/01/2025", "31/02/2025"), std::invalid_argument);
}

} // namespace
} // namespace framework

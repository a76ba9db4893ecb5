/*
 * Pins the fixed-point arithmetic of Currency, whose raw value counts ten-thousandths in 64 bits.
 * Values from doubles and from text must round alike, with ties going to the even raw unit. Sums,
 * products and quotients must stay on that scale, or throw when they can't be held.
 */
#include "platform/text/currency.h"
#include "platform/text/errors.h"

#include <gtest/gtest.h>

using text::Currency;

TEST(Currency, RoundsHalfToEvenAtTheFourthDecimal) {
    struct Case { double v; int64_t raw; };
    // 0.00015 is 1.5 raw units and goes to 2; 0.00025 is 2.5 and also goes to 2.
    const Case cases[] = {{0.00005, 0},   {0.00015, 2},   {0.00025, 2},    {-0.00005, 0}, {-0.00015, -2},
                          {1.23455, 12346}, {1.23445, 12344}, {0.000051, 1}, {1234.5, 12345000}, {0.1 + 0.2, 3000}};
    for (const Case& c : cases) EXPECT_EQ(Currency::fromDouble(c.v).raw(), c.raw) << c.v;
    struct Text { const char* in; int64_t raw; };
    // A further nonzero digit breaks the tie: 0.000250001 is 2.50001 units and gives 3.
    const Text texts[] = {{"0.00005", 0}, {"0,00015", 2}, {"0.000051", 1}, {"-0.00015", -2}, {" 12,5 ", 125000},
                          {"0.00025000", 2}, {"0.000250001", 3}};
    for (const Text& t : texts) EXPECT_EQ(Currency::parse(t.in)->raw(), t.raw) << t.in;
    EXPECT_FALSE(Currency::parse("1.2.3"));
    EXPECT_FALSE(Currency::parse("99999999999999999"));
    EXPECT_THROW(Currency::fromDouble(1e16), text::OverflowError);
}

TEST(Currency, ArithmeticIsExact) {
    Currency tenth = Currency::fromRaw(1000);
    Currency sum;
    for (int i = 0; i < 10; ++i) sum += tenth;
    EXPECT_EQ(sum, Currency::fromUnits(1));
    EXPECT_EQ((Currency::fromRaw(1) * Currency::fromRaw(5000)).raw(), 0);   // 0.00005
    // The raw product is scaled back by 10000: 3 * 5000 gives 1.5, rounded to 2.
    EXPECT_EQ((Currency::fromRaw(3) * Currency::fromRaw(5000)).raw(), 2);   // 0.00015
    EXPECT_EQ((Currency::fromUnits(10) / 3).raw(), 33333);
    EXPECT_EQ((Currency::fromUnits(1) / Currency::fromUnits(8)).raw(), 1250);
    EXPECT_EQ(Currency::fromRaw(25000).roundToUnits(), 2);
    EXPECT_EQ(Currency::fromRaw(-35000).roundToUnits(), -4);
    EXPECT_EQ(Currency::fromRaw(-12345).toPlainString(), "-1.2345");
    EXPECT_THROW(Currency::fromUnits(1) / 0, std::domain_error);
    EXPECT_THROW(Currency::fromRaw(INT64_MAX) + Currency::fromRaw(1), std::overflow_error);
}

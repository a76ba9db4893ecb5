/*
 * Checks the archive rules as plain functions: numbering by arrival year, advance codes, day
 * ranges, signs of documents, prices, the DIROV folder and the cutting of texts to their fields.
 * Most tests feed tables of literal cases to functions without state. Prices come through a fake
 * PriceTables, and the DIROV tests change the process environment, so their fixture saves it
 * before each test and puts it back afterwards.
 */
#include "archives/rules.h"

#include "testing/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using namespace archives;
using text::Currency;

// The last two digits of the year times 1,000,000 are added to the in-house number: 15 in 2025
// gives 25,000,015. With the same arrival date inHouseNumber must take off exactly what was added,
// and for 2000 that is nothing.
TEST(HistoryNumber, AddsTheArrivalYearInMillions) {
    struct Case { std::int32_t inHouse; const char* arrival; std::int32_t history; };
    const Case cases[] = {
        {123, "20030512", 3000123},   // an arrival in 2003 adds 3,000,000
        {4567, "19991231", 99004567},
        {88, "20000101", 88},
        {15, "20250704", 25000015},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(historyNumber(c.inHouse, c.arrival), c.history) << c.arrival;
        EXPECT_EQ(inHouseNumber(c.history, c.arrival), c.inHouse) << c.arrival;
    }
}

TEST(HistoryNumber, ReadsTheYearAsVal) {
    EXPECT_EQ(arrivalYear("20030512"), 3);
    EXPECT_EQ(arrivalYear(" "), 0);
    // The third and fourth characters are the year. Here they are " 5", and the leading blank is
    // skipped; in "207x0101" they are "7x", and reading stops at the letter.
    EXPECT_EQ(arrivalYear("20 5"), 5);
    EXPECT_EQ(arrivalYear("207x0101"), 7);
    // 2,100,000,000 plus 99,000,000 is 2,199,000,000, above the 32-bit limit of 2,147,483,647, so
    // it must throw instead of wrapping round.
    EXPECT_THROW(historyNumber(2100000000, "20990101"), std::overflow_error);
}

TEST(AdvanceCode, KindDigitAndFiveDigits) {
    // Guests use kind digit '2', followed by 123 filled to five digits as 00123.
    EXPECT_EQ(guestAdvanceCode(123), "200123");
    EXPECT_EQ(advanceCode('0', 99999), "099999");
    EXPECT_EQ(advanceCode('3', 0), "300000");
    EXPECT_FALSE(guestAdvanceCode(123456).has_value());  // more than five digits: no code
    EXPECT_FALSE(guestAdvanceCode(-1).has_value());
    EXPECT_FALSE(advanceCode('x', 1).has_value());
}

TEST(DayRanges, NightsAndOutOfOrderPeriods) {
    // A line from the 10th to the 12th books the nights of the 10th and 11th.
    EXPECT_TRUE(coversDay("20240310", "20240312", "20240310"));
    EXPECT_TRUE(coversDay("20240310", "20240312", "20240311"));
    // The departure day is not a night of the line, unlike the last day of an out-of-order period
    // below.
    EXPECT_FALSE(coversDay("20240310", "20240312", "20240312"));
    EXPECT_FALSE(coversDay("20240310", "20240312", "20240309"));
    EXPECT_FALSE(coversDay(" ", " ", "20240310"));        // imported line without dates

    // Out of order from d1 to d2: both days included.
    EXPECT_TRUE(outOfOrderOn("20240501", "20240505", "20240501"));
    EXPECT_TRUE(outOfOrderOn("20240501", "20240505", "20240505"));
    EXPECT_FALSE(outOfOrderOn("20240501", "20240505", "20240506"));

    // A stay that departs on the first day does not meet the period; one arriving on its last day does.
    EXPECT_FALSE(stayMeetsOutOfOrder("20240501", "20240505", "20240428", "20240501"));
    EXPECT_TRUE(stayMeetsOutOfOrder("20240501", "20240505", "20240505", "20240508"));
    EXPECT_FALSE(stayMeetsOutOfOrder("20240501", "20240505", "20240506", "20240508"));
    // A stay that begins before the period and ends after it has neither end inside, yet still
    // meets it. A test of the end dates alone would miss this case.
    EXPECT_TRUE(stayMeetsOutOfOrder("20240501", "20240505", "20240420", "20240530"));
}

TEST(Documents, CreditNotesCountNegative) {
    const Currency amount = Currency::fromUnits(150);
    EXPECT_EQ(signedAmount("N", amount), -amount);
    // Blanks after the letter are ignored. Of the document types tried here only "N" turns the
    // sign; a blank type counts as positive.
    EXPECT_EQ(signedAmount("N  ", amount), -amount);
    EXPECT_EQ(signedAmount("A", amount), amount);
    EXPECT_EQ(signedAmount(" ", amount), amount);
    EXPECT_EQ(signedAmount("R", amount), amount);
}

namespace {

// Knows one hotel, one calendar on one day, two lists and one item, and answers nullopt to
// anything else. The amounts 120, 80 and 55 all differ, so the price returned shows which source
// was used.
class FakePrices : public PriceTables {
public:
    std::optional<std::string> rateListOn(int hotel, std::string_view calendar,
                                          std::string_view day) override {
        if (hotel == 1 && calendar == "EST" && day == "20240801") return std::string("ALTA");
        return std::nullopt;
    }
    std::optional<Currency> listPrice(int hotel, std::string_view list, int item) override {
        if (hotel != 1 || item != 1) return std::nullopt;
        if (list == "ALTA") return Currency::fromUnits(120);
        if (list == "BASE") return Currency::fromUnits(80);
        return std::nullopt;
    }
};

} // namespace

TEST(PriceOfItem, CalendarOverRateListElseOwnAmount) {
    FakePrices prices;
    const Currency own = Currency::fromUnits(55);
    struct Case { const char* calendar; const char* list; int item; const char* day; int64_t expected; };
    const Case cases[] = {
        {"EST", "BASE", 1, "20240801", 120},  // the calendar's list replaces the line's
        {"EST", "BASE", 1, "20240802", 80},   // no calendar row that day: the line's list
        {" ", "BASE", 1, "20240801", 80},     // no calendar
        {" ", " ", 1, "20240801", 55},        // no rate list: the line's own amount
        {" ", "BASE", 7, "20240801", 55},     // item not in the list: the line's own amount
        {"EST", " ", 1, "20240801", 120},     // the calendar alone names the list
        {" ", "NONE", 1, "20240801", 55},
    };
    for (const auto& c : cases)
        EXPECT_EQ(priceOfItem(prices, 1, c.calendar, c.list, c.item, c.day, own),
                  Currency::fromUnits(c.expected))
            << c.calendar << "/" << c.list << "/" << c.day;
}

namespace {

// The environment is shared by the whole process, so a value left behind by one test would reach
// the tests that follow.
class DirovTest : public testing_support::InTempFolder {
protected:
    void SetUp() override {
        // The value is copied into a string because a later setenv may invalidate the pointer from
        // getenv. An empty optional means the variable was not set at all, which differs from set
        // but empty.
        if (const char* old = std::getenv("DIROV")) saved_ = old;
    }
    void TearDown() override {
        if (saved_) setenv("DIROV", saved_->c_str(), 1);
        else unsetenv("DIROV");
    }
    std::optional<std::string> saved_;
};

} // namespace

TEST_F(DirovTest, EmptyOrMissingFolderIsAClearError) {
    for (const char* value : {"", "  "}) {
        setenv("DIROV", value, 1);
        try {
            dirovFolder();
            // FAIL records the failure and returns from the test; it throws nothing, so the
            // handler below does not catch it.
            FAIL() << "no error for DIROV='" << value << "'";
        } catch (const FolderError& e) {
            EXPECT_NE(std::string(e.what()).find("DIROV"), std::string::npos);
        }
    }
    unsetenv("DIROV");
    EXPECT_THROW(dirovFolder(), FolderError);

    setenv("DIROV", "Storici\\Manca", 1);
    try {
        archiveLocation("Dettaglio.mdb", true);
        FAIL() << "no error for a missing folder";
    } catch (const FolderError& e) {
        // The message must quote the folder as it was set, backslash included, so that the user
        // can recognise it.
        EXPECT_NE(std::string(e.what()).find("Storici\\Manca"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("non esiste"), std::string::npos);
    }
}

TEST_F(DirovTest, FindsTheFolderAndTheArchiveInIt) {
    std::filesystem::create_directories(folder.path() / "storici" / "ov");
    folder.write("storici/ov/dettaglio.mdb", "x");
    // The value differs from the folder on disk in case and in its separator, and is relative to
    // the temporary folder. Comparing canonical paths lets either spelling pass as long as both
    // reach the same file.
    setenv("DIROV", "Storici\\OV", 1);
    EXPECT_EQ(std::filesystem::canonical(archiveLocation("Dettaglio.mdb", true)),
              std::filesystem::canonical(folder.path() / "storici" / "ov" / "dettaglio.mdb"));
    // An absolute path is accepted as well.
    setenv("DIROV", (folder.path() / "storici" / "ov").string().c_str(), 1);
    EXPECT_EQ(std::filesystem::canonical(dirovFolder()),
              std::filesystem::canonical(folder.path() / "storici" / "ov"));
    // Without the option letter the archive is in the archives folder, DIROV or not.
    unsetenv("DIROV");
    EXPECT_EQ(archiveLocation("Dettaglio.mdb", false).filename(), "Dettaglio.mdb");
}

TEST(CutToField, AHandedOverTextTakesNoMoreThanItsField) {
    using db::FieldType;
    const struct {
        db::FieldDef field;
        const char* text;
        const char* kept;
        bool cut;
    } cases[] = {
        {{"NPratica", FieldType::Text, 20}, "ALBERGHI RIUNITI DEL LAGO SPA", "ALBERGHI RIUNITI DEL", true},
        {{"NPratica", FieldType::Text, 20}, "ALBERGHI RIUNITI DEL", "ALBERGHI RIUNITI DEL", false},  // just fits
        {{"Note", FieldType::Text, 0}, "", "", false},
        {{"Mail", FieldType::Memo, 0}, "una mail lunga", "una mail lunga", false},  // no text field: the engine's
        {{"Codice", FieldType::Long, 0}, "123456789012", "123456789012", false},
    };
    for (const auto& c : cases) {
        std::string t = c.text;
        // The text is cut in place and the result tells whether anything was lost. The first 20
        // characters of the long name end exactly at "DEL", so that same text as input fits and
        // reports no cut.
        EXPECT_EQ(cutToField(t, c.field), c.cut) << c.text;
        EXPECT_EQ(t, c.kept);
    }
    // A text field of no size holds the engine's 255.
    std::string lungo(300, 'x');
    EXPECT_TRUE(cutToField(lungo, {"Note", FieldType::Text, 0}));
    EXPECT_EQ(lungo.size(), 255u);

    const db::TableDef t{"MailLog", {{"NPratica", FieldType::Text, 20}, {"Oggetto", FieldType::Text, 100}}};
    // Field names are found without regard to case. The assertion stops the test before the next
    // line would dereference a null pointer.
    ASSERT_NE(fieldOf(t, "oggetto"), nullptr);
    EXPECT_EQ(fieldOf(t, "oggetto")->size, 100);
    EXPECT_EQ(fieldOf(t, "Mail"), nullptr);
}

// Random typed texts through the helpers every box uses: nothing crashes and every result
// keeps its shape.
#include "framework/date_helpers.h"
#include "framework/input_normaliser.h"
#include "framework/name_parts.h"

#include <gtest/gtest.h>

#include <random>
#include <regex>

namespace framework {
namespace {

// The rounds multiply: five forms and seven modes make 700,000 calls of Sistema in the first test.
constexpr int kRounds = 20000;

// Texts that look typed: digits, separators, blanks, letters, apostrophes, any byte now and then.
std::string randomText(std::mt19937& rng) {
    // The digits are repeated to make them the likeliest pick. The literal is split after \xB4
    // because a hex escape takes in every hex digit that follows, and a, b and c are hex digits.
    static const std::string alphabet = "0123456789012345678901234567890/.,-- ''\xB4" "abcXYZàÈÿ*&";
    std::uniform_int_distribution<int> len(0, 14), pick(0, static_cast<int>(alphabet.size()) - 1), byte(0, 255),
        odd(0, 19);
    std::string s;
    // About one character in twenty is an arbitrary byte, zero included, which std::string carries
    // like any other. A length of 0 gives the empty text.
    for (int i = len(rng); i > 0; --i)
        s += odd(rng) == 0 ? static_cast<char>(byte(rng)) : alphabet[static_cast<size_t>(pick(rng))];
    return s;
}

bool onlyChars(const std::string& s, const std::string& allowed) { return s.find_first_not_of(allowed) == std::string::npos; }

TEST(Fuzz, SistemaKeepsItsShape) {
    // The constant seed repeats the same texts on each run with the same standard library, so a
    // failure can be reproduced.
    std::mt19937 rng(7);
    // Groups of three digits with points, then a comma and two decimals: 1.234.567,89 fits and
    // 1234,50 does not.
    const std::regex amount("-?[0-9]{1,3}(\\.[0-9]{3})*,[0-9]{2}");
    const std::regex whole("-?[0-9]{1,3}(\\.[0-9]{3})*");
    const SistemaForm forms[] = {SistemaForm::current(), SistemaForm::allCommas(), SistemaForm::wholeNumber(true),
                                 SistemaForm::oldest(), SistemaForm::apostropheToBlank()};
    for (int i = 0; i < kRounds; ++i) {
        const std::string input = randomText(rng);
        for (const auto& form : forms) {
            // Modes -1 and 5 lie outside the range of every form and must give "0".
            for (int tipo = -1; tipo <= 5; ++tipo) {
                // Sistema may write back into its argument, so each call starts from a new copy.
                std::string t = input;
                std::string r;
                ASSERT_NO_THROW(r = Sistema(t, tipo, form)) << input;
                ASSERT_FALSE(r.empty()) << input;
                if (tipo < 0 || tipo > form.highestMode) {
                    EXPECT_EQ(r, "0");
                    continue;
                }
                switch (tipo) {
                // Normalising never lengthens a text, except that an empty one becomes a single
                // blank; hence the minimum of 1.
                case 0: EXPECT_LE(r.size(), std::max<size_t>(1, input.size())) << input; break;
                case 1: EXPECT_TRUE(onlyChars(r, "0123456789,-.")) << input; break;
                case 2:
                    EXPECT_TRUE(std::regex_match(r, form.amount == SistemaForm::Amount::WholeNumber ? whole : amount))
                        << input << " " << r;
                    break;
                case 3: EXPECT_TRUE(std::regex_match(r, amount)) << input << " " << r; break;
                // Mode 4 writes a decimal point in place of the comma, so a comma here would be an
                // error.
                case 4: EXPECT_TRUE(onlyChars(r, "0123456789-.")) << input; break;
                }
            }
        }
    }
}

TEST(Fuzz, DatesAreExpandedOrLeftAndCheckedSafely) {
    std::mt19937 rng(11);
    const std::regex expanded("[0-9]{2}/[0-9]{2}/[0-9]{4}");
    // One table serves all rounds, so each call meets the February that an earlier date left
    // behind.
    MonthTable table;
    for (int i = 0; i < kRounds; ++i) {
        const std::string input = randomText(rng);
        std::string d = input;
        ASSERT_NO_THROW(SistemaData(d, i % 2 ? TwoDigitYear::PastOnly : TwoDigitYear::Window)) << input;
        // There is no halfway result: the text is either untouched or complete. Complete does not
        // mean valid, which ControllaData decides next.
        EXPECT_TRUE(d == input || std::regex_match(d, expanded)) << input << " -> " << d;
        std::string copy = d;
        int ok = 0;
        ASSERT_NO_THROW(ok = ControllaData(copy, table)) << d;
        if (ok) {
            EXPECT_TRUE(std::regex_match(copy, expanded)) << copy;
        }
        int16_t w = -1;
        // The raw text goes in, not the expanded one, so even letters and blanks must give a
        // weekday from 0 to 6.
        ASSERT_NO_THROW(w = GiornoSettimana(input, table)) << input;
        EXPECT_TRUE(w >= 0 && w <= 6) << input;
        std::string a = input, b = d;
        ASSERT_NO_THROW(ControllaDate(a, b)) << input;
    }
}

TEST(Fuzz, ParteNomeGivesTrimmedParts) {
    std::mt19937 rng(13);
    for (int i = 0; i < kRounds; ++i) {
        const std::string input = randomText(rng);
        // Part numbers run past both ends on purpose. An empty result is allowed for any of them.
        for (int p = -1; p <= 4; ++p) {
            std::string r;
            ASSERT_NO_THROW(r = ParteNome(input, p)) << input;
            if (!r.empty()) {
                EXPECT_NE(r.front(), ' ') << input;
                EXPECT_NE(r.back(), ' ') << input;
            }
            // Part 0 is a single word, while the other parts may contain blanks inside.
            if (p == 0) {
                EXPECT_EQ(r.find(' '), std::string::npos) << input;
            }
        }
    }
}

} // namespace
} // namespace framework

/*
 * Checks the conversions between Windows-1252, UTF-8 and UTF-16, then the case and sorting rules
 * that work on Windows-1252 bytes. Expected texts are compared byte by byte, so the accented
 * literals hold only when the compiler stores them in that code page. The last test ties the quick
 * ASCII comparison to the full one.
 */
#include "platform/text/cp1252.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(Cp1252, AllBytesRoundTripThroughUtf8AndUtf16) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    EXPECT_EQ(text::utf8ToCp1252(text::cp1252ToUtf8(all)), all);
    EXPECT_EQ(text::utf16ToCp1252(text::cp1252ToUtf16(all)), all);
    EXPECT_TRUE(text::isConvertibleUtf8(text::cp1252ToUtf8(all)));
}

TEST(Cp1252, LiteralsAreCompiledToWindows1252) {
    EXPECT_EQ(std::string("Località"), std::string("Localit\xE0"));
    EXPECT_EQ(text::cp1252ToUtf8("\x80"), "\xE2\x82\xAC");
    EXPECT_EQ(text::cp1252ToUtf8("\x81"), "\xC2\x81");
}

TEST(Cp1252, MalformedUtf8BecomesReplacement) {
    EXPECT_EQ(text::utf8ToCp1252("a\xC3"), "a?");
    // A surrogate written in UTF-8 is malformed, so each of its three bytes gives its own "?"; the
    // valid character on the next line gives one for the whole sequence.
    EXPECT_EQ(text::utf8ToCp1252("\xED\xA0\x80z"), "???z");
    EXPECT_EQ(text::utf8ToCp1252("\xE4\xB8\xAD"), "?");  // no Windows-1252 byte
    EXPECT_FALSE(text::isConvertibleUtf8("\xC3"));
}

#include "platform/text/casefold.h"

TEST(CaseFold, AccentedLettersAndArchiveOrder) {
    EXPECT_EQ(text::upper("àèéìòùÿ"), "ÀÈÉÌÒÙ\x9F");
    EXPECT_EQ(text::lower("ÀÈÉ"), "àèé");
    EXPECT_EQ(text::collate("ESTERNI", "Esterni"), 0);
    // Accents count only when the letters tie: "Àa" sorts before "ab" because a comes before b,
    // while "ab" and "àb" differ by the accent alone.
    EXPECT_LT(text::collate("Àa", "ab"), 0);
    EXPECT_LT(text::collate("ab", "àb"), 0);
    EXPECT_LT(text::collate("àb", "ac"), 0);
    // A prefix followed by byte FF works as the upper end of the texts starting with it: ROSSI and
    // ROSZZ fall below, ROT above.
    EXPECT_LT(text::collate("ROSSI", std::string("ROS") + '\xFF'), 0);
    EXPECT_LT(text::collate("ROSZZ", std::string("ROS") + '\xFF'), 0);
    EXPECT_GT(text::collate("ROT", std::string("ROS") + '\xFF'), 0);
    // ÿ and its capital Ÿ are one letter, and both sort after every other.
    EXPECT_EQ(text::collate("\xFF\xFE", "\x9F\xDE"), 0);
    EXPECT_LT(text::collate("ROSZZ", "ROS\x9F"), 0);
    EXPECT_LT(text::collate("ROS\xDD", "ROS\x9F"), 0);
    // Blanks and punctuation first, then digits, then letters.
    EXPECT_LT(text::collate("a[c", "abc"), 0);
    EXPECT_LT(text::collate("ROSSI_", "ROSSIA"), 0);
    EXPECT_LT(text::collate(" ", "0"), 0);
    EXPECT_LT(text::collate("9", "A"), 0);
    EXPECT_LT(text::collate("10", "2"), 0);
}

// The order decided on UTF-8's ASCII bytes is the order of the Windows-1252 texts, and any
// pair it cannot decide that way is left to the conversion.
TEST(CaseFold, TheAsciiOrderOverUtf8IsTheArchiveOrder) {
    const std::vector<std::string> texts = {"",      "a",     "A",       "ab",        "aB",     "abc",   "ab ",
                                            "b",     "1",     "10",      "9",         " x",     "x-y",   "20251231",
                                            "2025",  "ROSSI", "rossi",   "Rossi Ugo", "\xE0",   "a\xE0", "ab\xE0",
                                            "\xC0z", "Ab\xC8", "ROS\xFF", "abc\xE8x", "\x80",    "zz"};
    auto sign = [](int v) { return (v > 0) - (v < 0); };
    int decided = 0;
    for (const std::string& a : texts)
        for (const std::string& b : texts) {
            const int quick = text::collateAscii(text::cp1252ToUtf8(a), text::cp1252ToUtf8(b));
            if (quick == text::kNotAscii) continue;
            ++decided;
            EXPECT_EQ(sign(quick), sign(text::collate(a, b))) << "'" << a << "' '" << b << "'";
        }
    EXPECT_EQ(text::collateAscii("a\xC3\xA0", "a\xC3\xA1"), text::kNotAscii);
    // The 19 pure ASCII texts give 361 pairs, so passing 400 also needs some mixed pairs to be
    // decided; skipping too many fails here.
    EXPECT_GT(decided, 400);
}

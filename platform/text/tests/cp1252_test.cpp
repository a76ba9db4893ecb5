#include "platform/text/cp1252.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(text::utf8ToCp1252("\xED\xA0\x80z"), "???z");
    EXPECT_EQ(text::utf8ToCp1252("\xE4\xB8\xAD"), "?");  // no Windows-1252 byte
    EXPECT_FALSE(text::isConvertibleUtf8("\xC3"));
}

#include "platform/text/casefold.h"

TEST(CaseFold, AccentedLettersAndArchiveOrder) {
    EXPECT_EQ(text::upper("àèéìòùÿ"), "ÀÈÉÌÒÙ\x9F");
    EXPECT_EQ(text::lower("ÀÈÉ"), "àèé");
    EXPECT_EQ(text::collate("ESTERNI", "Esterni"), 0);
    EXPECT_LT(text::collate("Àa", "ab"), 0);
    EXPECT_LT(text::collate("ab", "àb"), 0);
    EXPECT_LT(text::collate("àb", "ac"), 0);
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

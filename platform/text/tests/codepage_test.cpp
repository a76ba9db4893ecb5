#include "platform/text/codepage.h"

#include <gtest/gtest.h>

using namespace text;

namespace {

std::string fromOem(std::string_view in, int codePage, long* unmapped = nullptr) {
    std::string out;
    const long n = oemToCp1252(in, codePage, out);
    if (unmapped) *unmapped = n;
    return out;
}

} // namespace

TEST(CodePage, ItalianLettersOfBothDosPages) {
    // à è é ì ò ù, as an Italian DOS keyboard wrote them, the same bytes in 437 and 850.
    const std::string dos = "\x85\x8A\x82\x8D\x95\x97";
    EXPECT_EQ(fromOem(dos, 850), "àèéìòù");
    EXPECT_EQ(fromOem(dos, 437), "àèéìòù");
    // The capitals with accents exist in 850 only: 437 has box characters there.
    long unmapped = 0;
    EXPECT_EQ(fromOem("CITT\xB7", 850, &unmapped), "CITTÀ");
    EXPECT_EQ(unmapped, 0);
    EXPECT_EQ(fromOem("CITT\xB7", 437, &unmapped), "CITT?");
    EXPECT_EQ(unmapped, 1);
    EXPECT_EQ(fromOem("\xD4\x90\xDE", 850), "ÈÉÌ");
}

TEST(CodePage, BoxCharactersAreCountedAndReplaced) {
    long unmapped = 0;
    EXPECT_EQ(fromOem("A\xB3\xC4\xDB" "B", 850, &unmapped), "A???B");
    EXPECT_EQ(unmapped, 3);
    std::string out;
    EXPECT_EQ(oemToCp1252("\xB3", 850, out, ' '), 1);
    EXPECT_EQ(out, " ");
    // A Windows-1252 file is copied as it is, and ASCII is the same in all three.
    EXPECT_EQ(fromOem("\xB3 ROSSI", 1252, &unmapped), "\xB3 ROSSI");
    EXPECT_EQ(unmapped, 0);
    EXPECT_TRUE(isOemCodePage(850) && isOemCodePage(437) && isOemCodePage(1252));
    EXPECT_FALSE(isOemCodePage(852));
}

TEST(CodePage, EveryMappedByteComesBack) {
    for (int cp : {437, 850}) {
        for (int b = 0; b < 256; ++b) {
            const std::string one(1, static_cast<char>(b));
            long unmapped = 0;
            const std::string w = fromOem(one, cp, &unmapped);
            if (unmapped) continue;
            EXPECT_EQ(cp1252ToOem(w, cp), one) << cp << " byte " << b;
        }
    }
    EXPECT_EQ(cp1252ToOem("€", 850), "?");  // no euro in the DOS pages
}

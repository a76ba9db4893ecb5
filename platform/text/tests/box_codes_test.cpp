#include "platform/text/box_codes.h"

#include <gtest/gtest.h>

#include <string>

namespace D = text::drawn;

// ┌─┬┐ │ ├┼┤ └┴┘: each piece files as its code page 437 byte; every other byte, the
// letters that share those bytes among them, stays as it is.
TEST(BoxCodes, DrawnPiecesFileAsTheirBoxBytesLettersAsThemselves) {
    const std::string built = std::string{D::TopLeft, D::H, D::Down, D::TopRight, D::V, D::Right, D::Cross, D::Left,
                                          D::BottomLeft, D::Up, D::BottomRight} +
                              "IVA \xC8 INCLUSA J\xC4\xC4SKEL\xC4INEN D\xB4" "ANGELO CITT\xC0 \xB3\xDA";
    const std::string filed = "\xDA\xC4\xC2\xBF\xB3\xC3\xC5\xB4\xC0\xC1\xD9"
                              "IVA \xC8 INCLUSA J\xC4\xC4SKEL\xC4INEN D\xB4" "ANGELO CITT\xC0 \xB3\xDA";
    EXPECT_EQ(text::fileForm(built), filed);
    EXPECT_TRUE(text::hasDrawn(built));
    EXPECT_FALSE(text::hasDrawn(filed));
    for (char c : {D::V, D::Right, D::Left}) EXPECT_TRUE(text::isVerticalPiece(c));
    for (char c : {D::H, D::TopLeft, D::Cross, D::BottomRight, '\xB3', 'I'}) EXPECT_FALSE(text::isVerticalPiece(c));
    for (char c : {'\x0C', '\x01', '\x1B', '\0', '\t'}) {
        EXPECT_FALSE(text::isDrawn(c)) << int(c);
        EXPECT_EQ(text::boxByte(c), c);
    }
}

TEST(BoxCodes, ALineReadBackTakesItsPiecesOnlyWhenItIsTheLineWritten) {
    const std::string built = std::string(1, D::V) + "\xC0 LA CARTE" + D::V;
    std::string read = text::fileForm(built);
    EXPECT_TRUE(text::restoreDrawn(built, read));
    EXPECT_EQ(read, built);

    // Changed since (a preview saved over it, another report): all letters.
    for (std::string other : {std::string("\xB3\xC0 LA CARTA\xB3"), std::string("\xB3\xC0 LA CARTE"), std::string()}) {
        const std::string before = other;
        EXPECT_FALSE(text::restoreDrawn(built, other));
        EXPECT_EQ(other, before);
    }
}

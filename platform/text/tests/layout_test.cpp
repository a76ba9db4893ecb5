/*
 * Pins the fixed-width cell helpers: padLeft lets text longer than the width through whole, while
 * both fit functions cut it and keep its beginning.
 */
#include "platform/text/layout.h"

#include <gtest/gtest.h>

TEST(Layout, CellsPadAndCut) {
    EXPECT_EQ(text::padLeft("1,50", 6), "  1,50");
    EXPECT_EQ(text::padLeft("1234567", 6), "1234567");
    EXPECT_EQ(text::padRight("ab", 4), "ab  ");
    EXPECT_EQ(text::fitLeft("abcdef", 4), "abcd");
    EXPECT_EQ(text::fitLeft("ab", 4), "ab  ");
    EXPECT_EQ(text::fitRight("ab", 4), "  ab");
    EXPECT_EQ(text::fitRight("abcdef", 4), "abcd");
    EXPECT_EQ(text::fitLeft("", 0), "");
}

/*
 * Checks that SectionFrame draws frames whose lines all have the same width, whatever the cells
 * hold. That width is the sum of the column widths plus one side before each column and one at the
 * end. The tests put a frame together from its head, rows and foot, and drawn() turns each line
 * into plain characters, so the expected frames can be read as pictures.
 */
#include "framework/print/section_frame.h"
#include "platform/text/box_codes.h"

#include <gtest/gtest.h>

#include <stdexcept>

using framework::print::SectionFrame;

namespace {

// Box codes drawn as the characters a reader sees.
std::string drawn(const std::string& s) {
    // Each byte becomes exactly one character, so a picture is as wide as its line. The cast is
    // needed where char is signed: 179 would arrive as a negative value and match no case.
    std::string out;
    for (char c : text::fileForm(s)) {
        switch (static_cast<unsigned char>(c)) {
        case 179: out += "|"; break;
        case 196: out += "-"; break;
        case 218: out += "<"; break;
        case 191: out += ">"; break;
        case 192: out += "["; break;
        case 217: out += "]"; break;
        case 194: out += "v"; break;
        case 193: out += "^"; break;
        case 195: out += "{"; break;
        case 180: out += "}"; break;
        case 197: out += "+"; break;
        default: out += c;
        }
    }
    return out;
}

// "N." is shorter than its column of 3, so the headings also show the padding.
SectionFrame treColonne() { return SectionFrame({{4, "TIPO"}, {3, "N."}, {6, " IMP. "}}); }

} // namespace

TEST(SectionFrame, EveryLineOfATitledFrameHasItsWidth) {
    const SectionFrame f = treColonne();
    EXPECT_EQ(f.width(), 4u + 3 + 6 + 4);
    std::vector<std::string> lines = f.titledHead(" TITOLO");
    lines.push_back(f.row({"RIC.", "  7", "  1,50"}));
    // Column numbers start at 0, so 2 puts the total under the third column. The foot adds three
    // lines: a rule, the total row and the bottom.
    for (const std::string& l : f.totalFoot(2, "  9,00")) lines.push_back(l);
    const std::vector<std::string> expected = {
        "<--------------->",
        "| TITOLO        |",
        "{----v---v------}",
        "|TIPO|N. | IMP. |",
        "{----+---+------}",
        "|RIC.|  7|  1,50|",
        "{----+---+------}",
        "|    |   |  9,00|",
        "[----^---^------]",
    };
    // Stops the test here when the counts differ, since the loop indexes both vectors.
    ASSERT_EQ(lines.size(), expected.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(drawn(lines[i]), expected[i]) << i;
        EXPECT_EQ(lines[i].size(), f.width()) << i;
    }
}

TEST(SectionFrame, AFrameWithoutTitleOpensOnItsColumns) {
    EXPECT_EQ(drawn(treColonne().columnTop()), "<----v---v------>");
}

TEST(SectionFrame, CellsOfTheWrongWidthKeepTheFrameStraight) {
    const SectionFrame f = treColonne();
    // Too long, too short, missing: each column keeps its width.
    EXPECT_EQ(drawn(f.row({"RICEVUTA", "7"})), "|RICE|7  |      |");
    // The title has 15 places: the width of 17 less the two sides.
    EXPECT_EQ(drawn(f.title(std::string(40, 'X'))), "|" + std::string(15, 'X') + "|");
    EXPECT_EQ(drawn(f.rowWithOnly(9, "x")), "|    |   |      |") << "a column the frame lacks";
    EXPECT_EQ(drawn(SectionFrame({{5, "AB"}}).headings()), "|AB   |");
}

TEST(SectionFrame, AFrameNeedsColumnsOfSomeWidth) {
    // A frame with no columns is refused, and so is one with any column of width 0, even beside a
    // valid one.
    EXPECT_THROW(SectionFrame({}), std::invalid_argument);
    EXPECT_THROW(SectionFrame({{3, "A"}, {0, ""}}), std::invalid_argument);
}

TEST(SectionFrame, ATotalUnderTheLastColumnsStandsOutOfTheFrame) {
    const SectionFrame f = treColonne();
    // The total keeps the last two columns, so its lines are indented by 5: the left side and the
    // 4 places of the first column. The third cell has no column and is dropped.
    const std::vector<std::string> two = f.tailFoot(2, {"  7", " 9,00 ", "ignored"});
    const std::vector<std::string> expected = {
        "[----+---+------}",
        "     |  7| 9,00 |",
        "     [---^------]",
    };
    ASSERT_EQ(two.size(), expected.size());
    for (size_t i = 0; i < two.size(); ++i) {
        EXPECT_EQ(drawn(two[i]), expected[i]) << i;
        EXPECT_EQ(two[i].size(), f.width()) << i;
    }
    // One kept column: the rule joins up under the columns the total leaves; a missing cell is blank.
    EXPECT_EQ(drawn(f.tailFoot(1, {})[0]), "[----^---+------}");
    EXPECT_EQ(drawn(f.tailFoot(1, {})[1]), "         |      |");
    EXPECT_EQ(drawn(f.tailFoot(1, {})[2]), "         [------]");
}

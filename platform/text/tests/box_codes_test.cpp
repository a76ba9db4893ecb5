#include "platform/text/box_codes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using text::BoxRole;

namespace {

struct Case {
    const char* line;
    size_t at;
    BoxRole role;
};

} // namespace

TEST(BoxCodes, AFrameByItsJoinsALetterByItsNeighbours) {
    const std::vector<Case> cases = {
        {"STATI UNITI D\xB4" "AMERICA", 13, BoxRole::Text},  // the normaliser's apostrophe
        {"\xB3" "CAFFE\xB4" "\xB3", 6, BoxRole::Text},       // a name filling its cell
        {"\xB3\xB4" "ABC \xB3", 1, BoxRole::Text},
        {"CITT\xC0 ", 4, BoxRole::Text},
        {"PI\xD9", 2, BoxRole::Text},
        {"J\xC4GER", 1, BoxRole::Text},
        {"PER\xD2 \xB3", 3, BoxRole::Text},
        {"\xC3\xC4\xC4\xB4", 3, BoxRole::Frame},              // ├──┤
        {"\xC0\xC4\xC1\xC4\xD9", 0, BoxRole::Frame},          // └─┴─┘
        {"\xC0\xC4\xC1\xC4\xD9", 4, BoxRole::Frame},
        {"\xC8\xCD\xBC", 0, BoxRole::Frame},                  // ╚═╝
        {"\xCC\xCD\xB9", 0, BoxRole::Frame},                  // ╠═╣
        {"\xC4\xD2\xC4", 1, BoxRole::Frame},                  // ─╥─
        {"X\xC0\xC4", 1, BoxRole::Frame},                     // the join outweighs a letter beside
        {"\xB3", 0, BoxRole::Unknown},                        // a vertical has no horizontal arm
        {"1.234,50\xB3", 8, BoxRole::Unknown},
        {"\xC0", 0, BoxRole::Unknown},                        // alone, nothing tells
        {" \xC8 ", 1, BoxRole::Unknown},
        {"\xB3\xC4\xB3", 1, BoxRole::Unknown},                // a dash between verticals joins nothing
        {"\xC0\xB3", 0, BoxRole::Unknown},                    // └ has no arm towards │
        {"A", 0, BoxRole::NotBox},
        {"\xE0", 0, BoxRole::NotBox},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.line) + " @" + std::to_string(c.at));
        EXPECT_EQ(text::boxRole(c.line, c.at), c.role);
    }
}

/*
 * Checks how a name is cut at its last two blanks into four parts, and how two older forms differ
 * on commas and on names without a blank.
 */
#include "framework/name_parts.h"

#include <gtest/gtest.h>

namespace framework {
namespace {

struct Case {
    const char* name;
    // Part 0 follows the last blank, part 1 is all before it, part 2 the last word of part 1 and
    // part 3 what precedes that word. SAN GIOVANNI IN FIORE gives FIORE, SAN GIOVANNI IN, IN and
    // SAN GIOVANNI.
    const char* parts[4];
};

void expectParts(const ParteNomeForm& form, std::initializer_list<Case> cases) {
    for (const auto& c : cases)
        for (int p = 0; p < 4; ++p) EXPECT_EQ(ParteNome(c.name, p, form), c.parts[p]) << c.name << " part " << p;
}

TEST(ParteNome, SplitsAtTheLastTwoBlanks) {
    expectParts(ParteNomeForm::current(), {
        {"DE ROSSI MARIO,LUIGI", {"MARIO-LUIGI", "DE ROSSI", "ROSSI", "DE"}},
        {"  ROSSI MARIO  ", {"MARIO", "ROSSI", "ROSSI", ""}},
        {"SAN GIOVANNI IN FIORE", {"FIORE", "SAN GIOVANNI IN", "IN", "SAN GIOVANNI"}},
        {"DE  ROSSI MARIO", {"MARIO", "DE  ROSSI", "ROSSI", "DE"}},
        {"ROSSI", {"ROSSI", "", "", ""}},
        {"A,B C,D", {"C-D", "A,B", "A,B", ""}},
        {"MARIO,LUIGI", {"MARIO-LUIGI", "", "", ""}},
        {"   ", {"", "", "", ""}},
        {"", {"", "", "", ""}},
    });
    // A part number outside 0 to 3 gives an empty text, not an error.
    EXPECT_EQ(ParteNome("ROSSI MARIO", 4), "");
    EXPECT_EQ(ParteNome("ROSSI MARIO", -1), "");
}

TEST(ParteNome, OlderForms) {
    expectParts(ParteNomeForm::withoutCommaStep(), {
        {"DE ROSSI MARIO,LUIGI", {"MARIO,LUIGI", "DE ROSSI", "ROSSI", "DE"}},
    });
    // Without a blank the whole name fills all four parts, its comma kept.
    expectParts(ParteNomeForm::wholeWithoutBlank(), {
        {"ROSSI", {"ROSSI", "ROSSI", "ROSSI", "ROSSI"}},
        {"ROSSI,M", {"ROSSI,M", "ROSSI,M", "ROSSI,M", "ROSSI,M"}},
        {"ROSSI MARIO", {"MARIO", "ROSSI", "ROSSI", ""}},
    });
}

} // namespace
} // namespace framework

// Rebuilds started from several workstations at once: each either runs whole or is told at
// once that another is running; Riserva holds each night row once, charged once.
#include "programs/BlockRebuild/tests/fixture.h"

#include "testing/workstations.h"

namespace blockrebuild_test {
namespace {

const std::filesystem::path kDriver = RICOSTRUISCI_DRIVER;

TEST_F(Archivi, RebuildsOfThreeWorkstationsAtOnceLeaveEachNightRowOnce) {
    testate({{1, 10, "R", "Allotment", " ", " ", 0, 7}, {1, 20, "D", "ROSSI", " ", "A", 0, 7}});
    righe({{1, 10, "R", "20250301", "20250303", "DBL", 2, " ", 0}, {1, 20, "D", "20250301", "20250302", "DBL", 1, " ", 0}});
    camere({{1, "101", "DBL"}, {1, "102", "DBL"}});
    const auto ends = testing_support::runTogether(folder.path(), testing_support::workstations(3, {kDriver, {}, {}}),
                                                   {.gateInProgram = true});
    ASSERT_TRUE(testing_support::allEnded(ends));
    const int rifiutate = testing_support::saying(ends, "Un'altra ricostruzione della situazione Davurivadu");
    EXPECT_GE(testing_support::endedWith(ends, 0), 1);
    EXPECT_EQ(testing_support::endedWith(ends, 0) + rifiutate, 3) << ends[0].errors << ends[1].errors << ends[2].errors;
    EXPECT_EQ(riserva(), (std::vector<std::string>{"1 A 7 10 20250301 DBL 2 1 1 N  ", "1 A 7 10 20250302 DBL 2 0 2 N  "}));
    // The code check gave the drawn reservation its allotment once.
    EXPECT_EQ(codici(), (std::vector<std::string>{"1 10 0", "1 20 10"}));
    EXPECT_EQ(testing_support::damagedArchives(folder.path()), "");
}

} // namespace
} // namespace blockrebuild_test

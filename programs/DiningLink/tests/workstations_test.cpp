// Several workstations' links transferring the same receipts at once: each receipt charged
// once, every hand-over row once, every receipt marked.
#include "programs/DiningLink/tests/hotel.h"

#include "testing/workstations.h"

namespace dininglink::testing {
namespace {

const std::filesystem::path kDriver = TRASFERISCI_DRIVER;

class TransferWorkstations : public Hotel {};

TEST_F(TransferWorkstations, ThreeLinksOnTheSameReceiptsChargeEachOnce) {
    ricevuta("R", 1, "03/05/98", ora(13, 0), 45000, "101");
    // Two rooms share this receipt, so the three receipts give 1 + 2 + 1 = 4 hand-over rows.
    ricevuta("F", 2, "03/05/98", ora(20, 0), 60000, "102 103");
    ricevuta("R", 3, "03/05/98", ora(21, 0), 12000, "E01");
    // The driver works in its current directory and calls atGate itself just before
    // TrasferisciRicevute, so the three processes contend over the transfer and not over start-up.
    const auto ends = testing_support::runTogether(folder.path(), testing_support::workstations(3, {kDriver, {}, {}}),
                                                   {.gateInProgram = true});
    ASSERT_TRUE(testing_support::allEnded(ends));
    // The driver returns 0 whatever the number of receipts it took, so a link that found none left
    // still counts here; 1 means an exception, whose text the driver writes to standard error.
    EXPECT_EQ(testing_support::endedWith(ends, 0), 3) << ends[0].errors << ends[1].errors << ends[2].errors;
    const std::vector<std::string> consegne = consegnate();
    EXPECT_TRUE(testing_support::noneDoubled(consegne));
    EXPECT_EQ(consegne.size(), 4u);  // one per share: 101, 102, 103, E01
    EXPECT_EQ(righe("PassaRicevute.mdb", "SELECT * FROM RicevutePrese ORDER BY Numero", {"Numero"}),
              (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_TRUE(testing_support::noneDoubled(linee()));
    EXPECT_EQ(lineeEsterni().size(), 1u);
    EXPECT_EQ(marcate(), (std::vector<std::string>{"1 1", "2 1", "3 1"}));
    EXPECT_EQ(testing_support::damagedArchives(folder.path()), "");
}

} // namespace
} // namespace dininglink::testing

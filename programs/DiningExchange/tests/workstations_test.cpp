// Several workstations' exchanges on the same input file at once: every line posted once,
// the rejects written once, the file gone.
#include "programs/DiningExchange/tests/hotel.h"

#include "platform/files/files.h"
#include "testing/workstations.h"

namespace diningexchange::testing {
namespace {

const std::filesystem::path kDriver = TRASFERISCI_DRIVER;

// Adds nothing to Hotel; it gives these tests a suite name of their own.
class TransferWorkstations : public Hotel {};

TEST_F(TransferWorkstations, ThreeExchangesOnOneFilePostEachLineOnce) {
    // Three lines can be posted, two to guests and one to outside customer E01; room 999 must end
    // among the rejects.
    input({linea("19980503", "101", "PIZZA", "2", "4500"), linea("19980503", "102", "VINO", "1", "12000"),
           linea("19980503", "E01", "CAFFE", "3", "1500"), linea("19980503", "999", "NESSUNO", "1", "1000")});
    // The driver calls atGate() itself just before the transfer, so the three processes meet there
    // and not at their launch, which makes them compete for the file.
    const auto ends = testing_support::runTogether(folder.path(), testing_support::workstations(3, {kDriver, {}, {}}),
                                                   {.gateInProgram = true});
    ASSERT_TRUE(testing_support::allEnded(ends));
    // An exchange that comes too late and finds nothing to post also ends with 0.
    EXPECT_EQ(testing_support::endedWith(ends, 0), 3) << ends[0].errors << ends[1].errors << ends[2].errors;
    // One process posts all three lines. The totals checked below leave nothing for the other two.
    EXPECT_EQ(testing_support::saying(ends, "addebitate 3"), 1);
    const std::vector<std::string> posted = linee();
    EXPECT_EQ(posted.size(), 2u);
    EXPECT_TRUE(testing_support::noneDoubled(posted));
    EXPECT_EQ(linee("ContoEsterni.mdb").size(), 1u);
    // The reject is kept exactly as it came in, and once, though three processes ran.
    EXPECT_EQ(files::readFile(files::resolve(folder.path(), "Hotel-Out.dat.scarti")),
              linea("19980503", "999", "NESSUNO", "1", "1000") + "\r\n");
    EXPECT_FALSE(files::exists(files::resolve(folder.path(), "Hotel-Out.dat")));
    EXPECT_FALSE(files::exists(files::resolve(folder.path(), "Hotel-Out.dat.presa")));
    EXPECT_EQ(testing_support::damagedArchives(folder.path()), "");
}

} // namespace
} // namespace diningexchange::testing

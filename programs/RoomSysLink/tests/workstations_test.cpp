// Room-system links of several workstations on one folder at once: each signal file becomes
// one record, none twice, and every file goes.
#include "archives/room_signals.h"
#include "platform/files/files.h"
#include "platform/files/line_file.h"
#include "testing/archives/archive_folder.h"
#include "testing/workstations.h"

#include <gtest/gtest.h>

namespace roomsyslink {
namespace {

// The path of the driver program, supplied by the build as a macro.
const std::filesystem::path kDriver = CICLO_DRIVER;

class LinkWorkstations : public testing_support::InArchivesFolder {};

// 80 rooms with two signals each make 160 files for three processes to compete over.
TEST_F(LinkWorkstations, ThreeLinksOnTheSameSignalsWriteEachRecordOnce) {
    archives.add("Scheda_Cliente.mdb", "Scheda_Cliente",
                 {"NumeroHotel", "NumeroProgressivo", "NumeroCamera", "NumeroComponente", "Partito", "NomeCliente",
                  "DataArrivo", "DataPartenza"},
                 {{1, 7, "105", 1, "N", "ALFA BETA", "20030301", "20030305"}});
    std::vector<std::string> attesi;
    for (int camera = 101; camera <= 180; ++camera) {
        const std::string c = std::to_string(camera);
        folder.write("CKI" + c, " \r\n");
        folder.write("CKO" + c, " \r\n");
        // The dates follow the driver's fixed clock, 31/12/2003. Only room 105 has a card.
        attesi.push_back(c == "105" ? "IN;BETA;ALFA;105;01/03/2003;05/03/2003;1;;"
                                    : "IN;CLIENTE;;" + c + ";31/12/2003;01/01/2004;1;;");
        attesi.push_back("OUT;;;" + c + ";;;");
    }
    // The driver stops at the gate itself, after its set-up, so the three cycles start together
    // and really overlap.
    const auto ends = testing_support::runTogether(folder.path(), testing_support::workstations(3, {kDriver, {}, {}}),
                                                   {.gateInProgram = true});
    ASSERT_TRUE(testing_support::allEnded(ends));
    EXPECT_EQ(testing_support::endedWith(ends, 0), 3) << ends[0].errors << ends[1].errors << ends[2].errors;
    const std::vector<std::string> records = files::readLines(folder.path() / "ISIFile.txt");
    // The order of the records depends on how the processes interleave, so it is not compared.
    // Each expected record names its own room and kind, so two equal lines mean a signal handled
    // twice.
    EXPECT_TRUE(testing_support::noneDoubled(records));
    EXPECT_TRUE(testing_support::noneLost(attesi, records));
    namespace rs = archives::room_signals;
    // No signal may be left behind, even one that two links tried to take.
    EXPECT_TRUE(rs::list(rs::Kind::CheckIn, folder.path()).empty());
    EXPECT_TRUE(rs::list(rs::Kind::CheckOut, folder.path()).empty());
    EXPECT_EQ(testing_support::damagedArchives(folder.path()), "");
}

} // namespace
} // namespace roomsyslink

// Key-card links of several workstations on one folder at once: each check-in file becomes
// one command, none twice, and every file goes.
#include "archives/room_signals.h"
#include "platform/files/files.h"
#include "platform/files/line_file.h"
#include "testing/archives/archive_folder.h"
#include "testing/workstations.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace keycardlink {
namespace {

const std::filesystem::path kDriver = CICLO_DRIVER;

class LinkWorkstations : public testing_support::InArchivesFolder {};

// The guests' progressive number is the room number, so each of the 80 rooms has one row and a
// room seen in a command points to one check-in.
TEST_F(LinkWorkstations, ThreeLinksOnTheSameCheckInsSendEachOnce) {
    testing_support::Rows schede;
    std::vector<std::string> attesi;
    for (int camera = 101; camera <= 180; ++camera) {
        schede.push_back({1, camera, std::to_string(camera), 1, "N", "OSPITE " + std::to_string(camera), "20030301",
                          "20030305"});
        folder.write("CKI" + std::to_string(camera), " \r\n");
        attesi.push_back(std::to_string(camera));
    }
    archives.add("Scheda_Cliente.mdb", "Scheda_Cliente",
                 {"NumeroHotel", "NumeroProgressivo", "NumeroCamera", "NumeroComponente", "Partito", "NomeCliente",
                  "DataArrivo", "DataPartenza"},
                 schede);
    const auto ends = testing_support::runTogether(folder.path(), testing_support::workstations(3, {kDriver, {}, {}}),
                                                   {.gateInProgram = true});
    // Stops here if a link did not end, since the lines below read all three results and the
    // finished FILE.INP.
    ASSERT_TRUE(testing_support::allEnded(ends));
    EXPECT_EQ(testing_support::endedWith(ends, 0), 3) << ends[0].errors << ends[1].errors << ends[2].errors;
    // The room is the fourth field of each command.
    std::vector<std::string> camere;
    for (const std::string& l : files::readLines(folder.path() / "FILE.INP")) {
        size_t p = 0;
        // Each turn moves p just past the next comma: in "a,b,c,101,x" it goes 2, 4, 6, and the
        // text up to the comma at 9 is "101".
        for (int i = 0; i < 3; ++i) p = l.find(',', p) + 1;
        camere.push_back(l.substr(p, l.find(',', p) - p));
    }
    // Neither check is enough alone: a room sent twice loses nothing, and a room never sent
    // doubles nothing.
    EXPECT_TRUE(testing_support::noneDoubled(camere));
    EXPECT_TRUE(testing_support::noneLost(attesi, camere));
    // A check-in file left behind would be listed here even if its command had been sent.
    EXPECT_TRUE(archives::room_signals::list(archives::room_signals::Kind::CheckIn, folder.path()).empty());
    EXPECT_EQ(testing_support::damagedArchives(folder.path()), "");
}

} // namespace
} // namespace keycardlink

// In-room links of several workstations on one folder at once: each signal file one event
// file, the files numbered 1, 2, ... each number once, and the number kept in IdeaSetup.txt.
#include "archives/room_signals.h"
#include "platform/files/files.h"
#include "platform/files/line_file.h"
#include "testing/archives/archive_folder.h"
#include "testing/workstations.h"

#include <gtest/gtest.h>

namespace inroomlink {
namespace {

namespace fs = std::filesystem;
const fs::path kDriver = CICLO_DRIVER;

class LinkWorkstations : public testing_support::InArchivesFolder {};

TEST_F(LinkWorkstations, ThreeLinksOnTheSameSignalsNumberEachEventOnce) {
    // Only room 12 has a guest row; the other 59 signalled rooms have none, and an event is still
    // expected for each.
    archives.add("Scheda_Cliente.mdb", "Scheda_Cliente",
                 {"NumeroHotel", "NumeroProgressivo", "NumeroCamera", "NumeroComponente", "Partito", "NomeCliente",
                  "DataArrivo", "DataPartenza", "DataPartenzaReale", "Sesso", "Nazione", "ContoExtra"},
                 {{1, 7, "12", 1, "N", "ALFA BETA", "20030301", "20030305", "20030305", "M", "ITA", 2}});
    fs::create_directories(folder.path() / "out");
    fs::create_directories(folder.path() / "in");
    // The second line is the counter: it starts at 0 and must read 60 at the end.
    folder.write("IdeaSetup.txt", "out\\\r\n0\r\nin\\\r\n0\r\n");
    const int n = 60;
    // One check-in signal for each room from 11 to 70, all present before the three links start,
    // so they compete for the same files.
    for (int camera = 11; camera < 11 + n; ++camera) folder.write("CKI" + std::to_string(camera), " \r\n");
    const auto ends = testing_support::runTogether(folder.path(), testing_support::workstations(3, {kDriver, {}, {}}),
                                                   {.gateInProgram = true});
    ASSERT_TRUE(testing_support::allEnded(ends));
    EXPECT_EQ(testing_support::endedWith(ends, 0), 3) << ends[0].errors << ends[1].errors << ends[2].errors;
    std::vector<long> numeri;
    std::vector<std::string> eventi;
    for (const fs::directory_entry& e : fs::directory_iterator(folder.path() / "out")) {
        const std::string nome = e.path().filename().string();
        // rfind from position 0 is a prefix test. The prefix has 11 characters, so substr(11)
        // starts at the number, and stol stops at the first character that is no digit.
        ASSERT_EQ(nome.rfind("pendral-in-", 0), 0u) << nome;
        numeri.push_back(std::stol(nome.substr(11)));
        for (const std::string& l : files::readLines(e.path())) eventi.push_back(l);
    }
    // These checks work together: gapless numbers show that no number was lost or used twice, the
    // line count that no signal was dropped, and the last that no event was written by two links.
    EXPECT_TRUE(testing_support::distinctAndGapless(numeri, 1));
    EXPECT_EQ(eventi.size(), static_cast<size_t>(n));
    EXPECT_TRUE(testing_support::noneDoubled(eventi));
    EXPECT_EQ(files::readLines(folder.path() / "IdeaSetup.txt").at(1), std::to_string(n));
    namespace rs = archives::room_signals;
    // Every signal must also have been consumed, or a later run would find it again.
    EXPECT_TRUE(rs::list(rs::Kind::CheckIn, folder.path()).empty());
    EXPECT_EQ(testing_support::damagedArchives(folder.path()), "");
}

} // namespace
} // namespace inroomlink

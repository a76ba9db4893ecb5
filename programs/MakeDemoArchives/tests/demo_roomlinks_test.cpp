// On the demonstration the key-card link sends the waiting duplicate key at its first cycle,
// and the room-system link hands on a check-in raised by its button.
#include "programs/MakeDemoArchives/tests/small_hotel.h"

#include "programs/KeyCardLink/keycardlink_dt.h"
#include "programs/RoomSysLink/isi_dt.h"

#include "platform/files/files.h"
#include "testing/temp_folder.h"
#include "testing/ui/scripted_dialogs.h"

#include <gtest/gtest.h>

namespace {

TEST(DemoRoomLinks, TheFirstCyclesSendTheirCommandsAndRecords) {
    testing_support::TempFolder folder;
    testing_support::ScopedEnv pc("PCLocal", "1");
    demo_tests::bookedDemo(folder.path());

    testing_ui::ScriptedDialogs d;
    keycardlink::KeyCardLinkDeskTop key(folder.path());
    key.Activate();
    key.perseo().Ciclo();
    EXPECT_TRUE(d.asked().empty());
    const std::string inp = files::readFile(folder.path() / "FILE.INP");
    EXPECT_EQ(inp.substr(0, 4), "2,6,");
    EXPECT_TRUE(archives::room_signals::list(archives::room_signals::Kind::DuplicateKey, folder.path()).empty());

    const std::string room = inp.substr(6, inp.size() - 8);
    roomsyslink::ISIDeskTop isi(folder.path());
    d.type(room);
    isi.T(2).click();
    isi.isi().Ciclo();
    const std::string rec = files::readFile(folder.path() / "ISIFile.txt");
    EXPECT_EQ(rec.substr(0, 3), "IN;");
    EXPECT_NE(rec.find(";" + room + ";"), std::string::npos);
    EXPECT_EQ(rec.find("CLIENTE"), std::string::npos);  // the guest in house, by name
}

} // namespace

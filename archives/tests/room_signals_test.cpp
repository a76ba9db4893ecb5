#include "archives/room_signals.h"

#include "platform/files/files.h"
#include "testing/temp_folder.h"

#include <gtest/gtest.h>

using namespace archives::room_signals;
using testing_support::InTempFolder;

namespace {

TEST(RoomSignals, NamesAndRoomsOfEveryKind) {
    struct Case { Kind kind; const char* prefix; };
    for (const Case& c : {Case{Kind::CheckIn, "CKI"}, Case{Kind::CheckOut, "CKO"}, Case{Kind::DuplicateKey, "CKD"},
                          Case{Kind::StayChange, "CKC"}, Case{Kind::SEvent, "CKS"}, Case{Kind::CheckOutOrder, "ONO"},
                          Case{Kind::Message, "MSG"}, Case{Kind::RoomMessage, "TMSG"}, Case{Kind::KeyTrigger, "KCL"}}) {
        EXPECT_EQ(prefix(c.kind), c.prefix);
        EXPECT_EQ(fileName(c.kind, " 12 "), std::string(c.prefix) + "12");
        EXPECT_EQ(roomOf(c.kind, std::string(c.prefix) + "104B"), "104B");
        EXPECT_EQ(roomOf(c.kind, c.prefix), std::nullopt);
    }
    // The folder matches names without regard to case; the room is the whole rest of the name.
    EXPECT_EQ(roomOf(Kind::CheckOut, "cko 12"), " 12");
    EXPECT_EQ(roomOf(Kind::CheckOut, "CKI12"), std::nullopt);
    EXPECT_EQ(roomOf(Kind::Message, "TMSG12"), std::nullopt);
}

TEST(RoomSignals, ARoomThatIsNoPlainNameNeverMakesAFile) {
    for (const char* room : {"../12", "1\\2", "a/b", "*", "", "   "}) EXPECT_THROW(fileName(Kind::CheckOut, room), files::Error) << room;
}

TEST(RoomSignals, TheZeroFillNeverCuts) {
    EXPECT_EQ(zeroFilledRoom("12"), "0012");
    EXPECT_EQ(zeroFilledRoom("1234"), "1234");
    EXPECT_EQ(zeroFilledRoom("12345"), "12345");
    EXPECT_EQ(zeroFilledRoom("A1"), "00A1");
}

using RoomSignalFiles = InTempFolder;

TEST_F(RoomSignalFiles, TheCheckOutOrderOfARoom) {
    folder.write("MSG12", "x\r\n");
    folder.write("tmsg12", "BUONGIORNO\r\n");
    folder.write("CKO12", "vecchio\r\n");
    folder.write("MSG120", "altra camera\r\n");
    writeCheckoutOrder(" 12 ");
    EXPECT_EQ(folder.read("CKO12"), "CHECKOUT?\r\n0012\r\n'U'\r\n");
    EXPECT_EQ(folder.read("ONO12"), "CHECKOUT?\r\n0012\r\n");
    EXPECT_FALSE(files::exists(folder.path() / "MSG12"));
    EXPECT_FALSE(files::exists(folder.path() / "tmsg12"));
    EXPECT_TRUE(files::exists(folder.path() / "MSG120"));
}

TEST_F(RoomSignalFiles, ARefusedRoomWritesAndDeletesNothing) {
    folder.write("MSG..", "x\r\n");
    EXPECT_THROW(writeCheckoutOrder("../x"), files::Error);
    EXPECT_THROW(writeCheckoutOrder(""), files::Error);
    EXPECT_EQ(files::list(folder.path(), "*").size(), 1u);
}

TEST_F(RoomSignalFiles, ListingOneKind) {
    for (const char* name : {"CKI101", "cki7", "CKO101", "CKI", "TMSG5", "MSG5"}) folder.write(name, " \r\n");
    std::vector<std::string> rooms;
    for (const SignalFile& f : list(Kind::CheckIn)) {
        rooms.push_back(f.room);
        EXPECT_TRUE(files::exists(f.path));
    }
    EXPECT_EQ(rooms, (std::vector<std::string>{"101", "7"}));
    ASSERT_EQ(list(Kind::Message).size(), 1u);
    EXPECT_EQ(list(Kind::Message)[0].room, "5");
    EXPECT_EQ(list(Kind::RoomMessage)[0].name, "TMSG5");
}

} // namespace

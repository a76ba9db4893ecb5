/*
 * Checks how signal files, named by a prefix plus a room, are named, parsed, listed, written and
 * read back. The first tests work on strings alone. The RoomSignalFiles tests run on real files in
 * a temporary folder: the writing and listing calls take no folder argument, so they depend on the
 * fixture having made that folder the one they act on. Refused rooms and malformed triggers are
 * expected to throw files::Error.
 */
#include "archives/room_signals.h"

#include "platform/files/files.h"
#include "testing/temp_folder.h"

#include <gtest/gtest.h>

using namespace archives::room_signals;
using testing_support::InTempFolder;

namespace {

// The room is trimmed when a name is built, so " 12 " gives "CKI12", but a name that is only the
// prefix has no room and yields nullopt.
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
    // The prefix must stand at the start: "TMSG12" contains "MSG" but belongs to the other message
    // kind.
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
    // Before the call the room has two messages, one in lower case, and an old CKO12 that must be
    // overwritten. MSG120 must survive, so the room is matched whole and not as a prefix.
    writeCheckoutOrder(" 12 ");
    // The room is zero-filled inside the file but not in its name, and only the CKO file carries
    // the third line.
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
    // The one file left is the seeded one, so neither call wrote or removed anything.
    EXPECT_EQ(files::list(folder.path(), "*").size(), 1u);
}

TEST_F(RoomSignalFiles, ListingOneKind) {
    for (const char* name : {"CKI101", "cki7", "CKO101", "CKI", "TMSG5", "MSG5"}) folder.write(name, " \r\n");
    std::vector<std::string> rooms;
    for (const SignalFile& f : list(Kind::CheckIn)) {
        rooms.push_back(f.room);
        EXPECT_TRUE(files::exists(f.path));
    }
    // "101" comes before "7", as text sorts and not as numbers do. The bare "CKI" is skipped for
    // want of a room, while "cki7" counts.
    EXPECT_EQ(rooms, (std::vector<std::string>{"101", "7"}));
    ASSERT_EQ(list(Kind::Message).size(), 1u);
    EXPECT_EQ(list(Kind::Message)[0].room, "5");
    EXPECT_EQ(list(Kind::RoomMessage)[0].name, "TMSG5");
}

TEST_F(RoomSignalFiles, TheFirstOfAKindAndTheOneBlankFileOfAButton) {
    EXPECT_FALSE(first(Kind::DuplicateKey));
    writeBlank(Kind::DuplicateKey, " 12 ");
    writeBlank(Kind::DuplicateKey, "105");
    EXPECT_EQ(folder.read("CKD12"), " \r\n");
    ASSERT_TRUE(first(Kind::DuplicateKey));
    // CKD105 was written second but is first by name, since '0' sorts before '2' in the fifth
    // character.
    EXPECT_EQ(first(Kind::DuplicateKey)->name, "CKD105");
    EXPECT_THROW(writeBlank(Kind::CheckIn, "../12"), files::Error);
}

TEST_F(RoomSignalFiles, TheKeyTriggerAndItsFaults) {
    folder.write("KCL12", " 2 \r\n01/03/2003\r\n 05/03/2003\r\n");
    const KeyTrigger t = readKeyTrigger(folder.path() / "KCL12");
    EXPECT_EQ(t.keys, 2);
    EXPECT_EQ(t.arrival, "01/03/2003");
    // Blanks around the key count are ignored, yet the date lines keep theirs.
    EXPECT_EQ(t.departure, " 05/03/2003");
    folder.write("KCL13", "-1\r\na\r\nb\r\n");
    EXPECT_EQ(readKeyTrigger(folder.path() / "KCL13").keys, -1);
    // In order: a missing third line, a word, an empty count, a digit followed by a letter, and a
    // number too large for 32 bits.
    for (const char* bad : {"2\r\na\r\n", "due\r\na\r\nb\r\n", "\r\na\r\nb\r\n", "2x\r\na\r\nb\r\n",
                            "9999999999\r\na\r\nb\r\n"}) {
        folder.write("KCL14", bad);
        EXPECT_THROW(readKeyTrigger(folder.path() / "KCL14"), files::Error) << bad;
    }
    EXPECT_THROW(readKeyTrigger(folder.path() / "KCL99"), files::Error);
}

} // namespace

#pragma once
// The room signal files of the archives folder: the front office, the statement's check-out
// order and the links drop them, named by a prefix followed directly by the room number (no
// separator, no extension), and the links poll the folder for them.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace archives::room_signals {

enum class Kind {
    CheckIn,        // "CKI": a guest checked in
    CheckOut,       // "CKO": the room checked out
    DuplicateKey,   // "CKD": a duplicate key for the room
    StayChange,     // "CKC": the stay's dates changed (lines 3 and 4)
    SEvent,         // "CKS": the "S" event of the room (line 1)
    CheckOutOrder,  // "ONO": the statement's check-out order, read by no program of the suite
    Message,        // "MSG": a room message
    RoomMessage,    // "TMSG": a message for the in-room system (line 1)
    KeyTrigger,     // "KCL": keys for a room with no guest in house (three lines)
};

std::string_view prefix(Kind kind);

// The file's name for a room: the prefix and the trimmed room, which must make one plain file
// name (files::Error otherwise, and for an empty room, so a room text can never reach another
// folder).
std::string fileName(Kind kind, std::string_view room);

// The room of a file of that kind: the whole name after the prefix (matched without regard to
// case, as the folder is). Nothing when the name is not of that kind or holds no room.
std::optional<std::string> roomOf(Kind kind, std::string_view name);

struct SignalFile {
    std::string room;
    std::string name;  // Windows-1252, as it stands in the folder
    std::filesystem::path path;
};

// The files of one kind in `folder` (empty: the archives folder), in the folder listing's
// order. Files being written (hidden swap names) are never listed.
std::vector<SignalFile> list(Kind kind, const std::filesystem::path& folder = {});

// The room number as the check-out files carry it: zeros on the left up to four characters;
// a longer room stays whole.
std::string zeroFilledRoom(std::string_view room);

// The check-out order for a room: CKO<room> ("CHECKOUT?", the zero-filled room, "'U'") and
// ONO<room> (its first two lines), each written whole before the next, so that a polling link
// never reads half a file; then MSG<room> and TMSG<room> are deleted when present. An older
// file of the same name is replaced. files::Error when the room makes no plain file name
// (nothing is then written) or a file cannot be written.
void writeCheckoutOrder(std::string_view room, const std::filesystem::path& folder = {});

// The first file of one kind in the folder listing's order, if any.
std::optional<SignalFile> first(Kind kind, const std::filesystem::path& folder = {});

// The file a link's button raises for a room: one line holding one blank, written whole.
// files::Error as fileName() gives it, or when it cannot be written.
void writeBlank(Kind kind, std::string_view room, const std::filesystem::path& folder = {});

// A key-card trigger file (KCL): the keys to make, then the arrival and departure lines as
// they stand.
struct KeyTrigger {
    long keys = 0;
    std::string arrival;
    std::string departure;
};
// files::Error when the file cannot be read, has fewer than three lines or its first line
// holds no whole number (blanks around it aside).
KeyTrigger readKeyTrigger(const std::filesystem::path& file);

} // namespace archives::room_signals

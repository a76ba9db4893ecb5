/*
 * Writes, finds and reads the small files that signal an event for a room. The prefix table is the
 * base: names are built from it, and a listing is matched against it to get the room back. Nothing
 * is held in memory, so the folder is the only state and each call sees it afresh.
 */
#include "archives/room_signals.h"

#include "platform/files/files.h"
#include "platform/files/line_file.h"
#include "platform/text/casefold.h"
#include "platform/text/vb.h"

namespace archives::room_signals {

namespace {

constexpr const char kCheckout[] = "CHECKOUT?";

std::filesystem::path where(const std::filesystem::path& folder) {
    return folder.empty() ? files::archivesFolder() : folder;
}

} // namespace

std::string_view prefix(Kind kind) {
    switch (kind) {
    case Kind::CheckIn: return "CKI";
    case Kind::CheckOut: return "CKO";
    case Kind::DuplicateKey: return "CKD";
    case Kind::StayChange: return "CKC";
    case Kind::SEvent: return "CKS";
    case Kind::CheckOutOrder: return "ONO";
    case Kind::Message: return "MSG";
    case Kind::RoomMessage: return "TMSG";
    case Kind::KeyTrigger: return "KCL";
    }
    // Reached only by a value outside the enum.
    return {};
}

std::string fileName(Kind kind, std::string_view room) {
    const std::string trimmed = text::Trim(room);
    if (trimmed.empty()) throw files::Error(52, "Nessuna camera per il file " + std::string(prefix(kind)));
    return files::checkedName(std::string(prefix(kind)) + trimmed);
}

std::optional<std::string> roomOf(Kind kind, std::string_view name) {
    const std::string_view p = prefix(kind);
    // A name that is the bare prefix holds no room, hence `<=`. With CheckIn, "cki101" gives
    // "101", while "CKI" gives nothing.
    if (name.size() <= p.size() || !text::equalsNoCase(name.substr(0, p.size()), p)) return std::nullopt;
    return std::string(name.substr(p.size()));
}

std::vector<SignalFile> list(Kind kind, const std::filesystem::path& folder) {
    std::vector<SignalFile> out;
    for (const files::DirEntry& e : files::list(where(folder), std::string(prefix(kind)) + "*")) {
        // The pattern also lets through a file named by the prefix alone; roomOf() drops it.
        auto room = roomOf(kind, e.name);
        if (room) out.push_back({*room, e.name, e.path});
    }
    return out;
}

std::string zeroFilledRoom(std::string_view room) {
    std::string r(room);
    if (r.size() < 4) r.insert(0, 4 - r.size(), '0');
    return r;
}

void writeCheckoutOrder(std::string_view room, const std::filesystem::path& folder) {
    const std::filesystem::path dir = where(folder);
    // File names carry the trimmed room and only the contents the padded one: room "12" writes
    // CKO12, whose second line is "0012".
    const std::string trimmed = text::Trim(room);
    // Every name is checked before the first file is written.
    const std::string cko = fileName(Kind::CheckOut, trimmed), ono = fileName(Kind::CheckOutOrder, trimmed);
    const std::string msg = fileName(Kind::Message, trimmed), tmsg = fileName(Kind::RoomMessage, trimmed);
    const std::string padded = zeroFilledRoom(trimmed);
    files::writeLines(files::resolve(dir, cko), {kCheckout, padded, "'U'"});
    files::writeLines(files::resolve(dir, ono), {kCheckout, padded});
    // The messages go last, so a failed write above leaves them in place. A folder bearing one of
    // these names is left alone.
    for (const std::string& name : {msg, tmsg}) {
        const std::filesystem::path p = files::resolve(dir, name);
        if (files::exists(p) && !files::isFolder(p)) files::kill(p);
    }
}

std::optional<SignalFile> first(Kind kind, const std::filesystem::path& folder) {
    std::vector<SignalFile> l = list(kind, folder);
    if (l.empty()) return std::nullopt;
    return std::move(l.front());
}

void writeBlank(Kind kind, std::string_view room, const std::filesystem::path& folder) {
    files::writeLines(files::resolve(where(folder), fileName(kind, room)), {" "});
}

KeyTrigger readKeyTrigger(const std::filesystem::path& file) {
    const std::vector<std::string> lines = files::readLines(file);
    const std::string name = files::fromPath(file.filename());
    if (lines.size() < 3) throw files::Error(62, "Il file " + name + " ha meno di tre righe");
    const std::string count = text::Trim(lines[0]);
    // One leading sign is stepped over before the digits are checked, so "+5" passes and "+" alone
    // does not. The limit of nine digits keeps the value within a 32-bit long, so std::stol below
    // cannot overflow.
    size_t i = (!count.empty() && (count[0] == '-' || count[0] == '+')) ? 1 : 0;
    const bool digits = i < count.size() && count.size() - i <= 9 &&
                        count.find_first_not_of("0123456789", i) == std::string::npos;
    if (!digits) throw files::Error(13, "Il numero di chiavi del file " + name + " non è un numero: " + lines[0]);
    return {std::stol(count), lines[1], lines[2]};
}

} // namespace archives::room_signals

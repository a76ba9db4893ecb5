// What killed runs leave in an archives folder: the work copies of processes that have ended,
// and SQLite's super-journals. A commit across several archives first writes a super-journal
// naming their journals, then its name into each journal; it is deleted once the commit is
// done. A run killed before its name reached any journal leaves it for ever (nothing points to
// it); one killed after leaves hot journals that name it, and SQLite deletes it only when the
// last of them is rolled back, which waits for someone to open that archive.
#include "platform/db/internal.h"

#include "platform/files/work_copy.h"

#include <sqlite3.h>

#include <cstring>
#include <fstream>
#include <mutex>
#include <regex>
#include <set>

namespace db {

namespace {

// "<archive>-mj" and nine hex digits, the third from last a 9, as SQLite names them.
bool isSuperJournal(const std::string& name, fs::path& archive, const fs::path& folder) {
    static const std::regex pattern("(.+)-mj[0-9A-F]{6}9[0-9A-F]{2}");
    std::smatch m;
    if (!std::regex_match(name, m, pattern)) return false;
    archive = folder / m[1].str();
    return true;
}

// The super-journal a hot rollback journal names, as SQLite writes it at its end: the name, its
// length, its checksum and the journal's magic. A journal whose first byte is 0 was never made
// valid (or was finished): it is not hot, nothing is rolled back from it.
std::string superJournalOf(const fs::path& journal) {
    std::ifstream in(journal, std::ios::binary | std::ios::ate);
    if (!in) return {};
    const std::streamoff size = in.tellg();
    if (size < 16) return {};
    char first = 0;
    in.seekg(0);
    if (!in.get(first) || first == 0) return {};
    unsigned char tail[16];
    in.seekg(size - 16);
    if (!in.read(reinterpret_cast<char*>(tail), 16)) return {};
    static const unsigned char kMagic[8] = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};
    if (std::memcmp(tail + 8, kMagic, 8) != 0) return {};
    const uint32_t len = uint32_t(tail[0]) << 24 | uint32_t(tail[1]) << 16 | uint32_t(tail[2]) << 8 | tail[3];
    uint32_t sum = uint32_t(tail[4]) << 24 | uint32_t(tail[5]) << 16 | uint32_t(tail[6]) << 8 | tail[7];
    if (len == 0 || len > 4096 || std::streamoff(len) > size - 16) return {};
    std::string name(len, '\0');
    in.seekg(size - 16 - std::streamoff(len));
    if (!in.read(name.data(), len)) return {};
    for (char c : name) sum -= static_cast<uint32_t>(static_cast<int>(static_cast<signed char>(c)));
    return sum == 0 ? name : std::string();
}

enum class Probe { Free, Busy, Unknown };

// Whether a writer holds `archive` now; taking its write lock for a moment also rolls back a
// hot journal beside it, as any later open of it would.
Probe probe(const fs::path& archive) {
    std::error_code ec;
    if (!fs::is_regular_file(archive, ec)) return Probe::Free;
    sqlite3* conn = nullptr;
    int rc = sqlite3_open_v2(archive.c_str(), &conn, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_exec(conn, "BEGIN IMMEDIATE; ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close_v2(conn);
    if (rc == SQLITE_OK) return Probe::Free;
    return (rc & 0xFF) == SQLITE_BUSY || (rc & 0xFF) == SQLITE_LOCKED ? Probe::Busy : Probe::Unknown;
}

void removeOrphanSuperJournal(const fs::path& super, const fs::path& mainArchive) {
    std::string content;
    {
        std::ifstream in(super, std::ios::binary);
        content.assign(std::istreambuf_iterator<char>(in), {});
    }
    std::vector<fs::path> journals;
    for (size_t at = 0; at < content.size();) {
        const size_t end = content.find('\0', at);
        if (end == std::string::npos) break;  // a name still being written
        if (end > at) journals.emplace_back(content.substr(at, end - at));
        at = end + 1;
    }
    // A commit still going on holds every archive it writes, the one the name comes from first.
    if (probe(mainArchive) == Probe::Busy) return;
    for (const fs::path& j : journals) {
        const std::string name = j.native();
        if (name.size() > 8 && name.compare(name.size() - 8, 8, "-journal") == 0 &&
            probe(fs::path(name.substr(0, name.size() - 8))) == Probe::Busy)
            return;
    }
    std::error_code ec;
    if (!fs::exists(super, ec)) return;  // SQLite took it away with the last journal it rolled back
    for (const fs::path& j : journals) {
        const std::string named = superJournalOf(j);
        if (!named.empty() && fs::equivalent(fs::path(named), super, ec)) return;  // a hot journal still needs it
    }
    fs::remove(super, ec);
}

} // namespace

void sweepLeftovers(const fs::path& folder) {
    static std::mutex mutex;
    static std::set<fs::path> swept;
    const fs::path key = folder.empty() ? fs::path(".") : folder;
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (!swept.insert(key).second) return;
    }
    files::removeDeadWorkCopies(key);
    std::error_code ec;
    std::vector<std::pair<fs::path, fs::path>> supers;
    for (fs::directory_iterator it(key, ec), end; !ec && it != end; it.increment(ec)) {
        fs::path archive;
        if (isSuperJournal(it->path().filename().string(), archive, key)) supers.emplace_back(it->path(), archive);
    }
    for (const auto& [super, archive] : supers) removeOrphanSuperJournal(super, archive);
}

} // namespace db

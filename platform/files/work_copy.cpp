/*
 * Builds the hidden names under which a process keeps its temporary copies, and reads such names
 * back to clear away what ended processes left. workCopy() sweeps a folder the first time this
 * process asks for a name there, then returns the path without creating anything. The sweep lets
 * workCopyOwner() take each entry's name apart, and removes the entry when the host is this one
 * and the process no longer runs.
 */
#include "platform/files/work_copy.h"

#include "platform/files/files.h"
#include "platform/files/internal.h"

#include <cerrno>
#include <csignal>
#include <mutex>
#include <set>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace files {

namespace {

constexpr std::string_view kJournal = "-journal";

bool isHostChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

bool alive(long pid) {
    if (pid == static_cast<long>(::getpid())) return true;
    // Another user's process answers EPERM: it is there all the same.
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH;
}

} // namespace

const std::string& workCopyHost() {
    static const std::string host = [] {
        char buffer[256] = {};
        std::string h;
        if (::gethostname(buffer, sizeof buffer - 1) == 0)
            for (const char* c = buffer; *c && *c != '.' && h.size() < 40; ++c) h += isHostChar(*c) ? *c : '_';
        return h.empty() ? std::string("pc") : h;
    }();
    return host;
}

bool workCopyOwner(std::string_view name, WorkCopyOwner& owner) {
    if (name.size() < 2 || name.front() != '.') return false;
    if (name.size() > kJournal.size() && name.substr(name.size() - kJournal.size()) == kJournal)
        name.remove_suffix(kJournal.size());
    const size_t kindDot = name.rfind('.');
    if (kindDot == std::string_view::npos || kindDot == 0 || kindDot + 1 == name.size()) return false;
    const size_t tokenDot = name.rfind('.', kindDot - 1);
    if (tokenDot == std::string_view::npos || tokenDot == 0) return false;
    const std::string_view token = name.substr(tokenDot + 1, kindDot - tokenDot - 1);
    const size_t at = token.find('@');
    // At most nine digits, so the number cannot overflow and fits the pid_t that alive() casts it
    // to.
    if (at == 0 || at == std::string_view::npos || at + 1 == token.size() || at > 9) return false;
    long pid = 0;
    for (char c : token.substr(0, at)) {
        if (c < '0' || c > '9') return false;
        pid = pid * 10 + (c - '0');
    }
    const std::string_view host = token.substr(at + 1);
    for (char c : host)
        if (!isHostChar(c)) return false;
    if (pid <= 0) return false;
    owner.pid = pid;
    owner.host = std::string(host);
    owner.name = std::string(name.substr(1, tokenDot - 1));
    return true;
}

void removeDeadWorkCopies(const fs::path& folder) {
    // Collected first and removed after the walk, so that the folder does not change under the
    // iterator.
    std::vector<fs::path> dead;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        WorkCopyOwner owner;
        if (workCopyOwner(it->path().filename().native(), owner) && owner.host == workCopyHost() && !alive(owner.pid))
            dead.push_back(it->path());
    }
    for (const fs::path& p : dead) fs::remove_all(p, ec);
}

fs::path workCopy(const fs::path& folder, std::string_view name, std::string_view kind) {
    static std::mutex mutex;
    static std::set<fs::path> swept;
    {
        // Held during the sweep too, so a second thread gets its name only once the folder is
        // swept.
        std::lock_guard<std::mutex> lock(mutex);
        const fs::path key = folder.empty() ? fs::path(".") : folder;
        if (swept.insert(key).second) removeDeadWorkCopies(key);
    }
    return folder / toPath("." + std::string(name) + "." + std::to_string(::getpid()) + "@" + workCopyHost() + "." +
                           std::string(kind));
}

void createFolder(const fs::path& p) {
    if (::mkdir(p.c_str(), 0777) != 0) detail::fail("Impossibile creare la cartella", p, errno);
}

} // namespace files

/*
 * Walks the signal files of a kind, handling one at a time under a lock named after the kind. The
 * folder is listed afresh after each file, and the set of names already tried lets the walk end.
 */
#include "programs/links_common/segnali.h"

#include "framework/work_database.h"
#include "platform/files/files.h"
#include "platform/files/named_lock.h"

#include <optional>
#include <set>

namespace links {

namespace rs = archives::room_signals;

bool conSegnale(const rs::SignalFile& f, rs::Kind kind, const std::filesystem::path& archivi,
                const std::function<void()>& tratta, std::chrono::milliseconds attesa) {
    files::NamedLock blocco(archivi.empty() ? files::archivesFolder() : archivi,
                            "Segnali" + std::string(rs::prefix(kind)));
    if (!framework::takeShortLock(blocco, attesa)) return false;
    // Checked with the lock held, as another link could delete the file while this one waits.
    if (!files::exists(f.path)) return false;
    tratta();
    return true;
}

void ogniSegnale(rs::Kind kind, const std::filesystem::path& archivi, const std::function<void(const rs::SignalFile&)>& tratta,
                 const std::function<void(const std::string&)>& avviso, std::chrono::milliseconds attesa) {
    std::set<std::string> provati;
    for (;;) {
        std::optional<rs::SignalFile> f;
        try {
            // The name is marked before handling, so a file that fails is not retried in this
            // walk.
            for (rs::SignalFile& s : rs::list(kind, archivi))
                if (provati.insert(s.name).second) {
                    f = std::move(s);
                    break;
                }
            if (!f) break;
            conSegnale(*f, kind, archivi, [&] { tratta(*f); }, attesa);
        } catch (const std::exception& e) {
            avviso((f ? f->name + ": " : std::string()) + e.what());
            // No file chosen means the listing itself failed, and trying again could loop forever.
            if (!f) break;
        }
    }
}

} // namespace links

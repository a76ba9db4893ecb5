#include "programs/links_common/segnali.h"

#include <optional>
#include <set>

namespace links {

namespace rs = archives::room_signals;

void ogniSegnale(rs::Kind kind, const std::filesystem::path& archivi, const std::function<void(const rs::SignalFile&)>& tratta,
                 const std::function<void(const std::string&)>& avviso) {
    std::set<std::string> provati;
    for (;;) {
        std::optional<rs::SignalFile> f;
        try {
            for (rs::SignalFile& s : rs::list(kind, archivi))
                if (provati.insert(s.name).second) {
                    f = std::move(s);
                    break;
                }
            if (!f) break;
            tratta(*f);
        } catch (const std::exception& e) {
            avviso((f ? f->name + ": " : std::string()) + e.what());
            if (!f) break;
        }
    }
}

} // namespace links

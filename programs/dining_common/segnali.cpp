/*
 * Hands out the room signal files one by one, listing the folder afresh each time.
 */
#include "programs/dining_common/segnali.h"

#include "platform/files/files.h"

namespace dining {

std::optional<archives::room_signals::SignalFile> primoSegnale(archives::room_signals::Kind kind,
                                                                const std::filesystem::path& folder) {
    std::vector<archives::room_signals::SignalFile> l = archives::room_signals::list(kind, folder);
    if (l.empty()) return std::nullopt;
    return std::move(l.front());
}

int usaSegnali(archives::room_signals::Kind kind, const std::function<void(const std::string&)>& usa,
               const std::filesystem::path& folder) {
    int usati = 0;
    // Since the folder is listed again at each turn, a signal that arrives during the pass is used
    // in it too.
    while (std::optional<archives::room_signals::SignalFile> s = primoSegnale(kind, folder)) {
        usa(s->room);
        // Must follow usa: an exception there skips the deletion.
        files::kill(s->path);
        ++usati;
    }
    return usati;
}

} // namespace dining

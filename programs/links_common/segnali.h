#pragma once
// The links that take every room signal file of a kind in one cycle.
#include "archives/room_signals.h"

#include <filesystem>
#include <functional>
#include <string>

namespace links {

// Each file of `kind` in `archivi` once, files that arrive meanwhile too: `tratta` handles it
// and deletes it. A failure goes to `avviso` as the file's name, ": " and its description (the
// description alone when the folder cannot be listed, which ends the walk); that file stays for
// a later cycle and the others go on.
void ogniSegnale(archives::room_signals::Kind kind, const std::filesystem::path& archivi,
                 const std::function<void(const archives::room_signals::SignalFile&)>& tratta,
                 const std::function<void(const std::string&)>& avviso);

} // namespace links

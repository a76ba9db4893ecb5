#pragma once
// The links that take every room signal file of a kind in one cycle.
#include "archives/room_signals.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

namespace links {

// Each file of `kind` in `archivi` once, files that arrive meanwhile too: `tratta` handles it
// and deletes it, under conSegnale. A failure goes to `avviso` as the file's name, ": " and its description (the
// description alone when the folder cannot be listed, which ends the walk); that file stays for
// a later cycle and the others go on.
// Runs `tratta` on the signal file `f` under the folder's lock of its kind, if the file is still
// there: a link of another workstation may have handled and deleted it meanwhile. `tratta`
// deletes the file it has done, under the same lock. False when the file was gone, or the lock
// stayed held by another link (the file then waits for a later cycle).
bool conSegnale(const archives::room_signals::SignalFile& f, archives::room_signals::Kind kind,
                const std::filesystem::path& archivi, const std::function<void()>& tratta,
                std::chrono::milliseconds attesa = std::chrono::seconds(5));

void ogniSegnale(archives::room_signals::Kind kind, const std::filesystem::path& archivi,
                 const std::function<void(const archives::room_signals::SignalFile&)>& tratta,
                 const std::function<void(const std::string&)>& avviso,
                 std::chrono::milliseconds attesa = std::chrono::seconds(5));

} // namespace links

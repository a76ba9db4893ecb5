#pragma once
// How the program's commands meet a failing archive or file.
#include "platform/ui/dialogs.h"

#include <exception>
#include <string>

namespace zaruzodor {

// Runs a command; a failure of an archive or a file is shown to the clerk and the command
// ends. False when it failed.
template <class F>
bool protetto(F f, const char* titolo = "Gestione Zaruzodor") {
    try {
        f();
        return true;
    } catch (const std::exception& e) {
        ui::dialogs().message(std::string("Errore: ") + e.what(), titolo, ui::Icon::Critical);
        return false;
    }
}

} // namespace zaruzodor

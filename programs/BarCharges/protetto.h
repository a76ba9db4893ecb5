#pragma once
// The station's forms run each action of the bar keeper through this: a failure the bar
// keeper can read is shown, and the form stays as it is.
#include "platform/ui/dialogs.h"

#include <exception>
#include <functional>
#include <string>

namespace barcharges {

inline void protetto(const std::string& titolo, const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        ui::dialogs().message(e.what(), titolo, ui::Icon::Critical);
    }
}

} // namespace barcharges

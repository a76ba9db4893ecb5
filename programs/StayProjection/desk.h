#pragma once
// SPjDeskTop: the desk of the presence and production forecast, under the management
// password: the two dates in a frame, "&Stampa" and "&Esci" beside it.
#include "framework/desk/desk.h"
#include "framework/print/report_file.h"
#include "framework/program_state.h"
#include "framework/startup.h"

#include <filesystem>

namespace stayprojection {

class SPjDeskTop : public framework::desk::Desk {
public:
    // Load runs the start-up sequence with `startup` (its folder: `folder`), each activation
    // the access check. `folder` empty: the archives folder.
    SPjDeskTop(framework::ProgramState& state, framework::print::PrintMenu menu, const std::filesystem::path& folder = {},
               framework::StartupOptions startup = {});

    // "&Stampa", as the button calls it; tests call it too.
    void stampa();

private:
    framework::ProgramState& state_;
    framework::print::PrintMenu menu_;
    std::filesystem::path folder_;
};

} // namespace stayprojection

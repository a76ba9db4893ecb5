#pragma once
// OSDeskTop: the desk of the comparison, under the management password: the period in a
// frame, "&Stampa" and "&Esci" beside it.
#include "framework/desk/desk.h"
#include "framework/print/report_file.h"
#include "framework/program_state.h"
#include "framework/startup.h"

#include <filesystem>

namespace outputvsstays {

class OSDeskTop : public framework::desk::Desk {
public:
    // Load runs the start-up sequence with `startup` (its folder: `folder`), each activation
    // the access check. `folder` empty: the archives folder.
    OSDeskTop(framework::ProgramState& state, framework::print::PrintMenu menu, const std::filesystem::path& folder = {},
              framework::StartupOptions startup = {});

    // "&Stampa", as the button calls it; tests call it too.
    void stampa();

private:
    framework::ProgramState& state_;
    framework::print::PrintMenu menu_;
    std::filesystem::path folder_;
};

} // namespace outputvsstays

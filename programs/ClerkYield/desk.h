#pragma once
// CYDeskTop: the desk of the operators' yield, under the management password: the kind of
// list and the period in one frame, "&Stampa" and "&Esci" under it.
#include "framework/desk/desk.h"
#include "framework/print/report_file.h"
#include "framework/print/word_copy.h"
#include "framework/program_state.h"
#include "framework/startup.h"
#include "platform/ui/controls.h"

#include <filesystem>

namespace clerkyield {

class CYDeskTop : public framework::desk::Desk {
public:
    // Load runs the start-up sequence with `startup` (its folder: `folder`), each activation
    // the access check. `folder` empty: the archives folder; `clock` empty: the system's.
    CYDeskTop(framework::ProgramState& state, framework::print::PrintMenu menu, const std::filesystem::path& folder = {},
              framework::StartupOptions startup = {}, framework::print::Clock clock = {});

    ui::OptionGroup& SSOption1() { return options_; }
    // "&Stampa", as the button calls it; tests call it too.
    void stampa();

private:
    framework::ProgramState& state_;
    framework::print::PrintMenu menu_;
    std::filesystem::path folder_;
    framework::print::Clock clock_;
    ui::OptionGroup options_;
};

} // namespace clerkyield

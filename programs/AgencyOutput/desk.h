#pragma once
// AgencyOutputDT: the production per agency desk, under the management password: the agency
// names, the item codes and the period; "&Stampa" asks for the summary or the detailed print.
#include "framework/desk/desk.h"
#include "framework/print/report_file.h"
#include "framework/program_state.h"
#include "framework/startup.h"
#include "platform/ui/control_array.h"

#include <QLabel>

#include <filesystem>

namespace agencyoutput {

class AgencyOutputDT : public framework::desk::Desk {
public:
    // Load runs the start-up sequence with `startup` (its folder: `folder`), each activation
    // the access check. `folder` empty: the archives folder.
    AgencyOutputDT(framework::ProgramState& state, framework::print::PrintMenu menu,
                   const std::filesystem::path& folder = {}, framework::StartupOptions startup = {});

    ui::ControlArray<ui::TextBox> Text1;  // 0-1 agency names, 2-3 item codes, 4-5 dates
    ui::ControlArray<QLabel> Label1;

    // The handlers, as the events call them; tests call them too.
    void enterPressed(int index);
    void stampa();

private:
    framework::ProgramState& state_;
    framework::print::PrintMenu menu_;
    std::filesystem::path folder_;
};

} // namespace agencyoutput

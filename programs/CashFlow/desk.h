#pragma once
// The desk CFwDeskTop of the cash flow, under the management password: the period's first
// and last day, "&Stampa" and "&Esci".
#include "programs/till_common/registro_desk.h"

#include "framework/startup.h"

#include <filesystem>

namespace cashflow {

class CFwDeskTop : public till::RegistroDesk {
public:
    // `folder` empty: the archives folder. `startup` is the full sequence with the prompt;
    // tests put a stand-in prompt there.
    CFwDeskTop(framework::ProgramState& state, framework::print::PrintMenu menu, const std::filesystem::path& folder = {},
               framework::StartupOptions startup = {});
};

} // namespace cashflow

#pragma once
// The desk ARDeskTop of the advance-payments register: the period of issue dates, "&Stampa"
// and "&Esci" at the right of the frame.
#include "programs/till_common/registro_desk.h"

#include <filesystem>

namespace advanceregister {

class ARDeskTop : public till::RegistroDesk {
public:
    // `folder` empty: the archives folder.
    ARDeskTop(framework::ProgramState& state, framework::print::PrintMenu menu, const std::filesystem::path& folder = {});
};

} // namespace advanceregister

#pragma once
// The desk of the takings register: the period's first and last day, "&Stampa" and "&Esci".
#include "programs/till_common/registro_desk.h"

#include <filesystem>

namespace takingsregister {

class TakingsRegister : public till::RegistroDesk {
public:
    // `folder` empty: the archives folder.
    TakingsRegister(framework::ProgramState& state, framework::print::PrintMenu menu,
                    const std::filesystem::path& folder = {});
};

} // namespace takingsregister

#pragma once
// The desk GWSheetDT: the arrival day, "&Conferma" that writes the two spreadsheet files,
// "&Esci".
#include "framework/desk/desk.h"

#include <filesystem>

namespace guestwiresheet {

class GWSheetDT : public framework::desk::Desk {
public:
    // `folder`: the archives folder ("" the current one).
    explicit GWSheetDT(framework::ProgramState& state, std::filesystem::path folder = {});

    // The handler of "&Conferma", as the event calls it; tests call it too.
    void conferma();

private:
    std::filesystem::path folder_;
};

} // namespace guestwiresheet

#pragma once
// The desk TLDeskTop of the accounting summary: the first and the last day of the period,
// "&Stampa" and "&Esci".
#include "programs/TillLedger/riepilogo.h"

#include "framework/desk/desk.h"
#include "framework/print/report_file.h"

#include <filesystem>
#include <string>

namespace tillledger {

class TLDeskTop : public framework::desk::Desk {
public:
    // `folder` empty: the archives folder. `corrispettivi` closes the report with the takings.
    TLDeskTop(framework::ProgramState& state, framework::print::PrintMenu menu,
              const std::filesystem::path& folder = {}, Corrispettivi corrispettivi = {});

    // The option letters of hotel 1, read at load.
    const std::string& lettere() const { return lettere_; }
    // False when the registry has no hotel 1: the desk closes as soon as it is shown.
    bool avviato() const { return avviato_; }

    // "&Stampa", as the button calls it; tests call it too.
    void Stampa();

private:
    void Load();

    framework::ProgramState& state_;
    framework::print::PrintMenu menu_;
    std::filesystem::path folder_;
    Corrispettivi corrispettivi_;
    std::string lettere_;
    bool avviato_ = false;
};

} // namespace tillledger

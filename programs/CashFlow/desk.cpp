/*
 * Configures the shared register desk for the cash flow: its texts, its menu and the print
 * callback that receives the two dates.
 */
#include "programs/CashFlow/desk.h"

#include "programs/CashFlow/flusso.h"

namespace cashflow {

CFwDeskTop::CFwDeskTop(framework::ProgramState& state, framework::print::PrintMenu menu,
                       const std::filesystem::path& folder, framework::StartupOptions startup)
    : RegistroDesk(till::disegnoRegistro("CFwDeskTop", "Flussi di Cassa", "Dalla data ..........:",
                                         "Alla data .............:", "T"),
                   state, std::move(menu),
                   [folder](const std::string& dal, const std::string& al, const framework::print::PrintMenu& m) {
                       // The callback runs after the constructor has returned, so it keeps its own
                       // copy of the folder.
                       StampaFlusso(folder, dal, al, m);
                   }) {
    // Load: the start-up with the management password; each activation checks the access.
    if (startup.folder.empty()) startup.folder = folder;
    // `startup` is moved away here, so its folder must be filled in before.
    framework::installStartup(*this, state, std::move(startup));
}

} // namespace cashflow

#include "programs/AdvanceRegister/desk.h"

#include "programs/AdvanceRegister/acconti.h"

namespace advanceregister {

namespace {
framework::desk::DeskLayout disegno() {
    framework::desk::DeskLayout s = till::disegnoRegistro("ARDeskTop", "Registro Acconti", "Dalla data ...........:",
                                                          "Alla data ..............:", "T");
    // The buttons at the right of the frame.
    s.size = {4800, 1700};
    s.buttonPlace = framework::desk::ButtonPlace::Beside;
    s.buttonSize = {1215, 495};
    return s;
}
} // namespace

// Load fills the month table and sets hotel 1; no password, no option letters.
ARDeskTop::ARDeskTop(framework::ProgramState& state, framework::print::PrintMenu menu, const std::filesystem::path& folder)
    : RegistroDesk(disegno(), state, std::move(menu),
                   [folder](const std::string& dal, const std::string& al, const framework::print::PrintMenu& m) {
                       StampaAcconti(folder, dal, al, m);
                   }) {}

} // namespace advanceregister

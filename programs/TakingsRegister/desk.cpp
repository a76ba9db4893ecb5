#include "programs/TakingsRegister/desk.h"

#include "programs/TakingsRegister/registro.h"

namespace takingsregister {

// Load fills the month table and sets hotel 1; no password, no option letters.
TakingsRegister::TakingsRegister(framework::ProgramState& state, framework::print::PrintMenu menu,
                                 const std::filesystem::path& folder)
    : RegistroDesk(till::disegnoRegistro("TakingsRegister", "Stampa Corrispettivi", "Dalla data ........:",
                                         "Alla data ...........:", "Tasto"),
                   state, std::move(menu),
                   [folder](const std::string& dal, const std::string& al, const framework::print::PrintMenu& m) {
                       StampaRegistro(folder, dal, al, m);
                   }) {}

} // namespace takingsregister

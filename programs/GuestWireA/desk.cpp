/*
 * Builds the police desk through the shared deskPolizia, which gets this program's settings name,
 * button caption and a lambda running PreparaFile.
 */
#include "programs/GuestWireA/desk.h"

#include "programs/GuestWireA/file_polizia.h"
#include "programs/guestwire_common/desk_polizia.h"

namespace guestwirea {

std::unique_ptr<framework::desk::Desk> GuestWireA(framework::ProgramState& state, const std::filesystem::path& folder) {
    // The date boxes normalise as the police cleaner's mode 0 does.
    return guestwire::deskPolizia(state, folder,
                                  {"GuestWireA", "&Crea File", framework::SistemaForm::apostropheToBlank(), kSetup,
                                   [](const fs::path& f, const std::string& dal, const std::string& al) {
                                       // The Opzioni stay at their defaults: 10000 ms for a locked
                                       // card, and the error list opened.
                                       return PreparaFile(f, dal, al);
                                   }});
}

} // namespace guestwirea

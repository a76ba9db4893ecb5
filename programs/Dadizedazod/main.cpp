// Dadizedazod: the commission check on the payments of a card or the documents of a company,
// agency or agent.
#include "programs/Dadizedazod/desk.h"

#include "framework/desk/desk_program.h"

int main(int argc, char** argv) {
    return framework::desk::runDesk(
        argc, argv, "Dadizedazod",
        framework::desk::MakeDesk([](framework::ProgramState& state, framework::print::PrintMenu menu) {
            return std::make_unique<dadizedazod::CMDeskTop>(state, std::move(menu));
        }));
}

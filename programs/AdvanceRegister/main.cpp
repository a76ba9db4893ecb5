// AdvanceRegister: the register of advance payments of a period.
#include "programs/AdvanceRegister/desk.h"

#include "framework/desk/desk_program.h"

// The lambda builds the desk once the framework has its state and menu; no folder is passed, so
// the desk works on the default archives folder.
int main(int argc, char** argv) {
    return framework::desk::runDesk(argc, argv, "AdvanceRegister",
                                    framework::desk::MakeDesk([](framework::ProgramState& state, auto menu) {
                                        return std::make_unique<advanceregister::ARDeskTop>(state, std::move(menu));
                                    }));
}

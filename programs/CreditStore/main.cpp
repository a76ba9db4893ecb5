// CreditStore: a period's pending credits and their payments rebuilt into DBS.mdb for the
// accounting office.
#include "programs/CreditStore/desktop.h"

#include "framework/desk/desk_program.h"

int main(int argc, char** argv) {
    return framework::desk::runDesk(argc, argv, "CreditStore",
                                    framework::desk::MakeDesk([](framework::ProgramState& state, auto) {
                                        return std::make_unique<creditstore::CreditStoreDesktop>(state);
                                    }));
}

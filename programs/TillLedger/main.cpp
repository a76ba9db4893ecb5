// TillLedger: the accounting summary of a period.
#include "programs/TillLedger/corrispettivi.h"
#include "programs/TillLedger/desk.h"

#include "framework/desk/desk_program.h"

int main(int argc, char** argv) {
    return framework::desk::runDesk(argc, argv, "TillLedger",
                                    framework::desk::MakeDesk([](framework::ProgramState& state, auto menu) {
                                        // The empty path stands for the archives folder, and
                                        // StampaCorrispettivi is handed in as the closing step;
                                        // with no such function the report would end after the
                                        // five sections of the summary.
                                        return std::make_unique<tillledger::TLDeskTop>(
                                            state, std::move(menu), std::filesystem::path(),
                                            tillledger::StampaCorrispettivi);
                                    }));
}

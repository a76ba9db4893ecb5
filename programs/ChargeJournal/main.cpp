// ChargeJournal: the journal of the charges posted to guests' and outside customers'
// accounts, printed through the template program.
#include "programs/ChargeJournal/desk.h"

#include "framework/desk/desk_program.h"

int main(int argc, char** argv) {
    return framework::desk::runDesk(argc, argv, "ChargeJournal",
                                    framework::desk::MakeDesk([](framework::ProgramState& state, auto) {
                                        return std::make_unique<chargejournal::CJDeskTop>(state);
                                    }));
}

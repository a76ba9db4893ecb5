// CashFlow: the cash flow of a period, day by day, under the management password.
#include "programs/CashFlow/desk.h"

#include "framework/desk/desk_program.h"

int main(int argc, char** argv) {
    return framework::desk::runDesk(argc, argv, "CashFlow",
                                    framework::desk::MakeDesk([](framework::ProgramState& state, auto menu) {
                                        return std::make_unique<cashflow::CFwDeskTop>(state, std::move(menu));
                                    }));
}

// TillDaily: the takings situation of a day or a period.
#include "programs/TillDaily/desk.h"

#include "framework/desk/desk_program.h"

int main(int argc, char** argv) {
    return framework::desk::runDesk(argc, argv, "TillDaily",
                                    framework::desk::MakeDesk([](framework::ProgramState& state, auto menu) {
                                        return tilldaily::TillDailyDT(state, std::move(menu));
                                    }));
}

// StatMonthly: the monthly return of guest movement owed to the statistics institute (form
// C/59), counted from the monthly statistics store.
#include "programs/StatMonthly/raver.h"

#include "framework/program_state.h"

#include "platform/ui/application.h"

int main(int argc, char** argv) {
    ui::Application app(argc, argv, "StatMonthly");
    framework::ProgramState state;
    statmonthly::Raver desk(state);
    desk.exec();
    return 0;
}

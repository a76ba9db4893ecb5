// RAVER: the daily return of guest movement owed to the statistics institute (form C/59).
#include "programs/statreturn_common/raver_desk.h"

#include "framework/program_state.h"

#include "platform/ui/application.h"

int main(int argc, char** argv) {
    ui::Application app(argc, argv, "RAVER");
    framework::ProgramState state;
    stats::Raver desk(state);
    desk.exec();
    return 0;
}

// ZARUZODOR: the hotel's long-stay apartment contracts.
#include "programs/ZARUZODOR/contr_dt.h"

#include "framework/startup.h"
#include "platform/ui/application.h"

int main(int argc, char** argv) {
    ui::Application app(argc, argv, "ZARUZODOR");
    framework::ProgramState state;
    // Option letters of hotel 1 and the month table; no password.
    framework::AvvioProgramma(state, framework::StartupOptions::withoutAccess(true));
    zaruzodor::ContrDT desk(state);
    desk.exec();
    return 0;
}

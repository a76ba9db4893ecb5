// ZARUZODOR: the hotel's long-stay apartment contracts.
#include "programs/ZARUZODOR/check_in.h"
#include "programs/ZARUZODOR/cond_contr.h"
#include "programs/ZARUZODOR/contr_dt.h"
#include "programs/ZARUZODOR/fatture.h"
#include "programs/ZARUZODOR/trova_cont.h"
#include "programs/ZARUZODOR/utilita_stampe.h"

#include "framework/startup.h"
#include "platform/ui/application.h"

#include <utility>

int main(int argc, char** argv) {
    ui::Application app(argc, argv, "ZARUZODOR");
    framework::ProgramState state;
    // Option letters of hotel 1 and the month table; no password.
    framework::AvvioProgramma(state, framework::StartupOptions::withoutAccess(true));
    // The operations log, open for the desk's life.
    zaruzodor::RegistroOperazioni log;
    zaruzodor::Seams seams;
    seams.condizioni = zaruzodor::apriCondizioni;
    seams.trova = zaruzodor::apriRicerca;
    seams.fatture = zaruzodor::apriFatture;
    seams.checkIn = zaruzodor::eseguiCheckIn;
    seams.stampeGen = [&log](zaruzodor::ContrDT& d) { zaruzodor::apriStampeGen(d, log); };
    zaruzodor::ContrDT desk(state, std::move(seams));
    desk.exec();
    return 0;
}

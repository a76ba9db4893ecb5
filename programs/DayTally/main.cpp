// DayTally: the older build of the statistics run. The rows of each range are added into the
// work databases RiepiloghiA.mdb and DettaglioA.mdb, which stay for whoever takes them.
#include "programs/daytally_common/day_procedures.h"
#include "programs/daytally_common/desk_form.h"

#include "framework/unattended.h"
#include "platform/ui/application.h"

int main(int argc, char** argv) {
    ui::Application app(argc, argv, "DayTally");
    daytally::DayTallyDeskTop form(daytally::Build::Precedente, daytally::procedureGiornaliere());
    // The desk is a tool window, which Qt never counts as the last one: its closing ends the program.
    form.exec();
    return framework::exitStatus();
}

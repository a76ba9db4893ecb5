// DayTally1: adds up the day's money figures into the statistics stores, for the dates a
// clerk types or those the front office leaves in DayTally.txt.
#include "programs/daytally_common/day_procedures.h"
#include "programs/daytally_common/desk_form.h"

#include "framework/unattended.h"
#include "platform/ui/application.h"

int main(int argc, char** argv) {
    ui::Application app(argc, argv, "DayTally1");
    daytally::DayTallyDeskTop form(daytally::Build::Corrente, daytally::procedureGiornaliere());
    // The desk is a tool window, which Qt never counts as the last one: its closing ends the program.
    form.exec();
    return framework::exitStatus();
}

// ComingsGoings: the day's arrivals and departures sheet.
#include "programs/ComingsGoings/desk_layout.h"

#include "framework/desk/desk_program.h"

int main(int argc, char** argv) {
    return framework::desk::runDesk(argc, argv, "ComingsGoings", framework::desk::MakeLayout(comingsgoings::deskLayout));
}

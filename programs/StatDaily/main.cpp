// StatDaily: the daily form C/60 of the statistics institute, one row for each guest arriving
// or leaving, with the guest codes and the nights of each stay.
#include "programs/statreturn_common/ospiti_desk.h"

int main(int argc, char** argv) { return stats::eseguiOspiti(argc, argv, stats::varianteStatDaily()); }

// StatDailyCard: the daily form C/60 of the statistics institute with the police-card numbers,
// the nights of each stay and their running total on every page.
#include "programs/statreturn_common/ospiti_desk.h"

int main(int argc, char** argv) { return stats::eseguiOspiti(argc, argv, stats::varianteStatDailyCard()); }

// StatFormCCard: the per-guest daily form under the C/59 heading with the police-card
// numbers, without the nights column.
#include "programs/statreturn_common/ospiti_desk.h"

int main(int argc, char** argv) { return stats::eseguiOspiti(argc, argv, stats::varianteStatFormCCard()); }

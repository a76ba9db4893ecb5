// StatRegional: the daily return on the form C/59, the Italian guests counted by region of residence.
#include "programs/statreturn_common/raver_desk.h"

int main(int argc, char** argv) { return stats::eseguiRaver(argc, argv, stats::varianteStatRegional()); }

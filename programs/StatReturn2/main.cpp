// StatReturn2: the daily return on the form C/59 for the rooms and pages kept in StatReturn2.txt,
// for a building whose rooms belong to two businesses.
#include "programs/statreturn_common/raver_desk.h"

int main(int argc, char** argv) { return stats::eseguiRaver(argc, argv, stats::varianteStatReturn2()); }

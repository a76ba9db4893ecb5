// StatReturnAlt: the daily return on the form C/59, also written as the day's transmission file
// for the regional office's outbox.
#include "programs/statreturn_common/raver_desk.h"

int main(int argc, char** argv) { return stats::eseguiRaver(argc, argv, stats::varianteStatReturnAlt()); }

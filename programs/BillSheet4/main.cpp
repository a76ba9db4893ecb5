// BillSheet4: the outside customer's statement: the detailed layout cut down, the summaries whole.
#include "programs/BillSheet4/desk_layout.h"

int main(int argc, char** argv) { return billsheet::runDesk(argc, argv, "BillSheet4", billsheet4::deskLayout); }

// BillSheet3: the guest account statement, with the check-out order to the charging devices.
#include "programs/BillSheet3/desk_layout.h"

int main(int argc, char** argv) { return billsheet::runDesk(argc, argv, "BillSheet3", billsheet3::deskLayout); }

// BillSheetE: the outside customer's cut-down statement, without translations or members.
#include "programs/BillSheetE/desk_layout.h"

int main(int argc, char** argv) { return billsheet::runDesk(argc, argv, "BillSheetE", billsheete::deskLayout); }

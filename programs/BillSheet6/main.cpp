// BillSheet6: the outside customer's cut-down statement, descriptions translated, with the older print menu.
#include "programs/BillSheet6/desk_layout.h"

int main(int argc, char** argv) { return billsheet::runDesk(argc, argv, "BillSheet6", billsheet6::deskLayout); }

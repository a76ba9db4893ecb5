// BillSheet2: the statement of a guest who has already left, from the history archives.
#include "programs/BillSheet2/desk_layout.h"

int main(int argc, char** argv) { return billsheet::runDesk(argc, argv, "BillSheet2", billsheet2::deskLayout); }

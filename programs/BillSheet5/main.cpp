// BillSheet5: the statement of a guest in house by the departed-guest routine, without the check-out order.
#include "programs/BillSheet5/desk_layout.h"

int main(int argc, char** argv) { return billsheet::runDesk(argc, argv, "BillSheet5", billsheet5::deskLayout); }

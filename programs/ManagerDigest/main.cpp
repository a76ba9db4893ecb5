// ManagerDigest: the manager's and occupancy report of a chain hotel.
#include "programs/ManagerDigest/desk_layout.h"

#include "framework/desk/desk_program.h"

int main(int argc, char** argv) {
    return framework::desk::runDesk(argc, argv, "ManagerDigest", framework::desk::MakeLayout(managerdigest::deskLayout));
}

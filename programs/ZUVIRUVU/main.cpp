// ZUVIRUVU: the list of the guests lodged, for the door phone.
#include "programs/ZUVIRUVU/desk_layout.h"

#include "framework/desk/desk_program.h"

int main(int argc, char** argv) {
    return framework::desk::runDesk(argc, argv, "ZUVIRUVU", framework::desk::MakeLayout([](auto menu) {
                                        return zuviruvu::deskLayout(std::move(menu));
                                    }));
}

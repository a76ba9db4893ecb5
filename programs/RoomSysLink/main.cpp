// RoomSysLink
// The resident link with the room system: it polls while its window is open.
#include "programs/RoomSysLink/isi_dt.h"
#include "programs/links_common/avvio.h"

int main(int argc, char** argv) { return links::avvia<roomsyslink::ISIDeskTop>(argc, argv, "RoomSysLink"); }

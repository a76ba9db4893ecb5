// InRoomLink
// The resident link with the in-room system: it polls as long as its process runs.
#include "programs/InRoomLink/idea_dt.h"
#include "programs/links_common/avvio.h"

int main(int argc, char** argv) { return links::avvia<inroomlink::IdeaDT>(argc, argv, "InRoomLink"); }

// KeyCardLink
// The resident link with the key-card program: it runs until its process is ended.
#include "programs/KeyCardLink/keycardlink_dt.h"
#include "programs/links_common/avvio.h"

int main(int argc, char** argv) { return links::avvia<keycardlink::KeyCardLinkDeskTop>(argc, argv, "KeyCardLink"); }

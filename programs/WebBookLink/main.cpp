// WebBookLink
// The resident link with the web booking system: it imports the guests' requests while its
// window is open.
#include "programs/WebBookLink/webbook_dt.h"
#include "programs/links_common/avvio.h"

int main(int argc, char** argv) { return links::avvia<webbooklink::WebBookDT>(argc, argv, "WebBookLink"); }

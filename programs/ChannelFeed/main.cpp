// ChannelFeed
// Room types, rates and availability for the online booking service, sent as tagged files.
#include "programs/ChannelFeed/bol_forms.h"
#include "programs/links_common/avvio.h"

int main(int argc, char** argv) { return links::avvia<channelfeed::BOLDeskTop>(argc, argv, "ChannelFeed"); }

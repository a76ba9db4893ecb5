/*
 * Sets up the booking channel feed: its folder setting, its archive when there is none yet, then
 * four room types and four rates that refer to them by code. Descriptions, board, price kind and
 * operation are picked by position from the feed's own lists, so reordering those lists changes
 * what is stored here.
 */
#include "programs/MakeDemoArchives/demo_channelfeed.h"

#include "programs/ChannelFeed/bol.h"
#include "programs/links_common/cartella.h"

namespace demo {

void addChannelFeed(const std::filesystem::path& folder) {
    links::scriviCartella(folder, channelfeed::kImpostazioni, links::kCartellaIniziale);
    channelfeed::creaSeManca(folder);
    db::Database d = channelfeed::apri(folder);
    const auto& t = channelfeed::tipologie();
    channelfeed::salvaTipo(d, {"SGL", "singola", "6", "1", "1", t[0]});
    channelfeed::salvaTipo(d, {"DBL", "doppia vista lago", "18", "2", "2", t[1]});
    channelfeed::salvaTipo(d, {"TRP", "tripla", "4", "3", "2", t[3]});
    channelfeed::salvaTipo(d, {"SUI", "suite", "2", "4", "3", t[5]});
    const auto& bb = channelfeed::trattamenti()[1];
    const auto& hb = channelfeed::trattamenti()[2];
    const auto& camera = channelfeed::tipiPrezzo()[0];
    const auto& persona = channelfeed::tipiPrezzo()[1];
    const auto& ins = channelfeed::operazioni()[0];
    channelfeed::salvaTariffa(d, {"SGLBB", "singola b&b", bb, "01/04/2025", "31/10/2025", "SGL", "75", camera, ins});
    channelfeed::salvaTariffa(d, {"DBLBB", "doppia b&b", bb, "01/04/2025", "31/10/2025", "DBL", "120", camera, ins});
    channelfeed::salvaTariffa(d, {"DBLHB", "doppia mezza pensione", hb, "01/06/2025", "15/09/2025", "DBL", "72,5",
                                  persona, ins});
    channelfeed::salvaTariffa(d, {"SUIBB", "suite b&b", bb, "01/04/2025", "31/10/2025", "SUI", "260", camera, ins});
    // The rate is saved like the others and cancelled afterwards, so that the feed has a
    // cancellation to show beside three rates left in force.
    channelfeed::annullaTariffa(d, "SUIBB");
}

} // namespace demo

#pragma once
// The link's two pieces of work, with no window: the free rooms of a period written into the
// transit file, and the guests' requests of the transit file turned into regular clients and
// confirmed reservations.
#include "programs/WebBookLink/impostazioni.h"
#include "programs/links_common/monitor.h"

#include "platform/text/dates.h"

#include <filesystem>
#include <string>
#include <vector>

namespace webbooklink {

// The record of the request lines handled, beside the settings: a line recorded is never
// imported again, whatever has become of its reservation.
inline constexpr char kFileRegistro[] = "WebBookLink.mdb";
inline constexpr char kTabellaRegistro[] = "RigheWeb";

struct Importazione {
    int aggiunte = 0;   // reservations added
    int presenti = 0;   // requests whose reservation was already there
    int scartate = 0;   // lines refused as bad input
    int errori = 0;     // lines left for the next reading (an archive could not be written)
};

// Every request line of the transit file not yet recorded, each in one transaction with its
// record (client, note, reservation header and room line, counters): a request becomes one
// reservation, and a run cut short is completed by the next without a second. One monitor
// line per line handled. A missing transit file does nothing.
Importazione importaRichieste(const std::filesystem::path& archivi, const Impostazioni& imp, text::Date adesso,
                              const links::Monitor& monitor);

// The availability lines of the counted room types, type by type in Sigla order and day by day.
std::vector<std::string> righeDisponibilita(const std::filesystem::path& archivi, text::Date dal, text::Date al);

// The requests waiting in the transit file imported first, then the file rewritten through a
// swap with the availability of the period. std::runtime_error, leaving the file as it was,
// when a request could not be imported.
void esportaDisponibilita(const std::filesystem::path& archivi, const Impostazioni& imp, text::Date dal, text::Date al,
                          text::Date adesso, const links::Monitor& monitor);

} // namespace webbooklink

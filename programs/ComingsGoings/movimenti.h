#pragma once
// The day's arrivals and departures sheet: rooms arriving on the left, rooms leaving on the
// right, and the night's summary, written to the report file for the print menu.
#include "framework/print/report_file.h"
#include "platform/text/currency.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace comingsgoings {

// The guests of one room in one pass: the first guest's name, the room, the guests and
// the sum of their board amounts in force on the date.
struct GruppoCamera {
    std::string NomeCliente;
    std::string NumeroCamera;
    long Persone = 0;
    text::Currency Importo;
};

struct Totale {
    long Persone = 0;
    text::Currency Importo;
};

struct Movimenti {
    std::vector<GruppoCamera> arrivi;
    std::vector<GruppoCamera> partenze;
    Totale totaleArrivi;
    Totale totalePartenze;
    Totale riporto;  // in house on the night before the date
    // The night of the date: carried over + arrived - departed.
    Totale giorno() const;
};

// Reads the guest cards and board lines of hotel 1 for `dataArchivio` (yyyymmdd) from the
// archives in `folder` (default: the archives folder), read-only.
Movimenti leggiMovimenti(std::string_view dataArchivio, const std::filesystem::path& folder = {});

// One line of the work files FA<n> and FP<n>: name 40, room 6, guests 3, amount 9.
std::string rigaLavoro(const GruppoCamera& g);

// The 80-column framed sheet from the work-file lines, the totals and the date as the
// desk passed it.
std::vector<std::string> tabellaMovimenti(const std::vector<std::string>& fa, const std::vector<std::string>& fp,
                                          const Movimenti& m, std::string_view DataRif);

// The report routine of the desk: builds the archive date from characters 7-10, 4-5 and 1-2
// of `DataRif`, writes FA<n>, FP<n> and FD<n> in the archives folder, then shows the menu.
void StampaMovimenti(const std::string& DataRif, const framework::print::PrintMenu& menu);

} // namespace comingsgoings

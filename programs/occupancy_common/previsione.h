#pragma once
// "Previsione Clienti": the framed day-by-day table of presences, arrivals and departures
// (each a total and the board plans), production, occupancy and production per presence,
// with a total row. The occupancy desk prints it with the totals and the occupancy alone;
// the presence forecast adds a fifth presences column and its own closing headings.
#include "programs/occupancy_common/occupazione.h"

#include "platform/text/currency.h"
#include "platform/text/dates.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace occupancy {

// One day of the table.
struct GiornoPrevisione {
    std::array<text::Currency, 5> presenze{};  // Tot, CC, MP, PC, AI (AI only with the fifth column)
    std::array<text::Currency, 4> arrivi{};    // Tot, CC, MP, PC
    std::array<text::Currency, 4> partenze{};
    text::Currency produzione;
};

// The table's variable parts.
struct ColonnePrevisione {
    struct Intestazione {
        std::string sopra, sotto;  // upper and lower heading, both of the column's width
    };
    bool colonnaAI = false;  // " AI  " after " PC  " among the presences
    // Production, occupancy, production per presence.
    std::array<Intestazione, 3> finali = {{{" Previsione  ", " Produzione  "}, {"Occ", " % "}, {"  Media  ", " a pers. "}}};
    // Characters the option letter "W" takes off the end of every table line.
    size_t tagliaW = 26;
};

// The lines of the table: "Hotel : " and `hotel`, the title line (`adesso` gives its date
// and time), the headings, one row per element of `giorni` from the window's start on, the
// total row and the bottom frame. With "W" among `lettere` every line but the first loses its
// last `tagliaW` characters. Occupancy is presences over `capacita` (none when it is 0).
std::vector<std::string> TabellaPrevisione(const std::vector<GiornoPrevisione>& giorni, const Finestra& finestra,
                                           int capacita, std::string_view hotel, std::string_view lettere,
                                           text::Date adesso, const ColonnePrevisione& colonne = {});

// The occupancy desk's table: the totals of the day series and the occupancy, one row for
// each day the update filled.
std::vector<std::string> StampaPrevisione(const SerieOccupazione& serie, const Finestra& finestra,
                                          std::string_view hotel, std::string_view lettere, text::Date adesso);

} // namespace occupancy

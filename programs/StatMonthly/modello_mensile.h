#pragma once
// The monthly return on the form C/59: the framed heading with the hotel and the month's
// totals, then presences, arrivals and departures per nation and per province or region
// side by side, 30 rows a page, every page closed and ended by a form feed.
#include "programs/StatMonthly/conteggio_mensile.h"

#include "programs/statreturn_common/modello_c59.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace statmonthly {

// The printed name of a table row: the nation side asks with `estero` true.
using DescrizioneMese = std::function<std::string(bool estero, const RigaMese& riga)>;

// The 30 template lines of a page, 80 characters each (line 29 is the empty table row, line
// 30 the closing one), for month `Mese` (mm/yyyy) and page `pagina`.
std::vector<std::string> righeModello(const ConteggioMese& c, const stats::Intestazione& h, std::string_view Mese,
                                      long pagina);

// The report's lines: every page with the same heading, the table rows numbered 1 to 30 a
// page, empty numbered rows to the end of the last page, the closing line and a form feed.
std::vector<std::string> componiModello(const ConteggioMese& c, const stats::Intestazione& h, std::string_view Mese,
                                        long pagina, const DescrizioneMese& descrizione);

// A month total on its heading line: right-aligned in 4 places, a wider one taking up to the
// 3 places after them, so 7 in all; "*" in all 7 beyond.
std::string totaleMese(int64_t n);

} // namespace statmonthly

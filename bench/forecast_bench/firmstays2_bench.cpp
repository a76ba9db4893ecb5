/*
 * Checks the FirmStays type 2 report against sums made directly from the booking archives, then
 * times the two. The report is first written to its text file, from which the company lines are
 * picked out by their shape. The hand-written side runs one grouped query and lays its sums out as
 * the same fixed-width lines, byte for byte. Both lists are sorted, so they can be compared whole
 * whatever order the report prints its companies in. The report has to be written before it is
 * read back.
 */
#include "bench/forecast_bench/firmstays2_bench.h"

#include "bench/common/sqlite_query.h"
#include "bench/common/timing.h"
#include "programs/FirmStays/tipo2.h"

#include "archives/definitions.h"
#include "framework/print/report_file.h"
#include "platform/files/line_file.h"
#include "platform/text/cp1252.h"
#include "platform/text/layout.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace bench {

namespace {

namespace fs = std::filesystem;
namespace F = archives::file;

// A company's line of the closing table, name cut to 32: its four sums and its amount.
using Riepilogo = std::vector<std::string>;

// A company line is known by its width and two of its border bytes. The sum is 2 for the left
// border and space, 32 for the name, four times 9 for a separator and a count, and 14 for the
// amount between its borders: 84. The first separator therefore sits at position 34. A change of
// the table's layout must be made here and in aMano together.
Riepilogo stampato(const fs::path& folder) {
    Riepilogo out;
    for (const std::string& l :
         files::readLines(framework::print::reportFilePath(framework::print::ReportName::Text, folder)))
        if (l.size() == 84 && l[0] == '\xA6' && l[34] == '\xB3') out.push_back(l);
    std::sort(out.begin(), out.end());
    return out;
}

// Per hotel, company and day the persons, rooms and prices of the lines that count on it,
// folded into the table's lines as the report rounds them.
Riepilogo aMano(const fs::path& folder, const std::string& F1, const std::string& L) {
    Archive s(folder, F::CamerePrenotazione, {{F::SchedaPrenotazione, "sp"}});
    // Pattern turning a yyyymmdd text into an SQLite date, such as 20240131 into 2024-01-31. The
    // lambda below puts the field's name at each of the three marks; that name must not contain
    // the mark itself, or the loop would not end.
    const std::string data = "date(substr(%1, 1, 4) || '-' || substr(%1, 5, 2) || '-' || substr(%1, 7, 2))";
    auto giorno = [&](const std::string& campo) {
        std::string t = data;
        for (size_t p; (p = t.find("%1")) != std::string::npos;) t.replace(p, 2, campo);
        return t;
    };
    // A line counts on the days from its arrival up to, but not including, its departure. Its
    // price depends on GiorniTariffa: with 1 it counts every day, with 7 and an arrival on the 3rd
    // it counts on the 3rd, 10th and 17th, and with 0 or NULL it counts once, on the arrival or on
    // the first day of the period if the arrival is earlier.
    const std::string sql =
        "WITH RECURSIVE giorni(i, d) AS (SELECT 0, ?1 UNION ALL SELECT i + 1, strftime('%Y%m%d', " + giorno("d") +
        ", '+1 day') FROM giorni WHERE i < 30) SELECT l.NumeroHotel, s.Ditta, g.i, "
        "SUM(CASE WHEN s.TipoPrenotazione = 'O' THEN 0 ELSE l.NumeroPersone END), "
        "SUM(CASE WHEN s.TipoPrenotazione = 'O' THEN l.NumeroPersone ELSE 0 END), "
        "SUM(CASE WHEN s.TipoPrenotazione = 'O' THEN 0 ELSE l.Quantit\xC3\xA0" "Camere END), "
        "SUM(CASE WHEN s.TipoPrenotazione = 'O' THEN l.Quantit\xC3\xA0" "Camere ELSE 0 END), "
        "SUM(CASE WHEN l.GiorniTariffa = 1 OR (COALESCE(l.GiorniTariffa, 0) <> 0 AND CAST(julianday(" + giorno("g.d") +
        ") - julianday(" + giorno("l.DataArrivo") + ") AS INTEGER) % l.GiorniTariffa = 0) OR (COALESCE(l.GiorniTariffa, "
        "0) = 0 AND g.d = MAX(l.DataArrivo, ?1)) THEN COALESCE(l.Prezzo, 0) ELSE 0 END) "
        "FROM Camere_Prenotazione l JOIN sp.Scheda_Prenotazione s ON s.NumeroHotel = l.NumeroHotel AND "
        "s.NumeroPrenotazione = l.NumeroPrenotazione JOIN giorni g ON l.DataArrivo <= g.d AND g.d < l.DataPartenza "
        "WHERE s.TipoPrenotazione IN ('O', 'C', 'D') AND l.DataArrivo <= ?2 AND l.DataPartenza > ?1 "
        "GROUP BY 1, 2, 3 ORDER BY 1, 2, 3";
    // The four counts follow the query's columns: persons without and with type O, then rooms
    // without and with it. The amount is in whole units.
    struct Somme {
        long n[4] = {};
        int64_t importo = 0;
    };
    // The hotel is part of the key, so a company with stays in two hotels gets two lines. Names
    // are turned into CP1252, one byte a character, before they are cut and compared.
    std::map<std::pair<int, std::string>, Somme> ditte;
    Query q(s.db(), sql, F1, L);
    while (q.next()) {
        Somme& d = ditte[{q.number(0), text::utf8ToCp1252(q.text(1))}];
        for (int j = 0; j < 4; ++j) d.n[j] += q.whole(3 + j);
        // The running amount is rounded after every day, not once at the end: three days of 0.4
        // give 0, where a single final rounding of 1.2 would give 1. The query's ordering by day
        // therefore matters.
        d.importo = (text::Currency::fromUnits(d.importo) + q.amount(7)).roundToUnits();
    }
    Riepilogo out;
    for (const auto& [k, d] : ditte) {
        std::string r = "\xA6 " + text::fitLeft(k.second, 32);
        for (long n : d.n) r += '\xB3' + text::padLeft(std::to_string(n), 8);
        out.push_back(r + '\xB3' + text::padLeft(std::to_string(d.importo), 12) + '\xB3');
    }
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace

bool firmStays2Bench(const fs::path& folder, text::Date first) {
    firmstays::Impostazioni tutte;
    tutte.dalla = text::toDdmmyyyy(first);
    tutte.tipo = firmstays::Prenotazioni::Tutte;
    tutte.riepilogate = false;
    const std::string F1 = text::toYyyymmdd(first), L = text::toYyyymmdd(first.addDays(firmstays::kGiorni));
    auto programma = [&] { firmstays::StampaTipo2(folder, tutte, true, {}); };
    programma();
    const Riepilogo p = stampato(folder), s = aMano(folder, F1, L);
    // Two empty lists would be equal without proving anything, so at least one company line is
    // required.
    bool ok = p == s && !p.empty();
    std::printf("FirmStays tipo 2: %zu ditte; SQL %zu ditte%s\n", p.size(), s.size(), p == s ? "" : ", DIVERSE");
    const double tp = best(programma), ts = best([&] { aMano(folder, F1, L); });
    std::printf("%-32s %7.3f s   SQL scritto a mano %7.3f s   rapporto %5.2f\n", "FirmStays tipo 2", tp, ts, tp / ts);
    bench::figure("forecast_bench FirmStays tipo 2", tp, ts, 1.5, 5);
    return ok && tp < 5.0 && tp <= 2 * ts;
}

} // namespace bench

// stats_reports_bench [--rooms N] [--days D] [--folder F]: the readers of the daily statistics
// store over a year of a demonstration hotel whose days the statistics run has booked: each
// report (reading, the day loop and the report file) against hand-written SQLite giving the
// same figures, in the same run. Fails when a figure differs or a report takes 5 s or more.
#include "bench/common/demo_folder.h"
#include "bench/stats_reports_bench/boardsummary_bench.h"
#include "bench/common/demo_options.h"
#include "bench/common/sqlite_query.h"
#include "bench/common/timing.h"
#include "bench/stats_reports_bench/takings_bench.h"
#include "bench/stats_reports_bench/digests.h"
#include "programs/MakeDemoArchives/demo_folder.h"
#include "programs/OutputVsStays/confronto.h"
#include "programs/occupancy_common/occupazione.h"
#include "programs/occupancy_common/previsione.h"
#include "programs/daytally_common/split.h"

#include "archives/definitions.h"
#include "framework/print/report_file.h"
#include "platform/text/currency.h"
#include "platform/text/dates.h"

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;
namespace F = archives::file;

namespace {

// Production and presences of the five board types, in 1/10000, by day key.
using Figure = std::map<std::string, std::vector<int64_t>>;

// The baseline of OutputVsStays: the groups each board type's arrangements reach (the demo's
// are far fewer than a hundred a type), their production and the presences by board letter.
Figure confrontoSql(const fs::path& folder, const std::string& dal, const std::string& al) {
    // The details archive is the main database; arrangements are attached as ar and invoice items
    // as vf, so one statement can join the three.
    bench::Archive s(folder, F::Dettaglio, {{F::Arrangiamenti, "ar"}, {F::VociFattura, "vf"}});
    // Board letter to column number: 'M' and '1' share column 2, so their figures are summed into
    // one cell. Both statements below use the same table, which keeps production and presences in
    // the same column order.
    const std::string tipi = "tipi(t, n) AS (VALUES ('S', 0), ('C', 1), ('M', 2), ('1', 2), ('P', 3), ('A', 4))";
    // For a repeated Sigla or Codice the row with the lowest rowid counts. DISTINCT in gruppi
    // keeps a group reached by two arrangements of one type from being summed twice; a group
    // reached from two types still counts once under each.
    const std::string produzione =
        "WITH " + tipi + ", nomi AS MATERIALIZED (SELECT UPPER(Sigla) AS s, Tipo AS t FROM ar.NomiArrangiamenti WHERE "
        "rowid IN (SELECT MIN(rowid) FROM ar.NomiArrangiamenti GROUP BY UPPER(Sigla))), voci AS MATERIALIZED (SELECT "
        "Codice AS c, GruppoStatistico AS g FROM vf.VociFattura WHERE rowid IN (SELECT MIN(rowid) FROM vf.VociFattura "
        "GROUP BY Codice)), gruppi AS MATERIALIZED (SELECT DISTINCT tipi.n AS n, CAST(voci.g AS TEXT) AS g FROM "
        "ar.Arrangiamenti a JOIN nomi ON nomi.s = UPPER(a.Sigla) JOIN tipi ON tipi.t = nomi.t COLLATE BINARY JOIN voci "
        "ON voci.c = a.CodiceVoce WHERE a.NumeroHotel = 1 AND voci.g >= 1) SELECT d.DataInserimento, gruppi.n, "
        "SUM(d.Valore) FROM Dettaglio d JOIN gruppi ON gruppi.g = UPPER(d.Dettaglio) COLLATE BINARY WHERE "
        "d.NumeroHotel = 1 AND d.Tipo = 'Produzione' AND d.DataInserimento BETWEEN ?1 AND ?2 GROUP BY 1, 2";
    const std::string presenze = "WITH " + tipi + " SELECT d.DataInserimento, tipi.n, SUM(d.Valore) FROM Dettaglio d "
                                 "JOIN tipi ON tipi.t = UPPER(d.Dettaglio) COLLATE BINARY WHERE d.NumeroHotel = 1 AND "
                                 "d.Tipo = 'Presenze' AND d.DataInserimento BETWEEN ?1 AND ?2 GROUP BY 1, 2";
    Figure f;
    // Pass 0 fills the production cells and pass 1 the presence cells after them. With five types,
    // the presences of type 2 land in cell 1 * 5 + 2 = 7.
    for (int column = 0; column < 2; ++column) {
        bench::Query q(s.db(), column == 0 ? produzione : presenze, dal, al);
        while (q.next()) {
            std::vector<int64_t>& v = f[q.text(0)];
            // A day may turn up in either pass first, so the row gets its full width here; cells
            // without a row in the query stay zero.
            v.resize(2 * outputvsstays::kTipi);
            v[static_cast<size_t>(column * outputvsstays::kTipi + q.number(1))] += q.amount(2).raw();
        }
    }
    return f;
}

// The production and presence cells of the report's day blocks read back; a cell filled with
// "*" is -1 (a figure too wide for it).
Figure confrontoStampato(const std::vector<std::string>& lines) {
    // Turns a printed cell into raw units: dots and blanks are dropped and the comma becomes the
    // decimal point, so "1.234,50" is parsed as 1234.50 and gives 12345000.
    auto cifra = [](const std::string& cell) -> int64_t {
        if (cell.find('*') != std::string::npos) return -1;
        std::string plain;
        for (char c : cell)
            if (c == ',') plain += '.';
            else if (c != '.' && c != ' ') plain += c;
        return text::Currency::parse(plain)->raw();
    };
    Figure f;
    for (size_t i = 8; i + 7 < lines.size(); i += 8) {
        const std::string date = lines[i].substr(11, 10);
        if (date.find('/') == std::string::npos) break;  // the totals block
        std::vector<int64_t>& v = f[text::ddmmyyyyToYyyymmdd(date)];
        v.resize(2 * outputvsstays::kTipi);
        for (int t = 0; t < outputvsstays::kTipi; ++t) {
            // The type rows start two lines below the date, in the column order of tipi in
            // confrontoSql: production at characters 27 to 36, presences at 38 to 47.
            const std::string& line = lines[i + 2 + static_cast<size_t>(t)];
            v[static_cast<size_t>(t)] = cifra(line.substr(27, 10));
            v[static_cast<size_t>(outputvsstays::kTipi + t)] = cifra(line.substr(38, 10));
        }
    }
    return f;
}

// Counts the cells that differ, plus one for each baseline day the report lacks. The baseline is
// taken by value because looking up a printed day inserts it when absent; such a day is then
// compared with zeros.
int differenze(const Figure& stampato, Figure sql) {
    int n = 0;
    for (const auto& [day, v] : stampato) {
        std::vector<int64_t>& s = sql[day];
        s.resize(v.size());
        for (size_t i = 0; i < v.size(); ++i) {
            // Raw limits for a starred cell: 100000 and above or -10000 and below. A cell read as
            // -1 passes only when the baseline lies beyond them, so stars in place of 99999.99
            // count as a difference.
            const bool tooWide = s[i] >= 100000LL * 10000 || s[i] <= -10000LL * 10000;
            if (v[i] == -1 ? tooWide : v[i] == s[i]) continue;
            // The count goes on past five; only the messages stop there.
            if (++n <= 5)
                std::fprintf(stderr, "OutputVsStays: il giorno %s, colonna %zu: %lld contro %lld\n", day.c_str(), i,
                             static_cast<long long>(v[i]), static_cast<long long>(s[i]));
        }
    }
    // The count test comes first, so n grows only for a missing day. Days inserted by the loop
    // above are all printed ones and add nothing here.
    for (const auto& [day, v] : sql)
        if (!stampato.count(day) && ++n <= 5) std::fprintf(stderr, "OutputVsStays: il giorno %s manca\n", day.c_str());
    return n;
}

// The baseline of Veviruvizar: the beds, the counted room types and the day series of the
// general presences, arrivals, departures and rooms per type, one row of numbers a series.
std::vector<std::vector<int64_t>> occupazioneSql(const fs::path& folder, const std::string& dal,
                                                 const std::string& al, int giorni) {
    // Row 0 of the result holds the beds alone, rows 1 to 3 presences, arrivals and departures,
    // and rows from 4 on the rooms of one type each. occupazioneLetta must keep this order, since
    // the two results are compared whole.
    bench::Archive s(folder, F::Dettaglio, {{F::NumeriCamere, "nc"}, {F::TipiCamere, "tc"}});
    std::vector<std::vector<int64_t>> out(1, std::vector<int64_t>(1, 0));
    {
        // A room is judged by the first type row with its code: if that row is not of kind 'C',
        // its beds are left out even when a later row with the same code is.
        bench::Query q(s.db(),
                       "SELECT SUM(n.PostiLetto) FROM nc.NumeriCamere n JOIN tc.TipiCamere t ON t.rowid = (SELECT "
                       "MIN(rowid) FROM tc.TipiCamere WHERE NumeroHotel = 1 AND UPPER(Sigla) = UPPER(n.TipoCamera)) "
                       "WHERE n.NumeroHotel = 1 AND n.Agibile = 'A' COLLATE BINARY AND t.Tipologia = 'C' COLLATE BINARY",
                       dal, al);
        if (q.next()) out[0][0] = q.whole(0);
    }
    std::map<std::string, size_t> tipi;  // the counted types by code, first row of a code
    {
        // n grows for a repeated code too, while try_emplace keeps the first position. Codes A, B,
        // A give A = 0, B = 1 and three series, the third staying at zero.
        bench::Query q(s.db(), "SELECT UPPER(Sigla) FROM tc.TipiCamere WHERE NumeroHotel = 1 AND Tipologia = 'C' "
                               "ORDER BY rowid", dal, al);
        size_t n = 0;
        while (q.next()) tipi.try_emplace(q.text(0), n++);
        // Row 0 already exists, so resize gives a series of giorni zeros only to the rows it adds.
        out.resize(4 + n, std::vector<int64_t>(static_cast<size_t>(giorni), 0));
        out[0].resize(1);
    }
    const text::Date primo = *text::parseYyyymmdd(dal);
    // Grouping by the upper-case detail merges spellings of one type code, which is then looked up
    // in tipi in upper case as well.
    bench::Query q(s.db(),
                   "SELECT DataInserimento, Tipo, UPPER(Dettaglio), SUM(Valore) FROM Dettaglio WHERE NumeroHotel = 1 "
                   "AND DataInserimento BETWEEN ?1 AND ?2 AND ((Tipo IN ('Presenze', 'Arrivi', 'Partenze') AND "
                   "Dettaglio = 'Generale') OR Tipo = 'PresenzeNC') GROUP BY 1, 2, 3",
                   dal, al);
    while (q.next()) {
        const long giorno = text::daysBetween(primo, *text::parseYyyymmdd(q.text(0)));
        // BETWEEN includes al, and main passes the day after the last one wanted: with 99 days the
        // valid positions are 0 to 98, and al gives 99, which would write past the series.
        if (giorno >= giorni) continue;
        const std::string tipo = q.text(1);
        // Zero marks the remaining kind the query lets through, PresenzeNC, whose row depends on
        // the room type.
        size_t serie = tipo == "Presenze" ? 1 : tipo == "Arrivi" ? 2 : tipo == "Partenze" ? 3 : 0;
        if (serie == 0) {
            auto t = tipi.find(q.text(2));
            // Rooms of a type that is not counted have no series and are dropped.
            if (t == tipi.end()) continue;
            serie = 4 + t->second;
        }
        out[serie][static_cast<size_t>(giorno)] += q.amount(3).raw();
    }
    return out;
}

// Lays the program's series out in the row order of occupazioneSql, as raw 1/10000 units, so a
// plain vector comparison covers lengths as well as values.
std::vector<std::vector<int64_t>> occupazioneLetta(const occupancy::SerieOccupazione& s) {
    std::vector<std::vector<int64_t>> out{{s.capacita}};
    for (const auto* serie : {&s.presenze, &s.arrivi, &s.partenze}) {
        out.emplace_back();
        for (text::Currency c : *serie) out.back().push_back(c.raw());
    }
    for (const auto& camere : s.camere) {
        out.emplace_back();
        for (text::Currency c : camere) out.back().push_back(c.raw());
    }
    return out;
}

} // namespace

// Checks the figures of each report and times it against its SQL. A failure is remembered in ok
// and the run goes on, so one run shows the state of all the reports; the exit code is 1 if
// anything failed.
int main(int argc, char** argv) {
    const demo::Options options = bench::demoOptions(argc, argv);
    const bench::DemoFolder cartella = bench::demoFolder(argc, argv, "stats_reports_bench", options);
    const fs::path& folder = cartella.path;
    ::setenv("PCLocal", "1", 1);

    // The statistics run over every day but the last, as the demonstration books them; a
    // kept folder has them already.
    if (!fs::exists(folder / daytally::kRepartiProduzione)) {
        // Booking is timed for information only: its duration is printed and does not touch ok.
        const double t = bench::seconds([&] { demo::bookStatistics(folder, options); });
        std::printf("DayTally1 sull'anno: %.1f s\n", t);
    }
    const text::Date last = *text::parseYyyymmdd(options.lastDay);
    // The period counts both ends: with 365 days the first is 364 days before the last.
    const text::Date first = last.addDays(-(options.days - 1));
    // The reports stop at the day before the last, the last one with booked statistics. The
    // programs take dd/mm/yyyy dates, the SQL the yyyymmdd keys stored in the archives.
    const std::string dal = text::toDdmmyyyy(first), al = text::toDdmmyyyy(last.addDays(-1));
    const std::string kDal = text::toYyyymmdd(first), kAl = text::toYyyymmdd(last.addDays(-1));

    // The figures are compared once, outside the timed runs, so reading the printed lines back
    // does not weigh on the measured time.
    int diff = differenze(confrontoStampato(outputvsstays::ConfrontoPerArrangiamento(folder, dal, al)),
                          confrontoSql(folder, kDal, kAl));
    bool ok = diff == 0;
    // Takes the best time of each side and clears ok when the program needs 5 s or more; the ratio
    // to the SQL does not touch ok here. digests receives the same function, so its reports fall
    // under the same limit.
    auto misura = [&](const char* nome, const std::function<void()>& programma, const std::function<void()>& sql) {
        const double p = bench::best(programma), s = bench::best(sql);
        std::printf("%-16s %7.3f s   SQL scritto a mano %7.3f s   rapporto %5.2f\n", nome, p, s, p / s);
        bench::figure(std::string("stats_reports_bench ") + nome, p, s, 1.5, 5);
        ok = ok && p < 5.0;
    };
    misura("OutputVsStays", [&] { outputvsstays::StampaConfronto(folder, dal, al); },
           [&] { confrontoSql(folder, kDal, kAl); });

    // Veviruvizar: an update over 99 days and its printout, and the update alone under 1 s.
    const int giorni = 99;
    // The 99 days from here end on the day before the last. oAl is the last day itself, which
    // occupazioneSql discards as position 99.
    const text::Date inizio = last.addDays(-giorni);
    const std::string oDal = text::toYyyymmdd(inizio), oAl = text::toYyyymmdd(inizio.addDays(giorni));
    // One call serves the comparison, the timed report and the timing of the update alone, so the
    // three work on identical parameters.
    auto aggiorna = [&] { return occupancy::CaricaVeviruvizar(folder, 1, "Generale", inizio, giorni, false); };
    // However many values differ, this adds a single difference to diff.
    if (occupazioneLetta(aggiorna()) != occupazioneSql(folder, oDal, oAl, giorni)) {
        std::fprintf(stderr, "Veviruvizar: le serie differiscono dal SQL scritto a mano\n");
        ++diff;
        ok = false;
    }
    // The update is repeated inside the timed function, so the figure covers loading, layout and
    // writing the report.
    misura("Veviruvizar", [&] {
        const occupancy::SerieOccupazione s = aggiorna();
        framework::print::writeReport(
            occupancy::StampaPrevisione(s, {inizio, giorni}, "Demo", " ", text::Date::now()), folder);
    }, [&] { occupazioneSql(folder, oDal, oAl, giorni); });
    const double soloAggiorna = bench::best([&] { aggiorna(); });
    bench::limitFigure("stats_reports_bench Veviruvizar aggiornamento", soloAggiorna, 1);
    ok = ok && soloAggiorna < 1.0;
    // The call stands before && ok so that it runs even after an earlier failure; the other order
    // would skip it. The two lines that follow rely on the same order.
    ok = benchTakings(folder, options, dal, al, kDal, kAl) && ok;
    // diff keeps the earlier differences, so the sum is zero only when this check and the ones
    // counted before it all agree.
    ok = (diff += bench_digests::digests(folder, first, last.addDays(-1), misura)) == 0 && ok;
    ok = misuraBoardSummary(folder, dal, al) && ok;
    cartella.done();
    if (diff) std::fprintf(stderr, "%d cifre differiscono\n", diff);
    return ok ? 0 : 1;
}

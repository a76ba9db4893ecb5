// recaps_bench [--rooms N] [--days D] [--folder F]: over a year of a demonstration hotel, the
// reservation yield's and the residual availability's whole reports (reading, the day loop and
// the report file) against hand-written SQLite queries giving the same day figures, in the same
// run. Fails when a figure differs or a report takes 10 s or more.
#include "bench/common/demo_folder.h"
#include "bench/common/demo_options.h"
#include "bench/common/sqlite_query.h"
#include "bench/common/timing.h"
#include "programs/BookingYield/resa.h"
#include "programs/MakeDemoArchives/demo_hotel.h"
#include "programs/VacancyRecap/residuo.h"

#include "archives/definitions.h"
#include "platform/db/jet/translate.h"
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

// The column of the room lines' quantity, as SQLite holds its name.
const std::string kQuantita = reinterpret_cast<const char*>(u8"QuantitàCamere");

// A yyyymmdd column as a day SQLite counts with.
std::string giorno(const std::string& c) {
    // Rebuilds the text as yyyy-mm-dd, a form julianday can read, so that subtracting two results
    // counts nights: 20240202 minus 20240131 gives 2, across the month end. The argument is pasted
    // in as an SQL expression, not bound as a value.
    return "julianday(substr(" + c + ",1,4)||'-'||substr(" + c + ",5,2)||'-'||substr(" + c + ",7,2))";
}

// The yield's day figures: reservations, persons, rooms, nights and production in 1/10000.
using Resa = std::map<std::string, std::vector<int64_t>>;

// For each reservation number, h considers only the hotel's header with the lowest rowid and keeps
// it if its type is exactly C or D. Persons, rooms and nights add up over all the kept lines of an
// arrival day, but production takes the total of one line per day and reservation, the one with
// the lowest rowid that p picks. Two lines of one reservation arriving the same day, each with a
// total of 300, therefore give 300 and not 600. Nights are not multiplied by the rooms of the
// line.
Resa resaSql(const fs::path& folder, const std::string& I, const std::string& F) {
    // A name before :: is looked up among namespaces and types only, so F:: still reaches the
    // archive names although the parameter F hides the alias everywhere else in this function.
    bench::Archive s(folder, F::CamerePrenotazione, {{F::SchedaPrenotazione, "sp"}});
    bench::Query q(s.db(),
                   "WITH h AS MATERIALIZED (SELECT NumeroPrenotazione AS n FROM sp.Scheda_Prenotazione WHERE rowid IN "
                   "(SELECT MIN(rowid) FROM sp.Scheda_Prenotazione WHERE NumeroHotel = 1 GROUP BY NumeroPrenotazione) "
                   "AND TipoPrenotazione COLLATE BINARY IN ('C', 'D') AND NumeroPrenotazione IN (SELECT "
                   "NumeroPrenotazione FROM sp.Scheda_Prenotazione WHERE TipoPrenotazione NOT IN ('A', 'W', 'R'))), "
                   "l AS MATERIALIZED (SELECT c.rowid AS r, c.NumeroPrenotazione AS n, c.DataArrivo AS d, c.NumeroPersone "
                   "AS pax, c." + kQuantita + " AS cam, CAST(" + giorno("c.DataPartenza") + " - " + giorno("c.DataArrivo") +
                       " AS INTEGER) AS notti, c.Totale AS tot FROM Camere_Prenotazione c WHERE c.NumeroHotel = 1 AND "
                       "c.DataArrivo BETWEEN ?1 AND ?2 AND c.DataPartenza >= ?1 AND c.NumeroPersone > 0 AND "
                       "c.NumeroPrenotazione IN (SELECT n FROM h)), "
                       "p AS MATERIALIZED (SELECT d, n, MIN(r) AS r FROM l GROUP BY d, n) "
                       "SELECT l.d, COUNT(DISTINCT l.n), SUM(l.pax), SUM(l.cam), SUM(l.notti), "
                       "SUM(CASE WHEN l.r IN (SELECT r FROM p) THEN IFNULL(l.tot, 0) ELSE 0 END) FROM l GROUP BY l.d",
                   I, F);
    // The vectors are compared position by position, so the order of the selected columns must
    // stay that of the list built in resaProgramma.
    Resa out;
    while (q.next()) out[q.text(0)] = {q.whole(1), q.whole(2), q.whole(3), q.whole(4), q.amount(5).raw()};
    return out;
}

Resa resaProgramma(const fs::path& folder, const std::string& I, const std::string& F) {
    Resa out;
    for (const auto& [d, g] : bookingyield::figureResa(I, F, folder))
        out[d] = {g.prenotazioni, g.persone, g.camere, g.notti, g.produzione.raw()};
    return out;
}

// The residual of each day (yyyymmdd) and counted type (upper case).
using Residui = std::map<std::pair<std::string, std::string>, int64_t>;

// The day after a yyyymmdd column.
std::string dopo(const std::string& c) { return "strftime('%Y%m%d', " + giorno(c) + " + 1)"; }

// The query unfolds each stay into one row per night, adds up the rows by day and type, and
// subtracts the sum from the type's quantity. The departure day is not a night: a stay from
// 20240301 to 20240303 takes the 1st and the 2nd. The final LEFT JOIN starts from every day and
// counted type, so a day with nothing taken still yields a row with the full quantity.
Residui residuiSql(const fs::path& folder, const std::string& I, const std::string& F) {
    bench::Archive s(folder, F::TipiCamere,
                      {{F::NumeriCamere, "nc"}, {F::CamerePrenotazione, "cp"}, {F::Davurivadu, "dv"},
                       {F::SchedaStoricoClienti, "st"}, {F::SchedaCliente, "sc"}, {F::Generico, "ge"}});
    // Each row that occupies a night of the period, from its first night in it up to the night
    // before its end: a room of its type, or its quantity.
    const auto stanza = [](const char* tabella, const char* inizio, const char* fine, const char* oltre) {
        // The two-argument MAX clips a stay that began earlier to the first day of the period.
        // Since r holds one row per room number, an occupancy counts once at most, and one whose
        // room is not in r drops out. The extra condition lands in the middle of the WHERE, so it
        // must be empty or begin with AND.
        return std::string("SELECT r.s, 1, MAX(x.") + inizio + ", ?1), x." + fine + " FROM " + tabella +
               " x CROSS JOIN r ON r.c = UPPER(x.NumeroCamera) WHERE x.NumeroHotel = 1" + oltre + " AND x." + inizio +
               " <= ?2 AND x." + fine + " > ?1";
    };
    // UNION ALL matters throughout: a plain UNION would merge two rooms of the same type and dates
    // into one and leave the residual too high.
    bench::Query q(
        s.db(),
        "WITH RECURSIVE g(d) AS (SELECT ?1 UNION ALL SELECT " + dopo("d") + " FROM g WHERE d < ?2), "
        "t AS MATERIALIZED (SELECT UPPER(Sigla) AS s, Quantita AS q FROM TipiCamere WHERE NumeroHotel = 1 AND "
        "Tipologia = 'C'), "
        "r AS MATERIALIZED (SELECT UPPER(NumeroCamera) AS c, UPPER(TipoCamera) AS s FROM nc.NumeriCamere WHERE rowid IN "
        "(SELECT MIN(rowid) FROM nc.NumeriCamere WHERE NumeroHotel = 1 GROUP BY UPPER(NumeroCamera))), "
        "righe(s, n, a, p) AS (SELECT UPPER(x.TipoCamera), x." + kQuantita + ", MAX(x.DataArrivo, ?1), x.DataPartenza "
        "FROM cp.Camere_Prenotazione x WHERE x.NumeroHotel = 1 AND x.TipoPrenotazione IN ('C', 'O', 'D') AND "
        "x.DataArrivo <= ?2 AND x.DataPartenza > ?1 "
        "UNION ALL " + stanza("st.Scheda_Cliente", "DataArrivo", "DataPartenzaReale", " AND x.NumeroComponente = 1") +
        " UNION ALL " + stanza("sc.Scheda_Cliente", "DataArrivo", "DataPartenza", " AND x.NumeroComponente = 1") +
        " UNION ALL " + stanza("ge.Camere_Inagibili", "DataInizio", "DataFine", "") + "), "
        "notti(d, s, n, p) AS (SELECT a, s, n, p FROM righe WHERE a < p UNION ALL SELECT " + dopo("d") + ", s, n, p "
        "FROM notti WHERE " + dopo("d") + " < p AND " + dopo("d") + " <= ?2), "
        "presi(d, s, n) AS (SELECT d, s, n FROM notti UNION ALL SELECT x.DataAllotments, UPPER(x.TipoCamere), "
        "x.CamereNonUtilizzate FROM dv.Riserva x WHERE x.NumeroHotel = 1 AND x.DataAllotments BETWEEN ?1 AND ?2), "
        "somme AS MATERIALIZED (SELECT d, s, SUM(n) AS n FROM presi GROUP BY d, s) "
        "SELECT g.d, t.s, t.q - IFNULL(somme.n, 0) FROM g CROSS JOIN t LEFT JOIN somme ON somme.d = g.d AND somme.s = t.s",
        I, F);
    Residui out;
    while (q.next()) out[{q.text(0), q.text(1)}] = q.whole(2);
    return out;
}

// Rows of the result are days and columns follow the order of tipi. The day names come only
// through the callback, so the indexing relies on it having run once per row, in row order.
Residui residuiProgramma(const fs::path& folder, const std::string& I, const std::string& F) {
    const std::vector<vacancyrecap::Tipo> tipi = vacancyrecap::tipiContati(folder);
    Residui out;
    std::vector<std::string> giorni;
    const auto r = vacancyrecap::residui(I, F, tipi, folder, [&](const std::string& g) { giorni.push_back(g); });
    for (size_t g = 0; g < r.size(); ++g)
        for (size_t t = 0; t < tipi.size(); ++t) {
            std::string s = tipi[t].Sigla;
            // The key must match the UPPER(Sigla) of the SQL side, or the same type would be
            // reported missing from both maps. The cast to unsigned char is needed because toupper
            // is undefined for negative values other than EOF.
            for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            out[{giorni[g], s}] = r[g][t];
        }
    return out;
}

// The first loop counts keys of a that b lacks or holds with another value; the second counts only
// keys that a lacks, so nothing is counted twice.
template <class M>
int differenze(const char* nome, const M& a, const M& b) {
    int n = 0;
    for (const auto& [k, v] : a) {
        auto o = b.find(k);
        // The counter advances only for a difference, and keeps advancing after the fifth message:
        // 8 differences print five lines and return 8. The end test must come before the iterator
        // is read.
        if ((o == b.end() || o->second != v) && ++n <= 5) std::fprintf(stderr, "%s: una cifra differisce\n", nome);
    }
    for (const auto& [k, v] : b)
        if (!a.count(k) && ++n <= 5) std::fprintf(stderr, "%s: una cifra manca\n", nome);
    return n;
}

} // namespace

int main(int argc, char** argv) {
    const demo::Options options = bench::demoOptions(argc, argv);
    const bench::DemoFolder cartella = bench::demoFolder(argc, argv, "recaps_bench", options);
    const fs::path& folder = cartella.path;

    // The demonstration's year, and the two months after it that the reservations reach.
    const text::Date last = *text::parseYyyymmdd(options.lastDay);
    // Both ends belong to the period, hence the minus 1: 365 days ending on 20231231 start on
    // 20230101.
    const text::Date first = last.addDays(-(options.days - 1));
    const text::Date end = last.addDays(60);
    // The reports take their dates as ddmmyyyy, while the figures and the SQL take yyyymmdd, whose
    // text order is also date order; the BETWEEN and MAX of the queries depend on that.
    const std::string dal = text::toDdmmyyyy(first), al = text::toDdmmyyyy(end);
    const std::string I = text::toYyyymmdd(first), F = text::toYyyymmdd(end);
    ::setenv("PCLocal", "1", 1);

    // The figures are computed and compared once here, outside the timings.
    const Resa resa = resaProgramma(folder, I, F);
    const Residui residui = residuiProgramma(folder, I, F);
    std::printf("%zu giorni di arrivi, %zu residui per giorno e tipo\n", resa.size(), residui.size());
    int diff = differenze("BookingYield", resa, resaSql(folder, I, F));
    diff += differenze("VacancyRecap", residui, residuiSql(folder, I, F));

    // Two empty maps would compare as equal, so a run that found no figures has to be failed
    // explicitly.
    bool ok = diff == 0 && !resa.empty() && !residui.empty();
    // Only the report's own time can turn ok false here; the ratio to the SQL is just printed and
    // passed on. Because ok is combined with its earlier value, a fast second report cannot hide a
    // slow first one or a difference in the figures.
    auto misura = [&](const char* nome, const std::function<void()>& programma, const std::function<void()>& sql) {
        const double p = bench::best(programma), s = bench::best(sql);
        std::printf("%-13s %7.3f s   SQL scritto a mano %7.3f s   rapporto %5.2f\n", nome, p, s, p / s);
        bench::figure(std::string("recaps_bench ") + nome, p, s, 1.5, 10);
        ok = ok && p < 10.0;
    };
    // Taken once, so that every timed run of the availability report receives the same moment.
    const text::Date adesso = text::Date::now();
    misura("BookingYield", [&] { bookingyield::StampaRiepilogoResa(dal, al, {}, folder); },
           [&] { resaSql(folder, I, F); });
    misura("VacancyRecap", [&] { vacancyrecap::StampaDisponibilita(dal, al, {}, adesso, {}, folder); },
           [&] { residuiSql(folder, I, F); });
    // Comes after the last measurement, since the timed lambdas still read the folder.
    cartella.done();
    if (diff) std::fprintf(stderr, "%d cifre differiscono\n", diff);
    return ok ? 0 : 1;
}

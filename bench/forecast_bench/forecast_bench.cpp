// forecast_bench [--rooms N] [--days D] [--folder F]: the forecasts of the room sales over a
// year of a demonstration hotel, each (reading, the day loop and the report file) against
// hand-written SQLite counting the same cells, in the same run. Fails when a cell differs, the
// per-type forecast takes 10 s or more (the per-arrangement one 5 s), or more than twice its baseline.
// StayProjection's part is in stayprojection_bench.cpp.
#include "bench/common/demo_folder.h"
#include "bench/common/demo_options.h"
#include "bench/common/sqlite_query.h"
#include "bench/common/timing.h"
#include "bench/forecast_bench/firmstays2_bench.h"
#include "bench/forecast_bench/stayprojection_bench.h"
#include "bench/forecast_bench/stayoutlook_bench.h"
#include "bench/forecast_bench/zezovez_bench.h"
#include "programs/MakeDemoArchives/demo_roomforecast.h"
#include "programs/RoomForecast/previsione.h"
#include "programs/FirmStays/presenze.h"

#include "archives/definitions.h"
#include "platform/text/currency.h"
#include "platform/text/dates.h"
#include "platform/text/vb.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;
namespace F = archives::file;

namespace {

// Rooms and cost (1/10000) of each type slot, by day key.
using Celle = std::map<std::pair<std::string, int>, std::pair<int64_t, int64_t>>;

// The per-type baseline, presences mode, every box ticked: per day the distinct first-guest
// rooms of each card archive and the rooms of the confirmed and option lines, by type.
Celle perTipologiaSql(const fs::path& folder, const std::string& dal, const std::string& al) {
    // TipiCamere is the main database and the others are attached under the short names that the
    // queries use as prefixes.
    bench::Archive s(folder, F::TipiCamere,
                     {{F::NumeriCamere, "nc"}, {F::SchedaCliente, "sc"}, {F::SchedaStoricoClienti, "st"},
                      {F::CamerePrenotazione, "cp"}, {roomforecast::kColonneGAC, "gac"}});
    // Definitions shared by both queries. The room types of Tipologia C are numbered from 0 in
    // order of Sigla, at most 15 of them, so types D, M and S would be slots 0, 1 and 2. Each room
    // is then tied to the slot of its type. The cost of a room is taken from its first row in
    // ColonneGAC only, which keeps the later joins from counting a room twice.
    const std::string comuni =
        "WITH RECURSIVE giorni(d) AS (SELECT ?1 UNION ALL SELECT strftime('%Y%m%d', date(substr(d, 1, 4) || '-' || "
        "substr(d, 5, 2) || '-' || substr(d, 7, 2), '+1 day')) FROM giorni WHERE d < ?2), "
        "tipi AS MATERIALIZED (SELECT UPPER(TRIM(Sigla)) AS s, ROW_NUMBER() OVER (ORDER BY Sigla) - 1 AS n FROM "
        "TipiCamere WHERE NumeroHotel = 1 AND UPPER(Tipologia) = 'C' ORDER BY Sigla LIMIT 15), "
        "camere AS MATERIALIZED (SELECT UPPER(TRIM(NumeroCamera)) AS c, tipi.n AS n FROM nc.NumeriCamere JOIN tipi ON "
        "tipi.s = UPPER(TRIM(TipoCamera)) WHERE NumeroHotel = 1), "
        "costi AS MATERIALIZED (SELECT UPPER(TRIM(Sigla)) AS c, Prezzo AS p FROM gac.ColonneGAC WHERE rowid IN "
        "(SELECT MIN(rowid) FROM gac.ColonneGAC WHERE NumeroHotel = 1 GROUP BY UPPER(TRIM(Sigla)))) ";
    // The cards and lines that touch the period, each walked over its days within it.
    const std::string dopo = "strftime('%Y%m%d', date(substr(d, 1, 4) || '-' || substr(d, 5, 2) || '-' || "
                             "substr(d, 7, 2), '+1 day'))";
    // Builds the select for one card archive, with the stay cut to the period: a stay from 28
    // December to 5 January in a period starting on 1 January becomes 1 to 5 January. The
    // departure column is a parameter because the two archives are read by different ones, and the
    // number o keeps their rows apart later.
    auto scheda = [](const char* schema, int o, const char* partenza) {
        return std::string("SELECT ") + std::to_string(o) + " AS o, UPPER(TRIM(NumeroCamera)) AS c, MAX(DataArrivo, ?1) "
               "AS d, MIN(" + partenza + ", ?2) AS p FROM " + schema + ".Scheda_Cliente WHERE NumeroHotel = 1 AND "
               "NumeroComponente = 1 AND DataArrivo <= ?2 AND " + partenza + " >= ?1";
    };
    // The recursion adds a day while d is before p, so the departure day itself is included.
    // DISTINCT then counts a room once a day within an archive: a guest leaving on the 10th and
    // another arriving that day in the same room give one room. As o is part of the row, the same
    // room found in both archives on one day counts twice.
    const std::string carte =
        comuni + ", notti(o, c, d, p) AS (SELECT * FROM (" + scheda("sc", 0, "DataPartenza") + ") UNION ALL SELECT * "
        "FROM (" + scheda("st", 1, "DataPartenzaReale") + ") UNION ALL SELECT o, c, " + dopo + ", p FROM notti "
        "WHERE d < p), stanze AS MATERIALIZED (SELECT DISTINCT d, o, c FROM notti) SELECT stanze.d, camere.n, COUNT(*), "
        "SUM(COALESCE(costi.p, 0)) FROM stanze JOIN camere ON camere.c = stanze.c LEFT JOIN costi ON costi.c = "
        "stanze.c GROUP BY 1, 2";
    // The booking lines are walked in the same way, but here quantities are summed instead of
    // distinct rooms. A quantity of 0 counts as 1 room and a quantity of 3 as 3. The cost is the
    // quantity times the price of the line's room, or 0 when no price is found for it.
    const std::string righe =
        comuni + ", notti(n, q, c, d, p) AS (SELECT tipi.n, MAX(1, Quantit\xC3\xA0" "Camere), "
        "UPPER(TRIM(NumeroCamera)), MAX(DataArrivo, ?1), MIN(DataPartenza, ?2) FROM cp.Camere_Prenotazione JOIN tipi "
        "ON tipi.s = UPPER(TRIM(TipoCamera)) WHERE NumeroHotel = 1 AND UPPER(TRIM(TipoPrenotazione)) IN ('C', 'O') "
        "AND DataArrivo <= ?2 AND DataPartenza >= ?1 UNION ALL SELECT n, q, c, " + dopo + ", p FROM notti WHERE d < p) "
        "SELECT notti.d, notti.n, SUM(notti.q), SUM(notti.q * COALESCE(costi.p, 0)) FROM notti LEFT JOIN costi ON "
        "costi.c = notti.c GROUP BY 1, 2";
    Celle c;
    // Both queries add into the same cells, since a type can have rooms from cards and from
    // booking lines on one day; an assignment would lose the first part.
    for (const std::string* sql : {&carte, &righe}) {
        bench::Query q(s.db(), *sql, dal, al);
        while (q.next()) {
            auto& cella = c[{q.text(0), q.number(1)}];
            cella.first += q.whole(2);
            cella.second += q.amount(3).raw();
        }
    }
    return c;
}

// The count and cost cells of the report's day rows read back; a cell filled with "*" is -1.
Celle perTipologiaStampata(const std::vector<std::string>& righe) {
    // Reads one printed cell as a raw amount in 1/10000: 12,50 becomes 125000, and a blank cell
    // gives 0. Spaces are dropped and the decimal comma becomes a point before parsing.
    auto cifra = [](const std::string& cell) -> int64_t {
        if (cell.find('*') != std::string::npos) return -1;
        std::string plain;
        for (char ch : cell)
            if (ch == ',') plain += '.';
            else if (ch != ' ') plain += ch;
        return plain.empty() ? 0 : text::Currency::parse(plain)->raw();
    };
    Celle c;
    // The day rows start after five lines of heading and take three lines each: counts on the
    // first, costs on the second, and a third that is not read. The upper bound keeps the closing
    // lines of the report out of the loop.
    for (size_t i = 5; i + 5 < righe.size(); i += 3) {
        const std::string giorno = text::ddmmyyyyToYyyymmdd(righe[i].substr(1, 10));
        for (int t = 0; t < roomforecast::kTipi; ++t) {
            // Cells are 7 characters wide and start 8 apart from position 12, so slot 0 covers 12
            // to 18 and slot 1 covers 20 to 26.
            const size_t at = 12 + 8 * static_cast<size_t>(t);
            const int64_t n = cifra(righe[i].substr(at, 7)), costo = cifra(righe[i + 1].substr(at, 7));
            // A count also comes back from cifra in 1/10000, so 7 rooms read as 70000 and are
            // divided here. Cells with neither count nor cost are left out; differenze takes an
            // absent cell as zero.
            if (n != 0 || costo != 0) c[{giorno, t}] = {n / 10000, costo};
        }
    }
    return c;
}

// The per-arrangement baseline, presences mode, every kind ticked, departures included: per
// day the rooms of the lines of each column headed without a gap from column 1.
Celle perArrangiamentoSql(const fs::path& folder, const std::string& dal, const std::string& al) {
    bench::Archive s(folder, roomforecast::kColonneGA, {{F::CamerePrenotazione, "cp"}});
    // Only the columns numbered without a gap from 1 are counted: with columns 1, 2, 3 and 5 the
    // last one used is 3, and lines of column 5 are dropped. Without a column 1 the limit is NULL
    // and no line passes. A Sigla listed under several columns belongs to the lowest. Departure
    // days are included, and the column number is lowered by one to match the printed cells
    // counted from 0.
    const std::string sql =
        "WITH RECURSIVE numeri AS (SELECT DISTINCT NumeroColonna AS n FROM ColonneGA WHERE NumeroHotel = 1 AND "
        "NumeroColonna BETWEEN 1 AND 9), ultima AS (SELECT MIN(n) AS k FROM numeri WHERE NOT EXISTS (SELECT 1 FROM "
        "numeri AS dopo WHERE dopo.n = numeri.n + 1) AND EXISTS (SELECT 1 FROM numeri WHERE n = 1)), "
        "sigle AS MATERIALIZED (SELECT UPPER(TRIM(Sigla)) AS s, MIN(NumeroColonna) AS n FROM ColonneGA WHERE "
        "NumeroHotel = 1 AND NumeroColonna >= 1 GROUP BY 1), "
        "notti(n, q, d, p) AS (SELECT sigle.n, Quantit\xC3\xA0" "Camere, MAX(DataArrivo, ?1), MIN(DataPartenza, ?2) "
        "FROM cp.Camere_Prenotazione JOIN sigle ON sigle.s = UPPER(TRIM(Trattamento)) WHERE NumeroHotel = 1 AND "
        "sigle.n <= (SELECT k FROM ultima) AND UPPER(TRIM(TipoPrenotazione)) IN ('C', 'D', 'O') AND DataArrivo <= ?2 "
        "AND DataPartenza >= ?1 UNION ALL SELECT n, q, strftime('%Y%m%d', date(substr(d, 1, 4) || '-' || "
        "substr(d, 5, 2) || '-' || substr(d, 7, 2), '+1 day')), p FROM notti WHERE d < p) "
        "SELECT d, n - 1, SUM(q) FROM notti GROUP BY 1, 2";
    Celle c;
    bench::Query q(s.db(), sql, dal, al);
    // Sums of zero are not stored, just as blank cells are not stored on the printed side. There
    // is no cost in this forecast, so the second figure stays 0.
    while (q.next())
        if (const int64_t n = q.whole(2)) c[{q.text(0), q.number(1)}] = {n, 0};
    return c;
}

// The count cells of the per-arrangement day rows read back; a cell filled with "*" is -1.
Celle perArrangiamentoStampata(const std::vector<std::string>& righe) {
    Celle c;
    // Here a day takes a single line, again after five lines of heading, and the last three lines
    // are not days.
    for (size_t i = 5; i + 3 < righe.size(); ++i) {
        const std::string giorno = text::ddmmyyyyToYyyymmdd(righe[i].substr(1, 10));
        // Each column is 6 characters wide and starts 7 after the one before, the first at
        // position 12.
        for (int l = 0; l < roomforecast::kColonne; ++l) {
            const std::string cella = righe[i].substr(12 + 7 * static_cast<size_t>(l), 6);
            if (cella.find('*') != std::string::npos) c[{giorno, l}] = {-1, 0};
            else if (cella.find_first_not_of(' ') != std::string::npos) c[{giorno, l}] = {std::stoll(cella), 0};
        }
    }
    return c;
}

// Gives the number of cells that differ, taking a cell absent on one side as zero on both figures.
// Every difference is counted, but only the first five of a call are printed.
int differenze(const Celle& stampate, const Celle& sql) {
    int n = 0;
    auto diversa = [&](const std::pair<std::string, int>& k, const std::pair<int64_t, int64_t>& a,
                       const std::pair<int64_t, int64_t>& b) {
        // Stars in a cost cell hide the figure, so they are accepted only if the expected cost is
        // at least 10000 units, that is 100000000 raw. Seven characters hold no more than 9999,99
        // with two decimals. Stars over a smaller cost are still a difference, and the count has
        // to match in either case.
        const bool costoLargo = a.second == -1 && b.second >= 10000LL * 10000;
        if (a.first == b.first && (a.second == b.second || costoLargo)) return;
        if (++n <= 5)
            std::fprintf(stderr, "RoomForecast: il giorno %s, cella %d: %lld/%lld contro %lld/%lld\n", k.first.c_str(),
                         k.second, static_cast<long long>(a.first), static_cast<long long>(a.second),
                         static_cast<long long>(b.first), static_cast<long long>(b.second));
    };
    for (const auto& [k, v] : stampate) {
        auto it = sql.find(k);
        diversa(k, v, it == sql.end() ? std::pair<int64_t, int64_t>{0, 0} : it->second);
    }
    // Cells already seen in the printed map were judged above; only those that SQL alone produced
    // are left.
    for (const auto& [k, v] : sql)
        if (!stampate.count(k)) diversa(k, {0, 0}, v);
    return n;
}

// FirmStays type 1, "Tutte", all hotels, by hand: the nights of the selected lines walked in
// SQL and the summary, period and nation rows of FirmStays.mdb written into `out` in one
// transaction. Gives the rows written and their period persons.
std::pair<int64_t, int64_t> presenzeSql(const fs::path& folder, const fs::path& out, const std::string& F,
                                        const std::string& L) {
    // A file left by an earlier call would already hold the Presenze table, and the CREATE TABLE
    // below would fail.
    fs::remove(out);
    // The work database is the connection's own, written; the archives are attached to it.
    struct Connessione {
        // Closes the connection when the function returns. It is declared before the last query,
        // so it is destroyed after it; sqlite3_close would refuse while that statement was still
        // open.
        sqlite3* d = nullptr;
        ~Connessione() { sqlite3_close(d); }
        sqlite3* db() const { return d; }
    } s;
    sqlite3_open(out.string().c_str(), &s.d);
    db::jet::registerDialect(s.d);
    for (auto [file, schema] : {std::pair{F::TipiCamere, "tc"}, {F::CamerePrenotazione, "cp"}, {F::SchedaPrenotazione, "sp"}})
        sqlite3_exec(s.db(), ("ATTACH DATABASE '" + (folder / file).string() + "' AS " + schema).c_str(), nullptr,
                     nullptr, nullptr);
    const std::string dopo = "strftime('%Y%m%d', date(substr(d, 1, 4) || '-' || substr(d, 5, 2) || '-' || "
                             "substr(d, 7, 2), '+1 day'))";
    // Builds a temporary table with one row per booking line and night, from which all later sums
    // are drawn. The stay is cut to the period and the departure night is left out: arriving on 30
    // March and leaving on 4 April, in a period from 1 April, gives nights 1, 2 and 3 as k. The
    // category cat is that of the first of four tags found in Commento, or 0, and it marks a
    // nation that is blank or I.
    const std::string notti =
        "CREATE TEMP TABLE notti AS WITH RECURSIVE righe AS (SELECT l.NumeroHotel AS h, l.NumeroPersone AS p, "
        "l.Quantit\xC3\xA0" "Camere AS c, s.TipoPrenotazione = 'O' AS o, TRIM(COALESCE(s.Nazione, '')) IN ('', 'I') "
        "AS it, CASE WHEN instr(s.Commento, '<GRP>') > 0 THEN 1 WHEN instr(s.Commento, '<IND>') > 0 THEN 2 WHEN "
        "instr(s.Commento, '<TO>') > 0 THEN 3 WHEN instr(s.Commento, '<AS>') > 0 THEN 4 ELSE 0 END AS cat, "
        "MAX(l.DataArrivo, ?1) AS d, MIN(l.DataPartenza, ?2) AS fine FROM cp.Camere_Prenotazione l JOIN "
        "sp.Scheda_Prenotazione s ON s.NumeroHotel = l.NumeroHotel AND s.NumeroPrenotazione = l.NumeroPrenotazione "
        "WHERE l.TipoPrenotazione IN ('O', 'C', 'D') AND s.TipoPrenotazione IN ('O', 'C', 'D') AND l.DataArrivo <= ?2 "
        "AND l.DataPartenza > ?1 AND l.NumeroHotel > 0 AND l.NumeroPersone > 0), n(h, p, c, o, it, cat, d, fine) AS "
        "(SELECT * FROM righe WHERE d < fine UNION ALL SELECT h, p, c, o, it, cat, " + dopo + ", fine FROM n WHERE " +
        dopo + " < fine) SELECT h, p, c, o, it, cat, CAST(julianday(substr(d, 1, 4) || '-' || substr(d, 5, 2) || '-' "
        "|| substr(d, 7, 2)) - julianday(substr(?1, 1, 4) || '-' || substr(?1, 5, 2) || '-' || substr(?1, 7, 2)) AS "
        "INTEGER) + 1 AS k FROM n";
    // One transaction runs from here to the COMMIT that ends the text of the inserts. The
    // temporary table is made through a Query because it needs the two dates bound, which
    // sqlite3_exec cannot do.
    sqlite3_exec(s.db(), "BEGIN", nullptr, nullptr, nullptr);
    { bench::Query q(s.db(), notti, F, L); q.next(); }
    // The inserts below name no columns, so the order here is binding: hotel, name and counter,
    // then the thirteen figures in the order in which cifre lists them.
    sqlite3_exec(s.db(),
                 "CREATE TABLE Presenze (NumeroHotel INTEGER, NomeDitta TEXT, Contatore INTEGER, Presenze INTEGER, "
                 "PresOpz INTEGER, Camere INTEGER, Opzioni INTEGER, Libere INTEGER, Gruppi INTEGER, Individuali INTEGER, "
                 "TourOp INTEGER, AccSpec INTEGER, GruppiC INTEGER, IndividualiC INTEGER, TourOpC INTEGER, AccSpecC "
                 "INTEGER)",
                 nullptr, nullptr, nullptr);
    // The hotel's rooms come from a subquery tied to the row's hotel, with 0 for a hotel without
    // types of Tipologia C.
    const std::string camere = "(SELECT COALESCE(SUM(Quantita), 0) FROM tc.TipiCamere WHERE Tipologia = 'C' AND "
                               "NumeroHotel = notti.h)";
    const std::string cifre =
        "SUM(CASE WHEN o THEN 0 ELSE p END), SUM(CASE WHEN o THEN p ELSE 0 END), SUM(CASE WHEN o THEN 0 ELSE c END), "
        "SUM(CASE WHEN o THEN c ELSE 0 END), " + camere + " - SUM(c), SUM(CASE cat WHEN 1 THEN c ELSE 0 END), "
        "SUM(CASE cat WHEN 2 THEN c ELSE 0 END), SUM(CASE cat WHEN 3 THEN c ELSE 0 END), SUM(CASE cat WHEN 4 THEN c "
        "ELSE 0 END), SUM(CASE cat WHEN 1 THEN p ELSE 0 END), SUM(CASE cat WHEN 2 THEN p ELSE 0 END), SUM(CASE cat "
        "WHEN 3 THEN p ELSE 0 END), SUM(CASE cat WHEN 4 THEN p ELSE 0 END) FROM notti";
    // Each hotel gets a row per night k, the same row again under 40 + k, one for the whole period
    // under 32, and one named NAZIONE, also under 32. With 31 nights the counters run from 1 to 31
    // and from 41 to 71, so none meets 32. A hotel with bookings on all 31 nights thus has 31 + 31
    // + 1 + 1 = 64 rows. In the NAZIONE row the first figure holds foreign persons and the second
    // those marked it.
    const std::string righe =
        "INSERT INTO Presenze SELECT h, ' ', k, " + cifre + " GROUP BY h, k; "
        "INSERT INTO Presenze SELECT h, ' ', 40 + k, " + cifre + " GROUP BY h, k; "
        "INSERT INTO Presenze SELECT h, ' ', 32, " + cifre + " GROUP BY h; "
        "INSERT INTO Presenze SELECT h, 'NAZIONE', 32, SUM(CASE WHEN it THEN 0 ELSE p END), SUM(CASE WHEN it THEN "
        "p ELSE 0 END), SUM(CASE WHEN it THEN 0 ELSE c END), SUM(CASE WHEN it THEN c ELSE 0 END), (SELECT "
        "COALESCE(SUM(Quantita), 0) FROM tc.TipiCamere WHERE Tipologia = 'C'), 0, 0, 0, 0, 0, 0, 0, 0 FROM notti GROUP "
        "BY h; DROP TABLE notti; COMMIT";
    sqlite3_exec(s.db(), righe.c_str(), nullptr, nullptr, nullptr);
    // The NAZIONE row shares counter 32 and holds the same persons split another way, so it is
    // kept out of the sum, which would otherwise be doubled.
    bench::Query q(s.db(),
                   "SELECT COUNT(*), COALESCE(SUM(CASE WHEN Contatore = 32 AND NomeDitta <> 'NAZIONE' THEN Presenze + "
                   "PresOpz ELSE 0 END), 0) FROM Presenze",
                   F, L);
    q.next();
    return {q.whole(0), q.whole(1)};
}

} // namespace

int main(int argc, char** argv) {
    const demo::Options options = bench::demoOptions(argc, argv);
    const bench::DemoFolder cartella = bench::demoFolder(argc, argv, "forecast_bench", options);
    const fs::path& folder = cartella.path;
    ::setenv("PCLocal", "1", 1);
    // The room costs and columns of the demonstration; a kept folder has them already.
    if (!fs::exists(folder / roomforecast::kColonneGAC)) demo::addRoomForecast(folder, options);

    const text::Date last = *text::parseYyyymmdd(options.lastDay);
    // First and last day both belong to the period, so 365 days start 364 before the last.
    const text::Date first = last.addDays(-(options.days - 1));
    // The program takes its dates day first, while the SQL compares yyyymmdd texts; each date is
    // therefore kept in both forms.
    const std::string dal = text::toDdmmyyyy(first), al = text::toDdmmyyyy(last);
    const std::string kDal = text::toYyyymmdd(first), kAl = text::toYyyymmdd(last);
    roomforecast::OpzioniPrevisione tutto;
    // Every box is ticked because the hand-written queries count all these kinds and have no
    // switch to leave one out.
    tutto.confermate = tutto.opzionate = tutto.alloggiati = tutto.partenzeIncluse = true;

    // The cells are compared once, before anything is timed. Each printed forecast is read back
    // into the same map of day and slot that its query fills, and the differences of the two
    // forecasts are added.
    const int diff = differenze(perTipologiaStampata(roomforecast::PrevisionePerTipologia(folder, dal, al, tutto).righe),
                                perTipologiaSql(folder, kDal, kAl)) +
                     differenze(perArrangiamentoStampata(roomforecast::PrevisionePerArrangiamento(folder, dal, al, tutto)),
                                perArrangiamentoSql(folder, kDal, kAl));
    bool ok = diff == 0;
    // Times both sides, prints their ratio and lowers ok when the program reaches its limit in
    // seconds or takes more than twice the SQL's time. Since ok is joined with its former value, a
    // later good result cannot cancel an earlier failure.
    auto misura = [&](const char* nome, double limite, const std::function<void()>& programma,
                      const std::function<void()>& sql) {
        const double p = bench::best(programma), s = bench::best(sql);
        std::printf("%-32s %7.3f s   SQL scritto a mano %7.3f s   rapporto %5.2f\n", nome, p, s, p / s);
        bench::figure(std::string("forecast_bench ") + nome, p, s, 1.5, limite);
        ok = ok && p < limite && p <= 2 * s;
    };
    misura("RoomForecast per tipo", 10.0, [&] { roomforecast::StampaPerTipologia(folder, dal, al, tutto); },
           [&] { perTipologiaSql(folder, kDal, kAl); });
    misura("RoomForecast per arrangiamento", 5.0,
           [&] { roomforecast::StampaPerArrangiamento(folder, dal, al, tutto); },
           [&] { perArrangiamentoSql(folder, kDal, kAl); });

    // FirmStays type 1 over 31 nights across the demonstration's today, every kind, all hotels.
    firmstays::Impostazioni tutte;
    tutte.dalla = text::toDdmmyyyy(last.addDays(-15));
    tutte.tipo = firmstays::Prenotazioni::Tutte;
    // The end is the first day after the period: from 15 days before the last day to 16 after it
    // makes 31 nights.
    const std::string fF = text::toYyyymmdd(last.addDays(-15)), fL = text::toYyyymmdd(last.addDays(16));
    // The hand-written rows go to a file of their own, so they do not overwrite the work database
    // of the program.
    const fs::path copia = folder / "FirmStaysBench.mdb";
    const firmstays::Presenze pres = firmstays::RiempiPresenze(folder, tutte);
    int64_t periodo = 0;
    // Sums persons from the period rows only, both firm and option, leaving out the nation rows
    // just as the SQL total does.
    for (const auto& r : pres.righe)
        if (r.Contatore == firmstays::kPeriodo && r.NomeDitta != firmstays::kNazione) periodo += r.Presenze + r.PresOpz;
    const auto [righeSql, periodoSql] = presenzeSql(folder, copia, fF, fL);
    std::printf("FirmStays: %zu righe, %lld presenze; SQL %lld righe, %lld presenze\n", pres.righe.size(),
                static_cast<long long>(periodo), static_cast<long long>(righeSql), static_cast<long long>(periodoSql));
    // The two sides are held to agree on the number of rows and on the persons of the period.
    ok = ok && static_cast<int64_t>(pres.righe.size()) == righeSql && periodo == periodoSql;
    misura("FirmStays tipo 1", 5.0,
           [&] { firmstays::StampaTipo1(folder, tutte, {}, [] { return true; }); },
           [&] { presenzeSql(folder, copia, fF, fL); });
    // The folder may be one that is kept for the next run, so the extra database is taken out
    // again.
    fs::remove(copia);
    // The call stands to the left of ok on purpose of order: with ok first, a failure so far would
    // skip the remaining benchmarks and their figures would not be printed.
    ok = bench::stayProjection(folder, first, last) && ok;
    ok = bench::zezovezBench(folder, dal, al, kDal, kAl) && ok;
    ok = bench::firmStays2Bench(folder, last.addDays(-15)) && ok;
    ok = bench::stayOutlook(folder, last.addDays(-49)) && ok;
    cartella.done();
    if (diff) std::fprintf(stderr, "%d celle differiscono\n", diff);
    // Differing cells, missed limits and failures of the separate benchmarks all reach the exit
    // code through ok.
    return ok ? 0 : 1;
}

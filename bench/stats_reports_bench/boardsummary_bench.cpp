/*
 * Recomputes the figures of BoardSummary1 and BoardSummary with SQL read straight from the
 * archives, checks that they agree to the last unit, then times each report against its query.
 * misuraBoardSummary drives it: the Conta functions supply the figures for the comparison, and the
 * Riepilogo functions are what is timed. Both baselines run the same query first on the in-house
 * archives and then on the history, and add up the two results. A difference clears the outcome
 * without stopping, so the second report is still compared and timed.
 */
#include "bench/stats_reports_bench/boardsummary_bench.h"

#include "bench/common/sqlite_query.h"
#include "bench/common/timing.h"
#include "programs/BoardSummary/presenze.h"
#include "programs/BoardSummary1/arrangiamenti.h"

#include "archives/definitions.h"
#include "platform/text/dates.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <tuple>

namespace {

namespace fs = std::filesystem;
namespace F = archives::file;
using text::Currency;

// Rooms, presences and production by arrangement code.
using Arrangiamenti = std::map<std::string, std::tuple<int64_t, int64_t, int64_t>>;

// In each room of hotel 1, the card with the lowest number stands for the room on a given day: its
// board lines give the code and its charges the production. Presences instead count all the cards
// in that room on that day.
Arrangiamenti arrangiamentiSql(const fs::path& folder, const std::string& dal, const std::string& al) {
    Arrangiamenti out;
    for (int passo = 0; passo < 2; ++passo) {
        const bool casa = passo == 0;
        bench::Archive s(folder, casa ? F::SchedaCliente : F::SchedaStoricoClienti,
                         {{casa ? F::Arrangiamento : F::ArrangiamentoStoricoClienti, "ar"},
                          {casa ? F::ContoCliente : F::ContoStoricoClienti, "co"}});
        // A stay ends at the planned departure for in-house cards and at the actual one for the
        // history. The column name is spliced into the text because SQLite can bind values, not
        // names.
        const std::string uscita = casa ? "DataPartenza" : "DataPartenzaReale";
        // Each card's days in the range, walked from its own arrival: no day-by-card product.
        const std::string dopo = "strftime('%Y%m%d', date(substr(d, 1, 4) || '-' || substr(d, 5, 2) || '-' || "
                                  "substr(d, 7, 2), '+1 day'))";
        // presenti yields one row per card and day, with the departure day left out: arrival
        // 20240110, departure 20240113 and ?1 = 20240111 give 20240111 and 20240112. Board lines
        // likewise stop the day before DataFine. In righe, LAG walks a guest's lines in rowid
        // order and drops one with the same code and start as the line before it, so a board split
        // over consecutive lines counts its room once, with the charge on the first line's item.
        const std::string sql =
            "WITH RECURSIVE presenti(d, h, c, p, u) AS (SELECT MAX(DataArrivo, ?1), NumeroHotel, NumeroCamera, "
            "NumeroProgressivo, " + uscita + " FROM Scheda_Cliente WHERE DataArrivo <= ?2 AND " + uscita + " > ?1 AND " +
            uscita + " > DataArrivo UNION ALL SELECT " + dopo + ", h, c, p, u FROM presenti WHERE " + dopo +
            " < u AND " + dopo + " <= ?2), "
            "ospiti AS MATERIALIZED (SELECT d, c, COUNT(*) AS n FROM presenti GROUP BY d, c), "
            "primi AS MATERIALIZED (SELECT d, c, MIN(p) AS p FROM presenti WHERE h = 1 GROUP BY d, c), "
            "addebiti AS MATERIALIZED (SELECT CodiceCliente AS p, DataAddebito AS d, VoceAddebito AS v, SUM(Importo) "
            "AS i FROM co.Conto_Cliente WHERE NumeroHotel = 1 AND DataAddebito BETWEEN ?1 AND ?2 GROUP BY 1, 2, 3), "
            "linee AS MATERIALIZED (SELECT rowid AS r, CodiceCliente AS p, Arrangiamento AS arr, DataInizio AS i, "
            "DataFine AS f, VoceAddebito AS v FROM ar.Arrangiamento WHERE NumeroHotel = 1 AND DataInizio <= ?2 AND "
            "DataFine > ?1), "
            "righe AS (SELECT primi.d AS d, primi.c AS c, primi.p AS p, a.arr AS arr, a.v AS v, a.arr || '|' || a.i "
            "AS questa, LAG(a.arr || '|' || a.i) OVER (PARTITION BY primi.d, primi.p ORDER BY a.r) AS prima FROM "
            "primi JOIN linee a ON a.p = primi.p AND a.i <= primi.d AND a.f > primi.d) "
            "SELECT r.arr, COUNT(*), SUM(o.n), SUM(COALESCE(k.i, 0)) FROM righe r JOIN ospiti o ON o.d = r.d AND o.c = "
            "r.c LEFT JOIN addebiti k ON k.p = r.p AND k.d = r.d AND k.v = r.v WHERE r.prima IS NULL OR r.prima <> "
            "r.questa GROUP BY r.arr";
        bench::Query q(s.db(), sql, dal, al);
        while (q.next()) {
            // A code met for the first time starts from three zeros, and one found in both
            // archives accumulates: 3 room-days in house and 5 in the history give 8.
            auto& [camere, presenze, produzione] = out[q.text(0)];
            camere += q.whole(1);
            presenze += q.whole(2);
            produzione += q.amount(3).raw();
        }
    }
    return out;
}

// Puts the report's rows in the same map as the baseline, so the comparison ignores their order.
// It assigns rather than adds, so it relies on one row per code.
Arrangiamenti arrangiamentiLetti(const std::vector<boardsummary::RigaArrangiamenti>& righe) {
    Arrangiamenti out;
    for (const auto& r : righe) out[r.arrangiamento] = {r.camere, r.presenze, r.produzione.raw()};
    return out;
}

// Presences and production of the eight lines, in 1/10000.
using Righe = std::vector<int64_t>;

// The julian day of a yyyymmdd text.
std::string giorno(const std::string& x) {
    // x is SQL text, not a value, and is pasted three times. A numbered parameter such as ?2 can
    // be passed because each repetition refers to the same binding.
    return "julianday(substr(" + x + ", 1, 4) || '-' || substr(" + x + ", 5, 2) || '-' || substr(" + x + ", 7, 2))";
}

// The result holds kColonne presences followed by kColonne productions. Columns 0 to 2 come from
// the guest cards, 3 from the walk-ins, 4 to 6 from Personale, and the last one is their total.
Righe presenzeSql(const fs::path& folder, const std::string& dal, const std::string& al) {
    Righe out(2 * boardsummary::kColonne, 0);
    // Each figure goes into its own column and into the total at once. The last column must not be
    // passed as colonna, or it would be counted twice.
    auto aggiungi = [&](int colonna, int64_t presenze, int64_t produzione) {
        for (int c : {colonna, boardsummary::kColonne - 1}) {
            out[static_cast<size_t>(c)] += presenze;
            out[static_cast<size_t>(boardsummary::kColonne + c)] += produzione;
        }
    };
    for (int passo = 0; passo < 2; ++passo) {
        const bool casa = passo == 0;
        bench::Archive s(folder, casa ? F::SchedaCliente : F::SchedaStoricoClienti,
                         {{casa ? F::Arrangiamento : F::ArrangiamentoStoricoClienti, "ar"},
                          {casa ? F::ContoCliente : F::ContoStoricoClienti, "co"},
                          {F::Arrangiamenti, "nomi"}});
        // Only cards without a family or group head become rows; the others enter through the fam
        // and grp counts, so a family head with two members makes 3 persons. The first board line
        // by rowid decides the column. Nights are clipped to the range: for 20240101 to 20240131,
        // arrival 20240130 and departure 20240203 give 1 February minus 30 January, or 2. A
        // history card not marked as departed gets no nights but keeps its production, which is
        // zero only without a board line or matching charges.
        const std::string sql =
            "WITH sel AS MATERIALIZED (SELECT * FROM Scheda_Cliente WHERE DataArrivo <= ?2 AND ((Partito <> 'S' AND "
            "DataPartenza > ?1) OR (Partito = 'S' AND DataPartenzaReale > ?1))), "
            "capi AS MATERIALIZED (SELECT NumeroProgressivo AS p, DataArrivo AS a, CASE WHEN Partito = 'S' THEN DataPartenzaReale "
            "ELSE DataPartenza END AS u, Partito AS pt, CapoFamiglia AS cf, CapoGruppo AS cg FROM sel WHERE NumeroHotel "
            "= 1 AND CodiceCapoFamiglia = 0 AND CodiceCapoGruppo = 0), "
            "prima AS MATERIALIZED (SELECT CodiceCliente AS p, Arrangiamento AS arr FROM ar.Arrangiamento WHERE rowid IN (SELECT "
            "MIN(rowid) FROM ar.Arrangiamento WHERE NumeroHotel = 1 GROUP BY CodiceCliente)), "
            "tipi AS MATERIALIZED (SELECT UPPER(Sigla) AS s, Tipo AS t FROM nomi.NomiArrangiamenti WHERE rowid IN (SELECT MIN(rowid) "
            "FROM nomi.NomiArrangiamenti WHERE NumeroHotel = 1 GROUP BY UPPER(Sigla))), "
            "voci AS MATERIALIZED (SELECT DISTINCT VoceAddebito AS v FROM ar.Arrangiamento WHERE NumeroHotel = 1 AND NumeroConto = 1), "
            "prod AS MATERIALIZED (SELECT CodiceCliente AS p, SUM(Importo) AS i FROM co.Conto_Cliente WHERE NumeroHotel = 1 AND "
            "DataAddebito BETWEEN ?1 AND ?2 AND VoceAddebito IN (SELECT v FROM voci) GROUP BY 1), "
            "fam AS MATERIALIZED (SELECT CodiceCapoFamiglia AS p, COUNT(*) AS n FROM sel GROUP BY 1), "
            "grp AS MATERIALIZED (SELECT CodiceCapoGruppo AS p, COUNT(*) AS n FROM sel GROUP BY 1) "
            "SELECT CASE tipi.t WHEN 'M' THEN 1 WHEN 'P' THEN 2 ELSE 0 END, CASE WHEN " +
            std::string(casa ? "1" : "capi.pt = 'S'") + " THEN MAX(0, MIN(" + giorno("capi.u") + ", " + giorno("?2") +
            " + 1) - " + giorno("MAX(capi.a, ?1)") + ") ELSE 0 END, "
            "1 + CASE WHEN capi.cf = 'S' THEN COALESCE(fam.n, 0) ELSE 0 END + CASE WHEN capi.cg = 'S' THEN "
            "COALESCE(grp.n, 0) ELSE 0 END, CASE WHEN prima.p IS NULL THEN 0 ELSE COALESCE(prod.i, 0) END "
            "FROM capi LEFT JOIN prima ON prima.p = capi.p LEFT JOIN tipi ON tipi.s = UPPER(prima.arr) LEFT JOIN prod "
            "ON prod.p = capi.p LEFT JOIN fam ON fam.p = capi.p LEFT JOIN grp ON grp.p = capi.p";
        bench::Query q(s.db(), sql, dal, al);
        // Presences are nights times persons, scaled by 10000 to share the unit of the amounts: 2
        // nights for 3 persons add 60000.
        while (q.next())
            aggiungi(q.number(0), std::llround(q.amount(1).toDouble()) * q.whole(2) * 10000, q.amount(3).raw());
    }
    // The walk-ins: the lines on rooms of a type not above "F", the persons of each of their documents once.
    {
        bench::Archive s(folder, F::Fatture, {{F::NumeriCamere, "nc"}, {F::TipiCamere, "tc"}});
        // Amounts are summed over all the selected lines, but persons over distinct documents:
        // three lines of one document for 2 persons add 2, not 6. Room and type codes are matched
        // in upper case, and the first row by rowid wins when a code is repeated. The bare
        // MIN(rowid) in dati makes SQLite take NPersone from that first row. The CodiceVoce range
        // matches the 0 and 32767 given to the report.
        const std::string sql =
            "WITH tipi AS (SELECT UPPER(Sigla) AS s, Tipologia AS t FROM tc.TipiCamere WHERE rowid IN (SELECT "
            "MIN(rowid) FROM tc.TipiCamere GROUP BY UPPER(Sigla))), camere AS (SELECT UPPER(NumeroCamera) AS c, "
            "TipoCamera AS tc FROM nc.NumeriCamere WHERE rowid IN (SELECT MIN(rowid) FROM nc.NumeriCamere GROUP BY "
            "UPPER(NumeroCamera))), righe AS MATERIALIZED (SELECT d.* FROM DettaglioFattura d JOIN camere ON camere.c "
            "= UPPER(d.NumeroCamera) JOIN tipi ON tipi.s = UPPER(camere.tc) WHERE d.NumeroHotel = 1 AND "
            "d.DataEmissione BETWEEN ?1 AND ?2 AND d.CodiceVoce BETWEEN 0 AND 32767 AND tipi.t > '' AND "
            "UPPER(tipi.t) <= 'F'), documenti AS MATERIALIZED (SELECT DISTINCT UPPER(TipoDocumento) AS t, NDocumento "
            "AS n, DataEmissione AS d, Contatore AS c FROM righe), dati AS MATERIALIZED (SELECT UPPER(TipoDocumento) "
            "AS t, NDocumento AS n, DataEmissione AS d, Contatore AS c, NPersone AS np, MIN(rowid) FROM DatiFattura "
            "WHERE NumeroHotel = 1 AND DataEmissione BETWEEN ?1 AND ?2 GROUP BY 1, 2, 3, 4) SELECT (SELECT "
            "SUM(dati.np) FROM documenti JOIN dati ON dati.t = documenti.t AND dati.n = documenti.n AND dati.d = "
            "documenti.d AND dati.c = documenti.c), (SELECT SUM(Importo) FROM righe)";
        bench::Query q(s.db(), sql, dal, al);
        if (q.next()) aggiungi(3, q.whole(0) * 10000, q.amount(1).raw());
    }
    {
        bench::Archive s(folder, boardsummary::kPersonale);
        bench::Query q(s.db(),
                       "SELECT SUM(\"OSP-Presenze\"), SUM(\"OSP-Produzione\"), SUM(\"PER-Presenze\"), "
                       "SUM(\"PER-Produzione\"), SUM(\"DIR-Presenze\"), SUM(\"DIR-Produzione\") FROM Personale "
                       "WHERE NumeroHotel = 1 AND DataRif BETWEEN ?1 AND ?2",
                       dal, al);
        // The sums come in pairs, presences then production, so k = 1 reads results 2 and 3 into
        // column 5. These presences are read as amounts and already carry the 1/10000 scale, hence
        // no multiplication here.
        if (q.next())
            for (int k = 0; k < 3; ++k) aggiungi(4 + k, q.amount(2 * k).raw(), q.amount(2 * k + 1).raw());
    }
    return out;
}

} // namespace

bool misuraBoardSummary(const fs::path& folder, const std::string& dal, const std::string& al) {
    const std::string kDal = text::ddmmyyyyToYyyymmdd(dal), kAl = text::ddmmyyyyToYyyymmdd(al);
    bool ok = true;
    // Both sides are timed by the same bench::best, so the ratio compares like with like. The
    // limit is on the report's own time: exactly 10 s already fails, and a later fast report
    // cannot restore ok.
    auto misura = [&](const char* nome, const std::function<void()>& programma, const std::function<void()>& sql) {
        const double p = bench::best(programma), s = bench::best(sql);
        std::printf("%-16s %7.3f s   SQL scritto a mano %7.3f s   rapporto %5.2f\n", nome, p, s, p / s);
        bench::figure(std::string("stats_reports_bench ") + nome, p, s, 1.5, 10);
        ok = ok && p < 10.0;
    };

    // Counted outside the timing, with yyyymmdd dates as the SQL needs; the Riepilogo functions
    // below take the dd/mm/yyyy ones.
    const auto righe = boardsummary::ContaArrangiamenti(folder, kDal, kAl, "");
    int64_t camere = 0;
    for (const auto& r : righe) camere += r.camere;
    std::printf("BoardSummary1: %lld camere-giorno sull'anno\n", static_cast<long long>(camere));
    if (arrangiamentiLetti(righe) != arrangiamentiSql(folder, kDal, kAl)) {
        std::fprintf(stderr, "BoardSummary1: le righe differiscono dal SQL scritto a mano\n");
        ok = false;
    }
    misura("BoardSummary1", [&] { boardsummary::RiepilogoArrangiamenti(folder, dal, al, ""); },
           [&] { arrangiamentiSql(folder, kDal, kAl); });

    // As the desk's Load makes it.
    boardsummary::CreaPersonale(folder);
    // CreaPersonale has to come first, since presenzeSql reads the Personale table too. The item
    // range 0 to 32767 is the one the walk-in query applies.
    const boardsummary::Cifre c = boardsummary::ContaPresenze(folder, kDal, kAl, 0, 32767);
    Righe letti;
    // Presences first, then production, as presenzeSql lays them out; swapping the two would make
    // every run with unequal figures fail.
    for (const auto& v : {c.presenze, c.produzione})
        for (Currency x : v) letti.push_back(x.raw());
    if (letti != presenzeSql(folder, kDal, kAl)) {
        std::fprintf(stderr, "BoardSummary: le righe differiscono dal SQL scritto a mano\n");
        ok = false;
    }
    misura("BoardSummary", [&] { boardsummary::RiepilogoPresenze(folder, dal, al, "0", "32767"); },
           [&] { presenzeSql(folder, kDal, kAl); });
    return ok;
}

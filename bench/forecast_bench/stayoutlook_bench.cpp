// StayOutlook's update over 99 days of the demonstration (confirmed reservations and options,
// no filter, production as charged) against hand-written SQLite that walks the same stays
// into the same day figures, in the same run.
#include "bench/forecast_bench/stayoutlook_bench.h"
#include "bench/forecast_bench/stayprojection_bench.h"

#include "bench/common/sqlite_query.h"
#include "bench/common/timing.h"
#include "programs/StayOutlook/presenze.h"

#include "archives/definitions.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace fs = std::filesystem;
namespace F = archives::file;

namespace {

// The window counts both of its ends: the baseline gets `first` as ?1 and giorno(99) as ?2.
constexpr int kGiorni = 99;

// SQL for the day after column `d`, which the query around it must supply. SQLite's date() wants
// dashes, hence the cutting: 20240229 becomes 2024-02-29 and comes back as 20240301. The yyyymmdd
// text sorts in date order, which tests such as `d < p` depend on.
const std::string kDopo = "strftime('%Y%m%d', date(substr(d, 1, 4) || '-' || substr(d, 5, 2) || '-' || "
                          "substr(d, 7, 2), '+1 day'))";
const std::string kPrima = "strftime('%Y%m%d', date(substr(d, 1, 4) || '-' || substr(d, 5, 2) || '-' || "
                           "substr(d, 7, 2), '-1 day'))";

// The sums of one source, per day: SELECT d, then the eighteen figures of the program's day.
std::string somme(const std::string& da) {
    // A comparison is 0 or 1 in SQLite, so multiplying by it filters: a night of 3 people on plan
    // 'C' adds 3 to the total and to the 'C' column, and 0 to the other plans. A NULL plan makes
    // the product NULL, which SUM skips, so those people stay in the totals alone. Stays are
    // walked from their arrival, so the days outside the window are cut here.
    return "SELECT d, SUM(notte * n), SUM(notte * n * (t = 'C')), SUM(notte * n * (t IN ('M', '1'))), "
           "SUM(notte * n * (t = 'P')), SUM(notte * n * (t = 'A')), SUM(ar * n), SUM(ar * n * (t = 'C')), "
           "SUM(ar * n * (t IN ('M', '1'))), SUM(ar * n * (t = 'P')), SUM(pa * n), SUM(pa * n * (tp = 'C')), "
           "SUM(pa * n * (tp IN ('M', '1'))), SUM(pa * n * (tp = 'P')), TOTAL(notte * v), SUM(notte * ad), "
           "SUM(notte * ra), SUM(notte * ba), SUM(notte * gr) FROM " + da + " WHERE d >= ?1 AND d <= ?2 GROUP BY d";
}

// The first paying-category row of each key and room of archive `schema`, into `tabella`.
std::string categorie(const char* tabella, const char* schema, const char* chiave) {
    const std::string da = std::string(schema) + ".ARGB_Prenotazione";
    // MIN(rowid) leaves one row per key and normalised room. Two rows for the same pair would
    // double the stay in the LEFT JOIN that reads this table, and with it the figures of its days.
    return std::string("CREATE TEMP TABLE ") + tabella + " AS SELECT " + chiave + " AS k, UPPER(TRIM(NumeroCamera)) AS "
           "c, COALESCE(Adulti, 0) AS ad, COALESCE(Ragazzi, 0) AS ra, COALESCE(Bambini, 0) AS ba, COALESCE(Gratis, 0) AS "
           "gr FROM " + da + " WHERE rowid IN (SELECT MIN(rowid) FROM " + da + " WHERE NumeroHotel = 1 AND " + chiave +
           " > 0 GROUP BY " + chiave + ", UPPER(TRIM(NumeroCamera)))";
}

std::string prenotazioni() {
    // `giorni` gives a line one row per day from a to p: 10 to 13 May has nights on 10, 11 and 12
    // and the departure on 13. j counts from the arrival, even one before the window, and the
    // price falls where j % g is 0: with g = 7, on nights 0, 7 and 14. MAX(..., 1) charges every
    // night when GiorniTariffa is zero or missing.
    return "WITH RECURSIVE righe AS (SELECT l.DataArrivo AS a, l.DataPartenza AS p, l.NumeroPersone AS n, "
           "COALESCE(l.Prezzo, 0) AS pr, MAX(COALESCE(l.GiorniTariffa, 0), 1) AS g, (SELECT t FROM piani WHERE s = "
           "UPPER(TRIM(l.Trattamento))) AS t, COALESCE(c.ad, 0) AS ad, COALESCE(c.ra, 0) AS ra, COALESCE(c.ba, 0) AS ba, "
           "COALESCE(c.gr, 0) AS gr FROM Camere_Prenotazione l LEFT JOIN cpp c ON c.k = l.NumeroPrenotazione AND c.c = "
           "UPPER(TRIM(l.NumeroCamera)) WHERE l.NumeroHotel = 1 AND l.DataArrivo <= ?2 AND l.DataPartenza >= ?1 AND "
           "l.NumeroPersone > 0 AND l.NumeroPrenotazione IN (SELECT NumeroPrenotazione FROM sp.Scheda_Prenotazione WHERE "
           "NumeroHotel = 1 AND UPPER(TipoPrenotazione) IN ('C', 'D', 'O'))), giorni(d, j, a, p, n, pr, g, t, ad, ra, ba, "
           "gr) AS (SELECT a, 0, a, p, n, pr, g, t, ad, ra, ba, gr FROM righe WHERE a <= p UNION ALL SELECT " + kDopo +
           ", j + 1, a, p, n, pr, g, t, ad, ra, ba, gr FROM giorni WHERE d < p), conti AS (SELECT d, d < p AS notte, d = a "
           "AS ar, d = p AS pa, n, t, t AS tp, CASE WHEN j % g = 0 THEN pr ELSE 0 END AS v, ad, ra, ba, gr FROM giorni) " +
           somme("conti");
}

std::string arrangiamenti(const char* schema) {
    return std::string("CREATE TEMP TABLE ar AS SELECT rowid AS id, CodiceCliente AS k, UPPER(TRIM(Arrangiamento)) AS s, "
                       "COALESCE(ImportoTotale, 0) AS v, DataInizio AS i, DataFine AS f FROM ") + schema +
           ".Arrangiamento WHERE NumeroHotel = 1";
}

std::string schede(const char* cat) {
    // The plan of the holder's first line valid on the night of `giorno`.
    auto su = [](const std::string& giorno) {
        // A line covers i up to but not including f: one from 10 to 13 May answers for 10, 11 and
        // 12. Without a valid line the plan is NULL.
        return "(SELECT t FROM piani WHERE s = (SELECT s FROM ar WHERE k = h AND i <= " + giorno + " AND f > " + giorno +
               " ORDER BY id LIMIT 1))";
    };
    // Each card is one person. A line that ends on the departure day no longer covers it, so tp
    // takes the plan of the night before. Amounts count only for a card that is its own holder (h
    // = np).
    return "WITH RECURSIVE giorni(d, np, h, c, a, p) AS (SELECT a, np, h, c, a, p FROM carte WHERE a <= p UNION ALL "
           "SELECT " + kDopo + ", np, h, c, a, p FROM giorni WHERE d < p), conti AS (SELECT d, d < p AS notte, d = a AS "
           "ar, d = p AS pa, 1 AS n, " + su("d") + " AS t, CASE WHEN d = p THEN " + su(kPrima) + " END AS tp, CASE WHEN "
           "d < p AND h = np THEN (SELECT TOTAL(v) FROM ar WHERE k = np AND i <= d AND f > d) ELSE 0 END AS v, "
           "COALESCE(x.ad, 0) AS ad, COALESCE(x.ra, 0) AS ra, COALESCE(x.ba, 0) AS ba, COALESCE(x.gr, 0) AS gr FROM "
           "giorni LEFT JOIN " + cat + " x ON x.k = np AND x.c = giorni.c) " + somme("conti");
}

using Giorni = std::vector<std::string>;

void campo(std::string& r, int64_t n) {
    r += ' ';
    r += std::to_string(n);
}

// Each call opens the archives and builds its temp tables anew, so the timed runs include that
// work. Reservations and the two sets of cards add partial day rows to `parti`, which the last
// query sums into one row per day.
Giorni baseline(const fs::path& folder, const std::string& dal, const std::string& al) {
    bench::Archive a(folder, F::CamerePrenotazione,
                     {{F::SchedaPrenotazione, "sp"}, {F::SchedaCliente, "sc"}, {F::Arrangiamento, "sa"},
                      {F::SchedaStoricoClienti, "st"}, {F::ArrangiamentoStoricoClienti, "at"}, {F::Arrangiamenti, "na"},
                      {F::ARGBPrenotazione, "gp"}, {F::ARGBStorico, "gs"}});
    sqlite3* s = a.db();
    auto esegui = [&](const std::string& sql) {
        bench::Query q(s, sql, dal, al);
        while (q.next()) {
        }
    };
    esegui("CREATE TEMP TABLE piani AS SELECT UPPER(TRIM(Sigla)) AS s, Tipo AS t FROM na.NomiArrangiamenti WHERE rowid "
           "IN (SELECT MIN(rowid) FROM na.NomiArrangiamenti WHERE NumeroHotel = 1 GROUP BY UPPER(TRIM(Sigla)))");
    esegui("CREATE INDEX temp.piani_s ON piani(s)");
    esegui(categorie("cpp", "gp", "NumeroPrenotazione"));
    esegui(categorie("cpc", "gp", "CodiceCliente"));
    esegui(categorie("csc", "gs", "CodiceCliente"));
    esegui("CREATE INDEX temp.cpp_k ON cpp(k, c)");
    esegui("CREATE INDEX temp.cpc_k ON cpc(k, c)");
    esegui("CREATE INDEX temp.csc_k ON csc(k, c)");
    // The INSERTs fill these by position, so the order must stay that of `somme`.
    esegui("CREATE TEMP TABLE parti (d, p0, p1, p2, p3, p4, a0, a1, a2, a3, d0, d1, d2, d3, v, ad, ra, ba, gr)");
    esegui("INSERT INTO parti " + prenotazioni());
    // `schede` reads the fixed names `carte` and `ar`, so each pass builds them from its own
    // archives and drops them; without the drops the second CREATE would fail.
    for (auto [sk, arr, partenza, cat] : {std::tuple{"sc", "sa", "DataPartenza", "cpc"},
                                          {"st", "at", "DataPartenzaReale", "csc"}}) {
        esegui(bench::carteSql(sk, partenza));
        esegui(arrangiamenti(arr));
        esegui("CREATE INDEX temp.ar_k ON ar(k)");
        esegui("INSERT INTO parti " + schede(cat));
        esegui("DROP TABLE carte");
        esegui("DROP TABLE ar");
    }
    Giorni g;
    for (bench::Query q(s, "SELECT d, SUM(p0), SUM(p1), SUM(p2), SUM(p3), SUM(p4), SUM(a0), SUM(a1), SUM(a2), SUM(a3), "
                           "SUM(d0), SUM(d1), SUM(d2), SUM(d3), TOTAL(v), SUM(ad), SUM(ra), SUM(ba), SUM(gr) FROM parti "
                           "GROUP BY d ORDER BY d",
                        dal, al);
         q.next();) {
        std::string r = q.text(0);
        for (int i = 1; i <= 13; ++i) campo(r, q.whole(i));
        // The raw scaled integer, as `programma` writes it, so the texts compare exactly.
        campo(r, q.amount(14).raw());
        for (int i = 15; i <= 18; ++i) campo(r, q.whole(i));
        g.push_back(r);
    }
    esegui("DROP TABLE parti");
    return g;
}

// The program's days as the baseline gives them: the days some stay touched.
Giorni programma(const stayoutlook::Previsione& p) {
    Giorni g;
    for (size_t k = 0; k < p.giorni.size(); ++k) {
        const occupancy::GiornoPrevisione& d = p.giorni[k];
        std::string r = text::toYyyymmdd(p.finestra.giorno(static_cast<int>(k) + 1));
        bool qualcosa = false;
        auto aggiungi = [&](text::Currency c) {
            // Currency holds a scaled integer; dividing by the scale gives the whole number that
            // the baseline prints.
            campo(r, c.raw() / text::Currency::kScale);
            qualcosa = qualcosa || c != text::Currency();
        };
        for (const auto& c : d.presenze) aggiungi(c);
        for (const auto& c : d.arrivi) aggiungi(c);
        for (const auto& c : d.partenze) aggiungi(c);
        campo(r, d.produzione.raw());
        for (int64_t n : p.paganti[k]) {
            campo(r, n);
            qualcosa = qualcosa || n != 0;
        }
        // The baseline has rows only for days its walks reached, so a day with every figure at
        // zero is left out.
        if (qualcosa || d.produzione != text::Currency()) g.push_back(r);
    }
    return g;
}

} // namespace

namespace bench {

bool stayOutlook(const fs::path& folder, text::Date first) {
    const occupancy::Finestra finestra{first, kGiorni};
    const std::string dal = text::toYyyymmdd(first), al = text::toYyyymmdd(finestra.giorno(kGiorni));
    stayoutlook::Filtri filtri;
    filtri.tipi = stayoutlook::tipiPrenotazione(true, true);
    auto aggiorna = [&] { return stayoutlook::CaricaPresenze(folder, 1, finestra, filtri); };
    const Giorni p = programma(aggiorna()), s = baseline(folder, dal, al);
    int diverse = 0;
    // Days are paired by position, with "-" past the end of the shorter list, so a day found on
    // one side only makes the following ones differ too.
    for (size_t i = 0; i < std::max(p.size(), s.size()); ++i) {
        const std::string a = i < p.size() ? p[i] : "-", b = i < s.size() ? s[i] : "-";
        if (a != b && ++diverse <= 5) std::fprintf(stderr, "StayOutlook: %s contro %s\n", a.c_str(), b.c_str());
    }
    const double tp = best([&] { aggiorna(); });
    const double ts = best([&] { baseline(folder, dal, al); });
    std::printf("%-32s %7.3f s   SQL scritto a mano %7.3f s   rapporto %5.2f   (%zu giorni con cifre, %d diversi)\n",
                "StayOutlook, 99 giorni", tp, ts, tp / ts, p.size(), diverse);
    bench::figure("forecast_bench StayOutlook, 99 giorni", tp, ts, 1.5, 2);
    // A baseline of 0.4 s allows the update 0.8 s; from 1 s upwards the fixed limit of 2 s
    // decides.
    return diverse == 0 && tp < 2.0 && tp <= 2 * ts;
}

} // namespace bench

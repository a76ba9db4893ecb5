// agencyoutput_bench [--rooms N] [--days D] [--folder F]: the production per agency over a year
// of the demonstration hotel (every agency, every item), detailed and summary, each against
// hand-written SQLite giving the same rows in the same run. Fails when a row differs or a run
// takes 10 s or more.
#include "bench/common/demo_folder.h"
#include "bench/common/demo_options.h"
#include "bench/common/same_rows.h"
#include "bench/common/sqlite_query.h"
#include "bench/common/timing.h"
#include "programs/AgencyOutput/produzione.h"

#include "archives/definitions.h"
#include "platform/text/cp1252.h"
#include "platform/text/dates.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace fs = std::filesystem;
namespace F = archives::file;
using agencyoutput::RigaProduzione;
using agencyoutput::Variante;

namespace {

std::string testo(const RigaProduzione& r) {
    return std::to_string(r.CodiceAgenzia) + "|" + r.NomeAgenzia + "|" + std::to_string(r.CodiceVoce) + "|" +
           r.Descrizione + "|" + r.Minimo.toPlainString() + "|" + r.Medio.toPlainString() + "|" +
           r.Massimo.toPlainString() + "|" + std::to_string(r.Quantita) + "|" +
           (r.QntTot ? std::to_string(*r.QntTot) : "-");
}

std::vector<std::string> testi(const std::vector<RigaProduzione>& righe) {
    std::vector<std::string> out;
    for (const RigaProduzione& r : righe) out.push_back(testo(r));
    return out;
}

// Every agency's lines of the period in plain SQL: in house, then history, each in table
// order, a guest by its first card of the stay; then the rows by agency and item.
std::vector<RigaProduzione> sql(const fs::path& folder, Variante variante, const std::string& dal,
                                const std::string& al) {
    bench::Archive a(folder, F::AgenzieAbituali,
                     {{F::ContoCliente, "ci"}, {F::ContoStoricoClienti, "cs"}, {F::SchedaCliente, "si"},
                      {F::SchedaStoricoClienti, "ss"}});
    // The cards first, each guest by its first card of the stay, so the lines are read once.
    std::string righe;
    for (auto [n, conti, schede, partenza] : {std::tuple{1, "ci", "si", "DataPartenza"},
                                              std::tuple{2, "cs", "ss", "DataPartenzaReale"}}) {
        if (!righe.empty()) righe += " UNION ALL ";
        righe += std::string("SELECT ") + std::to_string(n) + " * 4294967296 + c.rowid AS k, s" + std::to_string(n) +
                 ".e, c.VoceAddebito AS v, c.Descrizione AS d, c.Importo AS i, c.\"Quantit\xC3\xA0\" AS q FROM " +
                 conti + ".Conto_Cliente c JOIN s" + std::to_string(n) + " ON s" + std::to_string(n) +
                 ".g = c.CodiceCliente WHERE c.NumeroHotel > 0 AND c.DataAddebito BETWEEN ?1 AND ?2";
    }
    std::string schede = "n AS (SELECT Codice, RagioneSociale AS nome, MIN(rowid) FROM main.AgenzieAbituali GROUP BY "
                         "Codice)";
    for (auto [n, tabella, partenza] : {std::tuple{1, "si", "DataPartenza"}, std::tuple{2, "ss", "DataPartenzaReale"}})
        schede += std::string(", s") + std::to_string(n) + " AS MATERIALIZED (SELECT NumeroProgressivo AS g, "
                  "CodiceAgenzia AS e, MIN(rowid) FROM " + tabella + ".Scheda_Cliente WHERE DataArrivo <= ?2 AND " +
                  partenza + " > ?1 AND CodiceAgenzia IN (SELECT Codice FROM n) GROUP BY NumeroProgressivo)";
    // The summary's description is the first line's: the one of the smallest key.
    const std::string q =
        variante == Variante::Dettagliata
            ? "WITH " + schede + ", u AS (" + righe + ") SELECT u.e, n.nome, u.v, u.d, u.i, u.i, u.i, u.q, NULL "
              "FROM u JOIN n ON n.Codice = u.e ORDER BY u.e, u.v, u.k"
            : "WITH " + schede + ", u AS (" + righe + ") SELECT u.e, n.nome, u.v, SUBSTR(MIN(printf('%020d', u.k) || "
              "u.d), 21), MIN(u.i), TOTAL(u.i), MAX(u.i), SUM(u.q), COUNT(*) FROM u JOIN n ON n.Codice = u.e "
              "GROUP BY u.e, u.v ORDER BY u.e, u.v";
    bench::Query r(a.db(), q, dal, al);
    std::vector<RigaProduzione> out;
    while (r.next()) {
        RigaProduzione p;
        p.CodiceAgenzia = r.number(0);
        p.NomeAgenzia = text::utf8ToCp1252(r.text(1));
        p.CodiceVoce = static_cast<int16_t>(r.number(2));
        p.Descrizione = text::utf8ToCp1252(r.text(3));
        p.Minimo = r.amount(4);
        p.Massimo = r.amount(6);
        p.Quantita = r.whole(7);
        if (r.isNull(8)) {
            p.Medio = r.amount(5);
        } else {
            p.QntTot = r.number(8);
            p.Medio = r.amount(5) / *p.QntTot;
        }
        out.push_back(std::move(p));
    }
    return out;
}

} // namespace

int main(int argc, char** argv) {
    const demo::Options options = bench::demoOptions(argc, argv);
    const bench::DemoFolder cartella = bench::demoFolder(argc, argv, "agencyoutput_bench", options);
    const fs::path& folder = cartella.path;
    ::setenv("PCLocal", "1", 1);
    const text::Date last = *text::parseYyyymmdd(options.lastDay);
    const text::Date first = last.addDays(-(options.days - 1));

    agencyoutput::DatiProduzione d;
    d.dallAgenzia = " ";
    d.allAgenzia = "\xFF";
    d.dalCodice = "0";
    d.alCodice = 32767;
    d.dal = text::toDdmmyyyy(first);
    d.al = text::toDdmmyyyy(last);
    const std::string kDal = text::toYyyymmdd(first), kAl = text::toYyyymmdd(last);

    bool ok = true;
    for (Variante v : {Variante::Dettagliata, Variante::Riepilogata}) {
        const char* nome = v == Variante::Dettagliata ? "AgencyOutput dettaglio" : "AgencyOutput riepilogo";
        const std::vector<std::string> righe = testi(agencyoutput::RaccogliProduzione(folder, v, d));
        const std::vector<std::string> attese = testi(sql(folder, v, kDal, kAl));
        ok = bench::sameRows(nome, righe, attese) && ok;
        // The whole run (work database and report file too) against the query alone; best of five.
        const double p = bench::best([&] { agencyoutput::StampaProduzione(folder, v, d); }, 5);
        const double s = bench::best([&] { sql(folder, v, kDal, kAl); }, 5);
        std::printf("%-24s %6zu righe %7.3f s   SQL scritto a mano %7.3f s   rapporto %5.2f\n", nome, righe.size(), p, s,
                    p / s);
        bench::figure(std::string("agencyoutput_bench ") + nome, p, s, 1.5, 10);
        ok = ok && p < 10.0;
    }
    cartella.done();
    return ok ? 0 : 1;
}

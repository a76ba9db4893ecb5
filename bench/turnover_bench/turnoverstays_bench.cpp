// turnoverstays_bench [--rooms N] [--days D] [--folder F]: the turnover and presences summary
// and the detail per holder over a year of the demonstration hotel, each against hand-written
// SQLite giving the same rows in the same run. Fails when a row differs or a report takes
// 10 s or more.
#include "bench/common/demo_folder.h"
#include "bench/common/demo_options.h"
#include "bench/common/same_rows.h"
#include "bench/common/sqlite_query.h"
#include "bench/common/timing.h"
#include "programs/TurnoverStays/fatturato.h"

#include "archives/definitions.h"
#include "framework/print/report_cells.h"
#include "platform/text/cp1252.h"
#include "platform/text/dates.h"
#include "platform/text/format.h"
#include "platform/text/layout.h"
#include "platform/text/vb.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;
namespace F = archives::file;

namespace {

const char kConta[] = "d.RiepAcc <> 'R' AND (d.Annullato <> 'S' OR (d.RiepAcc = 'A' AND d.AnnullatoDaRiep = 'S'))";

std::string giorno(const char* campo) {
    return std::string("julianday(substr(") + campo + ",1,4)||'-'||substr(" + campo + ",5,2)||'-'||substr(" + campo +
           ",7,2))";
}

// The summary's printed rows as name|province|turnover|presences, sorted.
std::vector<std::string> righeRiepilogo(const std::vector<std::string>& out) {
    std::vector<std::string> r;
    for (size_t i = 4; i + 3 < out.size(); ++i) {
        std::vector<std::string> c;
        for (size_t from = 0, to; (to = out[i].find('\xB3', from + 1)) != std::string::npos; from = to)
            c.push_back(text::Trim(out[i].substr(from + 1, to - from - 1)));
        r.push_back(c[0] + "|" + c[1] + "|" + c[2] + "|" + c[3]);
    }
    std::sort(r.begin(), r.end());
    return r;
}

std::vector<std::string> riepilogoSql(const fs::path& folder, const std::string& dal, const std::string& al) {
    bench::Archive a(folder, F::Fatture,
                     {{F::NumeriCamere, "nc"}, {F::TipiCamere, "tc"}, {F::RegistroAcconti, "ra"}});
    const std::string notti = "(" + giorno("d.DataEmissione") + " - " + giorno("d.DataArrivo") + ")";
    bench::Query q(a.db(),
                   "WITH s AS (SELECT CASE WHEN TRIM(d.NomeDitta) = '' THEN d.NomeCliente ELSE d.NomeDitta END AS h, "
                   "CASE WHEN TRIM(d.NomeDitta) = '' THEN ' ' ELSE d.Provincia END AS p, d.RiepAcc AS ra, d.Totale AS "
                   "t, d.NPersone AS np, " + notti + " AS n, x.NDocumento IS NOT NULL AS acc FROM DatiFattura d "
                   "LEFT JOIN (SELECT DISTINCT TipoDocumento, NDocumento, DataEmissione, Contatore FROM "
                   "ra.Registro_Acconti WHERE NumeroHotel = 1) x ON x.NDocumento = d.NDocumento AND x.DataEmissione = "
                   "d.DataEmissione AND x.Contatore = d.Contatore AND x.TipoDocumento = substr(d.TipoDocumento, 1, 1) "
                   "JOIN nc.NumeriCamere c ON c.NumeroHotel = 1 AND c.NumeroCamera = d.NCamera JOIN "
                   "tc.TipiCamere k ON k.NumeroHotel = 1 AND k.Sigla = c.TipoCamera AND k.Tipologia = 'C' WHERE "
                   "d.NumeroHotel = 1 AND d.DataEmissione BETWEEN ?1 AND ?2 AND " + std::string(kConta) +
                       ") SELECT h, p, TOTAL(CASE WHEN ra = 'N' THEN -t ELSE t END), TOTAL(CASE WHEN ra = 'N' OR acc "
                       "OR n IS NULL OR n < 0 THEN 0 ELSE max(n, 1) * np END) FROM s GROUP BY h, p",
                   dal, al);
    std::vector<std::string> r;
    while (q.next()) {
        const text::Currency f = q.amount(2);
        if (!(f > text::Currency())) continue;
        r.push_back(text::Trim(text::fitLeft(text::utf8ToCp1252(q.text(0)), 40)) + "|" +
                    text::Trim(text::utf8ToCp1252(q.text(1))) + "|" + text::PointText(f) + "|" +
                    std::to_string(q.whole(3)));
    }
    std::sort(r.begin(), r.end());
    return r;
}

// The detail's item lines, sorted.
std::vector<std::string> righeDettaglio(const std::vector<std::string>& out) {
    std::vector<std::string> r;
    for (const std::string& l : out)
        if (l.rfind("|     ", 0) == 0 && l.find("TOTALE ") == std::string::npos) r.push_back(l);
    std::sort(r.begin(), r.end());
    return r;
}

std::vector<std::string> dettaglioSql(const fs::path& folder, const std::string& dal, const std::string& al) {
    bench::Archive a(folder, F::Fatture);
    bench::Query q(a.db(),
                   "SELECT r.Descrizione, TOTAL(CASE WHEN d.RiepAcc = 'N' THEN -r.Importo ELSE r.Importo END) FROM "
                   "DatiFattura d JOIN DettaglioFattura r ON r.NumeroHotel = d.NumeroHotel AND r.Contatore = "
                   "d.Contatore AND r.DataEmissione = d.DataEmissione AND r.NDocumento = d.NDocumento AND "
                   "r.TipoDocumento = d.TipoDocumento WHERE r.Importo <> 0 AND d.RiepAcc <> 'R' AND (d.Annullato <> "
                   "'S' OR d.RiepAcc = 'A') AND d.DataEmissione BETWEEN ?1 AND ?2 GROUP BY r.Descrizione, "
                   "d.NomeDitta, d.Provincia",
                   dal, al);
    std::vector<std::string> r;
    while (q.next())
        r.push_back("|     " + text::fitLeft(text::utf8ToCp1252(q.text(0)), 38) + "| " +
                    framework::print::figure(text::Format(q.amount(1), "###,###,###,###,###"), 15) + " |");
    std::sort(r.begin(), r.end());
    return r;
}

} // namespace

int main(int argc, char** argv) {
    const demo::Options options = bench::demoOptions(argc, argv);
    const bench::DemoFolder cartella = bench::demoFolder(argc, argv, "turnoverstays_bench", options);
    const fs::path& folder = cartella.path;
    ::setenv("PCLocal", "1", 1);
    const text::Date last = *text::parseYyyymmdd(options.lastDay);
    const text::Date first = last.addDays(-(options.days - 1));

    turnoverstays::Selezione s;
    s.dallaDitta = " ";
    s.allaDitta = "\xFF";
    s.dal = text::toDdmmyyyy(first);
    s.al = text::toDdmmyyyy(last);
    const std::string kDal = text::toYyyymmdd(first), kAl = text::toYyyymmdd(last);

    bool ok = true;
    auto misura = [&](const char* nome, const std::vector<std::string>& righe, const std::vector<std::string>& attese,
                      const std::function<void()>& report, const std::function<void()>& sql) {
        ok = bench::sameRows(nome, righe, attese) && ok;
        // Best of five: the machine is shared, and one pause must not decide the ratio.
        const double p = bench::best(report, 5);
        const double q = bench::best(sql, 5);
        std::printf("%-22s %5zu righe %7.3f s   SQL scritto a mano %7.3f s   rapporto %5.2f\n", nome, righe.size(), p, q,
                    p / q);
        bench::figure(std::string("turnoverstays_bench ") + nome, p, q, 1.5, 10);
        ok = ok && p < 10.0;
    };
    misura("TurnoverStays sintesi",
           righeRiepilogo(turnoverstays::RigheRiepilogo(turnoverstays::CalcolaFatturato(folder, s).ditte, s)),
           riepilogoSql(folder, kDal, kAl), [&] { turnoverstays::ElaboraFatturato(folder, s); },
           [&] { riepilogoSql(folder, kDal, kAl); });
    misura("TurnoverStays dettaglio", righeDettaglio(turnoverstays::RigheDettaglio(folder, s)),
           dettaglioSql(folder, kDal, kAl), [&] { turnoverstays::StampaDettaglio(folder, s); },
           [&] { dettaglioSql(folder, kDal, kAl); });
    cartella.done();
    return ok ? 0 : 1;
}

// turnover_bench [--rooms N] [--days D] [--folder F]: the turnover and commission reports over
// a year of a demonstration hotel, each against hand-written SQLite giving the same lines in
// the same run. Fails when a line differs or a report takes 5 s or more.
#include "bench/common/demo_folder.h"
#include "bench/common/demo_options.h"
#include "bench/common/sqlite_query.h"
#include "bench/common/timing.h"
#include "bench/turnover_bench/patronroll_bench.h"
#include "programs/Dadizedazod/elenco.h"
#include "programs/MakeDemoArchives/demo_folder.h"

#include "archives/definitions.h"
#include "platform/text/dates.h"
#include "platform/text/format.h"
#include "platform/text/vb.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;
namespace F = archives::file;

namespace {

// Each detail line as its date, document and amount cells, and the totals line.
std::vector<std::string> righeStampate(const std::vector<std::string>& out) {
    std::vector<std::string> r;
    // Skips the first 20 lines and the last three. The bound is written as a sum because
    // out.size() - 3 would wrap round on a shorter list; 25 lines give rows 20 and 21.
    for (size_t i = 20; i + 3 < out.size(); ++i) {
        std::vector<std::string> c;
        // The search starts one past `from`, so the first character of the line is taken as its
        // left border, and text after the last separator is dropped. Each line must yield at least
        // five cells, since cell 4 is read below.
        for (size_t from = 0, to; (to = out[i].find('\xB3', from + 1)) != std::string::npos; from = to)
            c.push_back(out[i].substr(from + 1, to - from - 1));
        r.push_back(text::Trim(c[0]) + "|" + text::Trim(c[1]) + "|" + text::Trim(c[4]));
    }
    return r;
}

// Turns 20240305 into 05/03/2024, the form of the printed date cell.
std::string data(const std::string& k) { return k.substr(6, 2) + "/" + k.substr(4, 2) + "/" + k.substr(0, 4); }
// Rebuilds the printed document cell: the type padded to 15, then the number right-aligned in 6.
// The size tests keep the unsigned subtractions from wrapping when a value is longer. Trim takes
// only the outer blanks, so the gap between type and number must match the print exactly.
std::string documento(const std::string& tipo, const std::string& n) {
    return text::Trim(tipo + std::string(tipo.size() < 15 ? 15 - tipo.size() : 0, ' ') +
                      std::string(n.size() < 6 ? 6 - n.size() : 0, ' ') + n);
}

// A cancelled document still counts when AnnullatoDaRiep is 'S'. The text needs DatiFattura under
// the alias d, and its brackets keep the OR from loosening the conditions it is joined to.
const char kConta[] = "d.RiepAcc <> 'R' AND (d.Annullato <> 'S' OR d.AnnullatoDaRiep = 'S')";

// Kind 0: the payments made with the card `sigla` on documents that count.
std::vector<std::string> carteSql(const fs::path& folder, const std::string& sigla, const std::string& dal,
                                  const std::string& al) {
    bench::Archive s(folder, F::Fatture);
    // The join uses the full document key, Contatore included, so a payment is tested against its
    // own document. The rows are compared unsorted, which makes ORDER BY i.rowid part of the
    // expected result.
    bench::Query q(s.db(),
                   "SELECT i.DataEmissione, i.TipoDocumento, i.NDocumento, i.Importo FROM Incassi i JOIN DatiFattura d "
                   "ON d.NumeroHotel = i.NumeroHotel AND d.DataEmissione = i.DataEmissione AND d.TipoDocumento = "
                   "i.TipoDocumento AND d.NDocumento = i.NDocumento AND d.Contatore = i.Contatore WHERE i.NumeroHotel "
                   "= 1 AND i.DataEmissione BETWEEN ?1 AND ?2 AND TRIM(i.Sigla) = '" + sigla + "' AND " + kConta +
                       " ORDER BY i.rowid",
                   dal, al);
    std::vector<std::string> r;
    while (q.next())
        r.push_back(data(q.text(0)) + "|" + documento(q.text(1), q.text(2)) + "|" +
                    text::Format(q.amount(3).toDouble(), "########0.00"));
    return r;
}

// Kind 1: the documents of company `codice`, gross over every item: the company's documents
// first, then their lines in one join (a sum per document would read every line each time).
std::vector<std::string> ditteSql(const fs::path& folder, int codice, const std::string& dal, const std::string& al) {
    bench::Archive s(folder, F::Fatture);
    // The LEFT JOIN with TOTAL keeps a document without lines, at 0 rather than NULL. Grouping by
    // the rowid r keeps each document a row of its own, and the date range on the lines repeats
    // what the join already implies.
    bench::Query q(s.db(),
                   "WITH d AS MATERIALIZED (SELECT rowid AS r, * FROM DatiFattura d WHERE d.NumeroHotel = 1 AND "
                   "d.DataEmissione BETWEEN ?1 AND ?2 AND d.CodiceDitta = " + std::to_string(codice) + " AND " +
                       kConta + ") SELECT d.DataEmissione, d.TipoDocumento, d.NDocumento, d.RiepAcc, "
                   "TOTAL(r.Importo) FROM d LEFT JOIN DettaglioFattura r ON r.NumeroHotel = d.NumeroHotel AND "
                   "r.DataEmissione = d.DataEmissione AND r.TipoDocumento = d.TipoDocumento AND r.NDocumento = "
                   "d.NDocumento AND r.Contatore = d.Contatore AND r.DataEmissione BETWEEN ?1 AND ?2 GROUP BY d.r "
                   "ORDER BY d.r",
                   dal, al);
    std::vector<std::string> r;
    while (q.next()) {
        double v = q.amount(4).toDouble();
        // Lines are summed as stored, so the sign is turned here, once per document: a total of
        // 120 with RiepAcc 'N' is expected as -120.00.
        if (text::Trim(q.text(3)) == "N") v = -v;
        r.push_back(data(q.text(0)) + "|" + documento(q.text(1), q.text(2)) + "|" + text::Format(v, "########0.00"));
    }
    return r;
}

// Picks the company with the most documents, to give the company report plenty of rows. The count
// ignores the period and kConta; with no company at all the result is 0.
int ditta(const fs::path& folder) {
    bench::Archive s(folder, F::Fatture);
    bench::Query q(s.db(), "SELECT CodiceDitta FROM DatiFattura WHERE NumeroHotel = 1 AND CodiceDitta > 0 GROUP BY 1 "
                           "ORDER BY COUNT(*) DESC LIMIT 1", "", "");
    return q.next() ? q.number(0) : 0;
}

} // namespace

int main(int argc, char** argv) {
    const demo::Options options = bench::demoOptions(argc, argv);
    const bench::DemoFolder cartella = bench::demoFolder(argc, argv, "turnover_bench", options);
    const fs::path& folder = cartella.path;
    ::setenv("PCLocal", "1", 1);
    const text::Date last = *text::parseYyyymmdd(options.lastDay);
    // Both ends of the period are included, hence the minus one: 365 days reach back 364 from the
    // last.
    const text::Date first = last.addDays(-(options.days - 1));
    const std::string dal = text::toDdmmyyyy(first), al = text::toDdmmyyyy(last);
    const std::string kDal = text::toYyyymmdd(first), kAl = text::toYyyymmdd(last);

    dadizedazod::DatiElenco carta;
    carta.nome = "Carta di credito";
    carta.dal = dal;
    carta.al = al;
    carta.percentuale = 3;
    // Copied after the period and percentage are set, so both reports cover the same days; only
    // the fields that choose the company and its items change.
    dadizedazod::DatiElenco societa = carta;
    societa.tipo = dadizedazod::Riferimento::Ditta;
    societa.codice = static_cast<int16_t>(ditta(folder));
    // The item range is opened from 0 to 32767 because ditteSql totals the lines without any
    // filter on the item.
    societa.primaVoce = 0;
    societa.ultimaVoce = 32767;

    bool ok = true;
    auto misura = [&](const char* nome, const dadizedazod::DatiElenco& d, const std::function<std::vector<std::string>()>& sql) {
        const std::vector<std::string> righe = righeStampate(dadizedazod::ElencoDadizedazod(folder, d, 1, true));
        // No sorting here, unlike the PatronRoll check: the same lines in another order fail. An
        // empty report fails too, as it would prove nothing.
        if (righe != sql() || righe.empty()) {
            std::fprintf(stderr, "%s: %zu righe, differiscono dal SQL scritto a mano\n", nome, righe.size());
            ok = false;
        }
        const double p = bench::best([&] { dadizedazod::StampaDadizedazod(folder, d, 1, true); });
        const double s = bench::best([&] { sql(); });
        std::printf("%-22s %5zu righe %7.3f s   SQL scritto a mano %7.3f s   rapporto %5.2f\n", nome, righe.size(), p, s,
                    p / s);
        bench::figure(std::string("turnover_bench ") + nome, p, s, 1.5, 5);
        ok = ok && p < 5.0;
    };
    misura("Dadizedazod carta", carta, [&] { return carteSql(folder, "CAR", kDal, kAl); });
    misura("Dadizedazod ditta", societa, [&] { return ditteSql(folder, societa.codice, kDal, kAl); });
    // The call stands before `&& ok` so that the PatronRoll check still runs after an earlier
    // failure.
    ok = patronroll_bench::misura(folder, dal, al, kDal, kAl) && ok;
    cartella.done();
    return ok ? 0 : 1;
}

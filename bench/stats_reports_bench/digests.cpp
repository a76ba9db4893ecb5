/*
 * Checks SalesDigest and YearDigest against SQL over the same archives and times both. digests
 * runs each program once, compares its result and adds up the differences, then hands program and
 * query to misura for timing. SalesDigest is judged by the archive it writes, so it must run
 * before the comparison, while YearDigest is judged by the lines it returns, taken apart cell by
 * cell.
 */
#include "bench/stats_reports_bench/digests.h"

#include "bench/common/no_launcher.h"
#include "bench/common/sqlite_query.h"
#include "programs/SalesDigest/vendite.h"
#include "programs/YearDigest/riepilogo.h"

#include "archives/definitions.h"
#include "platform/shell/shell.h"
#include "platform/text/cp1252.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <utility>

namespace bench_digests {

namespace fs = std::filesystem;
namespace F = archives::file;

namespace {

// (code, day) -> net quantity and amount in 1/10000.
using Vendite = std::map<std::pair<int, std::string>, std::pair<int64_t, int64_t>>;

// The baseline of SalesDigest: the heads' net sums by issue day over both years.
Vendite venditeSql(const fs::path& folder, const std::string& dal, const std::string& al) {
    bench::Archive s(folder, F::Fatture, {{F::VociFattura, "vf"}});
    // Lines of documents with RiepAcc 'N' count negative, so a quantity of 2 becomes -2; those
    // with 'A' and the cancelled documents are left out. COALESCE keeps documents where these
    // fields are null, which a bare <> would discard. Only items that are their own billing group
    // are summed.
    const std::string sql =
        "SELECT r.CodiceVoce, r.DataEmissione, SUM(CASE WHEN UPPER(t.RiepAcc) = 'N' THEN -r.Quantità ELSE "
        "r.Quantità END), SUM(CASE WHEN UPPER(t.RiepAcc) = 'N' THEN -r.Importo ELSE r.Importo END) FROM "
        "DettaglioFattura r JOIN DatiFattura t ON t.NumeroHotel = r.NumeroHotel AND t.DataEmissione = "
        "r.DataEmissione AND t.TipoDocumento = "
        "r.TipoDocumento AND t.NDocumento = r.NDocumento AND t.Contatore = r.Contatore WHERE r.NumeroHotel = 1 AND "
        "r.DataEmissione BETWEEN ?1 AND ?2 AND COALESCE(UPPER(t.Annullato), '') <> 'S' AND "
        "COALESCE(UPPER(t.RiepAcc), '') <> 'A' AND r.CodiceVoce IN (SELECT Codice FROM vf.VociFattura WHERE "
        "NumeroHotel = 1 AND Codice = GruppoFatturazione AND Codice BETWEEN 1 AND 9999) GROUP BY 1, 2";
    Vendite v;
    // The literal's accented column name is in Windows-1252, while SQLite expects UTF-8, so the
    // text is converted before it is prepared.
    bench::Query q(s.db(), text::cp1252ToUtf8(sql), dal, al);
    while (q.next()) v[{q.number(0), q.text(1)}] = {q.whole(2), q.amount(3).raw()};
    return v;
}

// Each archive row carries two years: the first pair is looked up under its own day, the second
// under the day annoPrima gives. A key the baseline lacks counts as zero quantity and amount.
int confrontaVendite(const fs::path& folder, const Vendite& sql) {
    bench::Archive s(folder, salesdigest::kArchivio);
    bench::Query q(s.db(), "SELECT CodiceVoce, DataRiferimento, QntAnno1, ImpAnno1, QntAnno2, ImpAnno2 FROM SalesDigest",
                   "", "");
    auto atteso = [&](int codice, const std::string& giorno) {
        auto it = sql.find({codice, giorno});
        return it == sql.end() ? std::pair<int64_t, int64_t>{0, 0} : it->second;
    };
    int n = 0, righe = 0;
    while (q.next()) {
        ++righe;
        const std::string giorno = q.text(1);
        const std::string prima = text::toYyyymmdd(salesdigest::annoPrima(*text::parseYyyymmdd(giorno)));
        const std::pair<int64_t, int64_t> letto1{q.whole(2), q.amount(3).raw()}, letto2{q.whole(4), q.amount(5).raw()};
        // The counter moves only on a difference, and the message is printed for the first five;
        // later ones are still counted.
        if ((letto1 != atteso(q.number(0), giorno) || letto2 != atteso(q.number(0), prima)) && ++n <= 5)
            std::fprintf(stderr, "SalesDigest: la voce %d il %s differisce\n", q.number(0), giorno.c_str());
    }
    // An empty archive counts as a difference, otherwise a run that wrote nothing would pass.
    if (righe == 0) ++n;
    return n;
}

// The baseline of YearDigest: each listed item's production by month, in 1/10000.
std::map<std::pair<int, int>, int64_t> annoSql(const fs::path& folder, int anno) {
    // The key is item and month, the month cut from the date: 20240315 gives 3. Months without
    // production have no entry.
    bench::Archive s(folder, F::Dettaglio, {{F::VociFattura, "vf"}});
    const std::string a = std::to_string(anno);
    bench::Query q(s.db(),
                   "SELECT v.Codice, CAST(SUBSTR(d.DataInserimento, 5, 2) AS INTEGER), SUM(d.Valore) FROM Dettaglio d "
                   "JOIN vf.VociFattura v ON d.Dettaglio = CAST(v.Codice AS TEXT) WHERE d.NumeroHotel = 1 AND d.Tipo "
                   "= 'Produzione' AND d.DataInserimento BETWEEN ?1 AND ?2 AND v.NumeroHotel = 1 AND v.Codice "
                   "BETWEEN 1 AND 9999 GROUP BY 1, 2",
                   a + "0101", a + "1231");
    std::map<std::pair<int, int>, int64_t> out;
    while (q.next()) out[{q.number(0), q.number(1)}] = q.amount(2).raw();
    return out;
}

// The cells of a framed line, between its verticals.
std::vector<std::string> celleDi(const std::string& line) {
    // Each closing vertical also opens the next cell, so two adjacent ones give an empty cell and
    // keep the positions. Text outside the outer verticals is dropped, and a line without any
    // gives no cells.
    std::vector<std::string> out;
    size_t i = line.find('\xB3');
    while (i != std::string::npos) {
        const size_t j = line.find('\xB3', i + 1);
        if (j == std::string::npos) break;
        out.push_back(line.substr(i + 1, j - i - 1));
        i = j;
    }
    return out;
}

// The printed month cells in whole euros, item by item in code order, against the baseline.
int confrontaAnno(const fs::path& folder, const std::vector<std::string>& lines,
                  const std::map<std::pair<int, int>, int64_t>& sql) {
    std::vector<int> codici;
    {
        bench::Archive s(folder, F::VociFattura);
        bench::Query q(s.db(), "SELECT Codice FROM VociFattura WHERE NumeroHotel = 1 AND Codice BETWEEN 1 AND 9999 "
                               "ORDER BY Codice", "", "");
        while (q.next()) codici.push_back(q.number(0));
    }
    int n = 0;
    if (lines.size() != 5 + codici.size() + 3) return 1;
    for (size_t i = 0; i < codici.size(); ++i) {
        const std::vector<std::string> celle = celleDi(lines[5 + i]);
        for (int m = 1; m <= 12; ++m) {
            // Cell 0 is not a month, so the month number is the index. A line with fewer than 13
            // cells makes at throw.
            const std::string& cella = celle.at(static_cast<size_t>(m));
            if (cella.find('*') != std::string::npos) continue;
            // Thousands dots and padding go before stoll, so "1.234" becomes 1234. The baseline is
            // rounded to whole euros with halves away from zero: 12345000 is 1234.5 and becomes
            // 1235.
            std::string cifre;
            for (char c : cella)
                if (c != '.' && c != ' ') cifre += c;
            auto it = sql.find({codici[i], m});
            const int64_t raw = it == sql.end() ? 0 : it->second;
            const long long euro = std::llround(static_cast<double>(raw) / 10000.0);
            if (std::stoll(cifre) != euro && ++n <= 5)
                std::fprintf(stderr, "YearDigest: la voce %d nel mese %d: %s contro %lld\n", codici[i], m,
                             cella.c_str(), euro);
        }
    }
    return n;
}

} // namespace

int digests(const fs::path& folder, text::Date primo, text::Date ultimo, const Misura& misura) {
    const bench::NoLauncher none;
    const salesdigest::Argomenti a{true, true, text::toDdmmyyyy(primo), text::toDdmmyyyy(ultimo), "1", 9999};
    // The range starts a year before primo, because the archive's second pair of figures needs the
    // earlier days as well.
    const std::string dal = text::toYyyymmdd(salesdigest::annoPrima(primo)), al = text::toYyyymmdd(ultimo);
    auto elabora = [&] { salesdigest::ElaboraVendite(folder, a); };
    elabora();
    int diff = confrontaVendite(folder, venditeSql(folder, dal, al));
    misura("SalesDigest", elabora, [&] { venditeSql(folder, dal, al); });

    // The calendar year that holds the middle of the demonstration's days.
    const int anno = primo.addDays(text::daysBetween(primo, ultimo) / 2).year();
    auto riepilogo = [&] { return yeardigest::RiepilogoAnnuale(folder, anno, 1, 9999, {}); };
    diff += confrontaAnno(folder, riepilogo(), annoSql(folder, anno));
    misura("YearDigest", [&] { yeardigest::StampaRiepilogo(folder, anno, 1, 9999, {}); },
           [&] { annoSql(folder, anno); });
    // Zero means that both programs agreed with their queries; the timings do not enter this
    // count.
    return diff;
}

} // namespace bench_digests

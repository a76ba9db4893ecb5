/*
 * Compares the day lines printed by HouseFigures and DeptReceipts with the same figures computed
 * by SQL straight from the archives, then times each report against its SQL. Both sides are
 * brought to one shape, a row of raw 1/10000 amounts per yyyymmdd day, which confronta checks cell
 * by cell. The printed lines are matched to days by position alone, so benchTakings first takes
 * the ordered day list from hotelSql and hands it to both readers. That works because the SQL side
 * creates a row for every day of the period before adding any amount. Cell positions are therefore
 * a contract between each SQL function and its reader.
 */
#include "bench/stats_reports_bench/takings_bench.h"

#include "bench/common/sqlite_query.h"
#include "bench/common/timing.h"
#include "programs/DeptReceipts/receipts.h"
#include "programs/HouseFigures/figures.h"
#include "programs/MakeDemoArchives/demo_takings.h"

#include "archives/definitions.h"
#include "platform/text/currency.h"

#include <sqlite3.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;
namespace F = archives::file;

namespace {

// Figures by day key; a printed cell too wide for its place reads -1 and is not compared.
using Figure = std::map<std::string, std::vector<int64_t>>;

// Splits a printed line at the separator byte 0xB3. The first character is skipped, so a leading
// separator yields no empty cell, and text after the last separator is dropped. The callers read
// figures from cell 1 on.
std::vector<std::string> celle(const std::string& line) {
    std::vector<std::string> out;
    std::string c;
    for (size_t i = 1; i < line.size(); ++i) {
        if (line[i] == '\xB3') {
            out.push_back(c);
            c.clear();
        } else {
            c += line[i];
        }
    }
    return out;
}

// A plain point figure ("12.5") or, with `italiano`, a regional one ("1.234,50"), in 1/10000.
int64_t cifra(const std::string& cell, bool italiano) {
    // Stars mean a figure too wide for its cell; -1 tells confronta to pass over it.
    if (cell.find('*') != std::string::npos) return -1;
    std::string plain;
    for (char c : cell)
        if (c == ' ') continue;
        else if (italiano && c == '.') continue;
        else if (italiano && c == ',') plain += '.';
        else plain += c;
    // A blank cell counts as zero, since the report side has to match a baseline row filled with
    // zeros.
    return text::Currency::parse(plain.empty() ? "0" : plain)->raw();
}

// Rounds a raw amount to whole cents, halves away from zero: 12345 (1.2345) gives 12300, 12350
// gives 12400 and -12350 gives -12400.
int64_t centesimi(int64_t raw) { return std::llround(static_cast<double>(raw) / 100.0) * 100; }

// Returns how many cells differ, plus one for each baseline day that was not printed; messages
// stop after five. The baseline is a copy because the lookup below may add days to it and resize
// their rows.
int confronta(const char* nome, const Figure& stampato, Figure sql) {
    int n = 0;
    for (const auto& [day, v] : stampato) {
        // A printed day unknown to the baseline gets an empty row here, filled with zeros on the
        // next line, so any non-zero figure on it counts as a difference.
        std::vector<int64_t>& s = sql[day];
        s.resize(v.size());
        for (size_t i = 0; i < v.size(); ++i) {
            if (v[i] == -1 || v[i] == s[i]) continue;
            if (++n <= 5)
                std::fprintf(stderr, "%s: il giorno %s, cifra %zu: %lld contro %lld\n", nome, day.c_str(), i,
                             static_cast<long long>(v[i]), static_cast<long long>(s[i]));
        }
    }
    // The count is raised only for a day that is really missing, because the test before && is
    // evaluated first.
    for (const auto& [day, v] : sql)
        if (!stampato.count(day) && ++n <= 5) std::fprintf(stderr, "%s: il giorno %s manca\n", nome, day.c_str());
    return n;
}

// Lists the days from ?1 to ?2, both included: a day produces its successor only while it is
// before ?2. SQLite's date() handles month and year ends, so 20231231 is followed by 20240101. The
// statement using it must say WITH RECURSIVE.
const char* const kGiorni =
    "giorni(d) AS (SELECT ?1 UNION ALL SELECT strftime('%Y%m%d', date(substr(d, 1, 4) || '-' || substr(d, 5, 2) || "
    "'-' || substr(d, 7, 2), '+1 day')) FROM giorni WHERE d < ?2)";
// SQL text that rewrites the column d from yyyymmdd to yyyy-mm-dd, the form julianday() accepts.
const char* const kIso = "substr(d, 1, 4) || '-' || substr(d, 5, 2) || '-' || substr(d, 7, 2)";

// HouseFigures' day line: the six counts, HOTEL, FATTURE, ACCONTI and the five joined columns.
void ospitiSql(const fs::path& folder, const char* schede, const char* arrang, const char* ditte, const char* partenza,
               const std::string& dal, const std::string& al, Figure& f) {
    // Runs once for the current archives and once for the historical ones, adding to the same f;
    // the schemas are the same but for the departure field, which the caller names.
    bench::Archive s(folder, schede, {{arrang, "ar"}, {ditte, "di"}, {F::Arrangiamenti, "na"}});
    // The days numbered from 0 in a table of the connection's own, so that a stay or a board
    // line finds its nights by a range of the key.
    sqlite3_exec(s.db(), "CREATE TEMP TABLE giorni_n(n INTEGER PRIMARY KEY, d TEXT)", nullptr, nullptr, nullptr);
    // Day ?1 gets number 0, the next 1 and so on. The insert completes in one step, so a single
    // next() is enough, and the temporary table lasts as long as this connection.
    bench::Query(s.db(), std::string("INSERT INTO giorni_n WITH RECURSIVE ") + kGiorni +
                             " SELECT julianday(" + kIso + ") - julianday(substr(?1, 1, 4) || '-' || substr(?1, 5, 2) "
                             "|| '-' || substr(?1, 7, 2)), d FROM giorni",
                 dal, al)
        .next();
    // SQL text for the day number of a yyyymmdd field on the scale of giorni_n. Dates before the
    // period come out negative: with a period from 20240110, an arrival on 20240108 is -2 and the
    // stay still matches from day 0.
    auto numero = [](const std::string& campo) {
        return "(julianday(substr(" + campo + ", 1, 4) || '-' || substr(" + campo + ", 5, 2) || '-' || substr(" +
               campo + ", 7, 2)) - (SELECT julianday(substr(d, 1, 4) || '-' || substr(d, 5, 2) || '-' || substr(d, "
               "7, 2)) FROM giorni_n WHERE n = 0))";
    };
    // A night counts from arrival up to, but not including, departure. The guest's own board line
    // for that night wins, otherwise that of the family, group or room head, in this order. In
    // prime, SQLite takes the bare column a from the row holding MIN(r), so the earliest line
    // decides when several overlap. The cell is the board class 0 to 2, plus 3 when the holder of
    // the line is in Ditta_Intestataria: class 1 with such a holder goes to cell 4.
    const std::string sql =
        "WITH piani AS MATERIALIZED (SELECT UPPER(Sigla) AS s, CASE UPPER(TRIM(Tipo)) WHEN 'C' THEN 0 WHEN 'M' THEN 1 "
        "WHEN '1' THEN 1 WHEN 'P' THEN 2 END AS p FROM na.NomiArrangiamenti WHERE rowid IN (SELECT MIN(rowid) FROM "
        "na.NomiArrangiamenti GROUP BY UPPER(Sigla))), righe AS MATERIALIZED (SELECT rowid AS r, CodiceCliente AS c, "
        "Arrangiamento AS a, " + numero("DataInizio") + " AS i, " + numero("DataFine") + " AS e FROM ar.Arrangiamento "
        "WHERE DataInizio <= ?2 AND DataFine > ?1), intestati AS MATERIALIZED (SELECT DISTINCT CodiceCliente AS c FROM "
        "di.Ditta_Intestataria), notti AS (SELECT g.d AS d, s.NumeroProgressivo AS io, CASE WHEN s.CodiceCapoFamiglia "
        "> 0 THEN s.CodiceCapoFamiglia WHEN s.CodiceCapoGruppo > 0 THEN s.CodiceCapoGruppo WHEN s.CodiceCapoCamera > 0 "
        "THEN s.CodiceCapoCamera ELSE 0 END AS capo FROM Scheda_Cliente s JOIN giorni_n g ON g.n >= " +
        numero("s.DataArrivo") + " AND g.n < " + numero("s." + std::string(partenza)) +
        " WHERE s.DataArrivo <= ?2 AND s." + partenza + " > ?1), prime AS MATERIALIZED (SELECT g.d AS d, c, a, MIN(r) "
        "FROM righe JOIN giorni_n g ON g.n >= i AND g.n < e GROUP BY g.d, c), chiavi AS (SELECT n.d AS d, CASE WHEN "
        "m.a IS NOT NULL THEN n.io WHEN n.capo > 0 THEN n.capo END AS k, CASE WHEN m.a IS NOT NULL THEN m.a WHEN "
        "n.capo > 0 THEN h.a END AS a FROM notti n LEFT JOIN prime m ON m.d = n.d AND m.c = n.io LEFT JOIN prime h ON "
        "h.d = n.d AND h.c = n.capo) SELECT d, (k IN (SELECT c FROM intestati)) * 3 + piani.p, COUNT(*) FROM chiavi "
        "JOIN piani ON piani.s = UPPER(a) WHERE a IS NOT NULL AND piani.p IS NOT NULL GROUP BY 1, 2";
    bench::Query q(s.db(), sql, dal, al);
    while (q.next()) {
        std::vector<int64_t>& v = f[q.text(0)];
        v.resize(14);
        // Adding rather than assigning matters: the same day receives guests from both the current
        // and the historical archives.
        v[static_cast<size_t>(q.number(1))] += q.whole(2);
    }
}

// Row of 14 cells per day: six guest counts, then HOTEL, FATTURE and ACCONTI at 6 to 8, then the
// five joined columns at 9 to 13. hotelStampato reads the cells in this order.
Figure hotelSql(const fs::path& folder, const std::string& dal, const std::string& al) {
    Figure f;
    {
        // Every day has its line, zeros included.
        bench::Archive s(folder, F::Fatture);
        // Besides giving empty days their line, this makes the rows wide enough for the direct
        // indexing below, which does no resizing of its own.
        bench::Query q(s.db(), std::string("WITH RECURSIVE ") + kGiorni + " SELECT d FROM giorni", dal, al);
        while (q.next()) f[q.text(0)].resize(14);
    }
    ospitiSql(folder, F::SchedaCliente, F::Arrangiamento, F::DittaIntestataria, "DataPartenza", dal, al, f);
    ospitiSql(folder, F::SchedaStoricoClienti, F::ArrangiamentoStoricoClienti, F::DittaStoricoClienti,
              "DataPartenzaReale", dal, al, f);
    bench::Archive s(folder, F::Fatture, {{F::RegistroAcconti, "ra"}, {"ColonneHF.mdb", "hf"}});
    // A document with a matching register row goes to ACCONTI with the register's amount and to
    // neither of the other two. Otherwise a receipt with nothing unpaid and a 'C' document go to
    // HOTEL, an invoice to FATTURE. RiepAcc 'N' turns the sign of receipts and invoices, not of
    // 'C' documents. COALESCE keeps documents whose Annullato is null, which a bare comparison
    // would drop.
    bench::Query q(s.db(),
                   "WITH reg AS MATERIALIZED (SELECT DataEmissione AS g, UPPER(TipoDocumento) AS t, NDocumento AS n, "
                   "Contatore AS c, Totale AS v FROM ra.Registro_Acconti WHERE rowid IN (SELECT MIN(rowid) FROM "
                   "ra.Registro_Acconti WHERE DataEmissione BETWEEN ?1 AND ?2 GROUP BY DataEmissione, "
                   "UPPER(TipoDocumento), NDocumento, Contatore)), doc AS (SELECT d.DataEmissione AS g, "
                   "substr(UPPER(d.TipoDocumento), 1, 1) AS t, CASE WHEN UPPER(d.RiepAcc) = 'N' THEN -d.Totale ELSE "
                   "d.Totale END AS v, d.Totale AS tot, d.CorrNonPagato AS np, reg.v AS acc FROM DatiFattura d LEFT "
                   "JOIN reg ON reg.g = d.DataEmissione AND reg.t = substr(UPPER(d.TipoDocumento), 1, 1) AND reg.n = "
                   "d.NDocumento AND reg.c = d.Contatore WHERE d.DataEmissione BETWEEN ?1 AND ?2 AND "
                   "UPPER(COALESCE(d.Annullato, '')) <> "
                   "'S') SELECT g, SUM(CASE WHEN acc IS NOT NULL THEN 0 WHEN t = 'R' AND np = 0 THEN v WHEN t = 'C' "
                   "THEN tot ELSE 0 END), SUM(CASE WHEN acc IS NULL AND t = 'F' THEN v ELSE 0 END), "
                   "SUM(COALESCE(acc, 0)) FROM doc GROUP BY g",
                   dal, al);
    while (q.next()) {
        std::vector<int64_t>& v = f[q.text(0)];
        for (int i = 0; i < 3; ++i) v[static_cast<size_t>(6 + i)] += q.amount(1 + i).raw();
    }
    // Ten configured columns fold into five printed ones: columns 1 and 6 both go to cell 9,
    // columns 5 and 10 to cell 13. The item code is the number in the first four characters of the
    // note.
    bench::Query c(s.db(),
                   "SELECT i.DataEmissione, (c.NumeroColonna - 1) % 5, SUM(i.Importo) FROM Incassi i JOIN "
                   "hf.ColonneHF c ON c.CodiceVoce = CAST(substr(i.Nota, 1, 4) AS INTEGER) WHERE i.TipoDocumento = "
                   "'ESTERNI' AND i.DataEmissione BETWEEN ?1 AND ?2 AND c.NumeroColonna BETWEEN 1 AND 10 GROUP BY 1, 2",
                   dal, al);
    while (c.next()) f[c.text(0)][static_cast<size_t>(9 + c.number(1))] += c.amount(2).raw();
    // Done once, after both guest passes: scaling inside ospitiSql would multiply the first pass
    // again in the second. Three guests become 30000, as cifra reads a printed "3".
    for (auto& [day, v] : f)
        for (size_t i = 0; i < 6; ++i) v[i] *= 10000;  // counts read back as plain figures
    return f;
}

Figure hotelStampato(const std::vector<std::string>& lines, const std::vector<std::string>& chiavi) {
    Figure f;
    for (size_t g = 0; g < chiavi.size(); ++g) {
        const std::vector<std::string> c = celle(lines.at(7 + 5 * g + 3));
        std::vector<int64_t>& v = f[chiavi[g]];
        for (size_t i = 1; i <= 14; ++i) v.push_back(cifra(c.at(i), false));
    }
    return f;
}

// DeptReceipts' day line: ten columns, the total, PRES and CAM., as printed (cents, whole figures).
Figure repartiSql(const fs::path& folder, const std::string& dal, const std::string& al) {
    Figure f;
    bench::Archive s(folder, F::Fatture, {{"ColonneDR.mdb", "dr"}, {F::Dettaglio, "st"}});
    {
        // As in hotelSql, a row for each day, so that the amounts and presences below can index
        // straight into it.
        bench::Query q(s.db(), std::string("WITH RECURSIVE ") + kGiorni + " SELECT d FROM giorni", dal, al);
        while (q.next()) f[q.text(0)].resize(13);
    }
    // Outside takings and document lines are summed together; UNION ALL is needed because plain
    // UNION would merge two equal amounts of the same day and column. Document lines with RiepAcc
    // 'N' are subtracted, and they count whatever the document kind; otherwise only invoices and
    // receipts with nothing unpaid do.
    bench::Query q(
        s.db(),
        "SELECT x.g, x.k, SUM(x.v) FROM (SELECT i.DataEmissione AS g, c.NumeroColonna AS k, i.Importo AS v FROM "
        "Incassi i JOIN dr.ColonneDR c ON c.CodiceVoce = CAST(substr(i.Nota, 1, 4) AS INTEGER) WHERE i.TipoDocumento "
        "= 'ESTERNI' AND i.DataEmissione BETWEEN ?1 AND ?2 UNION ALL SELECT l.DataEmissione, c.NumeroColonna, CASE "
        "WHEN UPPER(d.RiepAcc) = 'N' THEN -l.Importo ELSE l.Importo END FROM DettaglioFattura l JOIN DatiFattura d ON "
        "d.DataEmissione = l.DataEmissione AND UPPER(d.TipoDocumento) = UPPER(l.TipoDocumento) AND d.NDocumento = "
        "l.NDocumento AND d.Contatore = l.Contatore JOIN dr.ColonneDR c ON c.CodiceVoce = l.CodiceVoce WHERE "
        "l.DataEmissione BETWEEN ?1 AND ?2 AND UPPER(COALESCE(d.Annullato, '')) <> 'S' AND (UPPER(d.RiepAcc) = 'N' "
        "OR UPPER(d.TipoDocumento) = 'FATTURA N.' OR (UPPER(d.TipoDocumento) = 'RICEVUTA N.' AND d.CorrNonPagato = "
        "0))) x WHERE x.k BETWEEN 1 AND 10 GROUP BY 1, 2",
        dal, al);
    // Unrounded sums are kept apart until a day is complete, since cells and total are rounded
    // separately.
    std::map<std::string, std::vector<int64_t>> grezzi;
    while (q.next()) {
        std::vector<int64_t>& v = grezzi[q.text(0)];
        v.resize(11);
        // NumeroColonna runs from 1 to 10, as the query guarantees, and the cells from 0 to 9.
        v[static_cast<size_t>(q.number(1) - 1)] += q.amount(2).raw();
    }
    for (auto& [day, v] : grezzi) {
        std::vector<int64_t>& out = f[day];
        int64_t totale = 0;
        for (size_t i = 0; i < 10; ++i) {
            out[i] = centesimi(v[i]);
            totale += v[i];
        }
        // The total comes from the unrounded amounts, not from the printed columns: two columns of
        // 0.0040 print as 0.00 each, while their sum 0.0080 gives 0.01.
        out[10] = centesimi(totale);
    }
    // The second column is 0 for the general presences and 1 for PresenzeNC, so they land in cells
    // 11 and 12. They are rounded to whole numbers and scaled back to raw units.
    bench::Query p(s.db(),
                   "SELECT DataInserimento, Tipo = 'PresenzeNC', SUM(Valore) FROM st.Dettaglio WHERE NumeroHotel = 1 "
                   "AND DataInserimento BETWEEN ?1 AND ?2 AND ((Tipo = 'Presenze' AND Dettaglio = 'Generale') OR Tipo "
                   "= 'PresenzeNC') GROUP BY 1, 2",
                   dal, al);
    while (p.next()) f[p.text(0)][static_cast<size_t>(11 + p.number(1))] = std::llround(p.amount(2).toDouble()) * 10000;
    return f;
}

Figure repartiStampato(const std::vector<std::string>& lines, const std::vector<std::string>& chiavi) {
    Figure f;
    for (size_t g = 0; g < chiavi.size(); ++g) {
        const std::vector<std::string> c = celle(lines.at(5 + g));
        std::vector<int64_t>& v = f[chiavi[g]];
        for (size_t i = 1; i <= 13; ++i) v.push_back(cifra(c.at(i), true));
    }
    return f;
}

} // namespace

bool benchTakings(const fs::path& folder, const demo::Options& options, const std::string& dal, const std::string& al, const std::string& kDal,
                  const std::string& kAl) {
    // Must come before the first hotelSql, which attaches ColonneHF.mdb and joins its table.
    if (!fs::exists(folder / "ColonneHF.mdb")) demo::addTakingsColumns(folder, options);
    std::vector<std::string> chiavi;
    // The map is ordered by yyyymmdd key, so the list runs in calendar order, as the readers need
    // to match lines to days.
    for (const auto& [day, v] : hotelSql(folder, kDal, kAl)) chiavi.push_back(day);
    std::string lettere;
    int diff = confronta("HouseFigures",
                         hotelStampato(housefigures::RiepilogoDatiHotel(folder, dal, al, lettere).report, chiavi),
                         hotelSql(folder, kDal, kAl));
    // The same request object serves the comparison and the timed printout, so both cover the same
    // period.
    deptreceipts::Corrispettivi c;
    c.dal = dal;
    c.al = al;
    diff += confronta("DeptReceipts", repartiStampato(deptreceipts::CorrispettiviPerReparto(folder, c), chiavi),
                      repartiSql(folder, kDal, kAl));
    bool ok = diff == 0;
    // Has its own limit of 10 s for the program's best time. Since ok starts from the comparison,
    // a fast report with a wrong figure still fails.
    auto misura = [&](const char* nome, const std::function<void()>& programma, const std::function<void()>& sql) {
        const double p = bench::best(programma), s = bench::best(sql);
        std::printf("%-16s %7.3f s   SQL scritto a mano %7.3f s   rapporto %5.2f\n", nome, p, s, p / s);
        bench::figure(std::string("stats_reports_bench ") + nome, p, s, 1.5, 10);
        ok = ok && p < 10.0;
    };
    // The timed call is the printing one, while the comparison above took its lines from
    // RiepilogoDatiHotel.
    misura("HouseFigures", [&] { housefigures::StampaRiepilogo(folder, dal, al, lettere); },
           [&] { hotelSql(folder, kDal, kAl); });
    misura("DeptReceipts", [&] { deptreceipts::StampaCorrispettivi(folder, c, 1); },
           [&] { repartiSql(folder, kDal, kAl); });
    if (diff) std::fprintf(stderr, "%d cifre delle colonne differiscono\n", diff);
    return ok;
}

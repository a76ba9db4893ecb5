// tilldaily_bench [--rooms N] [--days D] [--folder F]: the takings situation of a demonstration
// hotel's year (the work database rebuilt and the report written), against hand-written SQLite
// queries giving the same seven column totals and twelve summary totals over the same archives,
// in the same run. The bench fails when the two disagree. --folder keeps the hotel for the next run.
#include "programs/MakeDemoArchives/archive_sink.h"
#include "programs/MakeDemoArchives/demo_hotel.h"
#include "programs/MakeDemoArchives/demo_tillledger.h"
#include "programs/MakeDemoArchives/demo_vuva.h"
#include "programs/TillDaily/incassi.h"

#include "archives/definitions.h"
#include "bench/common/demo_folder.h"
#include "bench/common/demo_options.h"
#include "bench/common/sqlite_query.h"
#include "bench/common/timing.h"
#include "platform/db/jet/translate.h"
#include "platform/text/dates.h"

#include <sqlite3.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace fs = std::filesystem;
namespace F = archives::file;
namespace T = tilldaily;
using text::Currency;

namespace {

// The figures compared between the two sides: seven column totals and the summary. Equality is
// exact, with no tolerance, so both sides must fill the members in the same order.
struct Cifre {
    std::array<Currency, 7> colonne{};
    T::Riepilogo riepilogo{};
    bool operator==(const Cifre&) const = default;
};

// Takes the figures from the situation that was read, not from the printed report, so cell widths
// and rounding in print play no part. The columns are added up over all rows; the summary is taken
// as it stands.
Cifre dellaSuite(const fs::path& folder, const std::string& dal, const std::string& al) {
    Cifre c;
    const T::Situazione s = T::leggiSituazione(folder, dal, al);
    for (const T::Riga& r : s.righe)
        for (size_t i = 0; i < c.colonne.size(); ++i) c.colonne[i] += r.importi[i];
    c.riepilogo = s.riepilogo;
    return c;
}

// The period's documents of hotel 1 that are not cancelled, with their kind (1: invoice).
const char kDocumenti[] =
    "WITH d AS MATERIALIZED (SELECT DataEmissione, TipoDocumento, NDocumento, Contatore, RiepAcc, Totale, CorrPagato, "
    "CorrNonPagato, substr(TipoDocumento, 1, 3) = 'Fat' AS f FROM DatiFattura WHERE NumeroHotel = 1 AND "
    "DataEmissione >= ?1 AND DataEmissione <= ?2 AND Annullato <> 'S' COLLATE NOCASE) ";
// A table of the document key joined to d as x, then `poi`; the demonstration writes every key alike.
std::string unito(const char* tabella, const char* poi) {
    // The WHERE clause comes last, so poi may hold only further joins, while a caller can still
    // append GROUP BY. IS NOT 'A' also keeps documents whose RiepAcc is null, which <> would drop.
    return std::string(" FROM d JOIN ") + tabella +
           " x ON x.NumeroHotel = 1 AND x.DataEmissione = d.DataEmissione AND "
           "x.TipoDocumento = d.TipoDocumento AND x.NDocumento = d.NDocumento AND x.Contatore = d.Contatore " +
           poi + " WHERE d.RiepAcc IS NOT 'A'";
}

// Computes the figures with plain SQL over the invoices archive, opened read-only, and the three
// attached archives. Each query lives only within its own loop, so its statement is gone before
// sqlite3_close, which refuses to close a connection with open statements.
Cifre delleQuery(const fs::path& folder, const std::string& dal, const std::string& al) {
    sqlite3* db = nullptr;
    sqlite3_open_v2((folder / F::Fatture).string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    db::jet::registerDialect(db);
    for (const auto& [file, schema] :
         {std::pair{F::Sospesi, "s"}, std::pair{F::CodiciVari, "cv"}, std::pair{F::CodiciIva, "ci"}}) {
        const std::string sql = "ATTACH DATABASE '" + (folder / file).string() + "' AS " + schema;
        sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    }
    Currency siva, nsiva, soLordo, cnp, contanti, pagato, pagatiTotale;
    // Index 1 is for invoices and 0 for the other documents, following f.
    Currency emesse[2], sospese[2], incassate[2], carta[2], pagatiKind[2];
    // An 'A' document counts only in cnp. An 'N' document of 50 adds 50 to soLordo but -50 to
    // emesse, and nothing to sospese or incassate.
    for (bench::Query q(db,
                        std::string(kDocumenti) +
                            "SELECT f, Sum(CASE WHEN RiepAcc = 'A' THEN Totale ELSE 0 END), "
                            "Sum(CASE WHEN RiepAcc = 'A' THEN 0 ELSE Totale END), "
                            "Sum(CASE WHEN RiepAcc = 'A' THEN 0 WHEN RiepAcc = 'N' THEN -Totale ELSE Totale END), "
                            "Sum(CASE WHEN RiepAcc IN ('A', 'N') THEN 0 ELSE CorrNonPagato END), "
                            "Sum(CASE WHEN RiepAcc IN ('A', 'N') THEN 0 ELSE CorrPagato END) FROM d GROUP BY f",
                        dal, al);
         q.next();) {
        const int k = q.number(0);
        cnp += q.amount(1);
        soLordo += q.amount(2);
        emesse[k] += q.amount(3);
        sospese[k] += q.amount(4);
        incassate[k] += q.amount(5);
    }
    // Must be copied here: the card payments below are added to sospese, while the last summary
    // figures need the unpaid amounts without them.
    const Currency nonPagate[2] = {sospese[0], sospese[1]};
    // The rate comes from the VAT table, otherwise the code itself is taken as the rate, otherwise
    // zero. A line with code 10 and no table row therefore counts as taxed, and one whose table
    // rate is 0 as untaxed.
    for (bench::Query q(
             db,
             std::string(kDocumenti) +
                 "SELECT Sum(CASE WHEN coalesce(c.Valore, x.Iva, 0) = 0 THEN x.Importo ELSE 0 END), "
                 "Sum(CASE WHEN coalesce(c.Valore, x.Iva, 0) = 0 THEN 0 ELSE x.Importo END)" +
                 unito("DettaglioFattura", "LEFT JOIN ci.CodiciIva c ON c.NumeroHotel = 1 AND c.Codice = x.Iva"),
             dal, al);
         q.next();) {
        nsiva += q.amount(0);
        siva += q.amount(1);
    }
    // Payment codes are the rows of CodiciVari with Tipo 4, and their Nazione field tells cash
    // ('CONTA') from card ('CARTA'). Payments of another kind add zero to both sums.
    for (bench::Query q(
             db,
             std::string(kDocumenti) +
                 "SELECT substr(x.TipoDocumento, 1, 3) = 'Fat', "
                 "Sum(CASE WHEN p.Nazione = 'CONTA' THEN x.Importo ELSE 0 END), "
                 "Sum(CASE WHEN p.Nazione = 'CARTA' THEN x.Importo ELSE 0 END)" +
                 unito(
                     "Incassi",
                     "JOIN cv.CodiciVari p ON p.NumeroHotel = 1 AND p.Tipo = 4 AND p.Sigla = x.Sigla COLLATE NOCASE") +
                 " GROUP BY 1",
             dal, al);
         q.next();) {
        const int k = q.number(0);
        contanti += q.amount(1);
        carta[k] += q.amount(2);
        // Card money counts as pending too: with 20 unpaid and 50 by card, sospese becomes 70
        // while nonPagate stays at 20.
        sospese[k] += q.amount(2);
    }
    // The payments of pending credits, each with the first document of its hotel, date, kind and number.
    for (bench::Query q(
             db,
             "WITH primi AS MATERIALIZED (SELECT DataEmissione, TipoDocumento, NDocumento, Totale, "
             "substr(TipoDocumento, 1, 3) = 'Fat' AS f FROM DatiFattura WHERE rowid IN (SELECT min(rowid) FROM "
             "DatiFattura WHERE NumeroHotel = 1 GROUP BY DataEmissione, TipoDocumento, NDocumento)) "
             "SELECT y.f, Sum(p.ImportoPagamento), Sum(y.Totale) FROM s.Pagamenti p LEFT JOIN primi y ON "
             "y.DataEmissione = p.DataEmissione AND y.TipoDocumento = p.TipoDocumento AND y.NDocumento = "
             "p.NDocumento WHERE p.NumeroHotel = 1 AND p.DataPagamento >= ?1 AND p.DataPagamento <= ?2 GROUP BY 1",
             dal, al);
         q.next();) {
        pagato += q.amount(1);
        pagatiTotale += q.amount(2);
        // Payments without a document still count in pagato above, but have no kind to index by,
        // so they stay out of the summary.
        if (!q.isNull(0)) pagatiKind[q.number(0)] += q.amount(1);
    }
    sqlite3_close(db);

    Cifre c;
    // The order follows the columns of T::Riga::importi, which dellaSuite adds up by position. The
    // fourth is what cash did not cover: 100 of documents with 30 in cash leave 70.
    c.colonne = {siva + pagatiTotale, nsiva, contanti + pagato, soLordo - contanti, contanti, pagato, cnp};
    // Four groups of three: issued, pending and collected for invoices, then for the other
    // documents; after that a fixed zero, card and unpaid for each of the two. Collected includes
    // later payments of pending credits.
    c.riepilogo = {emesse[1],  sospese[1], incassate[1] + pagatiKind[1],
                   emesse[0],  sospese[0], incassate[0] + pagatiKind[0],
                   Currency(), carta[1],   nonPagate[1],
                   Currency(), carta[0],   nonPagate[0]};
    return c;
}

// Prints one side's totals on a single line with the same order for both, so the position that
// differs can be found by comparing the two lines.
void stampa(const char* nome, const Cifre& c) {
    std::printf("%s: colonne", nome);
    for (Currency x : c.colonne) std::printf(" %s", x.toPlainString().c_str());
    std::printf("; riepilogo");
    for (Currency x : c.riepilogo) std::printf(" %s", x.toPlainString().c_str());
    std::printf("\n");
}

} // namespace

// Times the report and the queries over the whole period, then compares their totals once. Only
// differing totals make this function return 1; the times are printed and handed to bench::figure.
int main(int argc, char** argv) {
    const demo::Options options = bench::demoOptions(argc, argv);
    const bench::DemoFolder cartella =
        bench::demoFolder(argc, argv, "tilldaily_bench", options, [&](demo::ArchiveSink& sink, demo::Totals& totals) {
            demo::addWalkIns(options, sink, totals);
            demo::addCashRefund(options, sink, totals);
            demo::addVatCodes(sink, totals);
        });
    const fs::path& folder = cartella.path;

    ::setenv("PCLocal", "1", 1);
    // The period has both ends included: with 365 days it starts 364 days before the last day,
    // which belongs to it as well.
    const std::string dal = demo::dayText(demo::dayNumber(options.lastDay) - options.days + 1);
    const std::string al = options.lastDay;
    // The program takes dd/mm/yyyy dates, while the queries use the yyyymmdd form. The last
    // argument is a callback that does nothing.
    const double suite = bench::best(
        [&] { T::StampaIncassi(folder, text::yyyymmddToDdmmyyyy(dal), text::yyyymmddToDdmmyyyy(al), [] {}); });
    Cifre base;
    // Each timed run assigns base anew, so the result of the last one is compared and no separate
    // query run is needed.
    const double baseline = bench::best([&] { base = delleQuery(folder, dal, al); });
    const Cifre nostre = dellaSuite(folder, dal, al);

    std::printf(
        "situazione incassi %s - %s: suite %.3f s, query %.3f s, rapporto %.2f\n",
        dal.c_str(), al.c_str(), suite, baseline, suite / baseline);
    bench::figure("tilldaily_bench situazione incassi", suite, baseline, 1.5, 10);
    // Both sets of totals are printed on every run, before the comparison, so they are available
    // whether or not it fails.
    stampa("suite", nostre);
    stampa("query", base);
    cartella.done();
    if (!(nostre == base)) {
        std::fprintf(stderr, "tilldaily_bench: la suite e le query non danno gli stessi totali\n");
        return 1;
    }
    return 0;
}

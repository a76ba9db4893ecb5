// tillledger_bench [--rooms N] [--days D] [--folder F]: the whole accounting summary of a
// demonstration hotel's year (the five sections and the takings, the departments asked for),
// against hand-written SQLite queries giving the same section totals, VAT slots by document type
// and takings by VAT code over the same archives, in the same run. The bench fails when the two
// disagree. --folder keeps the hotel for the next run.
#include "programs/MakeDemoArchives/archive_sink.h"
#include "programs/MakeDemoArchives/demo_hotel.h"
#include "programs/MakeDemoArchives/demo_tillclose.h"
#include "programs/MakeDemoArchives/demo_tillledger.h"
#include "programs/MakeDemoArchives/demo_vuva.h"
#include "programs/TillLedger/corrispettivi.h"
#include "programs/TillLedger/riepilogo.h"
#include "programs/till_common/codici_iva.h"

#include "archives/definitions.h"
#include "bench/common/demo_folder.h"
#include "bench/common/demo_options.h"
#include "bench/common/sqlite_query.h"
#include "bench/common/timing.h"
#include "platform/db/jet/translate.h"
#include "platform/text/dates.h"
#include "platform/ui/dialogs.h"

#include <sqlite3.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;
namespace F = archives::file;
using text::Currency;

namespace {

// The clerk who asks for the departments.
class Si : public ui::Dialogs {
public:
    // Every message gets Yes, whatever it asks, so the timed runs never wait for a person.
    ui::Answer show(const ui::Message&) override { return ui::Answer::Yes; }
    // Hands back the text the request itself proposes, which leaves each prompted value at its
    // default.
    std::string input(const ui::InputRequest& r) override { return r.defaultText; }
};

// Equality is member by member with no tolerance, so a difference in the tax alone is enough to
// make the two sides disagree.
struct Importi {
    Currency imponibile, imposta, totale;
    bool operator==(const Importi&) const = default;
};

// What both sides must agree on.
struct Cifre {
    // The index is the contract between dellaSuite and delleQuery: 0 payments, 1 pending invoices,
    // 2 credit notes, 3 cash paid out, 4 refunds. All five slots exist from the start, so a
    // section without rows compares as zero and not as missing.
    std::vector<Currency> sezioni = std::vector<Currency>(5);
    // Keys count in the comparison as well as amounts: a slot that one side holds with zero
    // amounts and the other side lacks makes the two maps unequal.
    std::map<std::pair<int, int>, Importi> tipi;  // (document type, code)
    Importi totale;
    std::map<int, Importi> aliquote;  // by code
    Importi totaleAliquote;
    bool operator==(const Cifre&) const = default;
};

// Reads the figures through the suite's own reading functions, not from the printed report, and
// puts them in the shape delleQuery fills.
Cifre dellaSuite(const fs::path& folder, const tillledger::Periodo& p) {
    Cifre c;
    const tillledger::Riepilogo r = tillledger::leggiRiepilogo(folder, p);
    // The null pointer keeps place 1 free, so that the other lists land on their section numbers;
    // the pending rows have no single amount to add here and are summed separately below.
    const std::vector<const std::vector<tillledger::RigaDocumento>*> sezioni = {&r.pagamenti, nullptr, &r.noteCredito,
                                                                               &r.uscite, &r.rimborsi};
    for (size_t i = 0; i < sezioni.size(); ++i)
        if (sezioni[i])
            for (const auto& x : *sezioni[i]) c.sezioni[i] += x.Importo;
    // A pending row brings its net and its tax apart, and the section wants the gross: 100 and 10
    // add 110.
    for (const auto& s : r.sospesi) c.sezioni[1] += s.imponibile + s.imposta;
    const tillledger::TotaliCorrispettivi t = tillledger::leggiCorrispettivi(folder, p, " ");
    // The position in t.tipi becomes the first half of the key, so its order has to match the
    // number that kTipo computes in SQL.
    for (size_t i = 0; i < t.tipi.size(); ++i)
        for (const auto& s : t.tipi[i].slot)
            c.tipi[{static_cast<int>(i), s.codice}] = {s.imponibile, s.imposta, s.totale};
    // These totals are taken as the suite reports them and not added up again from the slots. The
    // queries do add theirs from the slots, so the comparison also tests the suite's own
    // additions.
    c.totale = {t.imponibile, t.imposta, t.totale};
    for (const auto& a : t.aliquote.slot) c.aliquote[a.codice] = {a.imponibile, a.imposta, a.totale};
    c.totaleAliquote = {t.aliquote.imponibile, t.aliquote.imposta, t.aliquote.totale};
    return c;
}

// A statement on the baseline's connection, the period's bounds as ?1 and ?2.
struct Query : bench::Query {
    // Both bounds are handed over for every statement, even one that mentions neither, such as the
    // reading of the VAT codes.
    Query(sqlite3* db, const std::string& sql, const tillledger::Periodo& p) : bench::Query(db, sql, p.dal, p.al) {}
};

// The collation is written out on the two text columns because an explicit COLLATE overrides
// whatever the columns declare. NDocumento and Contatore are compared as they stand.
const char kChiaveUguale[] = "%1.DataEmissione = %0.DataEmissione COLLATE BINARY AND %1.TipoDocumento = "
                             "%0.TipoDocumento COLLATE BINARY AND %1.NDocumento = %0.NDocumento AND %1.Contatore = "
                             "%0.Contatore";
// The key of `a` equal to the key of `b`, the hotel aside; the demonstration writes every key
// alike, so the quickest comparison serves.
std::string chiave(const std::string& a, const std::string& b) {
    // The second alias ends up on the left of each equality: chiave("d", "l") starts with
    // l.DataEmissione = d.DataEmissione. Each loop runs until its mark is gone, so an alias must
    // not itself contain %0 or %1.
    std::string s = kChiaveUguale;
    for (size_t at; (at = s.find("%0")) != std::string::npos;) s.replace(at, 2, a);
    for (size_t at; (at = s.find("%1")) != std::string::npos;) s.replace(at, 2, b);
    return s;
}

// The documents that count in the takings (the option letter R unset), joined to `tabella` as l.
std::string contati(const char* tabella) {
    // The text ends inside the WHERE clause, so callers may only append further AND conditions or
    // a GROUP BY. A receipt with CorrNonPagato at 0 counts; one with 12.50, or with null, counts
    // only when RiepAcc is R. Rows with a null Annullato or RiepAcc are left out explicitly.
    return std::string(" FROM DatiFattura d JOIN ") + tabella + " l ON l.NumeroHotel = d.NumeroHotel AND " + chiave("d", "l") +
           " WHERE d.NumeroHotel = 1 AND d.DataEmissione >= ?1 AND d.DataEmissione <= ?2 AND substr(d.TipoDocumento, 1, 1) "
           "IN ('F', 'R') AND d.Annullato IS NOT NULL AND d.Annullato <> 'S' COLLATE BINARY AND d.RiepAcc IS NOT NULL AND "
           "d.RiepAcc <> 'A' COLLATE BINARY AND NOT (substr(d.TipoDocumento, 1, 1) = 'R' AND (d.CorrNonPagato IS NULL OR "
           "d.CorrNonPagato > 0) AND d.RiepAcc <> 'R' COLLATE BINARY)";
}

// The document type: 0 invoices, 1 receipts, 2 and 3 their credit notes.
const char kTipo[] = "(substr(d.TipoDocumento, 1, 1) = 'R') + 2 * (d.RiepAcc = 'N' COLLATE BINARY)";
// A line without a positive item code still counts when its description starts with one of the two
// words, in upper or lower case. The 7 and 8 are the lengths of those words and must change with
// them.
const char kRigheValide[] = " AND l.Iva IS NOT NULL AND (l.CodiceVoce > 0 OR upper(substr(l.Descrizione, 1, 7)) = 'ACCONTO' "
                            "OR upper(substr(l.Descrizione, 1, 8)) = 'RICEVUTA')";


// Works out the same figures without the suite's reading functions. It borrows only the VAT table
// and the split from the till code, so an error in those two would show on both sides and go
// unnoticed here.
Cifre delleQuery(const fs::path& folder, const tillledger::Periodo& p) {
    Cifre c;
    sqlite3* db = nullptr;
    sqlite3_open_v2((folder / F::Fatture).string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    db::jet::registerDialect(db);
    // Unprefixed tables belong to the invoices archive, which is the main database; the aliases
    // given here are the prefixes used in all the statements below.
    for (const auto& [file, schema] : {std::pair{F::Sospesi, "s"}, std::pair{F::CodiciVari, "cv"}, std::pair{F::CodiciIva, "ci"}}) {
        const std::string sql = "ATTACH DATABASE '" + (folder / file).string() + "' AS " + schema;
        sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    }
    // Adds row by row in Currency instead of with SQL's Sum, so each amount is converted before it
    // is added. No rows gives zero.
    auto somma = [&](const std::string& sql) {
        Currency s;
        for (Query q(db, sql, p); q.next();) s += q.amount(0);
        return s;
    };
    // The first header and the first payment of each document, as the summary's look-ups find them;
    // materialised, and the payments first, so that the engine indexes them instead of scanning.
    const std::string primi =
        "WITH testate AS MATERIALIZED (SELECT DataEmissione, TipoDocumento, NDocumento, Contatore, ifnull(AnnullatoDaRiep, '') AS a "
        "FROM DatiFattura WHERE rowid IN (SELECT min(rowid) FROM DatiFattura GROUP BY DataEmissione, TipoDocumento, "
        "NDocumento, Contatore)), pendenti AS MATERIALIZED (SELECT DISTINCT DataEmissione, TipoDocumento, NDocumento, Contatore FROM "
        "s.Sospesi), primi AS MATERIALIZED (SELECT DataEmissione, TipoDocumento, NDocumento, Contatore, DataPagamento FROM s.Pagamenti "
        "WHERE rowid IN (SELECT min(rowid) FROM s.Pagamenti WHERE NumeroHotel = 1 GROUP BY DataEmissione, TipoDocumento, "
        "NDocumento, Contatore)) ";
    // CROSS JOIN makes SQLite keep the payments as the outer loop. A null AnnullatoDaRiep was
    // turned into an empty string in testate, so such a document passes the test against S. The
    // DISTINCT in pendenti keeps a payment from counting twice when its document has several
    // pending rows.
    c.sezioni[0] = somma(primi +
        "SELECT p.ImportoPagamento FROM s.Pagamenti p CROSS JOIN testate d ON " + chiave("p", "d") + " JOIN pendenti x ON " +
        chiave("p", "x") + " WHERE p.NumeroHotel = 1 AND p.DataPagamento >= ?1 AND p.DataPagamento <= ?2 AND "
        "d.a <> 'S' COLLATE BINARY AND EXISTS (SELECT 1 FROM cv.CodiciVari f WHERE f.NumeroHotel = 1 AND f.Tipo = 4 AND "
        "f.Sigla = trim(p.FormaPagamento))");
    // The LEFT JOIN keeps invoices that have no payment yet. With nothing left to pay, the first
    // payment must fall in the period; if there is none, its null date fails the BETWEEN and the
    // invoice drops out. Each row of the stored split adds its own net and tax.
    c.sezioni[1] = somma(primi +
        "SELECT v.Imponibile + v.Imposta FROM s.Sospesi x LEFT JOIN primi p ON " + chiave("x", "p") +
        " JOIN ScorporoFattura v ON v.NumeroHotel = 1 AND " + chiave("x", "v") + " WHERE x.NumeroHotel = 1 AND "
        "x.DataEmissione >= ?1 AND x.DataEmissione <= ?2 AND x.TipoDocumento = 'Fattura n.' AND (x.ImportoDaPagare > 0 OR "
        "(x.ImportoDaPagare = 0 AND p.DataPagamento BETWEEN ?1 AND ?2))");
    // Kept as a text that ends in its WHERE clause, because the refunds reuse it with one more
    // condition.
    const std::string note = "SELECT Totale FROM DatiFattura WHERE NumeroHotel = 1 AND DataEmissione >= ?1 AND "
                             "DataEmissione <= ?2 AND RiepAcc = 'N'";
    c.sezioni[2] = somma(note);
    c.sezioni[3] = somma("SELECT Importo FROM Incassi WHERE NumeroHotel = 1 AND DataEmissione >= ?1 AND DataEmissione <= ?2 "
                         "AND TipoDocumento = 'USCITE'");
    // Refunds are a subset of the credit notes, so a note with this form of payment counts in
    // section 2 and again in section 4.
    c.sezioni[4] = somma(note + " AND FormaPagamento = 'CON'");

    std::vector<till::CodiciIva::Codice> righe;
    for (Query q(db, "SELECT Codice, Descrizione, Valore FROM ci.CodiciIva WHERE NumeroHotel = 1", p); q.next();)
        righe.push_back({q.number(0), q.text(1), q.number(2)});
    const till::CodiciIva codici(std::move(righe));
    // Types 2 and 3 are credit notes and lower the takings.
    auto segno = [](int tipo) { return tipo >= 2 ? -1 : 1; };

    // Invoices by their stored split; receipts split from their gross at each code's rate.
    for (Query q(db, std::string("SELECT ") + kTipo + ", l.CodiceIva, Sum(l.Imponibile), Sum(l.Imposta)" +
                         contati("ScorporoFattura") + " AND substr(d.TipoDocumento, 1, 1) = 'F' AND l.CodiceIva IS NOT NULL "
                         "GROUP BY 1, 2", p);
         q.next();) {
        // GROUP BY gives one row per type and code, so plain assignment is enough. Invoices yield
        // only types 0 and 2 and receipts only 1 and 3, so the next loop cannot overwrite these
        // slots. A credit note of 100 plus 10 is stored as -100, -10 and -110.
        const int s = segno(q.number(0));
        c.tipi[{q.number(0), q.number(1)}] = {q.amount(2) * s, q.amount(3) * s, (q.amount(2) + q.amount(3)) * s};
    }
    for (Query q(db, std::string("SELECT ") + kTipo + ", l.Iva, Sum(l.Importo)" + contati("DettaglioFattura") +
                         " AND substr(d.TipoDocumento, 1, 1) = 'R'" + kRigheValide + " GROUP BY 1, 2", p);
         q.next();) {
        // The split is made once on the sum of the whole slot, not line by line, which would round
        // at every line. The gross is stored as read and not rebuilt from its two parts.
        const Currency lordo = q.amount(2) * segno(q.number(0));
        const till::Scorporo s = till::scorpora(lordo, codici.aliquota(q.number(1)));
        c.tipi[{q.number(0), q.number(1)}] = {s.imponibile, s.imposta, lordo};
    }
    // Has to follow both loops above, since it adds up the invoice slots and the receipt slots
    // together.
    for (const auto& [k, v] : c.tipi) {
        c.totale.imponibile += v.imponibile;
        c.totale.imposta += v.imposta;
        c.totale.totale += v.totale;
    }
    // The departments of all documents, each split at its code's rate, summed by code.
    for (Query q(db, "SELECT trim(l.Descrizione) COLLATE BINARY, l.Iva, Sum(CASE WHEN d.RiepAcc = 'N' COLLATE BINARY THEN -l.Importo ELSE l.Importo END)" +
                         contati("DettaglioFattura") + kRigheValide + " AND l.Iva >= 0 AND trim(l.Descrizione) <> '' "
                         "GROUP BY 1, 2", p);
         q.next();) {
        // The credit notes were already turned negative inside the SQL sum, so no sign is applied
        // here.
        const Currency lordo = q.amount(2);
        const till::Scorporo s = till::scorpora(lordo, codici.aliquota(q.number(1)));
        // Several departments can share one code, so the amounts are added to the slot and not
        // assigned. The grand total grows by the same rounded parts, which keeps it equal to the
        // sum of the slots.
        for (Importi* i : {&c.aliquote[q.number(1)], &c.totaleAliquote}) {
            i->imponibile += s.imponibile;
            i->imposta += s.imposta;
            i->totale += lordo;
        }
    }
    // Each Query lives only within its own loop, so none is left at this point; sqlite3_close
    // refuses to close a connection that still has open statements.
    sqlite3_close(db);
    return c;
}

// The slots by document type are not printed, and of the codes only the gross total and their
// number. The two lines can therefore look alike while the comparison in main still fails.
void stampa(const char* nome, const Cifre& c) {
    std::printf("%s: sezioni", nome);
    for (Currency s : c.sezioni) std::printf(" %s", s.toPlainString().c_str());
    std::printf("; corrispettivi %s/%s/%s; per aliquota %s (%zu codici)\n", c.totale.imponibile.toPlainString().c_str(),
                c.totale.imposta.toPlainString().c_str(), c.totale.totale.toPlainString().c_str(),
                c.totaleAliquote.totale.toPlainString().c_str(), c.aliquote.size());
}

} // namespace

int main(int argc, char** argv) {
    const demo::Options options = bench::demoOptions(argc, argv);
    const bench::DemoFolder cartella = bench::demoFolder(argc, argv, "tillledger_bench", options, [&](demo::ArchiveSink& sink, demo::Totals& totals) {
        demo::addWalkIns(options, sink, totals);
        demo::addCashMovements(options, sink, totals);
        demo::addCashRefund(options, sink, totals);
        demo::addVatCodes(sink, totals);
    });
    const fs::path& folder = cartella.path;

    ::setenv("PCLocal", "1", 1);
    Si si;
    // Only the address is handed over, so the object has to stay alive until the dialogs are reset
    // below, after the last call into the suite.
    ui::setDialogs(&si);
    // Both ends belong to the period, hence the + 1: 365 days ending on 31 December 2023 start on
    // 1 January 2023.
    const std::string dal = text::yyyymmddToDdmmyyyy(demo::dayText(demo::dayNumber(options.lastDay) - options.days + 1));
    const std::string al = text::yyyymmddToDdmmyyyy(options.lastDay);
    const tillledger::Periodo periodo = tillledger::Periodo::di(dal, al);

    const double suite = bench::best([&] {
        tillledger::StampaRiepilogo(folder, dal, al, " ", [] {}, tillledger::StampaCorrispettivi);
    });
    Cifre base;
    // Every timed run overwrites base, and the last one leaves the figures that are compared
    // later, so the queries need no extra run.
    const double baseline = bench::best([&] { base = delleQuery(folder, periodo); });
    // Read outside the timing: the suite's time above covers the whole report with its
    // departments, not this second reading.
    const Cifre nostre = dellaSuite(folder, periodo);
    ui::setDialogs(nullptr);

    std::printf("riepilogo %s - %s: suite %.3f s, query %.3f s, rapporto %.2f\n",
                dal.c_str(), al.c_str(), suite, baseline, suite / baseline);
    bench::figure("tillledger_bench riepilogo", suite, baseline, 1.5, 10);
    stampa("suite", nostre);
    stampa("query", base);
    cartella.done();
    // Only the figures decide the exit code; the times are reported but cannot fail the run here.
    if (!(nostre == base)) {
        std::fprintf(stderr, "tillledger_bench: la suite e le query non danno gli stessi totali\n");
        return 1;
    }
    return 0;
}

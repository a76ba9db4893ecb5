/*
 * Compares the PatronRoll list with a reference query run directly on SQLite, then times both. For
 * each mode, the program's rows and the SQL rows become semicolon-separated lines, sorted, which
 * must be equal and not empty. The program side takes the typed dates and the SQL side the archive
 * dates, so both pairs must name the same period.
 */
#include "bench/turnover_bench/patronroll_bench.h"

#include "bench/common/sqlite_query.h"
#include "bench/common/timing.h"
#include "programs/PatronRoll/elenco.h"

#include "archives/definitions.h"
#include "platform/text/cp1252.h"
#include "platform/text/vb.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace patronroll_bench {

namespace {

namespace F = archives::file;

// A holder field: the card's when the invoice's company has one, else the invoice's.
std::string titolare(const char* carta, const char* fattura) {
    // The test is on the card's key, not on the field: once the LEFT JOIN finds a card its value
    // wins even when blank.
    return std::string("CASE WHEN c.Codice IS NULL THEN d.") + fattura + " ELSE c." + carta + " END";
}

// The rows as list lines, both modes from one statement: per invoice, or per company (name
// and VAT number, holder data of its first invoice by date and number). An invoice whose card
// carries another name or VAT number than the invoice is a company row of its own.
std::vector<std::string> righeSql(const std::filesystem::path& folder, bool dettaglio, const std::string& dal,
                                  const std::string& al) {
    bench::Archive a(folder, F::Fatture, {{F::DitteAbituali, "da"}});
    const std::string segno = "(CASE WHEN TRIM(d.RiepAcc) = 'N' THEN -1 ELSE 1 END)";
    // ScorporoFattura is totalled per document in s before the join, so an invoice with rows for
    // codes 10 and 20 still gives one row in r; joining the raw rows would repeat it. An invoice
    // with no such rows stays, with zeros. The number in ordine is padded because MIN compares
    // text here: 9 becomes 0000000009 and sorts before 0000000010.
    const std::string righe =
        "WITH s AS (SELECT NumeroHotel h, UPPER(TipoDocumento) t, DataEmissione e, NDocumento n, TOTAL(Imponibile) i, "
        "TOTAL(CASE WHEN CodiceIva = 10 THEN Imposta ELSE 0 END) i10, TOTAL(CASE WHEN CodiceIva = 20 THEN Imposta ELSE "
        "0 END) i20 FROM ScorporoFattura WHERE NumeroHotel = 1 AND DataEmissione BETWEEN ?1 AND ?2 AND TipoDocumento "
        "LIKE 'F%' GROUP BY 1, 2, 3, 4), r AS (SELECT " +
        titolare("RagioneSociale", "NomeDitta") + " nome, " + titolare("Indirizzo", "Indirizzo") + " ind, " +
        titolare("CAP", "CAP") + " cap, " + titolare("Localita", "\"Localit\xC3\xA0\"") + " loc, " +
        titolare("Provincia", "Provincia") + " prov, " + titolare("Nazione", "Stato") + " stato, SUBSTR(" +
        titolare("PartitaIva", "PIva") + ", 1, 11) piva, " + titolare("CodiceFiscale", "CFiscale") +
        " cf, UPPER(d.NomeDitta) cnome, UPPER(SUBSTR(d.PIva, 1, 11)) cpiva, d.DataEmissione || printf('%010d', "
        "d.NDocumento) ordine, d.rowid rid, " + segno + " * COALESCE(s.i, 0) imp, " + segno + " * COALESCE(s.i10, 0) i10, " + segno +
        " * COALESCE(s.i20, 0) i20 FROM DatiFattura d LEFT JOIN da.DitteAbituali c ON c.NumeroHotel = d.NumeroHotel "
        "AND c.Codice = d.CodiceDitta LEFT JOIN s ON s.h = d.NumeroHotel AND s.t = UPPER(d.TipoDocumento) AND s.e = "
        "d.DataEmissione AND s.n = d.NDocumento WHERE d.NumeroHotel = 1 AND d.DataEmissione BETWEEN ?1 AND ?2 AND "
        "d.Annullato <> 'S' AND d.TipoDocumento LIKE 'F%')";
    // SQLite takes the bare columns of a query with a single MIN from the row holding that
    // minimum, which is how g gets the first invoice's holder data beside the totals. Without
    // MIN(ordine) the row chosen would be arbitrary.
    const std::string scelta =
        dettaglio ? righe + " SELECT nome, ind, cap, loc, prov, stato, piva, cf, imp, i10, i20 FROM r"
                  : righe + ", g AS (SELECT nome, ind, cap, loc, prov, stato, piva, cf, MIN(ordine), TOTAL(imp) imp, "
                            "TOTAL(i10) i10, TOTAL(i20) i20 FROM r GROUP BY CASE WHEN UPPER(nome) = cnome AND UPPER(piva) = cpiva "
                            "THEN cnome || '|' || cpiva ELSE 'f' || rid END) SELECT nome, ind, cap, loc, "
                            "prov, stato, piva, cf, imp, i10, i20 FROM g";
    // A country 'F' with a blank province is dropped, 'F' with a province stays, and 'I' stays
    // either way. Per company the test follows the grouping, so the first invoice's data decides
    // for the whole total.
    bench::Query q(a.db(),
                   scelta + " WHERE NOT (TRIM(stato) <> '' AND stato <> 'I' AND TRIM(COALESCE(prov, '')) = '')", dal,
                   al);
    std::vector<std::string> out;
    while (q.next()) {
        std::string l;
        for (int i = 0; i < 8; ++i) l += text::utf8ToCp1252(q.text(i)) + ";";
        l += text::CStr(q.amount(8)) + ";" + text::CStr(q.amount(9)) + ";" + text::CStr(q.amount(10));
        out.push_back(std::move(l));
    }
    // The statement has no ORDER BY, so both sides are sorted before they are compared; repeated
    // lines still count.
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<std::string> righeProgramma(const std::filesystem::path& folder, bool dettaglio, const std::string& dal,
                                        const std::string& al) {
    std::vector<std::string> out;
    for (const patronroll::RigaElenco& r : patronroll::RigheElenco(folder, dal, al, dettaglio, 1))
        out.push_back(patronroll::rigaLista(r));
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace

bool misura(const std::filesystem::path& folder, const std::string& dal, const std::string& al,
            const std::string& kDal, const std::string& kAl) {
    bool ok = true;
    for (bool dettaglio : {false, true}) {
        const char* nome = dettaglio ? "PatronRoll dettaglio" : "PatronRoll ditte";
        const std::vector<std::string> righe = righeProgramma(folder, dettaglio, dal, al);
        const std::vector<std::string> sql = righeSql(folder, dettaglio, kDal, kAl);
        // Two empty lists would be equal, so an empty result is a failure of its own.
        if (righe != sql || righe.empty()) {
            std::fprintf(stderr, "%s: %zu righe, differiscono dal SQL scritto a mano (%zu)\n", nome, righe.size(),
                         sql.size());
            // This form stops at the end of the shorter list, so either iterator may be at its
            // end: with 3 lines that match the first 3 of 4, only the SQL line is printed.
            const auto d = std::mismatch(righe.begin(), righe.end(), sql.begin(), sql.end());
            if (d.first != righe.end()) std::fprintf(stderr, "  programma: %s\n", d.first->c_str());
            if (d.second != sql.end()) std::fprintf(stderr, "  SQL:       %s\n", d.second->c_str());
            ok = false;
        }
        const double p = bench::best([&] { patronroll::StampaElencoDitte(folder, dal, al, dettaglio); });
        const double s = bench::best([&] { righeSql(folder, dettaglio, kDal, kAl); });
        std::printf("%-22s %5zu righe %7.3f s   SQL scritto a mano %7.3f s   rapporto %5.2f\n", nome, righe.size(), p,
                    s, p / s);
        bench::figure(std::string("turnover_bench ") + nome, p, s, 1.5, 5);
        ok = ok && p < 5.0;
    }
    return ok;
}

} // namespace patronroll_bench

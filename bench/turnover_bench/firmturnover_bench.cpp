// firmturnover_bench [--rooms N] [--days D] [--folder F]: the turnover per company and per
// agency over a year of the demonstration hotel (every name, every item), each against
// hand-written SQLite giving the same rows in the same run. Fails when a row differs or a
// report takes 10 s or more.
#include "bench/common/demo_folder.h"
#include "bench/common/demo_options.h"
#include "bench/common/same_rows.h"
#include "bench/common/sqlite_query.h"
#include "bench/common/timing.h"
#include "programs/FirmTurnover/fatturato.h"

#include "archives/definitions.h"
#include "framework/print/report_cells.h"
#include "platform/text/cp1252.h"
#include "platform/text/dates.h"
#include "platform/text/format.h"
#include "platform/text/layout.h"
#include "platform/text/vb.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;
namespace F = archives::file;
using text::Currency;

namespace {

// Every item row as name|description|quantity|amount|lowest|highest|average and every total
// as name|*|quantity|amount, sorted: the slots' order is the lines' and needs no second check.
std::vector<std::string> righeStampate(const std::vector<std::string>& out) {
    // Rebuilds rows from the printed lines by position. An empty line restarts the count, the
    // first line after it is the name, and nothing before the eighth line is taken as a row. A
    // change in the report's heading height would break this.
    std::vector<std::string> r;
    std::string nome;
    size_t riga = 0;
    for (const std::string& l : out) {
        ++riga;
        if (l.empty()) {
            riga = 0;
            continue;
        }
        if (riga == 1) nome = l;
        if (riga < 8 || l[0] != '\xB3') continue;
        std::vector<std::string> c;
        // A cell is what lies between two separators, so the text after the last one is dropped.
        // The line is known to begin with a separator, which is why the search can start from
        // position 0.
        for (size_t from = 0, to; (to = l.find('\xB3', from + 1)) != std::string::npos; from = to)
            c.push_back(text::Trim(l.substr(from + 1, to - from - 1)));
        // An empty first cell marks a total, which needs three cells; an item row needs six.
        if (c[0].empty()) r.push_back(nome + "|*|" + c[1] + "|" + c[2]);
        else r.push_back(nome + "|" + c[0] + "|" + c[1] + "|" + c[2] + "|" + c[3] + "|" + c[4] + "|" + c[5]);
    }
    std::sort(r.begin(), r.end());
    return r;
}

// Rounds down to a whole unit, also below zero. Integer division cuts towards zero, so a negative
// remainder takes one more off: 2.50 gives 2, -2.50 gives -3, and -2.00 stays -2.
Currency giu(Currency c) {
    int64_t u = c.raw() / Currency::kScale;
    if (c.raw() % Currency::kScale < 0) --u;
    return Currency::fromUnits(u);
}

// prezzo tells whether minimo and massimo hold a real price yet; without it the initial zero would
// pass for the lowest price.
struct Somma {
    int64_t quantita = 0;
    Currency importo, minimo, massimo;
    bool prezzo = false;
};

// Both passes of one report in plain SQL: the guests of each company or agency (each once),
// their lines of the period grouped by item.
std::vector<std::string> sql(const fs::path& folder, firmturnover::Elenco elenco, const std::string& dal,
                             const std::string& al) {
    // This one flag selects the name table, the guest tables, the way guests are matched and the
    // number format: companies print without decimals, agencies with two.
    const bool ditte = elenco == firmturnover::Elenco::Ditte;
    const char* fmt = ditte ? "###,###,###" : "###,##0.00";
    bench::Archive a(folder, ditte ? F::DitteAbituali : F::AgenzieAbituali,
                     {{F::ContoStoricoClienti, "cs"}, {F::ContoCliente, "ci"}, {F::DittaStoricoClienti, "ds"},
                      {F::DittaIntestataria, "di"}, {F::SchedaStoricoClienti, "ss"}, {F::SchedaCliente, "si"},
                      {F::VociFattura, "vf"}});
    std::map<int, std::string> voci;
    {
        // Reading in rowid order together with try_emplace makes the first description win when a
        // code appears twice.
        bench::Query q(a.db(), "SELECT Codice, Descrizione FROM vf.VociFattura WHERE NumeroHotel = 1 ORDER BY rowid",
                       "", "");
        while (q.next()) voci.try_emplace(q.number(0), text::utf8ToCp1252(q.text(1)));
    }
    // Keyed by rowid and not by name, so two entries with the same name keep separate rows and
    // totals.
    std::map<int64_t, std::string> nomi;
    {
        bench::Query q(a.db(), std::string("SELECT rowid, RagioneSociale FROM main.") +
                                   (ditte ? "DitteAbituali" : "AgenzieAbituali") + " WHERE NumeroHotel = 1",
                       "", "");
        while (q.next()) nomi[q.whole(0)] = text::utf8ToCp1252(q.text(1));
    }
    // Outer key the company or agency, inner key the item. The history pass and the in-house pass
    // both add into it, so an item found in both ends up as one row.
    std::map<int64_t, std::map<int, Somma>> somme;
    for (auto [conti, titolari] : {std::pair{"cs", ditte ? "ds" : "ss"}, std::pair{"ci", ditte ? "di" : "si"}}) {
        // DISTINCT matters because a guest with two matching records would otherwise join every
        // charge twice and double the amounts. Companies are matched by name and town, agencies by
        // code.
        const std::string ospiti =
            ditte ? std::string("SELECT DISTINCT d.rowid AS e, h.CodiceCliente AS g FROM main.DitteAbituali d JOIN ") +
                        titolari + ".Ditta_Intestataria h ON h.NumeroHotel = 1 AND h.RagioneSociale = d.RagioneSociale "
                        "AND h.\"Localit\xC3\xA0\" = d.Localita WHERE d.NumeroHotel = 1"
                  : std::string("SELECT DISTINCT d.rowid AS e, s.NumeroProgressivo AS g FROM main.AgenzieAbituali d "
                                "JOIN ") +
                        titolari + ".Scheda_Cliente s ON s.NumeroHotel = 1 AND s.CodiceAgenzia = d.Codice "
                        "WHERE d.NumeroHotel = 1";
        // The factor 1.0 forces a real division. A zero quantity becomes null, which MIN and MAX
        // ignore, so such a line still counts in the amount but sets no price.
        bench::Query q(a.db(),
                       "WITH g AS (" + ospiti + ") SELECT g.e, c.VoceAddebito, SUM(c.\"Quantit\xC3\xA0\"), "
                       "TOTAL(c.Importo), MIN(c.Importo * 1.0 / NULLIF(c.\"Quantit\xC3\xA0\", 0)), "
                       "MAX(c.Importo * 1.0 / NULLIF(c.\"Quantit\xC3\xA0\", 0)) FROM g JOIN " + conti +
                           ".Conto_Cliente c ON c.NumeroHotel = 1 AND c.CodiceCliente = g.g AND c.DataAddebito "
                           "BETWEEN ?1 AND ?2 GROUP BY g.e, c.VoceAddebito",
                       dal, al);
        while (q.next()) {
            Somma& s = somme[q.whole(0)][q.number(1)];
            s.quantita += q.whole(2);
            s.importo += q.amount(3);
            // A null here means that no line of the group had a usable quantity. Quantity and
            // amount are already added, and only the prices are skipped.
            if (q.isNull(4)) continue;
            const Currency lo = q.amount(4), hi = q.amount(5);
            // Merges the two passes: a lowest price of 40 in the history and 35 in house leaves
            // 35.
            if (!s.prezzo || lo < s.minimo) s.minimo = lo;
            if (!s.prezzo || hi > s.massimo) s.massimo = hi;
            s.prezzo = true;
        }
    }
    // Trimmed because righeStampate trims its cells too, and the rows are compared as text.
    auto soldi = [&](Currency c) { return text::Trim(framework::print::figure(text::Format(c, fmt), 11)); };
    auto quanti = [](int64_t q) { return text::Trim(framework::print::figure(std::to_string(q), 5)); };
    std::vector<std::string> r;
    for (const auto& [e, nome] : nomi) {
        int64_t quantita = 0;
        Currency importo;
        // For a name without charges somme[e] creates an empty map, so the loop does nothing and
        // the name still gets a total row of zeros.
        for (const auto& [voce, s] : somme[e]) {
            quantita += s.quantita;
            importo += s.importo;
            auto v = voci.find(voce);
            // The totals are added before this test, so charges with item 0 or an unknown item
            // count in the total without having a row of their own.
            if (voce == 0 || v == voci.end()) continue;
            // The average is total amount over total quantity, not a mean of the unit prices: 100
            // over 3 is 33.33, which giu lowers to 33. A zero quantity gives zero instead of a
            // division by zero.
            const Currency medio = s.quantita != 0 ? s.importo / s.quantita : Currency();
            r.push_back(nome + "|" + text::Trim(text::fitLeft(v->second, 40)) + "|" + quanti(s.quantita) + "|" +
                        soldi(s.importo) + "|" + soldi(giu(s.minimo)) + "|" + soldi(giu(s.massimo)) + "|" +
                        soldi(giu(medio)));
        }
        r.push_back(nome + "|*|" + quanti(quantita) + "|" + soldi(importo));
    }
    std::sort(r.begin(), r.end());
    return r;
}

} // namespace

int main(int argc, char** argv) {
    const demo::Options options = bench::demoOptions(argc, argv);
    const bench::DemoFolder cartella = bench::demoFolder(argc, argv, "firmturnover_bench", options);
    const fs::path& folder = cartella.path;
    ::setenv("PCLocal", "1", 1);
    const text::Date last = *text::parseYyyymmdd(options.lastDay);
    // Both ends are included, so one day less than the length is taken off; a single day gives
    // first equal to last.
    const text::Date first = last.addDays(-(options.days - 1));

    firmturnover::DatiFatturato d;
    d.dallaDitta = " ";
    d.allaDitta = "\xFF";
    d.dallaVoce = 0;
    d.allaVoce = 32767;
    d.dal = text::toDdmmyyyy(first);
    d.al = text::toDdmmyyyy(last);
    // The report takes its dates day first, the SQL year first, because BETWEEN on text follows
    // the calendar only in that order. Both forms come from the same two dates.
    const std::string kDal = text::toYyyymmdd(first), kAl = text::toYyyymmdd(last);

    bool ok = true;
    for (firmturnover::Elenco e : {firmturnover::Elenco::Ditte, firmturnover::Elenco::Agenzie}) {
        const char* nome = e == firmturnover::Elenco::Ditte ? "FirmTurnover ditte" : "FirmTurnover agenzie";
        const std::vector<std::string> righe = righeStampate(firmturnover::RigheFatturato(folder, e, d, 1));
        const std::vector<std::string> attese = sql(folder, e, kDal, kAl);
        // The comparison stands before the && so that it runs for the second report even when the
        // first has already failed.
        ok = bench::sameRows(nome, righe, attese) && ok;
        // Best of five: the machine is shared, and one pause must not decide the ratio.
        const double p = bench::best([&] { firmturnover::Fatturato(folder, e, d, 1); }, 5);
        // Each run of sql opens the archives again and reloads items and names, so that cost is
        // part of the measured time.
        const double s = bench::best([&] { sql(folder, e, kDal, kAl); }, 5);
        std::printf("%-22s %5zu righe %7.3f s   SQL scritto a mano %7.3f s   rapporto %5.2f\n", nome, righe.size(), p, s,
                    p / s);
        bench::figure(std::string("firmturnover_bench ") + nome, p, s, 1.5, 10);
        // Only the report's own time can fail the run; the ratio to the SQL is printed and passed
        // on but does not touch ok.
        ok = ok && p < 10.0;
    }
    cartella.done();
    return ok ? 0 : 1;
}

// clerkyield_bench [--rooms N] [--days D] [--folder F]: the operators' yield lists over the
// demonstration year, against hand-written SQLite giving each operator's total line, in the
// same run. Fails when a figure differs or a list takes 10 s or more.
#include "bench/common/demo_folder.h"
#include "bench/common/demo_options.h"
#include "bench/common/sqlite_query.h"
#include "bench/common/timing.h"
#include "programs/ClerkYield/resa.h"

#include "archives/definitions.h"
#include "framework/print/report_file.h"
#include "platform/text/currency.h"
#include "platform/text/dates.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;
namespace F = archives::file;

namespace {

// An operator's total line as figures: counts whole, amounts in 1/10000.
using Totale = std::vector<int64_t>;

// Turns a printed Italian figure into a whole number: points and blanks are dropped and the comma
// becomes the decimal point. The amount "1.234,50" becomes 1234.50 and then 12345000
// ten-thousandths; the count "1.234" becomes 1234.
int64_t cifra(const std::string& cell, bool importo) {
    std::string plain;
    for (char c : cell)
        if (c == ',') plain += '.';
        else if (c != '.' && c != ' ') plain += c;
    // A cell left blank counts as zero, which is what the SQL side gives for an operator with
    // nothing to show.
    if (plain.empty()) return 0;
    return importo ? text::Currency::parse(plain)->raw() : std::stoll(plain);
}

// Cuts a framed line at the frame byte. The scan starts at 1 to pass over the opening frame, and
// whatever follows the last frame byte is dropped. With | standing for that byte, "|ab|12|" gives
// "ab" and "12".
std::vector<std::string> celle(const std::string& line) {
    std::vector<std::string> out;
    size_t start = 1;
    for (size_t i = 1; i < line.size(); ++i)
        if (line[i] == '\xB3') {
            out.push_back(line.substr(start, i - start));
            start = i + 1;
        }
    return out;
}

// The operators' total lines of a list, in print order: a framed line followed by a rule,
// after a rule as well in the second list. `importi` marks the amount columns.
std::vector<Totale> totaliStampati(const std::vector<std::string>& lines, bool dopoRegola,
                                   const std::vector<bool>& importi, size_t primaColonna) {
    std::vector<Totale> out;
    // The first six lines are never examined. The bounds also keep the looks at the line before
    // and the line after inside the list.
    for (size_t i = 6; i + 1 < lines.size(); ++i) {
        // An empty line is harmless here: index 0 of an empty string reads as a null character,
        // which matches neither byte.
        if (lines[i][0] != '\xB3' || lines[i + 1][0] != '\xC3') continue;
        if (dopoRegola && lines[i - 1][0] != '\xC3') continue;
        const std::vector<std::string> c = celle(lines[i]);
        // A total line leaves its first cell, 30 characters wide, blank; a framed line with text
        // there is not a total.
        if (c[0] != std::string(30, ' ')) continue;
        Totale t;
        // The flags give both the number of figures to read and how to read each one, starting
        // from primaColonna.
        for (size_t k = 0; k < importi.size(); ++k) t.push_back(cifra(c[primaColonna + k], importi[k]));
        out.push_back(t);
    }
    return out;
}

// The operators' codes in the order the caller asks for. That order must be the one the list
// prints in, since differenze pairs operators by position. Codes are in upper case to match the
// keys of the totals.
std::vector<std::string> operatoriSql(const fs::path& folder, const char* ordine) {
    bench::Archive s(folder, F::CodiciVari);
    bench::Query q(s.db(), std::string("SELECT UPPER(Sigla) FROM CodiciVari WHERE Tipo = 7 AND NumeroHotel = 1 ORDER BY ") +
                               ordine, "", "");
    std::vector<std::string> out;
    while (q.next()) out.push_back(q.text(0));
    return out;
}

// Maps a booking number to the users on its rows. DISTINCT keeps a booking with several rows by
// one user from being credited to that user more than once. The query using it must attach the
// booking archive as sp.
const char* const kRes = "res AS MATERIALIZED (SELECT DISTINCT NumeroPrenotazione AS n, UPPER(IdUser) AS u FROM "
                         "sp.Scheda_Prenotazione WHERE IdUser IS NOT NULL)";

// By rate list: each operator's daily amounts and charges (an item's charges once a guest).
std::vector<Totale> tariffarioSql(const fs::path& folder, const std::string& da, const std::string& a) {
    std::map<std::string, Totale> per;
    // The last name in each row is the departure column tested for cards without a booking; cards
    // with a booking are tested on DataPartenza in both archives.
    const char* archivi[2][4] = {{F::SchedaCliente, F::Arrangiamento, F::ContoCliente, "DataPartenza"},
                                 {F::SchedaStoricoClienti, F::ArrangiamentoStoricoClienti, F::ContoStoricoClienti,
                                  "DataPartenzaReale"}};
    // Both archives add into the same totals, so an operator's figure covers the two together.
    for (auto& arch : archivi) {
        bench::Archive s(folder, arch[0], {{arch[1], "ar"}, {arch[2], "co"}, {F::SchedaPrenotazione, "sp"}});
        // A card without a booking is credited to its own user, one with a booking to the
        // booking's user. The stay must overlap the period: for 20250101 to 20251231, an arrival
        // on 20251231 counts and a departure on 20250101 does not. Amounts and charges are summed
        // per card before the joins, so they do not multiply each other. The distinct items do the
        // same for charges: two lines of one item with a single 10.00 charge give 10.00, not
        // 20.00.
        bench::Query q(s.db(),
                       std::string("WITH ") + kRes +
                           ", c AS MATERIALIZED (SELECT * FROM Scheda_Cliente WHERE NumeroHotel = 1 AND "
                           "NumeroComponente = 1 AND DataArrivo <= ?2), credito AS (SELECT UPPER(IdUser) AS op, "
                           "NumeroProgressivo AS p FROM c WHERE NumeroPrenotazione = 0 AND " + arch[3] +
                           " > ?1 UNION ALL SELECT res.u, c.NumeroProgressivo FROM c JOIN res ON res.n = "
                           "c.NumeroPrenotazione WHERE c.DataPartenza > ?1), schede AS MATERIALIZED (SELECT DISTINCT p "
                           "FROM credito), righe AS MATERIALIZED (SELECT CodiceCliente AS p, VoceAddebito AS v, "
                           "ImportoTotale AS i FROM ar.Arrangiamento WHERE CodiceCliente IN schede), importi AS "
                           "MATERIALIZED (SELECT p, SUM(i) AS s FROM righe GROUP BY p), voci AS MATERIALIZED (SELECT "
                           "DISTINCT p, v FROM righe), addebiti AS MATERIALIZED (SELECT k.CodiceCliente AS p, "
                           "SUM(k.Importo) AS s FROM co.Conto_Cliente k JOIN voci ON voci.p = k.CodiceCliente AND "
                           "voci.v = k.VoceAddebito GROUP BY 1) SELECT op, COALESCE(importi.s, 0), "
                           "COALESCE(addebiti.s, 0) FROM credito LEFT JOIN importi ON importi.p = credito.p LEFT JOIN "
                           "addebiti ON addebiti.p = credito.p",
                       da, a);
        while (q.next()) {
            Totale& t = per[q.text(0)];
            // A new operator starts with an empty vector; resize fills it with zeros and leaves an
            // existing total as it is.
            t.resize(2);
            t[0] += q.amount(1).raw();
            t[1] += q.amount(2).raw();
        }
    }
    std::vector<Totale> out;
    // The operator table decides who appears. One with no cards gets a line of zeros, and a user
    // missing from the table is left out, whatever was summed for him.
    for (const std::string& o : operatoriSql(folder, "rowid")) {
        Totale t = per[o];
        t.resize(2);
        out.push_back(t);
    }
    return out;
}

// Line by line: each operator's rooms, persons, amount and nights.
std::vector<Totale> listaSql(const fs::path& folder, const std::string& da, const std::string& a) {
    std::map<std::string, Totale> per;
    // Shared by the booking query and the card queries, which therefore must all return operator,
    // rooms, persons, amount and nights in this order.
    auto somma = [&](bench::Query& q) {
        while (q.next()) {
            Totale& t = per[q.text(0)];
            t.resize(4);
            t[0] += q.whole(1);
            t[1] += q.whole(2);
            t[2] += q.amount(3).raw();
            t[3] += q.whole(4);
        }
    };
    // A template for the nights between two dates, with %P for the departure column and %A for the
    // arrival. julianday needs dashes, so the yyyymmdd text is cut and rejoined: 20250103 less
    // 20250101 gives 2.
    const std::string notti = "CAST(julianday(substr(%P,1,4)||'-'||substr(%P,5,2)||'-'||substr(%P,7,2)) - "
                              "julianday(substr(%A,1,4)||'-'||substr(%A,5,2)||'-'||substr(%A,7,2)) AS INTEGER)";
    // Each loop replaces its mark until none is left, so the column names passed in must not
    // contain that mark. COALESCE turns a date julianday cannot read into 0 nights instead of a
    // null.
    auto giorni = [&](const std::string& arrivo, const std::string& partenza) {
        std::string s = notti;
        for (size_t p; (p = s.find("%P")) != std::string::npos;) s.replace(p, 2, partenza);
        for (size_t p; (p = s.find("%A")) != std::string::npos;) s.replace(p, 2, arrivo);
        return "COALESCE(" + s + ", 0)";
    };
    {
        bench::Archive s(folder, F::CamerePrenotazione, {{F::SchedaPrenotazione, "sp"}});
        // The column name is spelled in UTF-8 bytes. The literal is split after \xA0 because the C
        // of Camere is a hexadecimal digit and would be read as part of the escape. Price and
        // nights are added once per room line, not multiplied by the quantity. A line counts when
        // it overlaps the period, departure after the first day.
        bench::Query q(s.db(),
                       "SELECT UPPER(p.IdUser), SUM(c.Quantit\xC3\xA0" "Camere), SUM(c.NumeroPersone), SUM(c.Prezzo), SUM(" +
                           giorni("c.DataArrivo", "c.DataPartenza") +
                           ") FROM sp.Scheda_Prenotazione p JOIN Camere_Prenotazione c ON c.NumeroPrenotazione = "
                           "p.NumeroPrenotazione AND c.DataArrivo <= ?2 AND c.DataPartenza > ?1 AND "
                           "c.NumeroPrenotazione IN (SELECT NumeroPrenotazione FROM sp.Scheda_Prenotazione WHERE "
                           "TipoPrenotazione = 'C') WHERE p.NumeroHotel = 1 AND p.TipoPrenotazione = 'C' GROUP BY 1",
                       da, a);
        somma(q);
    }
    const char* archivi[2][2] = {{F::SchedaCliente, F::Arrangiamento},
                                 {F::SchedaStoricoClienti, F::ArrangiamentoStoricoClienti}};
    for (auto& arch : archivi) {
        bench::Archive s(folder, arch[0], {{arch[1], "ar"}, {F::SchedaPrenotazione, "sp"}});
        // Unlike the first list, a card counts here when its arrival falls within the period, not
        // when the stay merely overlaps it. Each credited card is one room. Persons are the cards
        // sharing its room and arrival date: a card of hotel 1 adds 1, so three such cards give 3,
        // and MAX keeps the figure at 1 or more.
        bench::Query q(s.db(),
                       std::string("WITH ") + kRes +
                           ", c AS MATERIALIZED (SELECT * FROM Scheda_Cliente WHERE NumeroHotel = 1 AND "
                           "NumeroComponente = 1 AND DataArrivo >= ?1 AND DataArrivo <= ?2), credito AS (SELECT "
                           "UPPER(IdUser) AS op, c.* FROM c WHERE NumeroPrenotazione = 0 UNION ALL SELECT res.u, c.* "
                           "FROM c JOIN res ON res.n = c.NumeroPrenotazione), persone AS MATERIALIZED (SELECT NumeroCamera AS "
                           "cam, DataArrivo AS arr, SUM(NumeroHotel) AS n FROM Scheda_Cliente WHERE DataArrivo >= ?1 "
                           "AND DataArrivo <= ?2 GROUP BY 1, 2), importi AS MATERIALIZED (SELECT CodiceCliente AS p, "
                           "SUM(ImportoTotale) AS s FROM ar.Arrangiamento WHERE CodiceCliente IN (SELECT "
                           "NumeroProgressivo FROM c) GROUP BY 1) SELECT op, COUNT(*), SUM(MAX(1, COALESCE(persone.n, "
                           "0))), SUM(COALESCE(importi.s, 0)), SUM(" +
                           giorni("DataArrivo", "DataPartenza") +
                           ") FROM credito LEFT JOIN persone ON persone.cam = credito.NumeroCamera AND persone.arr = "
                           "credito.DataArrivo LEFT JOIN importi ON importi.p = credito.NumeroProgressivo GROUP BY 1",
                       da, a);
        somma(q);
    }
    std::vector<Totale> out;
    // This list is compared in order of code, where the first one uses rowid order.
    for (const std::string& o : operatoriSql(folder, "Sigla")) {
        Totale t = per[o];
        t.resize(4);
        out.push_back(t);
    }
    return out;
}

// Returns how many figures differ, 0 when the lists agree.
int differenze(const char* lista, const std::vector<Totale>& stampati, const std::vector<Totale>& sql) {
    // With a different number of operators the positions no longer correspond, so the figures are
    // not compared and the whole list counts as one difference.
    if (stampati.size() != sql.size()) {
        std::fprintf(stderr, "%s: %zu operatori contro %zu\n", lista, stampati.size(), sql.size());
        return 1;
    }
    // The count rises on a mismatch alone, because ++n stands after the comparison. It goes on
    // past five, but just the first five are printed.
    int n = 0;
    for (size_t i = 0; i < sql.size(); ++i)
        for (size_t k = 0; k < sql[i].size(); ++k)
            if (stampati[i][k] != sql[i][k] && ++n <= 5)
                std::fprintf(stderr, "%s: operatore %zu, cifra %zu: %lld contro %lld\n", lista, i, k,
                             static_cast<long long>(stampati[i][k]), static_cast<long long>(sql[i][k]));
    return n;
}

} // namespace

int main(int argc, char** argv) {
    const demo::Options options = bench::demoOptions(argc, argv);
    const bench::DemoFolder cartella = bench::demoFolder(argc, argv, "clerkyield_bench", options);
    const fs::path& folder = cartella.path;
    ::setenv("PCLocal", "1", 1);

    const text::Date last = *text::parseYyyymmdd(options.lastDay);
    // Both ends belong to the period, hence one day less: 365 days ending on 20251231 begin on
    // 20250101.
    const text::Date first = last.addDays(-(options.days - 1));
    // The lists take the dates as dd/mm/yyyy; the queries take the same two days as yyyymmdd,
    // which sorts correctly as text.
    const std::string dal = text::toDdmmyyyy(first), al = text::toDdmmyyyy(last);
    const std::string da = text::toYyyymmdd(first), a = text::toYyyymmdd(last);
    const framework::print::Clock orologio = [] { return text::Date::now(); };

    // The first list's amount and charge columns of each operator's total line.
    const std::vector<std::string> t = clerkyield::StampaPerTariffario(folder, dal, al, orologio);
    // Two amounts starting at cell 4, in the order tariffarioSql returns them.
    int diff = differenze("StampaPerTariffario", totaliStampati(t, false, {true, true}, 4), tariffarioSql(folder, da, a));
    const std::vector<std::string> l = clerkyield::StampaListaPrenotazioni(folder, dal, al, orologio);
    // Four figures from cell 1: rooms, persons, amount and nights, as in listaSql, with the third
    // alone read as an amount.
    diff += differenze("StampaListaPrenotazioni", totaliStampati(l, true, {false, false, true, false}, 1),
                       listaSql(folder, da, a));
    std::printf("righe: per tariffario %zu, lista prenotazioni %zu\n", t.size(), l.size());

    // Differing figures already fail the bench here; the timings still run and can only add a
    // failure.
    bool ok = diff == 0;
    // The ten-second limit applies to the program's time. The ratio to the SQL is printed and
    // passed on, but does not change ok.
    auto misura = [&](const char* nome, const std::function<void()>& programma, const std::function<void()>& sql) {
        const double p = bench::best(programma), s = bench::best(sql);
        std::printf("%-24s %7.3f s   SQL scritto a mano %7.3f s   rapporto %5.2f\n", nome, p, s, p / s);
        bench::figure(std::string("clerkyield_bench ") + nome, p, s, 1.5, 10);
        ok = ok && p < 10.0;
    };
    // The program's side includes writing the report to the folder, while the SQL side computes
    // the totals and prints nothing.
    misura("StampaPerTariffario", [&] {
        framework::print::writeReport(clerkyield::StampaPerTariffario(folder, dal, al, orologio), folder);
    }, [&] { tariffarioSql(folder, da, a); });
    misura("StampaListaPrenotazioni", [&] {
        framework::print::writeReport(clerkyield::StampaListaPrenotazioni(folder, dal, al, orologio), folder);
    }, [&] { listaSql(folder, da, a); });
    cartella.done();
    if (diff) std::fprintf(stderr, "%d cifre differiscono\n", diff);
    return ok ? 0 : 1;
}

/*
 * Builds the year's table in memory as fixed-width lines and then hands it to the report writer.
 * RiepilogoAnnuale first reads the items of the code range, then sums the statistics into one
 * twelve-month array per detail code, and finally walks the items to draw their rows and add up
 * the totals. The two readings meet on the code as text, so both must spell it alike. The item
 * list decides what is printed: production whose code is not listed is neither shown nor totalled.
 */
#include "programs/YearDigest/riepilogo.h"

#include "archives/definitions.h"
#include "framework/print/report_cells.h"
#include "framework/print/report_file.h"
#include "framework/print/section_frame.h"
#include "framework/work_database.h"
#include "platform/db/recordset.h"
#include "platform/text/currency.h"
#include "platform/text/dates.h"
#include "platform/text/format.h"
#include "platform/text/vb.h"

#include <array>
#include <cstdio>
#include <unordered_map>

namespace yeardigest {

namespace {

using text::Currency;
namespace F = archives::file;
namespace P = framework::print;

constexpr int kHotel = 1;
constexpr size_t kMesi = 12;
using Mesi = std::array<Currency, kMesi>;

// Twelve month columns of 8 under a 22-character description: 132 characters with the
// verticals, the width of the wide printers, so there is no room for a yearly column.
const P::SectionFrame& tabella() {
    static const P::SectionFrame f({{22, " DESCRIZIONE REPARTO  "},
                                    {8, "GENNAIO "}, {8, "FEBBRAIO"}, {8, " MARZO  "}, {8, " APRILE "},
                                    {8, " MAGGIO "}, {8, " GIUGNO "}, {8, " LUGLIO "}, {8, " AGOSTO "},
                                    {8, "SETTEMBR"}, {8, "OTTOBRE "}, {8, "NOVEMBRE"}, {8, "DICEMBRE"}});
    return f;
}

// Whole euros, with thousands points while they fit the column, without them up to eight
// digits; a wider figure fills the cell with "*".
std::string importo(Currency c) {
    // 1234567 becomes "1.234.567", nine characters, and is formatted again as "1234567"; 100000000
    // has nine digits even without points and ends as stars.
    std::string t = text::Format(c, "#,##0");
    if (t.size() > 8) t = text::Format(c, "0");
    return P::figure(t, 8);
}

// The leading blank takes one of the 22 characters, which leaves 21 for the description. The cells
// must come to thirteen, one for each column of tabella().
std::string riga(const std::string& descrizione, const Mesi& mesi) {
    std::vector<std::string> celle{" " + descrizione};
    for (Currency c : mesi) celle.push_back(importo(c));
    return tabella().row(celle);
}

struct Voce {
    std::string codice, descrizione;
};

} // namespace

std::vector<std::string> RiepilogoAnnuale(const std::filesystem::path& folder, int anno, long da, long a,
                                          const P::Clock& clock, const Avanzamento& avanzamento) {
    std::vector<Voce> voci;
    framework::readArchive(folder, F::VociFattura, [&](db::Database& d) {
        db::Recordset rs = d.openRecordset(
            "SELECT NumeroHotel, Codice, Descrizione FROM VociFattura WHERE Codice >= ? AND Codice <= ? ORDER BY Codice",
            db::RecordsetType::Snapshot, {db::Value(static_cast<double>(da)), db::Value(static_cast<double>(a))});
        for (; !rs.eof(); rs.moveNext()) {
            // The query filters on the code alone, so rows of other hotels are dropped here.
            if (!rs[0].value().isNumeric() || rs[0].value().toLong() != kHotel) continue;
            if (!rs[1].value().isNumeric() || rs[1].value().toLong() <= 0) continue;
            // The code goes from number back to text, so it has no blanks or leading zeros when it
            // is looked up in `produzione`.
            voci.push_back({std::to_string(rs[1].value().toLong()), rs[2].value().toText()});
        }
    });

    char anno4[8];
    std::snprintf(anno4, sizeof anno4, "%04d", anno);
    // The production of the year by detail, month by month, read once.
    std::unordered_map<std::string, Mesi> produzione;
    framework::readArchive(folder, F::Dettaglio, [&](db::Database& d) {
        // Dates are compared as text. For 2025 the bounds are "202501" and "202513": "20250101"
        // sorts after the first, and "20251231" before the second because its sixth character is
        // lower.
        db::Recordset rs = d.openRecordset(
            "SELECT Dettaglio, DataInserimento, Sum(Valore) FROM Dettaglio WHERE NumeroHotel = ? AND Tipo = ? AND "
            "DataInserimento >= ? AND DataInserimento < ? GROUP BY Dettaglio, DataInserimento",
            db::RecordsetType::Snapshot,
            {db::Value(kHotel), db::Value(archives::Statistiche::kProduzione), db::Value(std::string(anno4) + "01"),
             db::Value(std::string(anno4) + "13")});
        for (; !rs.eof(); rs.moveNext()) {
            const std::string giorno = rs[1].value().toText();
            // "20250315" gives "03", month 3 and index 2. A text too short to hold a month gives 0
            // and the row is skipped.
            const int mese = giorno.size() >= 6 ? std::atoi(giorno.substr(4, 2).c_str()) : 0;
            if (mese < 1 || mese > 12 || rs[2].value().isNull()) continue;
            // The rows are grouped by day, so several of them add up in one month; a code met for
            // the first time starts from twelve zeros.
            produzione[rs[0].value().toText()][static_cast<size_t>(mese - 1)] += rs[2].value().toCurrency();
        }
    });

    // An empty `clock` means the current date.
    const text::Date oggi = clock ? clock() : text::Date::now();
    const std::string titolo = "RIEPILOGO PRODUZIONE ANNO " + std::to_string(anno);
    const std::string data = "Stampato il " + text::toDdmmyyyy(oggi);
    const P::SectionFrame& f = tabella();
    // The blanks push the date to the table's right edge. Title and date together must not be
    // longer than the table, since the subtraction is unsigned.
    std::vector<std::string> out{titolo + std::string(f.width() - titolo.size() - data.size(), ' ') + data, "",
                                 f.columnTop(), f.headings(), f.separator()};
    Mesi totali{};
    for (const Voce& v : voci) {
        const auto it = produzione.find(v.codice);
        // An item without production is still listed, with twelve zeros.
        const Mesi mesi = it == produzione.end() ? Mesi{} : it->second;
        if (avanzamento)
            for (size_t m = 0; m < kMesi; ++m)
                avanzamento("Elaborazione: " + v.descrizione + " - " + text::monthName(static_cast<int>(m) + 1));
        // The exact amounts are added, not the rounded cells: two items of 0,40 print as 0 each
        // while their total prints as 1.
        for (size_t m = 0; m < kMesi; ++m) totali[m] += mesi[m];
        out.push_back(riga(v.descrizione, mesi));
    }
    out.push_back(f.separator());
    out.push_back(riga("TOTALI", totali));
    out.push_back(f.bottom());
    return out;
}

void StampaRiepilogo(const std::filesystem::path& folder, int anno, long da, long a, const P::Clock& clock,
                     const Avanzamento& avanzamento) {
    // The lines are complete before writeReport is called, so an archive that cannot be read stops
    // the run before any writing.
    P::writeReport(RiepilogoAnnuale(folder, anno, da, a, clock, avanzamento), folder);
}

} // namespace yeardigest

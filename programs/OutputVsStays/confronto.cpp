/*
 * Builds a text report that sets production against presences for five board types. CaricaGruppi
 * links each board type to statistics groups; ConfrontoPerArrangiamento reads the period's
 * statistics once, computes a Cifre for each day and adds it to a running total. blocco turns each
 * Cifre, and finally the total, into lines of the same layout. StampaConfronto hands the finished
 * lines to the report writer.
 */
#include "programs/OutputVsStays/confronto.h"

#include "archives/daily_statistics.h"
#include "archives/definitions.h"
#include "framework/period.h"
#include "framework/print/report_cells.h"
#include "framework/print/section_frame.h"
#include "framework/work_database.h"
#include "platform/db/recordset.h"
#include "platform/text/casefold.h"
#include "platform/text/currency.h"
#include "platform/text/dates.h"
#include "platform/text/format.h"
#include "platform/text/vb.h"

#include <algorithm>
#include <map>
#include <unordered_map>

namespace outputvsstays {

namespace {

using text::Currency;
namespace S = archives::Statistiche;
namespace F = archives::file;

constexpr int kHotel = 1;
// Indexed by board type, in the order of tipoDaLettera's numbers; each label is 20 characters, the
// width of the first column.
const char* const kEtichette[kTipi] = {" Solo pernottamento ", " Camera e Colazione ", " Mezza Pensione     ",
                                       " Pensione Completa  ", " All Inclusive      "};
const std::string kMargine(5, ' ');

const framework::print::SectionFrame& cornice() {
    static const framework::print::SectionFrame f({{20, " Descrizione        "},
                                                   {10, "Produzione"},
                                                   {10, " Presenze "},
                                                   {10, "  Media   "},
                                                   {10, "   % Occ. "},
                                                   {10, "  % Prod. "}});
    return f;
}

// One blank and a figure of 9 fill a 10 character column; percentuale reaches the same width with
// 1 + 7 + 2.
std::string importo(Currency c) { return " " + framework::print::figure(text::Format(c, "#,##0.00"), 9); }
std::string percentuale(Currency c) { return " " + framework::print::figure(text::Format(c, "##0.00"), 7) + "% "; }
// A divisor of zero or below gives zero, so days without presences or production print zeros
// instead of failing on the division.
Currency quoziente(Currency a, Currency b) { return b > Currency() ? a / b : Currency(); }

// The figures of one block: a day's, or the period's.
struct Cifre {
    std::array<Currency, kTipi> produzione{}, presenze{};
    // presenzeGenerali comes from the store's own general entry and is not the sum of the five
    // types, so the occupancy shares need not add up to 100.
    Currency totaleProduzione, presenzeGenerali;

    Cifre& operator+=(const Cifre& o) {
        for (int t = 0; t < kTipi; ++t) {
            produzione[static_cast<size_t>(t)] += o.produzione[static_cast<size_t>(t)];
            presenze[static_cast<size_t>(t)] += o.presenze[static_cast<size_t>(t)];
        }
        totaleProduzione += o.totaleProduzione;
        presenzeGenerali += o.presenzeGenerali;
        return *this;
    }
};

// Production is looked up group by group from the table, while presences are found by walking the
// day's details and reading each one as a board letter.
Cifre cifreDelGiorno(const archives::DailyStatistics& store, const std::string& giorno, const TabellaGruppi& gruppi) {
    Cifre c;
    for (int t = 0; t < kTipi; ++t)
        for (int32_t g : gruppi.gruppi(t)) {
            // A group listed under two types counts for both, and twice in the total.
            const Currency v = store.value(giorno, S::kProduzione, std::to_string(g));
            c.produzione[static_cast<size_t>(t)] += v;
            c.totaleProduzione += v;
        }
    for (const auto& [dettaglio, valore] : store.details(giorno, S::kPresenze)) {
        // The general entry is compared in capitals, as the details are keyed. "M" and "1" both
        // add to half board, and a detail that is neither the general entry nor a board letter is
        // ignored.
        if (dettaglio == text::upper(S::kGenerale)) c.presenzeGenerali += valore;
        else if (std::optional<int> t = tipoDaLettera(dettaglio)) c.presenze[static_cast<size_t>(*t)] += valore;
    }
    return c;
}

// The description line of a block, then its five board lines between separators.
void blocco(std::vector<std::string>& out, const std::string& descrizione, const Cifre& c) {
    const auto& f = cornice();
    out.push_back(kMargine + f.row({descrizione}));
    out.push_back(kMargine + f.separator());
    for (int t = 0; t < kTipi; ++t) {
        const Currency P = c.produzione[static_cast<size_t>(t)], N = c.presenze[static_cast<size_t>(t)];
        const Currency cento = Currency::fromUnits(100);
        // The factor 100 is applied before the division, so that any rounding of the quotient is
        // not multiplied by a hundred.
        out.push_back(kMargine + f.row({kEtichette[t], importo(P), importo(N), importo(quoziente(P, N)),
                                        percentuale(quoziente(cento * N, c.presenzeGenerali)),
                                        percentuale(quoziente(cento * P, c.totaleProduzione))}));
    }
    out.push_back(kMargine + f.separator());
}

} // namespace

std::optional<int> tipoDaLettera(std::string_view lettera) {
    // The match is exact and case matters: "s" gives no type. std::less<> lets a string_view be
    // looked up without building a string.
    static const std::map<std::string, int, std::less<>> kLettere{{"S", 0}, {"C", 1}, {"M", 2},
                                                                  {"1", 2}, {"P", 3}, {"A", 4}};
    auto it = kLettere.find(lettera);
    return it == kLettere.end() ? std::nullopt : std::optional<int>(it->second);
}

// `tipo` is used as an index unchecked and must be 0 to 4. Duplicates are refused only within one
// type; the same group may stand under several.
bool TabellaGruppi::aggiungi(int tipo, int32_t gruppo) {
    std::vector<int32_t>& lista = gruppi_[static_cast<size_t>(tipo)];
    if (gruppo < 1 || lista.size() >= kGruppiPerTipo) return false;
    if (std::find(lista.begin(), lista.end(), gruppo) != lista.end()) return false;
    lista.push_back(gruppo);
    return true;
}

// Follows two links for each arrangement of the hotel: Sigla to Tipo to board type, and CodiceVoce
// to GruppoStatistico. Both lookup tables are loaded in full first, so the order of rows between
// tables does not matter.
TabellaGruppi CaricaGruppi(const std::filesystem::path& folder) {
    struct Riga {
        std::string sigla;
        int32_t voce;
    };
    std::vector<Riga> righe;
    std::unordered_map<std::string, std::string> tipi;  // SIGLA -> Tipo of its first name row, any hotel
    framework::readArchive(folder, F::Arrangiamenti, [&](db::Database& d) {
        for (db::Recordset rs = d.openRecordset("Arrangiamenti"); !rs.eof(); rs.moveNext())
            if (rs.value("NumeroHotel").toLong() == kHotel)
                righe.push_back({rs.value("Sigla").toText(), static_cast<int32_t>(rs.value("CodiceVoce").toLong())});
        // try_emplace keeps the first row of a Sigla and ignores later ones. Keys are put in
        // capitals here and again at the lookup, so case does not separate them.
        for (db::Recordset rs = d.openRecordset("NomiArrangiamenti"); !rs.eof(); rs.moveNext())
            tipi.try_emplace(text::upper(rs.value("Sigla").toText()), rs.value("Tipo").toText());
    });
    std::unordered_map<int32_t, int32_t> gruppoDi;  // Codice -> GruppoStatistico of its first row, any hotel
    framework::readArchive(folder, F::VociFattura, [&](db::Database& d) {
        for (db::Recordset rs = d.openRecordset("VociFattura"); !rs.eof(); rs.moveNext())
            gruppoDi.try_emplace(static_cast<int32_t>(rs.value("Codice").toLong()),
                                 static_cast<int32_t>(rs.value("GruppoStatistico").toLong()));
    });
    TabellaGruppi t;
    // An arrangement with any link missing is left out without an error, and its group is then
    // listed only if another arrangement leads to it.
    for (const Riga& r : righe) {
        auto nome = tipi.find(text::upper(r.sigla));
        if (nome == tipi.end()) continue;
        const std::optional<int> tipo = tipoDaLettera(nome->second);
        if (!tipo) continue;
        auto voce = gruppoDi.find(r.voce);
        if (voce == gruppoDi.end()) continue;
        // The result is not needed: several arrangements may lead to the same group, and a repeat
        // is simply refused.
        t.aggiungi(*tipo, voce->second);
    }
    return t;
}

std::vector<std::string> ConfrontoPerArrangiamento(const std::filesystem::path& folder, const std::string& dal,
                                                   const std::string& al) {
    const std::vector<framework::PeriodDay> giorni = framework::periodDays(dal, al);
    // Turns 15/03/2024 into 20240315, the form the store is read by. The parsed date is
    // dereferenced directly, so both dates must be valid by this point.
    auto chiave = [](const std::string& data) { return text::toYyyymmdd(*text::parseDdmmyyyy(text::Trim(data))); };
    const std::string primo = chiave(dal), ultimo = chiave(al);
    archives::DailyStatistics store;
    // One read covers the whole period and both kinds of figure; the daily loop then only queries
    // `store`, which outlives the callback.
    framework::readArchive(folder, F::Dettaglio, [&](db::Database& d) {
        store = archives::DailyStatistics::read(d, kHotel, primo, ultimo, {S::kProduzione, S::kPresenze});
    });
    const TabellaGruppi gruppi = CaricaGruppi(folder);

    const auto& f = cornice();
    std::vector<std::string> out{"", "", kMargine + "TABELLA COMPARATIVA PRODUZIONE/PRESENZE PER ARRANGIAMENTO",
                                 kMargine + "dal " + dal + " al " + al, "", kMargine + f.columnTop(),
                                 kMargine + f.headings(), kMargine + f.separator()};
    // Starts at zero, so a period without days still gives a totals block.
    Cifre periodo;
    for (const framework::PeriodDay& g : giorni) {
        const Cifre giorno = cifreDelGiorno(store, g.key, gruppi);
        periodo += giorno;
        // Five blanks on each side bring the ten character date to the 20 of the description
        // column.
        blocco(out, "     " + g.date + "     ", giorno);
    }
    // Averages and shares are worked out again from the summed figures; averaging the daily
    // percentages would give small days too much weight.
    blocco(out, "       TOTALI       ", periodo);
    return out;
}

// The lines are complete before writeReport is called, so a failure while reading the archives
// happens before the report file is touched.
void StampaConfronto(const std::filesystem::path& folder, const std::string& dal, const std::string& al) {
    framework::print::writeReport(ConfrontoPerArrangiamento(folder, dal, al), folder);
}

} // namespace outputvsstays

/*
 * Gathers what agency guests were charged, stores it in a work database and prints it as a
 * fixed-width report. StampaProduzione drives a run: under the lock, RaccogliProduzione reads the
 * in-house and then the historical cards and feeds each charge line to a Raccolta, which returns
 * the rows sorted and, for the summary, averaged. The same rows then fill the rebuilt database
 * and, through RigheProduzione, the report file. Gathering and the quantity check come before the
 * rebuild, so a failure there leaves the old database untouched.
 */
#include "programs/AgencyOutput/produzione.h"

#include "programs/turnover_common/turnover_common.h"

#include "framework/print/report_cells.h"
#include "framework/print/report_file.h"
#include "framework/work_database.h"
#include "platform/db/database.h"
#include "platform/text/format.h"
#include "platform/text/layout.h"
#include "platform/text/vb.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

namespace agencyoutput {

namespace {

using text::Currency;
using framework::print::figure;

// Two texts of 30 and three amounts of 10, each followed by a space, then a quantity of 10: 31 +
// 31 + 33 + 10 = 105.
constexpr size_t kLarghezza = 105;
constexpr int16_t kHotel = 1;  // every hotel's lines are stored under it

// Packs agency and item into one number that serves for lookup and sorting: agency 3, item 12
// gives 3 * 65536 + 12 = 196620. The cast to uint16_t keeps a negative item code from overwriting
// the agency bits; item -1 becomes 65535 and sorts after the positive items of its agency.
int64_t chiave(int32_t agenzia, int16_t voce) {
    return (static_cast<int64_t>(agenzia) << 16) | static_cast<uint16_t>(voce);
}

// The report's figures: a period's lines repeat few amounts and quantities, each formatted once.
class Cifre {
public:
    const std::string& soldi(Currency c) {
        // Inserts an empty text for a new amount and fills it in below. The returned reference
        // stays valid as the map grows, since unordered_map does not move its elements.
        auto [at, nuova] = soldi_.try_emplace(c.raw());
        if (nuova) at->second = figure(text::Format(c, "#,##0.00"), 10);
        return at->second;
    }
    const std::string& quantita(int64_t q) {
        auto [at, nuova] = quantita_.try_emplace(q);
        if (nuova) at->second = figure(text::Format(static_cast<double>(q), "#,##0"), 10);
        return at->second;
    }

private:
    // Kept apart because an amount's raw number can equal a quantity while the two are formatted
    // differently.
    std::unordered_map<int64_t, std::string> soldi_, quantita_;
};

std::string rigaStampata(const RigaProduzione& r, bool stessoNome, bool stessaDescrizione, Cifre& cifre) {
    std::string riga;
    riga.reserve(kLarghezza + 1);
    // A text equal to the one in the row above becomes 30 blanks, so the columns after it keep
    // their place.
    const auto testo = [&](bool uguale, const std::string& t) {
        if (uguale) riga.append(30, ' ');
        else riga += text::fitLeft(t, 30);
        riga += ' ';
    };
    testo(stessoNome, r.NomeAgenzia);
    testo(stessaDescrizione, r.Descrizione);
    for (Currency c : {r.Minimo, r.Medio, r.Massimo}) (riga += cifre.soldi(c)) += ' ';
    return riga += cifre.quantita(r.Quantita);
}

} // namespace

// Built once and shared by reference. The two text lengths of 40 must agree with the cuts made in
// Raccolta::aggiungi.
const db::TableDef& agencyOutputDef() {
    using T = db::FieldType;
    static const db::TableDef def{"AgencyOutput",
                                  {{"NumeroHotel", T::Integer},
                                   {"CodiceAgenzia", T::Long},
                                   {"NomeAgenzia", T::Text, 40},
                                   {"CodiceVoce", T::Integer},
                                   {"Descrizione", T::Text, 40},
                                   {"Minimo", T::Currency},
                                   {"Medio", T::Currency},
                                   {"Massimo", T::Currency},
                                   {"Quantita", T::Long},
                                   {"QntTot", T::Long}}};
    return def;
}

void Raccolta::aggiungi(int32_t codiceAgenzia, const std::string* nomeAgenzia, const turnover::RigaDescritta& riga) {
    // Unregistered agencies all fall under code 0, so in the summary they share one row per item.
    if (!nomeAgenzia) codiceAgenzia = 0;
    if (variante_ == Variante::Riepilogata) {
        // Stores the index the new row will have once push_back below has run. An index stays
        // right when the vector reallocates; a pointer would not.
        auto [at, nuova] = perChiave_.try_emplace(chiave(codiceAgenzia, riga.VoceAddebito), righe_.size());
        if (!nuova) {
            // Amounts 10, 20 and 60 leave Minimo 10, Medio 90, Massimo 60 and QntTot 3; `righe`
            // then makes Medio 30. The name and description stay those of the first line.
            RigaProduzione& r = righe_[at->second];
            r.Minimo = std::min(r.Minimo, riga.Importo);
            r.Medio += riga.Importo;
            r.Massimo = std::max(r.Massimo, riga.Importo);
            r.Quantita += riga.Quantita;
            *r.QntTot += 1;
            return;
        }
    }
    RigaProduzione r;
    r.CodiceAgenzia = codiceAgenzia;
    // The work table holds 40 characters of either text.
    r.NomeAgenzia = text::Left(nomeAgenzia ? *nomeAgenzia : std::string(kNonRegistrata), 40);
    r.CodiceVoce = riga.VoceAddebito;
    r.Descrizione = text::Left(riga.Descrizione, 40);
    r.Minimo = r.Medio = r.Massimo = riga.Importo;
    r.Quantita = riga.Quantita;
    // Left empty in the detailed print, and then stored as Null in the work table.
    if (variante_ == Variante::Riepilogata) r.QntTot = 1;
    righe_.push_back(std::move(r));
}

std::vector<RigaProduzione> Raccolta::righe() const {
    // Works on a copy, so Medio in righe_ stays a sum: a second call does not divide twice, and
    // more lines can still be added.
    std::vector<RigaProduzione> out = righe_;
    // The divisor is at least 1, because a summary row is created with QntTot 1.
    if (variante_ == Variante::Riepilogata)
        for (RigaProduzione& r : out) r.Medio = r.Medio / *r.QntTot;  // over the lines, not the quantities
    // Stability matters in the detailed print, where many rows can share a key: in-house lines
    // stay ahead of historical ones because they were added first.
    std::stable_sort(out.begin(), out.end(), [](const RigaProduzione& a, const RigaProduzione& b) {
        return chiave(a.CodiceAgenzia, a.CodiceVoce) < chiave(b.CodiceAgenzia, b.CodiceVoce);
    });
    return out;
}

std::vector<RigaProduzione> RaccogliProduzione(const std::filesystem::path& folder, Variante variante,
                                               const DatiProduzione& d) {
    using turnover::Archivio;
    const std::string dal = turnover::chiaveData(d.dal), al = turnover::chiaveData(d.al);
    const turnover::ElencoAgenzie agenzie = turnover::ElencoAgenzie::leggi(folder, d.dallAgenzia, d.allAgenzia);
    Raccolta raccolta(variante);
    // With no agency in the name range the cards are not read, and the result is empty.
    if (agenzie.scelte().empty()) return raccolta.righe();
    // Val takes the leading number of the text, so "12A" counts as 12 and a blank field as 0.
    const double dalCodice = text::Val(d.dalCodice);
    for (Archivio a : {Archivio::InCasa, Archivio::Storico}) {
        const turnover::SchedePeriodo schede = turnover::SchedePeriodo::leggi(folder, a, agenzie, dal, al);
        const std::vector<turnover::RigaDescritta> righe = schede.addebiti(folder, dalCodice, d.alCodice);
        for (const turnover::RigaDescritta& r : righe) {
            // Relies on addebiti returning only lines of clients that `schede` holds, since the
            // agency is dereferenced without a check.
            const int32_t agenzia = *schede.agenzia(r.CodiceCliente);
            raccolta.aggiungi(agenzia, agenzie.nome(agenzia), r);
        }
    }
    return raccolta.righe();
}

std::vector<std::string> RigheProduzione(const DatiProduzione& d, const std::vector<RigaProduzione>& righe) {
    const std::string trattini(kLarghezza, '-');
    std::vector<std::string> out = {"", "", std::string(29, ' ') + "STAMPA ANALISI PRODUZIONE PER AGENZIA"};
    out.push_back(" Dal Codice " + d.dalCodice + " al Codice " + std::to_string(d.alCodice) + "    dalla Data " + d.dal +
                  " alla Data " + d.al);
    out.emplace_back();
    out.push_back(trattini);
    // Each heading is padded to its column plus the separating space, 31 or 11, except the last
    // with 10, so it lines up with rigaStampata.
    out.push_back(text::padRight("Nome Agenzia", 31) + text::padRight("Descrizione Servizio", 31) +
                  text::padRight("Minimo", 11) + text::padRight("Medio", 11) + text::padRight("Massimo", 11) +
                  text::padRight("Quantita", 10));
    out.push_back(trattini);
    // Before the first row both remembered texts are empty, so it shows both.
    std::string nome, descrizione;
    Cifre cifre;
    out.reserve(out.size() + righe.size() + 1);
    // Whole texts of up to 40 characters are compared, though 30 are printed: two names that
    // differ only after the 30th character are both shown. Without rows the report is still its
    // eight heading lines and the closing rule.
    for (const RigaProduzione& r : righe) {
        out.push_back(rigaStampata(r, r.NomeAgenzia == nome, r.Descrizione == descrizione, cifre));
        nome = r.NomeAgenzia;
        descrizione = r.Descrizione;
    }
    out.push_back(trattini);
    return out;
}

void StampaProduzione(const std::filesystem::path& folder, Variante variante, const DatiProduzione& d) {
    // One work database for every workstation: two runs never rebuild it at once.
    const framework::RunLock run(kArchivioProduzione,
                                 "Un'altra postazione sta preparando la produzione per agenzia: riprovare fra poco.",
                                 folder);
    const std::vector<RigaProduzione> righe = RaccogliProduzione(run.folder(), variante, d);
    // Quantities are summed in 64 bits but the table field is a 32-bit Long. This check is what
    // makes the narrowing cast in the insert below lossless.
    for (const RigaProduzione& r : righe)
        if (r.Quantita > INT32_MAX || r.Quantita < INT32_MIN)
            throw framework::RunError("La quantit\xE0 della voce " + std::to_string(r.CodiceVoce) +
                                      " supera il campo Quantita dell'archivio " + kArchivioProduzione + ".");
    // The values must follow the order of the columns named in the INSERT; an empty QntTot goes in
    // as a default db::Value.
    framework::rebuildWorkDatabase(run, kArchivioProduzione, {&agencyOutputDef()}, [&](db::Database& db) {
        for (const RigaProduzione& r : righe)
            db.execute("INSERT INTO AgencyOutput (NumeroHotel, CodiceAgenzia, NomeAgenzia, CodiceVoce, Descrizione, "
                       "Minimo, Medio, Massimo, Quantita, QntTot) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                       {db::Value::integer(kHotel), db::Value::longValue(r.CodiceAgenzia), db::Value(r.NomeAgenzia),
                        db::Value::integer(r.CodiceVoce), db::Value(r.Descrizione), db::Value(r.Minimo),
                        db::Value(r.Medio), db::Value(r.Massimo), db::Value::longValue(static_cast<int32_t>(r.Quantita)),
                        r.QntTot ? db::Value::longValue(*r.QntTot) : db::Value()});
    });
    framework::print::writeReport(RigheProduzione(d, righe), run.folder());
}

} // namespace agencyoutput

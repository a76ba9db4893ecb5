/*
 * Splits a charge among production departments, one share per row laid down for the charged item.
 * RepartiProduzione::load reads one hotel's rows, DistribuisciProduzione1 walks those of the item,
 * quota picks the rule by the row's type, and the share is booked into the monthly and the daily
 * table under the same detail. Percentage and difference shares are divided by PAcc and rounded to
 * cents, while a fixed amount is multiplied by Qnt and never sees PAcc.
 */
#include "programs/daytally_common/split.h"

#include "archives/definitions.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/text/vb.h"

#include <cmath>
#include <stdexcept>

namespace daytally {

using text::Currency;

const db::TableDef& repartiProduzioneDef() {
    using db::FieldType;
    static const db::TableDef def{"Reparti_Produzione",
                                  {{"NumeroHotel", FieldType::Integer},
                                   {"CodiceVoce", FieldType::Integer},
                                   {"CodiceDestinazione", FieldType::Integer},
                                   {"ValorePercentuale", FieldType::Double},
                                   {"ValoreImporto", FieldType::Currency},
                                   {"CodiciDifferenza", FieldType::Text, 50}}};
    return def;
}

// The order of the tests decides: a percentage above zero wins over an amount, and a row with
// neither above zero takes the remainder. Percentuale implies that the percentage is present,
// which is why callers dereference it without a test.
RigaReparto::Tipo RigaReparto::tipo() const {
    if (ValorePercentuale && *ValorePercentuale > 0) return Tipo::Percentuale;
    if (ValoreImporto && *ValoreImporto > Currency()) return Tipo::Fisso;
    return Tipo::Differenza;
}

RepartiProduzione RepartiProduzione::load(const fs::path& folder, int hotel) {
    RepartiProduzione out;
    db::Database d = db::Database::open(kRepartiProduzione, folder, true);
    db::Recordset rs = d.openRecordset("SELECT * FROM Reparti_Produzione WHERE NumeroHotel = ?",
                                       db::RecordsetType::Snapshot, {db::Value(hotel)});
    for (; !rs.eof(); rs.moveNext()) {
        db::Value voce = rs.value("CodiceVoce");
        if (voce.isNull()) continue;  // a criterion on it never matches
        RigaReparto r;
        db::Value dest = rs.value("CodiceDestinazione");
        // A null destination is kept as code 0, so its share is still booked, under detail 0.
        r.CodiceDestinazione = dest.isNull() ? 0 : dest.toInt();
        db::Value perc = rs.value("ValorePercentuale");
        if (!perc.isNull()) r.ValorePercentuale = perc.toDouble();
        db::Value imp = rs.value("ValoreImporto");
        if (!imp.isNull()) r.ValoreImporto = imp.toCurrency();
        r.CodiciDifferenza = rs.value("CodiciDifferenza").toText();
        out.add(voce.toInt(), std::move(r));
    }
    return out;
}

const std::vector<RigaReparto>* RepartiProduzione::righe(int codiceVoce) const {
    auto it = righe_.find(codiceVoce);
    return it == righe_.end() ? nullptr : &it->second;
}

namespace {

// n / d rounded to a whole number, halves away from zero.
int64_t divHalfAway(text::Int128 n, text::Int128 d) {
    if (d < 0) n = -n, d = -d;
    text::Int128 q = n / d, r = n % d;
    // The sign is taken from n because q may be zero: -60 / 100 gives q 0 and r -60, and 120 >=
    // 100 moves q to -1.
    if (2 * (r < 0 ? -r : r) >= d) q += n < 0 ? -1 : 1;
    return static_cast<int64_t>(q);
}

// The charge divided by PAcc to two decimals, halves away from zero.
Currency toCents(text::Int128 raw, long PAcc) {
    if (PAcc < 1) throw std::invalid_argument("divisor below 1");
    // The raw value counts ten-thousandths, so dividing by 100 x PAcc gives whole cents and the
    // last factor restores the scale: 10.0050 with PAcc 1 is 100050, then 1001 cents, then 100100.
    return Currency::fromRaw(divHalfAway(raw, text::Int128(100) * PAcc) * 100);
}

Currency quotaFissa(const RigaReparto& r, int Qnt) { return r.ValoreImporto.value_or(Currency()) * int64_t(Qnt); }

} // namespace

Currency aDueDecimali(Currency valore, long divisore) { return toCents(valore.raw(), divisore); }

Currency quotaPercentuale(Currency Importo, double percentuale, long PAcc) {
    // Importo x percentage / 100, kept to the currency's four decimals (halves to even):
    // exactly when the percentage has at most four decimals, else with all of its own.
    int64_t share4;
    Currency p4 = Currency::fromDouble(percentuale);
    // The round trip through Currency tells whether four decimals hold the percentage. For 33.3333
    // on 100.00 the exact path gives 33.3333, which PAcc 2 turns into 16.67.
    if (p4.toDouble() == percentuale) {
        text::Int128 num = text::Int128(Importo.raw()) * p4.raw();
        share4 = text::divRoundHalfEven(num, text::Int128(Currency::kScale) * 100);
    } else {
        share4 = static_cast<int64_t>(std::nearbyintl(static_cast<long double>(Importo.raw()) * percentuale / 100));
    }
    return toCents(share4, PAcc);
}

static Currency quota(const RepartiProduzione& reparti, int Codice, const RigaReparto& r, Currency Importo, long PAcc,
                      int Qnt) {
    switch (r.tipo()) {
    case RigaReparto::Tipo::Percentuale: return quotaPercentuale(Importo, *r.ValorePercentuale, PAcc);
    case RigaReparto::Tipo::Fisso: return quotaFissa(r, Qnt);
    case RigaReparto::Tipo::Differenza: break;
    }
    return ImportoPerDifferenza(reparti, Codice, r.CodiciDifferenza, Importo, PAcc, Qnt);
}

// The remainder is taken from the charge already divided and rounded, so it absorbs the rounding
// of the listed shares: 100.00 with PAcc 3 is 33.33, rows of 50 and 25 per cent take 16.67 and
// 8.33, and 8.33 is left. It goes negative when the listed shares exceed the charge.
Currency ImportoPerDifferenza(const RepartiProduzione& reparti, int Codice, std::string_view Riferimenti,
                              Currency Valore, long PAcc, int Qnt) {
    Currency taken;
    const std::vector<RigaReparto>* righe = reparti.righe(Codice);
    size_t start = 0;
    for (size_t comma; (comma = Riferimenti.find(',', start)) != std::string_view::npos; start = comma + 1) {
        double v = text::Val(Riferimenti.substr(start, comma - start));
        // A code that no Integer can hold matches no row.
        if (!righe || !(std::fabs(v) < 32767.5)) continue;
        int16_t code = text::CInt(v);
        for (const RigaReparto& r : *righe) {
            if (r.CodiceDestinazione != code) continue;
            // A listed row that is itself a difference row is not worked out again: it takes its
            // amount times Qnt, or zero when the amount is null, so the calculation cannot
            // recurse.
            taken += r.tipo() == RigaReparto::Tipo::Percentuale ? quotaPercentuale(Valore, *r.ValorePercentuale, PAcc)
                                                                : quotaFissa(r, Qnt);
            break;
        }
    }
    return toCents(Valore.raw(), PAcc) - taken;
}

// D1 must be the monthly table and D2 the daily one, since the adders throw when given the other
// store's.
void DistribuisciProduzione1(const RepartiProduzione& reparti, int hotel, int Codice, std::string_view AM,
                             std::string_view DG, Currency Importo, WorkTable& D1, WorkTable& D2, long PAcc,
                             int Qnt) {
    const std::vector<RigaReparto>* righe = reparti.righe(Codice);
    if (!righe) return;
    for (const RigaReparto& r : *righe) {
        Currency share = quota(reparti, Codice, r, Importo, PAcc, Qnt);
        std::string detail = std::to_string(r.CodiceDestinazione);
        AggStats(D1, hotel, archives::Statistiche::kProduzione, detail, AM, share);
        AggStats1(D2, hotel, archives::Statistiche::kProduzione, detail, DG, share);
    }
}

} // namespace daytally

#pragma once
// The production split: an item that stands for several production departments books one
// "Produzione" share per destination, as `Reparti_Produzione.mdb` lays it down per item.
#include "programs/daytally_common/work_table.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace daytally {

inline constexpr const char kRepartiProduzione[] = "Reparti_Produzione.mdb";
// The archive's table as the split reads it (no program of the suite writes it).
const db::TableDef& repartiProduzioneDef();

struct RigaReparto {
    int16_t CodiceDestinazione = 0;
    // Null fails its test. The percentage keeps every decimal the archive holds.
    std::optional<double> ValorePercentuale;
    std::optional<text::Currency> ValoreImporto;
    std::string CodiciDifferenza;

    enum class Tipo { Percentuale, Fisso, Differenza };
    Tipo tipo() const;
};

// The rows of one hotel, per item in table order; read once for a run.
class RepartiProduzione {
public:
    RepartiProduzione() = default;
    static RepartiProduzione load(const fs::path& folder, int hotel);
    void add(int codiceVoce, RigaReparto riga) { righe_[codiceVoce].push_back(std::move(riga)); }
    // Nothing when the item has no rows (it is booked whole by the caller).
    const std::vector<RigaReparto>* righe(int codiceVoce) const;
    bool haRighe(int codiceVoce) const { return righe(codiceVoce) != nullptr; }

private:
    std::map<int, std::vector<RigaReparto>> righe_;
};

// `valore` / `divisore` to two decimals, halves away from zero (the number format "0.00").
text::Currency aDueDecimali(text::Currency valore, long divisore);

// A percentage row's share: Importo x percentage / 100 to four decimals, divided by PAcc,
// then to two decimals with halves away from zero.
text::Currency quotaPercentuale(text::Currency Importo, double percentuale, long PAcc);

// The remainder share of a charge of `Valore` once the destinations listed in `Riferimenti`
// (each code followed by a comma; text after the last comma is not read) have taken theirs.
text::Currency ImportoPerDifferenza(const RepartiProduzione& reparti, int Codice, std::string_view Riferimenti,
                                    text::Currency Valore, long PAcc, int Qnt);

// Books the shares of a charge into both tables: AggStats(D1, ..., AM), then AggStats1(D2, ..., DG).
void DistribuisciProduzione1(const RepartiProduzione& reparti, int hotel, int Codice, std::string_view AM,
                             std::string_view DG, text::Currency Importo, WorkTable& D1, WorkTable& D2, long PAcc,
                             int Qnt);

} // namespace daytally

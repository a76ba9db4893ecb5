#pragma once
// The production of the regular agencies: what their guests were charged in a period for the
// items of a code range, line by line (detailed) or per agency and item with the smallest,
// average and largest line amount (summary). A run gathers its rows into the work database
// AgencyOutput.mdb of the archives folder and writes the report file fd<PCLocal>.
#include "platform/db/field_type.h"
#include "platform/text/currency.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace turnover {
struct RigaDescritta;
}

namespace agencyoutput {

inline constexpr char kArchivioProduzione[] = "AgencyOutput.mdb";
inline constexpr char kNonRegistrata[] = "AGENZIA NON REGISTRATA";

enum class Variante { Dettagliata, Riepilogata };

// What the desk hands over, in its order.
struct DatiProduzione {
    std::string dallAgenzia, allAgenzia;  // the name range, both included
    std::string dalCodice;                // the field's text: the first code is its leading number
    int16_t alCodice = 0;
    std::string dal, al;                  // dd/mm/yyyy, as the fields hold them
};

// One row of the work table AgencyOutput.
struct RigaProduzione {
    int32_t CodiceAgenzia = 0;
    std::string NomeAgenzia;
    int16_t CodiceVoce = 0;
    std::string Descrizione;
    text::Currency Minimo, Medio, Massimo;
    int64_t Quantita = 0;
    std::optional<int32_t> QntTot;  // summary: the lines gathered; detailed: empty
};

const db::TableDef& agencyOutputDef();

// Gathers the charge lines into work rows: one a line (detailed), or one per agency and item
// (summary), whose Medio holds the sum of the amounts until `righe` divides it by the lines.
class Raccolta {
public:
    explicit Raccolta(Variante variante) : variante_(variante) {}

    // A line of a card of agency `codiceAgenzia`, whose name is `nomeAgenzia`; nullptr: an
    // agency not registered, gathered under code 0.
    void aggiungi(int32_t codiceAgenzia, const std::string* nomeAgenzia, const turnover::RigaDescritta& riga);
    // The rows in order of agency code and then item code; rows alike in both keep the order
    // of their lines.
    std::vector<RigaProduzione> righe() const;

private:
    Variante variante_;
    std::vector<RigaProduzione> righe_;
    std::unordered_map<int64_t, size_t> perChiave_;  // summary: agency and item to its row
};

// The work rows of a run from the archives of `folder`: in-house, then history. A
// framework::RunError names an archive that cannot be read.
std::vector<RigaProduzione> RaccogliProduzione(const std::filesystem::path& folder, Variante variante,
                                               const DatiProduzione& dati);

// The report's lines for the rows, in their order.
std::vector<std::string> RigheProduzione(const DatiProduzione& dati, const std::vector<RigaProduzione>& righe);

// One run under the folder's run lock: the rows gathered, AgencyOutput.mdb rebuilt with them,
// the report file written anew. A framework::RunError tells what failed; the report file is
// then left as it was.
void StampaProduzione(const std::filesystem::path& folder, Variante variante, const DatiProduzione& dati);
inline void StampaDettagliata(const std::filesystem::path& folder, const DatiProduzione& dati) {
    StampaProduzione(folder, Variante::Dettagliata, dati);
}
inline void StampaRiepilogata(const std::filesystem::path& folder, const DatiProduzione& dati) {
    StampaProduzione(folder, Variante::Riepilogata, dati);
}

} // namespace agencyoutput

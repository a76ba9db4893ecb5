#pragma once
// The code-mapping table Riferimenti.mdb: for each kind of code (document causals, item groups,
// VAT codes, payment forms) the hotel's code and the accounting package's. A kind without rows
// is seeded from the hotel's own code tables.
#include "framework/filtered/engine.h"
#include "framework/input_normaliser.h"
#include "platform/db/field_type.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ledger {

inline constexpr int kCausali = 1;         // F, R, FA, RA
inline constexpr int kContropartite = 2;   // the heads of the invoicing groups
inline constexpr int kCodiciIva = 3;
inline constexpr int kFormePagamento = 4;

namespace riferimenti {
inline constexpr const char kTable[] = "Riferimenti";
inline constexpr const char NumeroHotel[] = "NumeroHotel";
inline constexpr const char TipoCodice[] = "TipoCodice";
inline constexpr const char Originale[] = "Originale";
inline constexpr const char Descrizione[] = "Descrizione";
inline constexpr const char Riferimento[] = "Riferimento";
} // namespace riferimenti

const db::TableDef& riferimentiDef();

// The input normaliser as LedgerFeed and DAZUZA carry it: not trimmed, mode 0 drops each
// apostrophe, modes 1 and 2 keep digits, "," and "-".
framework::SistemaForm sistemaLedger();
std::string Sistema(std::string_view testo, int modo);
// The filtered print's build these programs carry.
framework::filtered::EngineOptions motoreStampa();

// The editor's frame caption for a kind ("Scheda Causali Contabili "); empty for an unknown kind.
std::string didascalia(int tipo);

struct RigaRiferimento {
    std::string Originale, Descrizione, Riferimento;
    bool operator==(const RigaRiferimento&) const = default;
};

// Every failure below is a framework::RunError naming the archive, for the clerk.

// Creates Riferimenti.mdb with its empty table when the file is missing.
void CreaRiferimenti(const std::filesystem::path& folder = {});
// The rows of a kind, in table order.
std::vector<RigaRiferimento> riferimentiDi(const std::filesystem::path& folder, int tipo);
// The mapping of a kind and code (compared trimmed).
std::optional<RigaRiferimento> trovaRiferimento(const std::filesystem::path& folder, int tipo, std::string_view codice);
// The description of an unmapped code in its kind's own table (items and VAT codes by the
// code's numeric value, payment forms by their code); none for kind 1 or a code not there.
std::optional<std::string> descrizioneOrigine(const std::filesystem::path& folder, int tipo, std::string_view codice);
// Adds the seed rows of a kind, with blank references.
void CaricaRiferimenti(const std::filesystem::path& folder, int tipo);
// Changes the mapping of that code, or adds it when there is none; each text normalised, an
// empty one stored as one blank. The code is stored trimmed, as it is looked up.
void registraRiferimento(const std::filesystem::path& folder, int tipo, std::string_view codice,
                         std::string_view descrizione, std::string_view riferimento);
// Deletes the mapping of that code; false when there is none.
bool cancellaRiferimento(const std::filesystem::path& folder, int tipo, std::string_view codice);

} // namespace ledger

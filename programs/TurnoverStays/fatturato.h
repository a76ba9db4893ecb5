#pragma once
// The turnover and presences per invoice holder: for every holder whose name lies in a range,
// what the hotel invoiced in a period and the guest nights those documents stand for; per
// item the totals go to the outside template program; the detail lists each holder's amounts
// per line description.
#include "framework/work_database.h"
#include "platform/db/field_type.h"
#include "platform/text/currency.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace turnoverstays {

inline constexpr const char kDitte[] = "TurnoverStays.mdb";
inline constexpr const char kFatturato[] = "Fatturato.mdb";
inline constexpr const char kModello[] = "StampaFatturato.st2";
inline constexpr const char kNessunDato[] = "Nessun dato soddisfa la selezione.";

// The tables of the two work databases: no key, no index.
const db::TableDef& turnoverStaysDef();
const db::TableDef& fatturatoDef();

enum class Ordine { RagioneSociale, Fatturato, Presenze };

// The desk's fields as they stand.
struct Selezione {
    std::string dallaDitta, allaDitta;  // both included
    std::string dal, al;                // dd/mm/yyyy, cut by position, printed as typed
    std::string minimo;                 // the minimum amount as typed
    std::string provincia;              // blank: every province
    Ordine ordine = Ordine::Fatturato;
};

// A row of table TurnoverStays: a holder row (Codice 0) or an item row.
struct RigaDitta {
    std::string RagioneSociale, Provincia;
    text::Currency Fatturato;
    int32_t Presenze = 0;
    int32_t Codice = 0;
};

// A row of table Fatturato: one item over every holder.
struct RigaVoce {
    std::string Descrizione;
    int32_t Codice = 0;
    text::Currency Importo;
    int32_t Quantita = 0;
};

// What the walk tells the desk while it works.
struct Avanzamento {
    // The counter and the documents selected (of every hotel).
    std::function<void(long contati, long totale)> conta;
    // A new holder's first document: its guest and "type+number date total".
    std::function<void(const std::string& cliente, const std::string& documento)> nuovaDitta;
};

// The walk over the documents of `hotel` in the period (step order of the archive).
struct Calcolo {
    long selezionati = 0;          // documents of every hotel that satisfy the selection
    std::vector<RigaDitta> ditte;  // holder and item rows, in the order first met
    std::vector<RigaVoce> voci;
};
Calcolo CalcolaFatturato(const std::filesystem::path& folder, const Selezione& s, const Avanzamento& avanzamento = {},
                         int hotel = 1);

// The summary's lines from the holder rows: ordered as chosen, above the minimum.
// A framework::RunError for a minimum that is no amount.
std::vector<std::string> RigheRiepilogo(const std::vector<RigaDitta>& ditte, const Selezione& s);

// The summary: the walk, both work databases rebuilt in `folder` (each whole, under the
// folder's TurnoverStays run lock), then the report file fd<PCLocal>. Nothing is written when
// no document satisfies the selection: the result is then empty. A framework::RunError names
// what cannot be read or written.
std::optional<Calcolo> ElaboraFatturato(const std::filesystem::path& folder, const Selezione& s,
                                        const Avanzamento& avanzamento = {},
                                        std::chrono::milliseconds attesa = framework::kRunLockWait);

// The per-item print: under the folder's Tipora turn, Fatturato.mdb put back with this run's
// items (another workstation may have run since), then Tipora.pss with the template and the
// two dates as typed, and Tipora.exe started in a normal window.
void StampaPerVoce(const std::filesystem::path& folder, const Selezione& s, const std::vector<RigaVoce>& voci,
                   std::chrono::milliseconds attesa = framework::kRunLockWait);

// The detail's lines: every hotel, grouped per holder, description and province, credit
// notes negative; empty when no line is selected.
std::vector<std::string> RigheDettaglio(const std::filesystem::path& folder, const Selezione& s);
// The detail written anew into fd<PCLocal>; false, and nothing written, when it is empty.
bool StampaDettaglio(const std::filesystem::path& folder, const Selezione& s);

} // namespace turnoverstays

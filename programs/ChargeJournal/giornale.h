#pragma once
// The charges journal: the charge lines of the guests in house and of the outside customers,
// chosen by room, charge date, account and charge code, gathered into the work database
// ChargeJournal.mdb, which the outside template program prints with ChargeJournal.st2.
#include "framework/work_database.h"
#include "platform/db/field_type.h"

#include <chrono>
#include <filesystem>
#include <string>

namespace chargejournal {

inline constexpr const char kGiornale[] = "ChargeJournal.mdb";
inline constexpr const char kModello[] = "ChargeJournal.st2";

// The table ChargeJournal: nine fields, no index.
const db::TableDef& chargeJournalDef();

// The desk's fields as they stand: the dates as dd/mm/yyyy texts (rearranged by position,
// without checking), the rooms as texts, the accounts and codes as number texts.
struct Selezione {
    std::string DallaCamera, AllaCamera;
    std::string DallaData, AllaData;
    std::string DalConto, AlConto;
    std::string DalCodice, AlCodice;
    bool PerPartenza = false;  // the guests in house only when leaving on DataPartenza
    std::string DataPartenza;
};

// Rebuilds ChargeJournal.mdb in `folder` (empty: the archives folder) with the journal of
// `ranges`, in journal order: each in-house card by room with its charge lines, then each
// outside customer's. Then writes Tipora.pss with ChargeJournal.st2 alone and starts
// Tipora.exe without waiting. The folder's Tipora turn is held throughout (waiting at most
// `attesa` for another workstation). An empty account or code bound is the widest; one
// that is no whole number is a RunError naming the field, before anything is touched. A
// RunError when an archive cannot be read (the old journal stays); a shell::Error when
// Tipora.exe cannot start (the new journal stays).
void CreaGiornale(const std::filesystem::path& folder, const Selezione& ranges,
                  std::chrono::milliseconds attesa = framework::kRunLockWait);

} // namespace chargejournal

#pragma once
// DBS.mdb for the accounting office: every pending credit of a period with its payments, the
// credit's address from its company or else its invoice, each row keyed by the 20-character
// Chiave that joins a payment to its credit.
#include "framework/work_database.h"
#include "platform/db/field_type.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace creditstore {

inline constexpr const char kDBS[] = "DBS.mdb";
inline constexpr const char kDidascalia[] = "Crea database Sospesi";

// The tables Sospesi and Pagamenti of DBS.mdb, their fields in order.
const db::TableDef& dbsSospesi();
const db::TableDef& dbsPagamenti();

// The run lock every writer of DBS.mdb takes.
framework::RunLock prendiTurno(const std::filesystem::path& folder = {},
                               std::chrono::milliseconds wait = framework::kRunLockWait);

// Creates DBS.mdb with its two empty tables when the file is missing; an existing one stays.
void PreparaDBS(const framework::RunLock& turno);

// The key of a credit: its company code and number right-aligned in five places each, its
// issue date as stored, the first letter of its kind and its one-digit counter. A value that
// does not fit is a RunError naming the credit.
std::string chiave(const db::Value& codiceDitta, const db::Value& dataEmissione, const db::Value& tipoDocumento,
                   const db::Value& nDocumento, const db::Value& contatore);

// The two gauges: the credit being copied of all the credits read, and the running count of
// payments copied of all those read (shown only while it does not go beyond them).
struct Avanzamento {
    std::function<void(size_t fatti, size_t totale)> sospesi;
    std::function<void(size_t fatti, size_t totale)> pagamenti;
};

struct Copiati {
    size_t sospesi = 0;
    size_t pagamenti = 0;
};

// Rebuilds DBS.mdb from the credits issued from `dal` to `al` (dd/mm/yyyy, both included) of
// every hotel above 0, paid or not, in issue order, each with its payments by the whole
// document key. The archives are read before anything is written and the rows go in in one
// transaction: any failure is a RunError naming its cause, with DBS.mdb left as before.
Copiati CopiaSospesi(const framework::RunLock& turno, std::string_view dal, std::string_view al,
                     const Avanzamento& avanzamento = {});
Copiati CopiaSospesi(const std::filesystem::path& folder, std::string_view dal, std::string_view al,
                     const Avanzamento& avanzamento = {});

// What the clerk is told after a run that found no credit or no payment; empty otherwise.
std::string esito(const Copiati& c);

} // namespace creditstore

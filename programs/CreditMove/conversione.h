#pragma once
// The copy of a period's open pending credits into NuoviSospesi.mdb for the accounting office:
// the issue date as a real date, the credit's total, and the address and tax data of its
// company when the company lies in the chosen range of names.
#include "framework/work_database.h"
#include "platform/db/field_type.h"

#include <array>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace creditmove {

inline constexpr const char kNuoviSospesi[] = "NuoviSospesi.mdb";
inline constexpr const char kDidascalia[] = "Conversione Crediti Sospesi";

// The table NuoviSospesi, its 27 fields in order.
const db::TableDef& nuoviSospesi();

// The run lock every writer of NuoviSospesi.mdb takes.
framework::RunLock prendiTurno(const std::filesystem::path& folder = {},
                               std::chrono::milliseconds wait = framework::kRunLockWait);

// Makes NuoviSospesi.mdb anew and empty. A database that cannot be replaced is a RunError
// naming it, and the old one stays as it was.
void CreaNuoviSospesi(const framework::RunLock& turno);

// The four progress lines of the credit just copied: its issue date as stored, its kind and
// number, its company's name and what is still to pay.
using Avanzamento = std::function<void(const std::array<std::string, 4>& righe)>;

// Rebuilds NuoviSospesi.mdb from empty with the open credits of hotel 1 issued from `dal` to
// `al` (dd/mm/yyyy, both included), in issue order; the companies whose name lies from
// `daDitta` to `aDitta` give their address. Both archives are read before anything is
// written, and the rows go in in one transaction: any failure is a RunError naming its cause,
// with NuoviSospesi.mdb left as before the run. The number of credits copied.
size_t ConvertiSospesi(const framework::RunLock& turno, std::string_view dal, std::string_view al,
                       std::string_view daDitta, std::string_view aDitta, const Avanzamento& avanzamento = {});
size_t ConvertiSospesi(const std::filesystem::path& folder, std::string_view dal, std::string_view al,
                       std::string_view daDitta, std::string_view aDitta, const Avanzamento& avanzamento = {});

} // namespace creditmove

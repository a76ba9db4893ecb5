#pragma once
// InvoiceAudit's case of the accounting export's benchmark.
#include <filesystem>
#include <string>

namespace ledger_bench {

// The check and rebuild of the year's invoice splits against the same by hand in SQLite; false
// when the splits they leave differ.
bool controllaFatture(const std::filesystem::path& folder, const std::string& dal, const std::string& al);

} // namespace ledger_bench

#pragma once
// The cases of the accounting export's benchmark, each in a file of its own.
#include <filesystem>
#include <string>

namespace ledger_bench {

// The copy of the demonstration year into the work databases against hand-written SQLite
// doing the same copy and merge; false when the two disagree.
bool copiaDocumenti(const std::filesystem::path& folder, const std::string& dal, const std::string& al);

// The export of the same year, both builds, against a hand-written formatter over the same rows;
// false when the records differ.
bool esportaDati(const std::filesystem::path& folder, const std::string& dal, const std::string& al);

} // namespace ledger_bench

namespace ledger_bench {

// CreditMove's and CreditStore's copies of the demonstration year's pending credits against
// hand-written SQLite doing the same copies; false when they disagree.
bool copiaCrediti(const std::filesystem::path& folder, const std::string& dal, const std::string& al);

} // namespace ledger_bench

namespace ledger_bench {

// LedgerFeedE's export of the same year against hand-written SQLite and a plain formatter.
bool esportaEsa(const std::filesystem::path& folder, const std::string& dal, const std::string& al);

} // namespace ledger_bench

#pragma once
// Test support of the statistics programs: an archives folder with the stores, the split
// archive and the hotel registry, and the stores read back as totals.
#include "programs/daytally_common/run.h"
#include "programs/daytally_common/split.h"
#include "testing/archives/archive_folder.h"

#include <map>
#include <string>
#include <vector>

namespace daytally_test {

using testing_support::Rows;

// Creates the stores (empty) and the hotel registry with hotel 1 carrying `letters`.
void makeStores(const testing_support::ArchivesFolder& a, const std::string& letters = " ");
// Creates every archive the day procedures read, empty (Reparti_Produzione.mdb too unless
// `reparti` is false), beside the stores.
void makeDayArchives(const testing_support::ArchivesFolder& a, bool reparti = true);
// Creates Reparti_Produzione.mdb with rows of NumeroHotel 1:
// {CodiceVoce, CodiceDestinazione, ValorePercentuale (Null when < 0), ValoreImporto, CodiciDifferenza}.
struct Reparto {
    int voce, destinazione;
    double percentuale;
    text::Currency importo;
    std::string differenza;
};
void makeReparti(const std::filesystem::path& folder, const std::vector<Reparto>& rows);

// Every row of a store table (Riepiloghi of `file`, or Dettaglio), in table order.
std::vector<daytally::StatRow> rowsOf(const std::filesystem::path& folder, const std::string& file, daytally::Store s);
// The sum per key "hotel|Tipo|Dettaglio|Periodo" (upper case), as every reader sums.
std::map<std::string, text::Currency> totalsOf(const std::vector<daytally::StatRow>& rows);
std::map<std::string, text::Currency> storeTotals(const std::filesystem::path& folder, daytally::Store s);

// A day procedure that books fixed rows on each day, for the loop and merge tests:
// Produzione/"3" 10.00 and Cassa/"CON" 5.00 for hotel 1, and one row for hotel 2.
daytally::NamedProcedure bookingProcedure(std::vector<std::string>* daysSeen = nullptr);

text::Currency eur(const char* amount);

// Runs without a window.
daytally::RunResult run(const daytally::RunSettings& s, const char* dal, const char* al,
                        const std::vector<daytally::NamedProcedure>& procedures);

} // namespace daytally_test

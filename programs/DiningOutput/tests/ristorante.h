#pragma once
// A small restaurant for June 2025: a restaurant room of a type "F", a hotel room of a type
// "C", rooms of no known type, documents of every kind with split and missing payments, and
// outside customers' bills closed to each letter, current and in the history.
#include "programs/DiningOutput/produzione.h"

#include "testing/archives/archive_folder.h"

#include <string>
#include <vector>

namespace diningoutput_test {

inline constexpr const char kDal[] = "01/06/2025";
inline constexpr const char kAl[] = "30/06/2025";

text::Currency euro(const char* s);

// The archives the calculation reads, empty.
void archiviVuoti(const testing_support::ArchivesFolder& a);
// Rooms and room types only.
void camere(const testing_support::ArchivesFolder& a);
// The whole restaurant of the golden report.
void riempiRistorante(const testing_support::ArchivesFolder& a);

void documenti(const testing_support::ArchivesFolder& a, const testing_support::Rows& rows);
void incassi(const testing_support::ArchivesFolder& a, const testing_support::Rows& rows);
void dettagli(const testing_support::ArchivesFolder& a, const testing_support::Rows& rows);
// Charge lines of `file`: Fatturato, DataFattura, VoceAddebito, Descrizione, Importo, Quantità.
void addebiti(const testing_support::ArchivesFolder& a, const char* file, const testing_support::Rows& rows);

// The report file of the workstation in `folder`, line by line.
std::vector<std::string> righeReport(const std::filesystem::path& folder);
// A golden report checked in under the source tree (UTF-8), in the report file's bytes.
std::vector<std::string> golden(const std::string& name);

} // namespace diningoutput_test

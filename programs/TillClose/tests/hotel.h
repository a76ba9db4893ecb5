#pragma once
// A small hotel for the closing of 15/06/2025: two rooms, a family, an unpaid invoice, a
// "Conto" document, the cash float, an exit, entries, and documents on the cash day's borders.
#include "programs/TillClose/chiusura.h"

#include "testing/archives/archive_folder.h"

#include <string>
#include <vector>

namespace tillclose_test {

inline constexpr const char kGiorno[] = "15/06/2025";
// The clerk's clock: the report's stamp and the desk's today.
text::Date adesso();

// The archives the closing reads, empty.
void archiviVuoti(const testing_support::ArchivesFolder& a);
// The hotel of the golden report.
void riempiHotel(const testing_support::ArchivesFolder& a);
// The withdrawal that closes the golden report's balance, and its breakdown.
text::Currency prelievo();
tillclose::Scomposizione scomposizione();

text::Currency euro(const char* s);

// The report file of the workstation in the current folder, line by line.
std::vector<std::string> righeReport();
// A golden report checked in under the source tree (UTF-8), in the report file's bytes.
std::vector<std::string> golden(const std::string& name);

} // namespace tillclose_test

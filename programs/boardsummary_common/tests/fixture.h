#pragma once
// The guest archives both board-plan reports read, made empty, and their rows as the tests
// of both programs write them.
#include "platform/text/currency.h"
#include "testing/archives/archive_folder.h"

#include <cstdint>

namespace boardsummary_test {

inline text::Currency euro(int64_t n) { return text::Currency::fromUnits(n); }

// The cards, board lines and charges, in house and departed, and Arrangiamenti.mdb with the
// names HB (M), FB (P), BB (C) and AI (A).
void archiviOspiti(const testing_support::ArchivesFolder& archives);

// A board line of `cliente` on account `conto`.
void riga(const testing_support::ArchivesFolder& archives, const char* file, int cliente, const char* arrangiamento,
          int voce, const char* da = "20260101", const char* a = "20261231", int conto = 1);

void addebito(const testing_support::ArchivesFolder& archives, const char* file, int cliente, const char* giorno,
              int voce, int64_t importo);

} // namespace boardsummary_test

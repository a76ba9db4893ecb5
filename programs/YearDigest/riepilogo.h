#pragma once
// The yearly production digest: for each item of hotel 1 in a code range, the production the
// daily statistics store holds for each month of a year, with a totals line.
#include "framework/print/word_copy.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace yeardigest {

// The progress line while the items and months are summed.
using Avanzamento = std::function<void(const std::string& riga)>;

// The report lines for `anno` and the item codes `da` to `a` (both included), from the items
// of VociFattura.mdb and the "Produzione" rows of hotel 1 in Dettaglio.mdb of `folder`, read
// once each; `clock` dates the title. A framework::RunError names an archive that cannot be
// read.
std::vector<std::string> RiepilogoAnnuale(const std::filesystem::path& folder, int anno, long da, long a,
                                          const framework::print::Clock& clock,
                                          const Avanzamento& avanzamento = {});

// The report written anew into the workstation's report file fd<PCLocal> of `folder`; the
// previous one stays when anything fails.
void StampaRiepilogo(const std::filesystem::path& folder, int anno, long da, long a,
                     const framework::print::Clock& clock, const Avanzamento& avanzamento = {});

} // namespace yeardigest

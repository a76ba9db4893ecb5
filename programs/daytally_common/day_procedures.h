#pragma once
// The day procedures of a statistics run, in the order the day loop runs them.
#include "programs/daytally_common/run.h"

#include <vector>

namespace daytally {

std::vector<NamedProcedure> procedureGiornaliere();

} // namespace daytally

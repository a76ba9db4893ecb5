#include "programs/daytally_common/day_procedures.h"

namespace daytally {

std::vector<NamedProcedure> procedureGiornaliere() { return {}; }

} // namespace daytally

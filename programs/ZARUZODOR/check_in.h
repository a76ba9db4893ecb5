#pragma once
// The desk's "C&heck-In": the contract on the desk checked in from its boxes as they stand.
#include "programs/ZARUZODOR/contr_dt.h"

namespace zaruzodor {

// Runs RegistraCliente with its questions in message boxes and tells a failure; the regular
// codes it settled on stay on the desk for the next save. True when it ran to its end.
bool eseguiCheckIn(ContrDT& desk);

} // namespace zaruzodor

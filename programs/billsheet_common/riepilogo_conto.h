#pragma once
// The summarised statement of an in-house guest: the charge lines summed into one row per
// charge date and billing group, per billing group or per item, in the order the rows first
// appear, with the trailer of the detailed statement; every line in two copies side by side.
#include "programs/billsheet_common/conto_dettagliato.h"

namespace billsheet {

// `a.Layout` 1 by date and billing group, 2 by billing group, 3 by item. The lines of every
// account chosen go into one table; advances and the voucher deposit are taken off whatever
// the account, the reservation deposits of every account only on account 1, and the
// department totals always follow. Failures as ContoDettagliato's.
void RiepilogoConto(const ArgomentiConto& a, const ContestoConto& c, const framework::print::PrintMenu& menu,
                    const Variante& v = {});

} // namespace billsheet

#pragma once
// The statement of a departed guest, from the history archives: the four layouts of the
// in-house statements, each line written once, with the amounts also in lire on request.
#include "programs/billsheet_common/conto_dettagliato.h"

namespace billsheet {

// The desk's eleven arguments; the third (`ImportoUnitario`, the desk's "Cambio in Lire")
// adds the LIRE column at the rate of Euro.txt (0 when the file is missing or holds no
// number). `a.Layout` 0 lists the charge lines, one box per account when all are printed; 1
// to 3 sum them as RiepilogoConto does. Only invoiced lines are listed, whatever
// `a.Fatturato`; the deposits of every account are taken off; no advances, voucher or
// department totals. The cards, charge lines, invoice holders and board lines come from the
// history archives, in the folder DIROV names when the option letters hold "&"; the others
// from the archives folder. Failures as ContoDettagliato's, DIROV's included.
//
// With `v.clienti` InCasa the same routine prints a guest in house from the current archives:
// `ImportoUnitario` is the unit-price column of the in-house table; the whole page set-up of
// estratto.txt (two copies, margin, page breaks with the heading again); the lines the desk's
// "Fatturato" asks for; the advances on every account, their remaining amounts without
// decimals. Still no department totals, voucher deposit or guest count.
void StampaContoStorico(const ArgomentiConto& a, const ContestoConto& c, const framework::print::PrintMenu& menu,
                        const Variante& v = {});

} // namespace billsheet

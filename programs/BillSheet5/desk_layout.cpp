/*
 * Takes the shared desk without check-out and gives it a print action that owns the menu and runs
 * StampaContoStorico for the clients in house, whichever layout is chosen.
 */
#include "programs/BillSheet5/desk_layout.h"

#include "programs/billsheet_common/conto_storico.h"

namespace billsheet5 {

billsheet::Bill3Layout deskLayout(framework::print::PrintMenu menu) {
    billsheet::Bill3Layout s = billsheet::deskSenzaCheckOut("Bill5DeskTop", false);
    s.print = [menu = std::move(menu)](const billsheet::ArgomentiConto& a, const billsheet::ContestoConto& c) {
        billsheet::conClessidra(billsheet::StampaContoStorico, a, c, menu, {.clienti = billsheet::Variante::Clienti::InCasa});
    };
    return s;
}

} // namespace billsheet5

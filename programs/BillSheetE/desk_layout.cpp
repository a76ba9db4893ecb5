/*
 * Adapts the shared desk without check-out for outside customers, with a guest type that stays
 * fixed (Tipo::Mai). Its print action owns the menu and picks ContoDettagliato for layout 0 and
 * RiepilogoConto for any other, reduced and with translation and members off.
 */
#include "programs/BillSheetE/desk_layout.h"

#include "programs/billsheet_common/riepilogo_conto.h"

namespace billsheete {

billsheet::Bill3Layout deskLayout(framework::print::PrintMenu menu) {
    billsheet::Bill3Layout s = billsheet::deskSenzaCheckOut("Bill6DeskTop", true);
    s.tipo = billsheet::Bill3Layout::Tipo::Mai;
    s.print = [menu = std::move(menu)](const billsheet::ArgomentiConto& a, const billsheet::ContestoConto& c) {
        // "Compl. Grp/Fam." stays on the desk and appends nothing.
        const billsheet::Variante v{.clienti = billsheet::Variante::Clienti::Esterni, .ridotto = true, .traduce = false,
                                    .componenti = false};
        billsheet::conClessidra(a.Layout == 0 ? billsheet::ContoDettagliato : billsheet::RiepilogoConto, a, c, menu, v);
    };
    return s;
}

} // namespace billsheete

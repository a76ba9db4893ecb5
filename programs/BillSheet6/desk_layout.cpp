/*
 * Adapts the shared desk without check-out for outside customers, with grey fields and a guest
 * type that follows DopoProssimo. Its print action owns the menu and picks ContoDettagliato for
 * layout 0 and RiepilogoConto for any other, both in the reduced variant.
 */
#include "programs/BillSheet6/desk_layout.h"

#include "programs/billsheet_common/riepilogo_conto.h"

namespace billsheet6 {

billsheet::Bill3Layout deskLayout(framework::print::PrintMenu menu) {
    billsheet::Bill3Layout s = billsheet::deskSenzaCheckOut("Bill6DeskTop", true);
    s.tipo = billsheet::Bill3Layout::Tipo::DopoProssimo;
    s.hotelListColour = s.fieldColour = "#E0E0E0";
    s.print = [menu = std::move(menu)](const billsheet::ArgomentiConto& a, const billsheet::ContestoConto& c) {
        // "Compl. Grp/Fam." stays on the desk and appends nothing.
        const billsheet::Variante v{.clienti = billsheet::Variante::Clienti::Esterni, .ridotto = true, .componenti = false};
        billsheet::conClessidra(a.Layout == 0 ? billsheet::ContoDettagliato : billsheet::RiepilogoConto, a, c, menu, v);
    };
    return s;
}

} // namespace billsheet6

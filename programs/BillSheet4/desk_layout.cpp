#include "programs/BillSheet4/desk_layout.h"

#include "programs/billsheet_common/riepilogo_conto.h"

namespace billsheet4 {

billsheet::Bill3Layout deskLayout(framework::print::PrintMenu menu) {
    billsheet::Bill3Layout s = billsheet::deskSenzaCheckOut("Bill4DeskTop", true);
    s.tipo = billsheet::Bill3Layout::Tipo::DopoProssimo;
    s.print = [menu = std::move(menu)](const billsheet::ArgomentiConto& a, const billsheet::ContestoConto& c) {
        using C = billsheet::Variante::Clienti;
        if (a.Layout == 0) billsheet::conClessidra(billsheet::ContoDettagliato, a, c, menu, {.clienti = C::Esterni, .ridotto = true});
        else billsheet::conClessidra(billsheet::RiepilogoConto, a, c, menu, {.clienti = C::Esterni});
    };
    return s;
}

} // namespace billsheet4

#include "programs/BillSheet4/desk_layout.h"

#include "programs/billsheet_common/riepilogo_conto.h"

namespace billsheet4 {

billsheet::Bill3Layout deskLayout(framework::print::PrintMenu menu) {
    billsheet::Bill3Layout s = billsheet::deskSenzaCheckOut("Bill4DeskTop", true);
    s.tipo = billsheet::Bill3Layout::Tipo::DopoProssimo;
    s.print = [menu = std::move(menu)](const billsheet::ArgomentiConto& a, const billsheet::ContestoConto& c) {
        // The detailed layout cut down; the summaries whole, on the outside customers' archives.
        const billsheet::Variante v{.clienti = billsheet::Variante::Clienti::Esterni, .ridotto = a.Layout == 0};
        billsheet::conClessidra(a.Layout == 0 ? billsheet::ContoDettagliato : billsheet::RiepilogoConto, a, c, menu, v);
    };
    return s;
}

} // namespace billsheet4

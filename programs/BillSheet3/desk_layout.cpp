/*
 * Keeps the Bill3Layout defaults and sets only the print action, which takes ContoDettagliato for
 * layout 0 and RiepilogoConto for the others.
 */
#include "programs/BillSheet3/desk_layout.h"

#include "programs/billsheet_common/riepilogo_conto.h"

namespace billsheet3 {

billsheet::Bill3Layout deskLayout(framework::print::PrintMenu menu) {
    billsheet::Bill3Layout s;
    s.print = [menu = std::move(menu)](const billsheet::ArgomentiConto& a, const billsheet::ContestoConto& c) {
        billsheet::conClessidra(a.Layout == 0 ? billsheet::ContoDettagliato : billsheet::RiepilogoConto, a, c, menu);
    };
    return s;
}

} // namespace billsheet3

#include "programs/BillSheet3/desk_layout.h"

#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"

#include <optional>

namespace billsheet3 {

billsheet::Bill3Layout deskLayout(framework::print::PrintMenu menu) {
    billsheet::Bill3Layout s;
    s.print = [menu = std::move(menu)](const billsheet::ArgomentiConto& a, const billsheet::ContestoConto& c) {
        if (a.Layout != 0) {
            ui::dialogs().message("Gli estratti riepilogati non sono disponibili in questa versione: "
                                  "scegliere \"Dettagliato\".",
                                  "Stampa Estratto Conto", ui::Icon::Information);
            return;
        }
        // The hourglass while the statement is written, not over the print menu.
        std::optional<ui::Hourglass> busy(std::in_place);
        billsheet::ContoDettagliato(a, c, [&] {
            busy.reset();
            if (menu) menu();
        });
    };
    return s;
}

} // namespace billsheet3

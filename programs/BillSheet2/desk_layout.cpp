/*
 * Describes the departed-guest desk as data and binds its print action to StampaContoStorico. The
 * menu moves into the closure, so the returned layout carries its own copy and can print
 * repeatedly.
 */
#include "programs/BillSheet2/desk_layout.h"

#include "programs/billsheet_common/conto_storico.h"

#include "archives/definitions.h"

namespace billsheet2 {

billsheet::Bill3Layout deskLayout(framework::print::PrintMenu menu) {
    billsheet::Bill3Layout s;
    s.formName = "BillDeskTop";
    s.place = {2412, 1332};
    s.size = {4452, 4152};
    s.cardsFile = archives::file::SchedaStoricoClienti;
    s.cardsFollowDirov = true;
    s.arrivalField = true;
    s.onlyInHouse = false;
    s.guestLabel = "Cliente ......:";
    s.initialAccount = "1";
    // The leading number identifies the box, not its place here: "Cambio in Lire" is third but is
    // Chk(0).
    s.boxes = {{3, "Commento", false},
               {4, "Arrangiamento", false},
               {0, "Cambio in Lire", false},
               {1, "Intestazione Ditta", false},
               {2, "Compl. Grp/Fam.", false}};
    s.accountTicksBoard = false;
    s.checkoutOrder = false;
    s.print = [menu = std::move(menu)](const billsheet::ArgomentiConto& a, const billsheet::ContestoConto& c) {
        billsheet::conClessidra(billsheet::StampaContoStorico, a, c, menu);
    };
    return s;
}

} // namespace billsheet2

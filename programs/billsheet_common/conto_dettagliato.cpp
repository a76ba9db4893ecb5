/*
 * Turns the desk's arguments and the program's variant into a Modello and hands it to
 * stampaEstratto, which does the printing.
 */
#include "programs/billsheet_common/conto_dettagliato.h"

#include "programs/billsheet_common/estratto.h"

#include "archives/definitions.h"

namespace billsheet {

void ContoDettagliato(const ArgomentiConto& a, const ContestoConto& c, const framework::print::PrintMenu& menu,
                      const Variante& v) {
    Modello m{.righe = a.Layout == 0 ? Righe::Conti : Righe::Nessuna, .tabella = Tabella(a.ImportoUnitario),
              .soloFatturate = a.Fatturato == archives::Conto_Cliente::kFatturato, .reparti = c.TotaliReparto,
              .traduce = v.traduce, .componenti = v.componenti};
    // Only Esterni changes the source; Propri and InCasa both keep the one a Modello starts with.
    // The cut-down form depends on ridotto alone, not on this choice.
    if (v.clienti == Variante::Clienti::Esterni) m.fonte = Fonte::Esterni;
    if (v.ridotto) {
        m.testata = {.soloNome = true, .camera = "N. Conto .....: ", .commento = false, .pensione = false,
                     .conto = false, .soggiorno = false};
        m.persone = false;
        m.voucher = Modello::Quando::Mai;
        m.caparre = Modello::Caparre::Tutte;
    }
    stampaEstratto(a, c, m, menu);
}

} // namespace billsheet

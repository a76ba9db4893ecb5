/*
 * Turns the statement request and the variant into a Modello and passes it, with the request, the
 * context and the menu, to stampaEstratto. The row grouping comes from Layout, the columns from
 * ImportoUnitario.
 */
#include "programs/billsheet_common/riepilogo_conto.h"

#include "programs/billsheet_common/estratto.h"

#include "archives/definitions.h"

namespace billsheet {

void RiepilogoConto(const ArgomentiConto& a, const ContestoConto& c, const framework::print::PrintMenu& menu,
                    const Variante& v) {
    using Q = Modello::Quando;
    Modello m{.righe = righeRiepilogo(a.Layout), .tabella = Tabella(a.ImportoUnitario), .righeEstratto = 3,
              .testataOgniPagina = false, .soloFatturate = a.Fatturato == archives::Conto_Cliente::kFatturato,
              .acconti = Q::Sempre, .voucher = Q::Sempre, .caparre = Modello::Caparre::ContoUno,
              .traduce = v.traduce, .componenti = v.componenti};
    if (v.clienti == Variante::Clienti::Esterni) m.fonte = Fonte::Esterni;
    // Runs after the model is filled because it overrides the voucher rule set there.
    if (v.ridotto) {
        m.testata = {.soloNome = true, .pensione = false, .soggiorno = false};
        m.voucher = Q::Mai;
    }
    stampaEstratto(a, c, m, menu);
}

} // namespace billsheet

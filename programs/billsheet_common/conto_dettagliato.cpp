#include "programs/billsheet_common/conto_dettagliato.h"

#include "programs/billsheet_common/estratto.h"

#include "archives/definitions.h"

namespace billsheet {

void ContoDettagliato(const ArgomentiConto& a, const ContestoConto& c, const framework::print::PrintMenu& menu) {
    const Modello m{.righe = a.Layout == 0 ? Righe::Conti : Righe::Nessuna, .tabella = Tabella(a.ImportoUnitario),
                    .soloFatturate = a.Fatturato == archives::Conto_Cliente::kFatturato, .reparti = c.TotaliReparto};
    stampaEstratto(a, c, m, menu);
}

} // namespace billsheet

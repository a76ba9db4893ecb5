#include "programs/billsheet_common/conto_storico.h"

#include "programs/billsheet_common/estratto.h"
#include "programs/billsheet_common/settings_files.h"

namespace billsheet {

void StampaContoStorico(const ArgomentiConto& a, const ContestoConto& c, const framework::print::PrintMenu& menu) {
    std::optional<text::Currency> cambio;
    if (a.ImportoUnitario) cambio = LeggiEuro(c.cartella).value_or(text::Currency());  // no Euro.txt: 0
    using Q = Modello::Quando;
    const Modello m{.righe = a.Layout == 0 ? Righe::Conti : righeRiepilogo(a.Layout), .tabella = Tabella::storico(cambio),
                    .storico = true, .dueCopie = false, .persone = false, .righeIntere = true, .soloFatturate = true,
                    .acconti = Q::Mai, .voucher = Q::Mai, .reparti = false, .caparre = Modello::Caparre::Tutte};
    stampaEstratto(a, c, m, menu);
}

} // namespace billsheet

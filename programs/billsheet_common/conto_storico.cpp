/*
 * Builds the Modello for a departed guest's statement, or for a guest in house under InCasa, and
 * leaves the printing to stampaEstratto. It starts from the history settings, which the InCasa
 * branch then partly replaces.
 */
#include "programs/billsheet_common/conto_storico.h"

#include "programs/billsheet_common/estratto.h"
#include "programs/billsheet_common/settings_files.h"

#include "archives/definitions.h"

namespace billsheet {

void StampaContoStorico(const ArgomentiConto& a, const ContestoConto& c, const framework::print::PrintMenu& menu,
                        const Variante& v) {
    using Q = Modello::Quando;
    Modello m{.righe = a.Layout == 0 ? Righe::Conti : righeRiepilogo(a.Layout), .fonte = Fonte::Storico,
              .dueCopie = false, .persone = false, .righeIntere = true, .soloFatturate = true, .acconti = Q::Mai,
              .voucher = Q::Mai, .reparti = false, .caparre = Modello::Caparre::Tutte, .traduce = v.traduce,
              .componenti = v.componenti};
    if (v.clienti == Variante::Clienti::InCasa) {
        // The page set-up, the table and the invoiced switch of the in-house statements.
        m.tabella = Tabella(a.ImportoUnitario);
        // What is not set again here keeps its history value, such as the deposits of every
        // account and the missing voucher line.
        m.fonte = Fonte::Ospiti;
        m.dueCopie = true;
        m.righeIntere = false;
        m.soloFatturate = a.Fatturato == archives::Conto_Cliente::kFatturato;
        m.acconti = Q::Sempre;
        m.accontiInteri = true;
    } else {
        // An empty cambio means no lire column, while a rate of 0 keeps it; hence a missing file
        // gives 0 and not an empty value.
        std::optional<text::Currency> cambio;
        if (a.ImportoUnitario) cambio = LeggiEuro(c.cartella).value_or(text::Currency());  // no Euro.txt: 0
        m.tabella = Tabella::storico(cambio);
    }
    stampaEstratto(a, c, m, menu);
}

} // namespace billsheet

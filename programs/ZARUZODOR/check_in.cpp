/*
 * Runs the check-in on a copy of the desk's contract filled from its boxes, puts RegistraCliente's
 * questions to the clerk and reports a failure. The copy's box texts never go back to the desk.
 */
#include "programs/ZARUZODOR/check_in.h"

#include "programs/zaruzodor_common/registra_cliente.h"

#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"

#include <memory>

namespace zaruzodor {

bool eseguiCheckIn(ContrDT& desk) {
    Contratto c = desk.contratto();
    for (int i = 0; i < kCaselle; ++i) c.Text1[static_cast<size_t>(i)] = desk.Text1(i).value();
    AmbienteCheckIn ambiente;
    ambiente.CodiceAssistenza = desk.state().CodiceAssistenza;
    ambiente.cartella = desk.folder();
    // The hourglass only while the archives are written, not over the questions.
    std::unique_ptr<ui::Hourglass> attesa;
    const EsitoCheckIn e = RegistraCliente(
        c,
        [&](const Domanda& d) {
            // The hourglass goes before the question opens, and a new one covers the writing that
            // follows the answer. At the first question there is none yet.
            attesa.reset();
            const bool si = ui::dialogs().ask(d.testo, d.titolo, ui::Buttons::YesNo, ui::Icon::Question,
                                              d.predefinitoNo ? 2 : 1) == ui::Answer::Yes;
            attesa = std::make_unique<ui::Hourglass>();
            return si;
        },
        ambiente);
    attesa.reset();
    if (e.tipo == EsitoCheckIn::Tipo::Fallito || e.tipo == EsitoCheckIn::Tipo::GiaEffettuato) {
        ui::dialogs().message(e.messaggio, e.titolo, ui::Icon::Warning);
        return false;
    }
    // An outcome that is neither a failure nor a completed check-in ends without a message.
    if (e.tipo != EsitoCheckIn::Tipo::Registrato) return false;
    desk.contratto().ClienteAbitualeCorrente = c.ClienteAbitualeCorrente;
    desk.contratto().DittaAbitualeCorrente = c.DittaAbitualeCorrente;
    return true;
}

} // namespace zaruzodor

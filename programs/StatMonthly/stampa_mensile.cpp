/*
 * Produces the monthly report in one pass: checks the hotel, reads the heading, asks for the page,
 * counts, composes the lines, writes the file and opens the menu. Every line is composed before
 * the file is opened for replacement, so a failed count leaves the earlier report alone.
 */
#include "programs/StatMonthly/stampa_mensile.h"

#include "programs/StatMonthly/modello_mensile.h"

#include "archives/definitions.h"
#include "platform/files/files.h"
#include "platform/text/vb.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"

#include <optional>
#include <stdexcept>

namespace statmonthly {

namespace CV = archives::CodiciVari;

EsitoMensile StampaRaver(const ProgrammaMensile& p, const ValoriMensile& v, const framework::print::PrintMenu& menu) {
    if (!p.hotel.valido()) throw std::runtime_error(p.hotel.errore);
    const fs::path cartella = p.cartella.empty() ? files::archivesFolder() : p.cartella;
    const stats::Intestazione h = stats::intestazione(cartella, p.hotel.numero);
    // The first two characters of mm/yyyy give the proposed page: "05/2007" proposes 5.
    const long mese = stats::numeroDi(text::Left(v.mese, 2));

    EsitoMensile e;
    e.pagina = stats::numeroDi(ui::dialogs().input(kDomandaPagina, kTitoloPagina, std::to_string(mese)));
    {
        // The hourglass lives only in this block, after the question and before the menu.
        ui::Hourglass wait;
        const Raggruppamento gruppo = raggruppamentoDi(v.tipoRiepilogo);
        e.conteggio = CalcolaClienti(cartella, p.hotel.numero, v.mese, gruppo);
        const CodiciComuni codici(cartella, p.hotel.numero);
        auto descrizione = [&](bool estero, const RigaMese& r) -> std::string {
            if (estero) return codici.perSigla(CV::kNazioni, r.chiave).value_or(nonCodificata(r.chiave));
            if (gruppo == Raggruppamento::Provincia) return codici.perSigla(CV::kProvince, r.chiave).value_or(r.chiave);
            // Region rows are already keyed by description, so the lookup goes by name; a key that
            // is not found prints as it stands.
            return codici.perDescrizione(CV::kRegioni, r.chiave).value_or(r.chiave);
        };
        e.righe = componiModello(e.conteggio, h, v.mese, e.pagina, descrizione);
        framework::print::ReportWriter fd(framework::print::ReportWriter::Mode::Replace, cartella,
                                          framework::print::reportFileName(p.nomeReport));
        for (const std::string& r : e.righe) fd.line(r);
        fd.close();
    }
    if (menu) menu();
    return e;
}

} // namespace statmonthly

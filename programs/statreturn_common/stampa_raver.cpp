/*
 * Produces the daily return and provides the locked writing of work files that the per-guest print
 * shares. StampaRaver turns the program's and the desk's options into those of the count, then
 * does the logging, counting and composing inside conFileGiornalieri. The page counter moves on
 * after the menu has closed, in the settings file if one was read and in the database otherwise.
 */
#include "programs/statreturn_common/stampa_raver.h"

#include "programs/statreturn_common/trasmissione.h"

#include "archives/definitions.h"
#include "platform/files/files.h"
#include "framework/print/report_file.h"
#include "platform/files/line_file.h"
#include "platform/files/named_lock.h"
#include "platform/text/box_codes.h"

#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>

namespace stats {

// `lavoro` returns pointers to lines, so the vectors behind them must outlive it and stay
// unchanged until this function returns. If it throws, no file has been opened yet.
void conFileGiornalieri(const fs::path& cartella, std::chrono::milliseconds attesa,
                        const std::function<std::vector<FileLavoro>()>& lavoro) {
    files::NamedLock blocco(cartella, kBloccoGiornaliere);
    if (!blocco.lock(attesa))
        throw std::runtime_error("Un'altra postazione sta preparando una statistica giornaliera.\r\n"
                                 "Riprovare fra qualche istante: nulla è stato registrato.");
    std::vector<std::unique_ptr<files::AtomicFile>> scritti;
    const std::vector<FileLavoro> daScrivere = lavoro();
    for (const FileLavoro& f : daScrivere) {
        scritti.push_back(
            std::make_unique<files::AtomicFile>(files::resolve(f.cartella.empty() ? cartella : f.cartella, f.nome)));
        // The report's frame goes into the file as its code page 437 bytes.
        for (const auto& r : *f.righe) scritti.back()->writeLine(text::fileForm(r));
    }
    // A loop of its own: the first commit waits until the last file is fully written, so a failure
    // while writing replaces none of them.
    for (auto& f : scritti) f->commit();
    // Both vectors were filled in the same order, so index i means the same file in each.
    // keepFrames gets the original lines, not their converted form.
    for (size_t i = 0; i < scritti.size(); ++i) framework::print::keepFrames(scritti[i]->target(), *daScrivere[i].righe);
}

EsitoRaver StampaRaver(const ProgrammaRaver& p, const ValoriRaver& v, const framework::print::PrintMenu& menu,
                       const std::function<void(const ConteggioGiorno&)>& avanzamento) {
    if (!p.hotel.valido()) throw std::runtime_error(p.hotel.errore);
    const fs::path cartella = p.cartella.empty() ? files::archivesFolder() : p.cartella;
    // Selects the heading and, with the desk's fields, the room list too. Cards and log still go
    // by the program's own hotel number.
    const long gruppo = p.campiRaver ? numeroDi(v.hotelIntestazione) : p.hotel.numero;
    // Resolved before the lock and the log row, so a failure here leaves nothing logged.
    const fs::path uscita = p.trasmissione ? cartellaTrasmissione() : fs::path();
    OpzioniConteggio o;
    o.cartella = cartella;
    o.hotel = p.hotel.numero;
    o.giorno = text::ddmmyyyyToYyyymmdd(v.data);
    if (p.campiRaver) {
        o.camere = std::make_pair(v.dallaCamera, v.allaCamera);
        o.elencoCamere = elencoCamere(cartella, gruppo);
    }
    o.nazione = p.nazione;
    o.secondo = p.secondo;
    o.ordine = p.ordine;
    o.descrizioni = p.ordina;
    o.regioni = p.regioni;
    o.avanzamento = avanzamento;

    EsitoRaver e;
    // Kept outside the lambda, since the choice of counter after the menu depends on whether it
    // was filled.
    std::optional<ImpostazioniCamere> impostazioni;
    std::vector<std::string> trasmessa;
    conFileGiornalieri(cartella, p.attesa, [&] {
        // A twin's settings file is read as the pages are numbered; a bad one stops the run here.
        if (!p.fileImpostazioni.empty()) impostazioni = leggiImpostazioni(cartella, p.fileImpostazioni);
        // Replaces any range set from the desk's fields above.
        if (impostazioni) o.camere = std::make_pair(impostazioni->primaCamera, impostazioni->ultimaCamera);
        // The log row comes first and stays, whatever follows.
        if (v.definitivo)
            registraStampaDefinitiva(cartella, p.hotel.numero, v.data, p.adesso ? p.adesso() : text::Date::now());
        OpzioniModello m;
        m.data = v.data;
        // The desk's page is taken as it is, while a stored page is the last one used: 59 makes
        // this form start at 60. contatorePagine is called in the last case alone, so the other
        // two add no counters row.
        m.pagina = p.campiRaver     ? numeroDi(v.pagina)
                   : impostazioni ? impostazioni->ultimaPagina + 1
                                  : contatorePagine(cartella, p.hotel.numero) + 1;
        m.incremento = v.incremento;
        if (p.regioni) m.titoloDestra = kTitoloRegioni;
        e.conteggio = CalcolaClienti(o);
        // Has to precede componiModello, which takes the tables in the order it finds them in the
        // count.
        if (p.ordina) OrdinaTabCod(e.conteggio);

        const Descrizione descrizione =
            descrizioniStampate(cartella, p.hotel.numero, p.regioni ? archives::CodiciVari::kRegioni
                                                                    : archives::CodiciVari::kProvince);
        e.modello = componiModello(e.conteggio, intestazione(cartella, gruppo), descrizione, m);
        std::vector<FileLavoro> f;
        if (p.campiRaver) f.push_back({kLista, &e.conteggio.lista});
        if (p.raverTxt) f.push_back({kRaverTxt, &e.modello.raverTxt});
        f.push_back({framework::print::reportFileName(p.nomeReport), &e.modello.righe});
        if (p.trasmissione) {
            trasmessa = righeTrasmissione(e.conteggio, descrizione, v.data);
            // The third member sends this file to the outbox folder; the others leave it empty and
            // land in the archives folder.
            f.push_back({nomeTrasmissione(v.data), &trasmessa, uscita});
        }
        return f;
    });
    if (menu) menu();
    if (v.definitivo) {
        // With a settings file StatFormC is not touched, and contatoreSalvato stays false although
        // the page was stored.
        if (impostazioni) {
            salvaImpostazioni(cartella, p.fileImpostazioni, *impostazioni, e.modello.ultimaPagina);
        } else {
            e.contatoreSalvato = salvaUltimaPagina(cartella, p.hotel.numero, e.modello.ultimaPagina);
        }
    }
    return e;
}

} // namespace stats

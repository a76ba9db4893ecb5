#include "programs/statreturn_common/stampa_raver.h"

#include "platform/files/files.h"
#include "platform/files/line_file.h"
#include "platform/files/named_lock.h"

#include <chrono>
#include <memory>
#include <stdexcept>

namespace stats {

namespace {

// Written beside its name; it takes its place at commit().
std::unique_ptr<files::AtomicFile> scritto(const fs::path& cartella, std::string_view nome,
                                           const std::vector<std::string>& righe) {
    auto f = std::make_unique<files::AtomicFile>(files::resolve(cartella, nome));
    for (const auto& r : righe) f->writeLine(r);
    return f;
}

} // namespace

EsitoRaver StampaRaver(const ProgrammaRaver& p, const ValoriRaver& v, const framework::print::PrintMenu& menu,
                       const std::function<void(const ConteggioGiorno&)>& avanzamento) {
    if (!p.hotel.valido()) throw std::runtime_error(p.hotel.errore);
    const fs::path cartella = p.cartella.empty() ? files::archivesFolder() : p.cartella;
    const long gruppo = numeroDi(v.hotelIntestazione);
    OpzioniConteggio o;
    o.cartella = cartella;
    o.hotel = p.hotel.numero;
    o.giorno = text::ddmmyyyyToYyyymmdd(v.data);
    o.camere = std::make_pair(v.dallaCamera, v.allaCamera);
    o.elencoCamere = elencoCamere(cartella, gruppo);
    o.avanzamento = avanzamento;

    EsitoRaver e;
    {
        files::NamedLock blocco(cartella, kBloccoGiornaliere);
        if (!blocco.lock(p.attesa))
            throw std::runtime_error("Un'altra postazione sta preparando una statistica giornaliera.\r\n"
                                     "Riprovare fra qualche istante: nulla è stato registrato.");
        // The log row comes first and stays, whatever follows.
        if (v.definitivo)
            registraStampaDefinitiva(cartella, p.hotel.numero, v.data, p.adesso ? p.adesso() : text::Date::now());
        e.conteggio = CalcolaClienti(o);
        OrdinaTabCod(e.conteggio);

        OpzioniModello m;
        m.data = v.data;
        m.pagina = numeroDi(v.pagina);
        m.incremento = v.incremento;
        e.modello = componiModello(e.conteggio, intestazione(cartella, gruppo),
                                   descrizioniStampate(cartella, p.hotel.numero), m);

        // All three are complete before any takes its place.
        std::unique_ptr<files::AtomicFile> tutti[] = {
            scritto(cartella, kLista, e.conteggio.lista),
            scritto(cartella, kRaverTxt, e.modello.raverTxt),
            scritto(cartella, framework::print::reportFileName(p.nomeReport), e.modello.righe)};
        for (auto& file : tutti) file->commit();
    }
    if (menu) menu();
    if (v.definitivo) e.contatoreSalvato = salvaUltimaPagina(cartella, p.hotel.numero, e.modello.ultimaPagina);
    return e;
}

} // namespace stats

#include "programs/statreturn_common/stampa_raver.h"

#include "platform/files/files.h"
#include "platform/files/line_file.h"
#include "platform/files/named_lock.h"

#include <chrono>
#include <memory>
#include <stdexcept>

namespace stats {

void conFileGiornalieri(const fs::path& cartella, std::chrono::milliseconds attesa,
                        const std::function<std::vector<FileLavoro>()>& lavoro) {
    files::NamedLock blocco(cartella, kBloccoGiornaliere);
    if (!blocco.lock(attesa))
        throw std::runtime_error("Un'altra postazione sta preparando una statistica giornaliera.\r\n"
                                 "Riprovare fra qualche istante: nulla è stato registrato.");
    std::vector<std::unique_ptr<files::AtomicFile>> scritti;
    for (const FileLavoro& f : lavoro()) {
        scritti.push_back(std::make_unique<files::AtomicFile>(files::resolve(cartella, f.nome)));
        for (const auto& r : *f.righe) scritti.back()->writeLine(r);
    }
    for (auto& f : scritti) f->commit();
}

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
    conFileGiornalieri(cartella, p.attesa, [&] {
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
        return std::vector<FileLavoro>{{kLista, &e.conteggio.lista},
                                       {kRaverTxt, &e.modello.raverTxt},
                                       {framework::print::reportFileName(p.nomeReport), &e.modello.righe}};
    });
    if (menu) menu();
    if (v.definitivo) e.contatoreSalvato = salvaUltimaPagina(cartella, p.hotel.numero, e.modello.ultimaPagina);
    return e;
}

} // namespace stats

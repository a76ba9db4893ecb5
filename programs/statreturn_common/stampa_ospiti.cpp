/*
 * Runs the per-guest print from the count to the stored page counter. Inside conFileGiornalieri it
 * logs, counts and composes the form, then hands over the lines of three files; the menu and the
 * counter follow once that call has returned. An exception on the way leaves the page counter
 * unchanged.
 */
#include "programs/statreturn_common/stampa_ospiti.h"

#include "platform/files/files.h"

#include <stdexcept>

namespace stats {

namespace {

std::vector<std::string> righeCodici(const std::vector<int32_t>& codici) {
    std::vector<std::string> r;
    r.reserve(codici.size());
    for (int32_t c : codici) r.push_back(std::to_string(c));
    return r;
}

} // namespace

EsitoOspiti StampaRaver(const ProgrammaOspiti& p, const ValoriOspiti& v, const framework::print::PrintMenu& menu) {
    if (!p.hotel.valido()) throw std::runtime_error(p.hotel.errore);
    const fs::path cartella = p.cartella.empty() ? files::archivesFolder() : p.cartella;
    OpzioniConteggio o;
    o.cartella = cartella;
    o.hotel = p.hotel.numero;
    o.giorno = text::ddmmyyyyToYyyymmdd(v.data);
    o.ordine = p.ordine;
    o.secondo = SecondoPassaggio::Nessuno;  // the departed guests' archive is never read
    o.descrizioni = false;

    EsitoOspiti e;
    // Declared outside the lambda because FileLavoro holds pointers: conFileGiornalieri reads
    // these lines after the lambda has returned.
    std::vector<std::string> arrivi, partenze;
    conFileGiornalieri(cartella, p.attesa, [&] {
        if (v.definitivo)
            registraStampaDefinitiva(cartella, p.hotel.numero, v.data, p.adesso ? p.adesso() : text::Date::now());
        ValoriModulo m;
        m.data = v.data;
        // Passed as stored, the last page already printed, with no 1 added here.
        m.contatore = contatorePagine(cartella, p.hotel.numero);
        m.senzaSaltoFinale = p.lettere.find('U') != std::string::npos;
        e.conteggio = CalcolaClienti(o);
        e.modulo = componiModuloOspiti(e.conteggio, intestazione(cartella, p.hotel.numero),
                                       schedeModulo(cartella, p.hotel.numero, p.modulo.numero), p.modulo, m);
        arrivi = righeCodici(e.conteggio.Arrivi);
        partenze = righeCodici(e.conteggio.Partenze);
        return std::vector<FileLavoro>{{kArrivi, &arrivi},
                                       {kPartenze, &partenze},
                                       {framework::print::reportFileName(p.nomeReport), &e.modulo.righe}};
    });
    if (menu) menu();
    // Stays false when the print is not definitive, and also when the hotel has no counters row.
    if (v.definitivo) e.contatoreSalvato = salvaUltimaPagina(cartella, p.hotel.numero, e.modulo.ultimaPagina);
    return e;
}

} // namespace stats

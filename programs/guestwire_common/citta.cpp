/*
 * Builds a fixed-width text file for the Questura with one row per guest card in the requested
 * period. `PreparaFile` takes the output path from the setup's first line, checks the code
 * archives, then passes each selected card to `rigaCitta` and writes the row it returns.
 * `OpzioniCitta` chooses the row layout, so `rigaCitta` and `lunghezza` must stay in step: a row
 * of another length stops the run. Rows reach the final file only through the commit after the
 * last archive.
 */
#include "programs/guestwire_common/citta.h"

#include "archives/definitions.h"
#include "framework/name_parts.h"
#include "platform/files/files.h"
#include "platform/files/line_file.h"
#include "platform/text/dates.h"
#include "platform/text/vb.h"

namespace guestwire {

namespace {

bool membro(const std::string& tipo) { return tipo == "19" || tipo == "20"; }

// The three totals are the sums of the widths in `rigaCitta`: 132 up to the citizenship, 104 more
// for residence and document (236), 21 more for the departure fields (257). A changed field width
// must be changed here too.
size_t lunghezza(const std::string& tipo, const OpzioniCitta& o) {
    if (o.rigaCortaMembri && membro(tipo)) return 132;
    return o.campiPartenza ? 257 : 236;
}

} // namespace

std::string rigaCitta(const Scheda& s, const Codici& codici, const OpzioniCitta& o, std::string_view dal) {
    using framework::ParteNome;
    const std::string tipo = tipoOspite(s, 0, false).codice;
    // A date that `dataScheda` cannot give becomes an empty text in a field of 10, so the columns
    // after it keep their place.
    auto data = [](const std::string& d) { return campo(dataScheda(d).value_or(""), 10); };
    auto stato = [&](const std::string& v) {
        return campo(o.statiDaSigla ? codici.CodiceStatoDaNome(v) : codici.CodiceStato(v), 9);
    };
    std::string r = campo(tipo, 2) + data(s.DataArrivo);
    r += campo(ParteNome(s.NomeCliente, 1), 50);
    r += campo(ParteNome(s.NomeCliente, 0), 30);
    r += s.Sesso == "M" ? "1" : "2";
    r += data(s.DataNascita);
    const std::string nazioneNascita = ParteNome(s.LuogoNascita, 0);
    if (text::Trim(nazioneNascita) == "I") {
        r += campo(codici.CodiceComune(ParteNome(s.LuogoNascita, 3)), 9);
        r += campo(text::Trim(ParteNome(s.LuogoNascita, 2).substr(0, 2)), 2);
    } else {
        // Stands in for the municipality (9) and province (2) of a birth abroad.
        r += std::string(11, ' ');
    }
    r += stato(nazioneNascita);
    r += stato(s.Nazione);
    // Members' short row ends here: 2+10+50+30+1+10+11+9+9 = 132.
    if (o.rigaCortaMembri && membro(tipo)) return r;
    r += campo(codici.CodiceComune(s.Residenza), 9);
    r += campo(s.Provincia.substr(0, 2), 2);
    r += stato(s.Stato);
    r += campo(s.Indirizzo, 50);
    r += campo(s.TipoDocumento, 5);
    r += campo(s.NumeroDocumento, 20);
    // The issuer is looked up as a municipality for Italian citizens, otherwise as a state by
    // name, whatever `statiDaSigla` says.
    r += campo(s.Nazione == "I" ? codici.CodiceComune(s.AutoritaRilascioDocumento)
                                : codici.CodiceStatoDaNome(s.AutoritaRilascioDocumento),
               9);
    if (o.campiPartenza) {
        r += data(s.DataPartenza);
        r += " 0 0";
        // Year and month of the period's start: "20240315" gives "202403".
        r += campo(dal.substr(0, 6), 6);
        r += "1";
    }
    return r;
}

Esito PreparaFile(const fs::path& folder, const std::string& DataDal, const std::string& DataAl,
                  const OpzioniCitta& o) {
    Esito esito;
    std::optional<std::string> setup = primaRiga(folder, o.setup);
    if (!setup) {
        esito.tipo = Esito::Tipo::SenzaSetup;
        return esito;
    }
    try {
        const fs::path uscita = filePolizia(folder, *setup, o.setup);
        std::vector<std::string> codiciUsati = {o.archivioCitta};
        if (!o.statiDaSigla) codiciUsati.push_back(archives::file::Comuni);
        // Runs before the output is opened, so a missing archive is reported by name.
        for (const std::string& a : codiciUsati)
            if (!files::exists(files::resolve(folder, a))) throw Errore("manca l'archivio dei codici " + a + ".");
        const std::string dal = text::ddmmyyyyToYyyymmdd(DataDal), al = text::ddmmyyyyToYyyymmdd(DataAl);
        const Codici codici(folder, {.archivioCitta = o.archivioCitta, .codiceComunePulito = false,
                                     .siglaStatoPulita = false});
        files::AtomicFile file(uscita);
        auto passo = [&](const char* archivio) {
            for (const Scheda& s : schedeTableau1(folder, archivio, o.ordine)) {
                if (!nelPeriodo(s, dal, al)) continue;
                const std::string r = rigaCitta(s, codici, o, dal);
                if (r.size() != lunghezza(tipoOspite(s, 0, false).codice, o))
                    throw Errore("riga di " + std::to_string(r.size()) + " caratteri");
                file.writeLine(r);
                ++esito.record;
            }
        };
        passo(archives::file::SchedaCliente);
        if (o.partiti) passo(archives::file::SchedaStoricoClienti);
        file.commit();
    } catch (const std::exception& e) {
        // The count goes back to zero because rows already counted were never committed.
        esito.tipo = Esito::Tipo::Errore;
        esito.record = 0;
        esito.messaggio = std::string("File per la Questura non preparato: ") + e.what() +
                          "\r\nIl file è rimasto com'era.";
    }
    return esito;
}

} // namespace guestwire

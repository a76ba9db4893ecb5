/*
 * Turns guest cards into fixed-width police records and writes them out with a list of what was
 * missing. PreparaFile takes the folder's lock, opens one transaction, loads the cards and runs
 * three passes, in which recordPolizia builds the text and adds its complaints to a shared error
 * vector. A missing value does not stop the run, while an exception ends it as an Errore result.
 * The last steps have a fixed order: file contents, card updates, database commit, file commits.
 */
#include "programs/GuestWireA/file_polizia.h"

#include "archives/definitions.h"
#include "framework/work_database.h"
#include "platform/db/database.h"
#include "platform/files/files.h"
#include "platform/files/line_file.h"
#include "platform/files/named_lock.h"
#include "platform/shell/shell.h"
#include "platform/text/dates.h"
#include "platform/text/vb.h"

#include <map>

namespace guestwirea {

namespace {

using guestwire::campo;
using guestwire::PulisciTesto;
using guestwire::ParteNomePulita;

const char kItalia[] = "100000100";
// The widths add up to this: 125 up to the birth date, 20 for the birth place, 9 for the
// citizenship and 104 for residence and document. PreparaFile refuses a record of another length,
// so a changed field width must change this too.
const size_t kRecord = 258;

using guestwire::Errore;

} // namespace

std::string recordPolizia(const guestwire::Scheda& s, const guestwire::TipoOspite& tipo, int passo,
                          const guestwire::Codici& codici, std::vector<std::string>& errori) {
    auto errore = [&](const char* messaggio) { errori.push_back(s.NumeroCamera + " " + s.NomeCliente + messaggio); };
    auto data = [&](const std::string& d, const char* messaggio) {
        std::optional<std::string> t = guestwire::dataScheda(d);
        if (!t) errore(messaggio);
        return campo(t.value_or(""), 10);
    };
    // A code found, or blanks and the error line.
    auto codice = [&](const std::string& c, const char* messaggio) {
        if (!codici.trovato(c)) {
            errore(messaggio);
            return std::string(9, ' ');
        }
        return campo(c, 9);
    };
    std::string r;
    r += campo(std::to_string(s.NumeroSchedina), 9);
    r += campo(std::to_string(tipo.numero), 3);
    r += campo(tipo.codice, 2);
    r += data(s.DataArrivo, " : data di arrivo non valida");
    r += data(s.DataPartenza, " : data di partenza non valida");
    // A leading ^ is left out of the record, but the error lines keep it, since they use
    // s.NomeCliente.
    const std::string nome = !s.NomeCliente.empty() && s.NomeCliente[0] == '^' ? s.NomeCliente.substr(1) : s.NomeCliente;
    r += campo(text::Trim(ParteNomePulita(nome, 1).substr(0, 50)), 50);
    r += campo(text::Trim(ParteNomePulita(nome, 0).substr(0, 30)), 30);
    // Whatever is not exactly M, an empty value included, is sent as 2 with no error line.
    r += s.Sesso == "M" ? "1" : "2";
    r += data(s.DataNascita, " : manca la data di nascita");
    const bool natoInItalia = text::Trim(ParteNomePulita(s.LuogoNascita, 0)) == "I";
    if (natoInItalia) {
        r += codice(codici.CodiceComune(ParteNomePulita(s.LuogoNascita, 3)), " : manca il luogo di nascita");
        const std::string provincia = text::Trim(ParteNomePulita(s.LuogoNascita, 2).substr(0, 2));
        if (provincia.empty()) errore(" : manca la provincia di nascita");
        r += campo(provincia, 2);
        r += kItalia;
    } else {
        r += std::string(11, ' ');
        r += codice(codici.CodiceStato(ParteNomePulita(s.LuogoNascita, 0)),
                    passo == 3 ? " : manca lo stato di nascita" : " : manca il luogo di nascita");
    }
    r += codice(codici.CodiceStato(s.Nazione), " : manca la cittadinanza");
    // These two types send neither residence nor document: 104 blanks (9+2+9+50+5+20+9) take their
    // place and no error is raised for their absence.
    if (tipo.codice == "19" || tipo.codice == "20") {
        r += std::string(104, ' ');
    } else {
        if (s.Stato == "I") {
            r += codice(codici.CodiceComune(PulisciTesto(s.Residenza, 4)), " : manca il luogo di residenza");
            const std::string provincia = text::Trim(s.Provincia.substr(0, 2));
            if (provincia.empty()) errore(" : manca la provincia di residenza");
            r += campo(provincia, 2);
            r += kItalia;
            r += campo(PulisciTesto(s.Indirizzo, 0), 50);
        } else {
            r += std::string(11, ' ');
            r += codice(codici.CodiceStato(s.Stato), " : manca lo stato di residenza");
            r += std::string(50, ' ');
        }
        const std::string documento = codici.SiglaDocumento(s.TipoDocumento);
        if (documento.empty()) errore(" : manca il tipo documento");
        r += campo(documento, 5);
        // Tested before the cleaning, because mode 5 turns a blank text into "0" and the missing
        // number would go unreported.
        if (text::Trim(s.NumeroDocumento).empty()) {
            errore(" : manca il numero documento");
            r += std::string(20, ' ');
        } else {
            r += campo(text::Trim(PulisciTesto(s.NumeroDocumento, 5).substr(0, 20)), 20);
        }
        // The citizenship decides, not the residence: an Italian's document is looked up by
        // comune, a foreigner's by the name of the state.
        r += s.Nazione == "I" ? codice(codici.CodiceComune(PulisciTesto(s.AutoritaRilascioDocumento, 4)),
                                       " : manca il luogo rilascio documento")
                              : codice(codici.CodiceStatoDaNome(s.AutoritaRilascioDocumento),
                                       " : manca lo stato di rilascio documento");
    }
    return r;
}

Esito PreparaFile(const fs::path& folder, const std::string& DataDal, const std::string& DataAl, const Opzioni& opzioni) {
    Esito esito;
    std::optional<std::string> setup = guestwire::primaRiga(folder, kSetup);
    if (!setup) {
        esito.tipo = Esito::Tipo::SenzaSetup;
        return esito;
    }
    try {
        // An empty line or a device name such as LPT1 throws here and ends as Errore; SenzaSetup
        // is for a settings file that is not there.
        const fs::path polizia = guestwire::filePolizia(folder, *setup, kSetup);
        // The three outputs have fixed names: one run at a time per folder writes them (another
        // workstation's run of a moment is waited for).
        files::NamedLock lock(folder, "GuestWireA");
        if (!framework::takeShortLock(lock))
            throw Errore("Un'altra postazione sta preparando il file per la Questura: riprovare quando avrà finito.");
        const std::string dal = text::ddmmyyyyToYyyymmdd(DataDal), al = text::ddmmyyyyToYyyymmdd(DataAl);
        const guestwire::Codici codici(folder);

        // The cards are held for the whole run, so what is sent and what is marked agree.
        db::Database d = db::Database::open(archives::file::SchedaCliente, folder);
        d.setBusyTimeout(opzioni.attesaMs);
        d.beginTrans();
        std::vector<guestwire::Scheda> inCasa = guestwire::schedeTableau1(folder, archives::file::SchedaCliente);
        std::vector<guestwire::Scheda> partiti = guestwire::schedeTableau1(folder, archives::file::SchedaStoricoClienti);

        std::vector<std::string> records, errori;
        // The pointers lead into inCasa, which must not grow or be reordered before the updates
        // below. The key gives one update per card, with its final values.
        std::map<int32_t, const guestwire::Scheda*> cambiate;
        auto nelPeriodo = [&](const guestwire::Scheda& s) { return guestwire::nelPeriodo(s, dal, al); };
        // Pass 1: the arrivals, numbered within their police card.
        int32_t schedina = 0;
        int16_t contatore = 0;
        for (guestwire::Scheda& s : inCasa) {
            if (!nelPeriodo(s)) continue;
            // "X§" becomes "X ", so pass 2, which looks for the mark at the end, does not send
            // this arrival again.
            if (size_t at = s.Commento.find('\xA7'); at != std::string::npos) s.Commento[at] = ' ';
            // The count restarts whenever the number changes, so the cards of one police card must
            // follow each other.
            if (s.NumeroSchedina != schedina) {
                schedina = s.NumeroSchedina;
                contatore = 0;
            }
            ++contatore;
            guestwire::TipoOspite tipo = guestwire::tipoOspite(s, contatore, true);
            // tipoOspite may answer another number than the one proposed, and the count goes on
            // from its answer: a member before the head is offered 1 and gets 2, the head is
            // offered 3 and gets 1, the next member is offered 2 and keeps it.
            contatore = tipo.numero;
            records.push_back(recordPolizia(s, tipo, 1, codici, errori));
            s.NumeroComponente = contatore;
            cambiate[s.NumeroProgressivo] = &s;
        }
        // Pass 2: the cards marked for re-sending, with the number of their first sending.
        for (guestwire::Scheda& s : inCasa) {
            // The dates do not count here. The empty test must precede back(), which is undefined
            // on an empty string.
            if (s.NumeroHotel != 1 || s.Commento.empty() || s.Commento.back() != '\xA7') continue;
            records.push_back(recordPolizia(s, guestwire::tipoOspite(s, s.NumeroComponente, false), 2, codici, errori));
            s.Commento.pop_back();
            cambiate[s.NumeroProgressivo] = &s;
        }
        // Pass 3: the arrivals already departed; their cards are not changed.
        for (const guestwire::Scheda& s : partiti)
            if (nelPeriodo(s))
                records.push_back(recordPolizia(s, guestwire::tipoOspite(s, s.NumeroComponente, false), 3, codici, errori));

        files::AtomicFile police(polizia), risultato(files::resolve(folder, kRisultato)),
            lista(files::resolve(folder, kErrori));
        // police gets the records end to end, so the fixed length is what tells them apart; a
        // wrong one throws before a card is updated.
        for (const std::string& r : records) {
            if (r.size() != kRecord) throw Errore("record di " + std::to_string(r.size()) + " caratteri");
            police.write(r);
            risultato.writeLine(r);
        }
        for (const std::string& l : {std::string(), std::string("ERRORI RISCONTRATI"), std::string(49, '_'), std::string()})
            lista.writeLine(l);
        for (const std::string& e : errori) lista.writeLine(e);

        for (const auto& [progressivo, s] : cambiate)
            d.execute("UPDATE Scheda_Cliente SET NumeroComponente = ?, Commento = ? WHERE NumeroHotel = 1 AND "
                      "NumeroProgressivo = ?",
                      {db::Value::integer(s->NumeroComponente), db::Value(s->Commento), db::Value(progressivo)});
        // The file commits come after this one: while the database can still refuse, the old files
        // are in place.
        d.commitTrans();
        police.commit();
        risultato.commit();
        lista.commit();
        esito.record = static_cast<long>(records.size());
    } catch (const std::exception& e) {
        esito.tipo = Esito::Tipo::Errore;
        esito.messaggio = std::string("File per la Questura non preparato: ") + e.what() +
                          "\r\nLe schede e i file sono rimasti come erano.";
        return esito;
    }
    if (opzioni.apriErrori) {
        try {
            // A failure to start notepad leaves the run's result as it was and only adds a
            // message.
            shell::startCommandLine("notepad errori.txt");
        } catch (const std::exception& e) {
            esito.messaggio = std::string("Impossibile aprire l'elenco degli errori: ") + e.what();
        }
    }
    return esito;
}

} // namespace guestwirea

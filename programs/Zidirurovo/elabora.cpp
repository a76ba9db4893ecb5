/*
 * Takes one call line through the refusal tests, builds its record and appends it to the transfer
 * file that TELESEM picks. Failures on the way come back as Tipo::Errore with a number and a
 * description rather than as exceptions. The file in use is noted before each step that can fail
 * on it, and testoErrore falls back on the caller's name when none was reached.
 */
#include "programs/Zidirurovo/elabora.h"

#include "platform/files/line_file.h"
#include "platform/text/errors.h"

namespace zidirurovo {

using namespace telefonia;

EsitoRiga ElaboraT(std::string_view riga, const Impostazioni& s, const Percorsi& p, const Orologio& orologio) {
    EsitoRiga e;
    // The log is written before the move that empties testo; when that fails, the message still
    // reaches the list, marked as not logged.
    auto mostra = [&](std::string testo, bool registra) {
        bool scritto = false;
        if (registra && !p.log.percorso.empty()) {
            try {
                scriviRegistro(p.log.percorso, orologio(), testo);
                scritto = true;
            } catch (const std::exception&) {
            }
        }
        e.messaggi.push_back({std::move(testo), scritto});
    };
    auto scarta = [&] {
        e.tipo = EsitoRiga::Tipo::Scartata;
        mostra("Scartata: " + std::string(riga), false);
        return e;
    };
    try {
        if (!lineaAccettata(riga, s)) return scarta();
        const Campi c = aLarghezza(tagliaCampi(riga, s));
        if (s.controllaData && !dataValida(c)) return scarta();
        // Logged before the append, so the log can hold a call whose record was never written.
        mostra("Interno " + c[Interno] + " chiama lo  " + c[Chiamato] + " ( Durata: " + c[DurataMinuti] + ":" +
                   c[DurataSecondi] + " ," + c[Scatti] + " scatti)",
               true);
        e.record = recordTrasferimento(c);
        mostra(e.record, false);
        e.ultimoFile = p.telesem.testo;
        if (preparaTelesem(p.telesem)) mostra("Creazione file TELESEM....", true);
        const FileTelefonia& target = fileScelto(p);
        e.ultimoFile = target.testo;
        if (target.percorso.empty()) throw files::Error(52, "Nome di file non valido: " + target.testo);
        e.numeroRecord = files::appendRecord(target.percorso, kLunghezzaRecord, e.record);
        e.file = target.testo;
        e.tipo = EsitoRiga::Tipo::Scritta;
    } catch (const files::Error& x) {
        e.tipo = EsitoRiga::Tipo::Errore;
        e.errore = x.number();
        e.descrizione = x.what();
    } catch (const text::InvalidCallError& x) {
        e.tipo = EsitoRiga::Tipo::Errore;
        e.errore = text::InvalidCallError::kNumber;
        e.descrizione = x.what();
    } catch (const std::exception& x) {
        e.tipo = EsitoRiga::Tipo::Errore;
        e.errore = 75;
        e.descrizione = x.what();
    }
    // The record was filled in before the append, so a failed one must not leave it looking
    // written.
    if (e.tipo == EsitoRiga::Tipo::Errore) e.record.clear();
    return e;
}

std::string testoErrore(const EsitoRiga& e, const std::string& ultimoFile) {
    return "Errore " + std::to_string(e.errore) + "  (" + e.descrizione + ") sul file : " +
           (e.ultimoFile.empty() ? ultimoFile : e.ultimoFile);
}

} // namespace zidirurovo

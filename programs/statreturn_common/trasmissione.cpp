/*
 * Builds the name and the lines of the day's transmission file and finds the folder it belongs in;
 * nothing here writes a file. The functions share no state: the caller passes in the finished
 * count and the date as dd/mm/yyyy text. The error of cartellaTrasmissione says that nothing was
 * counted or written, so it has to be called before both.
 */
#include "programs/statreturn_common/trasmissione.h"

#include "platform/files/files.h"
#include "platform/files/windows_path.h"
#include "platform/shell/settings.h"
#include "platform/text/layout.h"
#include "platform/text/vb.h"

#include <stdexcept>

namespace stats {

namespace {

std::string tra(std::string_view t) { return "\"" + std::string(t) + "\""; }

std::string riga(const char* lato, const std::string& nome, const RigaCodice& r) {
    return tra(lato) + "," + tra(nome) + ",0," + std::to_string(r.arrivi) + "," + std::to_string(r.partenze) + ",";
}

} // namespace

std::string nomeTrasmissione(std::string_view data) {
    // Mid counts from 1: of 31/12/1999 it takes 99, 12 and 31, giving 0000ia991231.
    return "0000ia" + text::Mid(data, 9, 2) + text::Mid(data, 4, 2) + text::Mid(data, 1, 2);
}

std::vector<std::string> righeTrasmissione(const Conteggio& c, const Descrizione& descrizione, std::string_view data) {
    const ConteggioGiorno& g = c.giorno;
    std::vector<std::string> r{tra(" ") + "," + tra(" ") + "," + numeroTxt(g.Precedenti) + "," +
                               numeroTxt(g.Arrivati) + "," + numeroTxt(g.Partiti) + "," + tra("0000") + "," +
                               std::string(data) + ","};
    for (size_t k = 1; k <= kRigheTabella; ++k) {
        const RigaCodice* n = c.TabNazioni.riga(k);
        const RigaCodice* p = c.TabProvince.riga(k);
        // Ends at the first row unused in both tables; when only one has run out, the other goes
        // on alone.
        if (!n && !p) break;
        if (n) r.push_back(riga("E", text::padRight(descrizione(true, n->codice), 27), *n));
        if (p) r.push_back(riga("I", p->codice, *p));
    }
    return r;
}

std::filesystem::path cartellaTrasmissione() {
    const std::string testo =
        shell::getSetting(shell::kApplication, kSezioneTrasmissione, kChiaveTrasmissione, kCartellaTrasmissione);
    std::filesystem::path cartella;
    // A text that cannot be made into a path leaves cartella empty and so ends in the same message
    // as a missing folder.
    try {
        cartella = files::filePath(text::Trim(testo));
    } catch (const files::Error&) {
    }
    if (cartella.empty() || !files::isFolder(cartella))
        throw std::runtime_error("La cartella di trasmissione \"" + testo +
                                 "\" non esiste: nessun conteggio eseguito e nessun file scritto.\r\n"
                                 "Crearla o indicarne un'altra (chiave " + kChiaveTrasmissione + ", sezione " +
                                 kSezioneTrasmissione + ").");
    return cartella;
}

} // namespace stats

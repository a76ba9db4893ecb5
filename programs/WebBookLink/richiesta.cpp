/*
 * Decides which lines of the transit file are requests, checks and converts their fields, and
 * picks the hotel's codes for the kinds marked in them. leggiRichiesta gives either a complete
 * Richiesta or the reason for refusal, and the three code functions then work on that result
 * together with the settings.
 */
#include "programs/WebBookLink/richiesta.h"

#include "platform/files/line_file.h"
#include "platform/text/dates.h"
#include "platform/text/vb.h"

#include <vector>

namespace webbooklink {

namespace {

// dd/mm/yyyy as yyyymmdd; empty when it is no such date.
std::string dataArchivio(const std::string& s) {
    if (!text::parseDdmmyyyy(s)) return {};
    return text::ddmmyyyyToYyyymmdd(s);
}

// campo counts from 1 like Campo. Blanks and case do not matter, so " si " is a mark too.
bool marcato(const Richiesta& r, int campo) { return text::UCase(text::Trim(r.campi[static_cast<size_t>(campo - 1)])) == "SI"; }

std::string primoMarcato(const Richiesta& r, int primo, int quanti, const std::string& (Impostazioni::*codice)(int) const,
                         const Impostazioni& imp) {
    for (int i = 0; i < quanti; ++i)
        if (marcato(r, primo + i)) return (imp.*codice)(i);
    return " ";
}

} // namespace

bool eRichiesta(std::string_view riga) {
    if (text::Trim(riga).empty()) return false;
    // A line under three characters counts as a request, so it is later refused and reported
    // instead of being passed over.
    return riga.size() < 3 || riga[2] != '/';
}

std::variant<Richiesta, std::string> leggiRichiesta(std::string_view riga) {
    const std::vector<std::string> f = files::splitFields(riga, '|');
    // Fields beyond the 26th are accepted and ignored.
    if (f.size() < kCampi) return "meno di 26 campi (" + std::to_string(f.size()) + ")";
    Richiesta r;
    for (size_t i = 0; i < r.campi.size(); ++i) r.campi[i] = f[i];
    r.nome = text::Trim(r[Cognome]) + " " + text::Trim(r[Nome]);
    r.arrivo = dataArchivio(text::Trim(r[Arrivo]));
    if (r.arrivo.empty()) return "data di arrivo non valida: " + r[Arrivo];
    r.partenza = dataArchivio(text::Trim(r[Partenza]));
    if (r.partenza.empty()) return "data di partenza non valida: " + r[Partenza];
    // Dates written yyyymmdd compare as text in calendar order; leaving on the day of arrival is
    // allowed.
    if (r.partenza < r.arrivo) return "partenza prima dell'arrivo";
    const std::string nascita = text::Trim(r[DataNascita]);
    // A date not given becomes one blank, so an empty result below can only mean a wrong date.
    r.nascita = nascita.empty() ? " " : dataArchivio(nascita);
    if (r.nascita.empty()) return "data di nascita non valida: " + r[DataNascita];
    const std::string persone = text::Trim(r[Persone]);
    // Digits only and at most four of them, so stoi cannot fail or overflow.
    if (persone.empty() || persone.size() > 4 || persone.find_first_not_of("0123456789") != std::string::npos)
        return "numero di persone non valido: " + r[Persone];
    r.persone = std::stoi(persone);
    return r;
}

std::string tipoCliente(const Richiesta& r, const Impostazioni& imp) {
    return primoMarcato(r, Brochure, 3, &Impostazioni::richiesta, imp);
}
std::string tipoCamera(const Richiesta& r, const Impostazioni& imp) {
    return primoMarcato(r, Standard, 4, &Impostazioni::camera, imp);
}
std::string trattamento(const Richiesta& r, const Impostazioni& imp) {
    return primoMarcato(r, Wellness, 3, &Impostazioni::preferenza, imp);
}

} // namespace webbooklink

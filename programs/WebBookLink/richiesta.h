#pragma once
// A guest's request as the web system writes it into the transit file: one line of 26 fields
// separated by "|", read into what the archives take.
#include "programs/WebBookLink/impostazioni.h"

#include <array>
#include <string>
#include <string_view>
#include <variant>

namespace webbooklink {

inline constexpr int kCampi = 26;

// The fields counted from 1, as the web system numbers them.
enum Campo {
    Cognome = 1, Nome, TestoLibero, Indirizzo, CAP, Localita, Stato, Telefono, Fax, DataNascita,
    Brochure, Prenotazione, Offerta, Arrivo, Partenza, Persone,
    Standard = 19, Balcony, Superior, Single, Wellness, Health, Beauty, Note,
};

struct Richiesta {
    std::array<std::string, kCampi> campi;  // as written
    std::string nome;                       // surname, a blank, first name
    std::string nascita, arrivo, partenza;  // yyyymmdd; the birth date one blank when not given
    int persone = 0;

    const std::string& operator[](Campo c) const { return campi[static_cast<size_t>(c - 1)]; }
};

// Availability lines (and any other line whose third character is "/") are no requests; nor
// is a blank line.
bool eRichiesta(std::string_view riga);

// The request, or why the line is refused: fewer than 26 fields, a date that is not
// dd/mm/yyyy (the birth date may be left empty), a departure before the arrival, a number of
// persons that is not a whole number.
std::variant<Richiesta, std::string> leggiRichiesta(std::string_view riga);

// The hotel's code of the first kind the request marks "SI" (fields first to first+3 or
// first+2), one blank when none is marked.
std::string tipoCliente(const Richiesta& r, const Impostazioni& imp);
std::string tipoCamera(const Richiesta& r, const Impostazioni& imp);
std::string trattamento(const Richiesta& r, const Impostazioni& imp);

} // namespace webbooklink

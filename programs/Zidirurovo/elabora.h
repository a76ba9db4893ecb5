#pragma once
// One call line handed on: the tests that refuse it, the record it becomes, the switch file
// that picks the transfer file, and the record appended there.
#include "programs/telephony_common/chiamata.h"
#include "programs/telephony_common/file_telefonia.h"
#include "programs/telephony_common/impostazioni.h"

#include <string>
#include <string_view>
#include <vector>

namespace zidirurovo {

struct Messaggio {
    std::string testo;
    bool registrato = false;  // written to the log already
};

struct EsitoRiga {
    enum class Tipo { Scritta, Scartata, Errore } tipo = Tipo::Scartata;
    std::vector<Messaggio> messaggi;  // for the message list, in order
    std::string record;               // the 80 bytes written
    std::string file;                 // the transfer file, as its path is shown
    size_t numeroRecord = 0;
    int errore = 0;                   // Tipo::Errore: the number, its description and the file
    std::string descrizione;          // opened last ("" when it opened none)
    std::string ultimoFile;
};

// Handles `riga` as one call line: refused by the presence, length or date tests, or written
// as the next record of the transfer file TELESEM selects. Entries meant for the log are
// written there with the stamp of `orologio`; a log that refuses them loses only them.
EsitoRiga ElaboraT(std::string_view riga, const telefonia::Impostazioni& s, const telefonia::Percorsi& p,
                   const telefonia::Orologio& orologio);

// "Errore 52  (...) sul file : C:\HOTEL\TELESEM"
std::string testoErrore(const EsitoRiga& e, const std::string& ultimoFile);

} // namespace zidirurovo

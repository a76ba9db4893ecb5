#pragma once
// The guest files of the police offices that take one plain line per card (no card or member
// number, no error list, no card changed): one line builder and one run, whose options are
// what each office asks for.
#include "framework/input_normaliser.h"
#include "programs/guestwire_common/polizia.h"

#include <string>
#include <string_view>

namespace guestwire {

struct OpzioniCitta {
    std::string programma;          // "GuestWireB": the desk's form
    framework::SistemaForm sistema = framework::SistemaForm::current();  // the date boxes on Enter
    std::string setup;              // "GWB_Setup.txt": line 1 names the file to write
    std::string archivioCitta;      // "GuestWireB.mdb": Comuni and Stati of the office
    bool campiPartenza = false;     // the departure date, " 0 0", the run's month and "1" end the line
    bool statiDaSigla = false;      // states searched by the card's own sigla, in Stati only
    bool rigaCortaMembri = false;   // family and group members end after the citizenship
    bool partiti = true;            // the departed guests follow the guests in the house
    Ordine ordine = Ordine::Progressivo;
};

// The office's line for a card: names, places and document data as stored; a date that is not
// 8 characters and a code not found leave blanks. `dal` is the run's first date, yyyymmdd.
std::string rigaCitta(const Scheda& s, const Codici& codici, const OpzioniCitta& opzioni, std::string_view dal);

// The whole run for arrivals from `DataDal` to `DataAl` (dd/mm/yyyy, as typed): the file is
// written beside its name and put in place once every line is made; a failure leaves it as it was.
Esito PreparaFile(const fs::path& folder, const std::string& DataDal, const std::string& DataAl,
                  const OpzioniCitta& opzioni);

} // namespace guestwire

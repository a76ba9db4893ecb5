#pragma once
// The till side of the station: items by group, by department, by code and by the beginning
// of the description; their prices from the price list in use; the member cards that lead
// to a room; the workstation's department filter.
#include "programs/BarCharges/postazione.h"

#include "framework/lists.h"
#include "platform/text/currency.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace barcharges {

// A row of VociFattura as the station uses it.
struct Voce {
    std::int16_t Codice = 0;
    std::string Descrizione;
    text::Currency Importo;
    std::int16_t GruppoFatturazione = 0;
};

// A filled list and the item behind each of its lines, so a click takes the row it shows
// even when the line shows its description cut.
struct ElencoVoci {
    framework::ListaRiempita lista;
    std::vector<Voce> voci;
};

// The column sets of the three lists, reset with AzzeraColonne first.
framework::Colonne colonneGruppi();
framework::Colonne colonneVoci();
framework::Colonne colonneConto();

// The department filter: the first line of C:\ABVRist.txt, which is made with one empty line
// when missing. An empty or blank code filters nothing.
std::string leggiReparto(const Luoghi& luoghi);
void scriviReparto(const Luoghi& luoghi, std::string_view codice);
bool filtraReparto(std::string_view reparto);

// The group headings (Gruppo "S"), of the department when one is set; in the order of Codice,
// or in the table's stored order (`perCodice` false, as after "&Reparto").
ElencoVoci elencoGruppi(const Luoghi& luoghi, std::string_view reparto, bool perCodice);
// The items list after a click in the groups list: with a department, every item of it
// whatever the group; else the items of `gruppo` (the Codice of the heading clicked) of hotel
// 1; nothing (the list stays as it is) without either.
std::optional<ElencoVoci> elencoVoci(const Luoghi& luoghi, std::string_view reparto,
                                     std::optional<std::int16_t> gruppo);

// The item of that code, the first in the table's order.
std::optional<Voce> voce(const Luoghi& luoghi, std::int16_t codice);
// The code of the first item in stored order whose description begins with `typed`, without
// regard to case; the text is matched literally ("*", "?" and "'" are characters).
std::optional<std::int16_t> codiceDaDescrizione(const Luoghi& luoghi, std::string_view typed);
// An item code as typed: a whole number of the 16-bit range, blanks around it allowed.
std::optional<std::int16_t> numeroVoce(std::string_view testo);

// The price list in use (RSTar): the rows of Tariffari whose Sigla is the list's code.
class Listino {
public:
    // Reads the list of Tariffari.mdb in the program's folder; false when it has no rows
    // (a code that no list has, an empty code, or an archive that cannot be read).
    bool carica(const Luoghi& luoghi, std::string_view tariffario);
    // prezzo: the item's price in the list, else `predefinito`.
    text::Currency prezzo(std::int32_t codice, text::Currency predefinito) const;
    bool vuoto() const { return prezzi_.empty(); }

private:
    std::map<std::int32_t, text::Currency> prezzi_;
};
std::string tariffarioNonCodificato(std::string_view tariffario);

// A member card looked up in Tessere.mdb of the current folder.
struct Tessera {
    enum class Esito { SenzaArchivio, NonAttiva, Trovata } esito = Esito::SenzaArchivio;
    std::string camera;  // NumeroCamera of the card found
};
Tessera cercaTessera(const Luoghi& luoghi, std::string_view numero);
inline constexpr char kTesseraNonAttiva[] = "TESSERA NON ATTIVA!";
inline constexpr char kControlloTessera[] = "CONTROLLO TESSERA";

} // namespace barcharges

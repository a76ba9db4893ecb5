#pragma once
// The transfer of the point of sale's receipts charged to rooms: each receipt's shares go to
// the first guest in house of each room (drinks and food accounts) or to the open outside
// customer filed under it, with one hand-over row per share charged. A receipt is charged
// once: its lines, hand-over rows and the record of the receipt taken commit together, and
// only then is it marked taken at the point of sale.
#include "programs/dining_common/pasto.h"

#include "platform/db/database.h"
#include "platform/text/currency.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace dininglink {

namespace fs = std::filesystem;

// The codes of DiningLink.txt and the meal chosen for the transfer.
struct Codici {
    std::int16_t pranzo = 0, cena = 0, bevande = 0, generico = 0;
};

// The receipts' criterion for the meal (the list shows the same without a meal).
inline constexpr char kCriterio[] = "Totale > 0 and Annullata = 0 and Camera > ''";
std::string criterioDi(dining::Pasto pasto);

// One receipt as AddebitaRicevuta takes it.
struct Ricevuta {
    std::string Camera;          // one room, or several separated by blanks
    text::Currency Totale;
    std::string TipoDocumento;   // "Fattura n.", "Ricevuta n.", "Addebito"
    std::int32_t NDocumento = 0;
    std::string Data;            // dd/mm/yyyy
    std::int16_t VoceAddebito = 0;
    text::Currency Arrotondato;  // Totale to two decimals
    text::Currency Resto;        // Totale - Arrotondato
};

// "F" "Fattura n.", "R" "Ricevuta n.", anything else "Addebito".
std::string tipoDocumento(std::string_view tipo);
// The receipt's Data (dd/mm/yy or dd/mm/yyyy) as dd/mm/yyyy; empty when it is no date.
std::string dataRicevuta(std::string_view data);
// Totale to two decimals, and what is left over.
void arrotonda(text::Currency totale, text::Currency& arrotondato, text::Currency& resto);

// One room's share: each room before the last takes the whole units of amount / rooms, the
// last takes the rest.
struct Quote {
    text::Currency ciascuna, ultima;
};
Quote quote(text::Currency importo, int camere);

// The rooms of the receipt's Camera: trimmed, then cut at every blank (two blanks in a row
// give an empty room).
std::vector<std::string> camereDi(std::string_view camera);

// Posts one receipt in the open `scrittura` (PassaRicevute.mdb with Conto_Cliente.mdb and
// ContoEsterni.mdb attached, inside the caller's transaction), reading the cards, boards and
// items of `folder`. Returns the error lines of what could not be charged.
std::vector<std::string> AddebitaRicevuta(db::Database& scrittura, const fs::path& folder, const Codici& codici,
                                          dining::Pasto pasto, const Ricevuta& r);

// What a transfer did.
struct Esito {
    int prese = 0;       // receipts taken (marked)
    int conErrori = 0;   // of which with error lines
};

// Takes the pending receipts of the point-of-sale database `fileOrigine` for the meal, each
// in its own transaction; `errori` runs after each receipt whose error lines are now the
// report file (the question to the clerk). A failure stops the transfer with the receipt in
// hand neither charged nor marked, and reaches the caller.
Esito TrasferisciRicevute(const fs::path& folder, const std::string& fileOrigine, const Codici& codici,
                          dining::Pasto pasto, const std::function<void()>& errori);

} // namespace dininglink

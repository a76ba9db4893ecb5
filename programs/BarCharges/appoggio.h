#pragma once
// The holding table of ADDEBITI_APP.MDB: the closed accounts waiting to be posted, listed,
// posted into the account they belong to, or discarded, room by room and item by item.
#include "programs/BarCharges/postazione.h"

#include "framework/lists.h"

#include <cstdint>
#include <string>
#include <vector>

namespace barcharges {

// The rows one press takes: those of a room and an item code, from every account held.
struct ChiaveAppoggio {
    std::string NumeroCamera;
    std::int16_t VoceAddebito = 0;
};

struct ListaAppoggio {
    framework::ListaRiempita lista;     // lines, header and totals as RiempiLista gives them
    std::vector<ChiaveAppoggio> chiavi; // the room and item of the row behind each line
};

// The columns, reset with AzzeraColonne first.
framework::Colonne colonneAppoggio();
// The held rows of hotel 1, at most 9999, in the table's order.
ListaAppoggio elencoAppoggio(const Luoghi& luoghi);

// What "&Addebita" did with the rows of a room and item.
struct Addebitati {
    long ospiti = 0;    // posted into Conto_Cliente.mdb (rows held before their kind was kept too)
    long esterni = 0;   // posted into ContoEsterni.mdb
    long generici = 0;  // the generic client's, which no account takes: left held
};
// Posts the held rows of `chiave` into the account of their kind and deletes them, all in one
// transaction; an archive that refuses a row undoes it all.
Addebitati addebita(const Luoghi& luoghi, const ChiaveAppoggio& chiave);
std::string genericiRifiutati(const ChiaveAppoggio& chiave, long righe);

// Deletes every held row of `chiave`; the rows deleted.
long scarta(const Luoghi& luoghi, const ChiaveAppoggio& chiave);

} // namespace barcharges

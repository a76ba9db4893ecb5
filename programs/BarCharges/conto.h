#pragma once
// The open bar account: whom it charges, its lines in the working table, registering an
// item with its hourly discount, deleting a line. The working table holds one account: a
// line merges only into a line of the same room, client and account, and the desk keeps the
// room while the account has lines.
#include "programs/BarCharges/postazione.h"
#include "programs/BarCharges/voci.h"

#include "archives/room_cards.h"
#include "framework/lists.h"
#include "platform/db/database.h"
#include "platform/text/currency.h"
#include "platform/text/dates.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace barcharges {

// Whose account (Intest): closing posts a guest's lines into Conto_Cliente.mdb, an outside
// customer's into ContoEsterni.mdb, and prints the generic client's only.
inline constexpr std::int16_t kGenerico = 0;
inline constexpr std::int16_t kOspite = 1;
inline constexpr std::int16_t kEsterno = 2;
inline constexpr char kCliente[] = "CLIENTE";

// The account being built: the desk's CodiceCliente, ContoExtra, Intest and Sconto, with the
// room it was chosen for and the name shown.
struct Conto {
    std::string NumeroCamera;         // the room (or box) as typed when the account was chosen
    std::int32_t CodiceCliente = -1;  // -1 none; 0 the generic client; else the card's NumeroProgressivo
    std::int16_t ContoExtra = -1;     // the account within the card (NumeroConto)
    std::int16_t Intest = kGenerico;
    std::int16_t Sconto = 0;          // the hourly-discount percent, fixed by the first registration that finds one
    std::string NomeCliente;

    bool scelto() const { return CodiceCliente != -1 && ContoExtra != -1; }
};

// The cards a room number leads to: in-house guests (Intest 1), else the open outside
// customers of that box (Intest 2, each charged on account 1), else none (the generic client).
struct Candidati {
    std::int16_t Intest = kGenerico;
    std::vector<archives::RoomCard> schede;
};
Candidati candidati(const Luoghi& luoghi, std::string_view camera);
// The account of one card, or of the generic client.
Conto contoDi(std::string_view camera, std::int16_t intest, const archives::RoomCard& scheda);
Conto contoGenerico(std::string_view camera);

// The rows of the working table (of any account).
long righeInTabella(const Luoghi& luoghi);

// The key of a line of the account: its item and unit price, which no other line of the
// account shares.
struct RigaConto {
    std::int16_t VoceAddebito = 0;
    text::Currency Unitario;
};
struct ListaConto {
    framework::ListaRiempita lista;  // lines, header and totals as RiempiLista gives them
    std::vector<RigaConto> righe;    // the line behind each list line
};
// The charge list: the account's lines in table order.
ListaConto leggiConto(const Luoghi& luoghi, const Conto& conto);

// What "&Registra" did, or the field at fault (nothing written).
enum class Esito {
    Registrato,
    Camera,      // no account chosen, or the room field is not the account's room
    Quantita,    // not a whole number 1-32767 (the merged line's quantity included)
    Importo,     // not an amount above 0
    NessunaVoce, // no item of that code: nothing written
};

// The fields as "&Registra" reads them: `quantita` already "1" when it was left empty,
// `importo` through the desk's normaliser.
struct Campi {
    std::string camera;
    std::string codice;
    std::string quantita;
    std::string importo;
};

// Registers the item line, merged into the account's line of the same item and unit price
// (its quantity grows by the quantity typed), then the hourly-discount line; both or neither.
// `adesso` is the clock: the day of the line and the discount window.
Esito registra(const Luoghi& luoghi, Conto& conto, const Campi& campi, text::Date adesso);

// InserisciSconto: the discount line of `conto.Sconto` for `quantita` items at `unitario` on the
// day `giorno` (yyyymmdd), merged into the account's discount line of the same unit discount,
// inside the caller's transaction on the open BARCHARGES.MDB.
void InserisciSconto(db::Database& contoBar, const Conto& conto, int quantita, text::Currency unitario,
                     const std::string& giorno);

// The unit discount of `percento` on `unitario`, to the cent with halves up.
text::Currency scontoUnitario(std::int16_t percento, text::Currency unitario);
inline constexpr char kDescrizioneSconto[] = "SCONTO ";

// "&Cancella": deletes the account's line; an item line's quantity comes off the discount
// line of its unit discount, which goes when nothing is left of it.
void cancella(const Luoghi& luoghi, const Conto& conto, const RigaConto& riga);

} // namespace barcharges

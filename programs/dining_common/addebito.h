#pragma once
// A restaurant charge added into the client's open charge line of the day: the line's
// Importo grows, Quantità counts the charges and Unitario holds the last one. Only when the
// client has no such line is a new one added.
#include "platform/db/database.h"
#include "platform/text/currency.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dining {

struct Addebito {
    std::int32_t CodiceCliente = 0;  // the card's NumeroProgressivo
    std::string NumeroCamera;        // the card's
    std::string DataAddebito;        // yyyymmdd
    std::int16_t NumeroConto = 1;
    std::int16_t VoceFattura = 0;    // the item's invoice group
    std::int16_t VoceAddebito = 0;   // the item's code
    std::string Descrizione;
    text::Currency importo;
};

// What makes a line the same line: the item code (the point-of-sale link) or the description
// (the charge exchange), besides the client and the day; and the account for guests in house
// (outside customers' lines are found without it).
struct ChiaveRiga {
    bool perDescrizione = false;
    bool perConto = true;
};

// Posts `a` into Conto_Cliente of hotel 1 in `db`, or in the archive `archivio` attached to
// it (a file name: "ContoEsterni.mdb"). Every value reaches the SQL bound.
void addebitaRigaAperta(db::Database& db, std::string_view archivio, const Addebito& a, ChiaveRiga chiave);

// The VociFattura row of hotel 1 a charge is posted on.
struct VoceAddebito {
    std::int16_t Codice = 0, GruppoFatturazione = 0;
    std::string Descrizione;
};
// `codice`'s row in an open VociFattura.mdb; none when hotel 1 has no such item.
std::optional<VoceAddebito> voceAddebito(db::Database& voci, std::int16_t codice);

} // namespace dining

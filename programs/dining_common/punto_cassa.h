#pragma once
// The table of receipts of the restaurant's point of sale, Fatture, as far as the suite uses
// it; the point of sale owns the rest of its database.
#include "platform/db/field_type.h"

namespace dining {

// Tipo ("F", "R" or other), Numero, Data (text dd/mm/yy or dd/mm/yyyy), Ora (Date/Time),
// Totale, Sospeso, Camera (rooms separated by blanks), Denom, VoceAddebito (0 none),
// Annullata (0 until the link takes the receipt).
const db::TableDef& fattureDef();

} // namespace dining

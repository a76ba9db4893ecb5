/*
 * Describes the receipts table to the database layer, with its field types and text lengths.
 */
#include "programs/dining_common/punto_cassa.h"

namespace dining {

const db::TableDef& fattureDef() {
    using FT = db::FieldType;
    // Built at the first call and kept until the program ends, so callers may hold on to the
    // returned reference.
    static const db::TableDef d{"Fatture",
                                {{"Tipo", FT::Text, 1},
                                 {"Numero", FT::Long},
                                 {"Data", FT::Text, 10},
                                 {"Ora", FT::Date},
                                 {"Totale", FT::Currency},
                                 {"Sospeso", FT::Currency},
                                 {"Camera", FT::Text, 255},
                                 {"Denom", FT::Text, 50},
                                 {"VoceAddebito", FT::Integer},
                                 {"Annullata", FT::Integer}}};
    return d;
}

} // namespace dining

/*
 * Turns the text of the meal choice into a Pasto, and that into a query condition or an item code.
 */
#include "programs/dining_common/pasto.h"

#include "platform/text/vb.h"

namespace dining {

Pasto pastoDi(std::string_view scelta) {
    const std::string s = text::Trim(scelta);
    // The comparison is case-sensitive: " Pranzo " is lunch, "pranzo" is no choice.
    if (s == kPasti[1]) return Pasto::Pranzo;
    if (s == kPasti[2]) return Pasto::Cena;
    if (s == kPasti[3]) return Pasto::Completo;
    return Pasto::Nessuno;
}

std::string condizionePasto(Pasto pasto) {
    switch (pasto) {
    case Pasto::Pranzo:
        // Starts with " and", so it can only follow an existing condition.
        return " and Left$(Str$(Ora),5) <= '17.00'";
    case Pasto::Cena:
        return " and Left$(Str$(Ora),5) > '17.00'";
    // Completo and Nessuno alike add no condition.
    default:
        return "";
    }
}

std::int16_t codiceDelPasto(Pasto pasto, std::int16_t pranzo, std::int16_t cena, std::int16_t generico) {
    switch (pasto) {
    case Pasto::Pranzo:
        return pranzo;
    case Pasto::Cena:
        return cena;
    case Pasto::Completo:
        return generico;
    default:
        return 0;
    }
}

} // namespace dining

/*
 * Reads a document's key from a row and makes it usable in hash containers, with equality and hash
 * ignoring the case of the same single part.
 */
#include "programs/till_common/documenti.h"

#include "platform/db/recordset.h"
#include "platform/text/casefold.h"

#include <functional>

namespace till {

ChiaveDocumento ChiaveDocumento::di(db::Recordset& rs) {
    // A Null number becomes 0, so such rows share a key with rows that store 0.
    auto number = [&](const char* field) {
        const db::Value v = rs.value(field);
        return v.isNull() ? 0 : v.toLong();
    };
    return {static_cast<int>(number("NumeroHotel")), rs.value("DataEmissione").toText(),
            rs.value("TipoDocumento").toText(), number("NDocumento"), static_cast<int>(number("Contatore"))};
}

bool operator==(const ChiaveDocumento& a, const ChiaveDocumento& b) {
    return a.NumeroHotel == b.NumeroHotel && a.NDocumento == b.NDocumento && a.Contatore == b.Contatore &&
           a.DataEmissione == b.DataEmissione && text::equalsNoCase(a.TipoDocumento, b.TipoDocumento);
}

size_t HashChiaveDocumento::operator()(const ChiaveDocumento& k) const {
    size_t h = std::hash<std::string>()(k.DataEmissione);
    // Keys that compare equal must hash equal, so the case is folded here too.
    h = h * 31 + std::hash<std::string>()(text::upper(k.TipoDocumento));
    h = h * 31 + std::hash<std::int32_t>()(k.NDocumento);
    h = h * 31 + static_cast<size_t>(k.Contatore) * 7 + static_cast<size_t>(k.NumeroHotel);
    return h;
}

// Unlike the key comparison, this prefix test is case-sensitive: "CONTO" fails.
bool documentoConto(std::string_view tipoDocumento) { return tipoDocumento.starts_with("Con"); }

} // namespace till

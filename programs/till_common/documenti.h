#pragma once
// The fiscal document key that ties a document's header, lines, VAT split, payments and pending
// items together: hotel, issue date, kind, number and numbering series.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace db {
class Recordset;
}

namespace till {

struct ChiaveDocumento {
    int NumeroHotel = 0;
    std::string DataEmissione;
    std::string TipoDocumento;
    std::int32_t NDocumento = 0;
    int Contatore = 0;

    // The key of the current row of any table that carries it.
    static ChiaveDocumento di(db::Recordset& rs);

    // The kind compares without regard to case, as the archives compare texts.
    friend bool operator==(const ChiaveDocumento& a, const ChiaveDocumento& b);
};

struct HashChiaveDocumento {
    size_t operator()(const ChiaveDocumento& k) const;
};

// A document of the account kind: its kind begins with "Con" ("Conto").
bool documentoConto(std::string_view tipoDocumento);

} // namespace till

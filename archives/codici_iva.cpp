/*
 * Loads one hotel's VAT codes into memory and answers rate lookups from that copy. After leggi the
 * database is no longer consulted, so later changes in the archive show only after a new read.
 */
#include "archives/codici_iva.h"

#include "archives/definitions.h"
#include "platform/db/database.h"
#include "platform/db/error.h"
#include "platform/db/recordset.h"

namespace archives {

CodiciIvaHotel CodiciIvaHotel::leggi(const std::filesystem::path& folder, int hotel) {
    std::vector<Codice> codici;
    try {
        db::Database d = db::Database::open(file::CodiciIva, folder, true);
        db::Recordset rs = d.openRecordset("SELECT Codice, Descrizione, Valore FROM CodiciIva WHERE NumeroHotel = ?",
                                           db::RecordsetType::Snapshot, {db::Value(hotel)});
        for (; !rs.eof(); rs.moveNext()) {
            const db::Value codice = rs.value("Codice"), valore = rs.value("Valore");
            if (codice.isNull()) continue;
            // A null rate becomes 0, so aliquota gives 0 for it and not the code's number.
            codici.push_back({codice.toLong(), rs.value("Descrizione").toText(), valore.isNull() ? 0 : valore.toLong()});
        }
    } catch (const db::Error& e) {
        // The number is kept, so callers can still tell failures apart by it.
        throw db::Error(e.number(), std::string(file::CodiciIva) + ": " + e.what());
    }
    return CodiciIvaHotel(std::move(codici));
}

const CodiciIvaHotel::Codice* CodiciIvaHotel::trova(int codice) const {
    for (const Codice& c : codici_)
        if (c.Codice == codice) return &c;
    return nullptr;
}

std::int32_t CodiciIvaHotel::aliquota(int codice) const {
    const Codice* c = trova(codice);
    // With a row 22 of Valore 10 the result is 10; without a row 22 it is 22.
    return c ? c->Valore : codice;
}

} // namespace archives

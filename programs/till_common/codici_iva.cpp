#include "programs/till_common/codici_iva.h"

#include "archives/definitions.h"
#include "platform/db/database.h"
#include "platform/db/error.h"
#include "platform/db/recordset.h"

namespace till {

CodiciIva CodiciIva::leggi(const std::filesystem::path& folder, int hotel) {
    std::vector<Codice> codici;
    try {
        db::Database d = db::Database::open(archives::file::CodiciIva, folder, true);
        db::Recordset rs = d.openRecordset("SELECT Codice, Descrizione, Valore FROM CodiciIva WHERE NumeroHotel = ?",
                                           db::RecordsetType::Snapshot, {db::Value(hotel)});
        for (; !rs.eof(); rs.moveNext()) {
            const db::Value codice = rs.value("Codice"), valore = rs.value("Valore");
            if (codice.isNull()) continue;
            codici.push_back({codice.toLong(), rs.value("Descrizione").toText(), valore.isNull() ? 0 : valore.toLong()});
        }
    } catch (const db::Error& e) {
        throw db::Error(e.number(), std::string(archives::file::CodiciIva) + ": " + e.what());
    }
    return CodiciIva(std::move(codici));
}

const CodiciIva::Codice* CodiciIva::trova(int codice) const {
    for (const Codice& c : codici_)
        if (c.Codice == codice) return &c;
    return nullptr;
}

std::int32_t CodiciIva::aliquota(int codice) const {
    const Codice* c = trova(codice);
    return c ? c->Valore : codice;
}

Scorporo scorpora(text::Currency lordo, std::int32_t aliquota) {
    if (aliquota <= 0) return {lordo, text::Currency()};
    // In thousandths, then back to the currency's ten-thousandths.
    const std::int64_t millesimi =
        text::divRoundHalfEven(static_cast<text::Int128>(lordo.raw()) * 100, static_cast<text::Int128>(100 + aliquota) * 10);
    const text::Currency imponibile = text::Currency::fromRaw(millesimi * 10);
    return {imponibile, lordo - imponibile};
}

} // namespace till

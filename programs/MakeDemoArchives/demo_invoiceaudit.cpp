/*
 * Collects the keys of up to three recent invoices, then alters the VAT split rows of each in a
 * different way. Reading finishes before writing starts, and the changes are committed in one
 * transaction.
 */
#include "programs/MakeDemoArchives/demo_invoiceaudit.h"

#include "archives/definitions.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"

#include <string>
#include <vector>

namespace demo {

void addInvoiceAudit(const std::filesystem::path& folder, const Options& options) {
    namespace A = archives;
    // The query includes both ends, so 30 days means stepping back 29: a last day of 20251231
    // gives 20251202.
    const std::string dal = dayText(dayNumber(options.lastDay) - 29);
    db::Database f = db::Database::open(A::file::Fatture, folder);
    std::vector<std::vector<db::Value>> chiavi;
    {
        db::Recordset rs = f.openRecordset(
            "SELECT NumeroHotel, DataEmissione, TipoDocumento, NDocumento, Contatore FROM DatiFattura WHERE "
            "NumeroHotel = 1 AND TipoDocumento = ? AND Annullato <> 'S' AND DataEmissione >= ? AND DataEmissione <= ? "
            "ORDER BY DataEmissione, NDocumento",
            db::RecordsetType::Snapshot, {A::DatiFattura::kFattura, dal, options.lastDay});
        // The limit of 3 matches the entries of guasti, which the same index picks below; fewer
        // invoices just use fewer entries.
        for (; !rs.eof() && chiavi.size() < 3; rs.moveNext()) {
            std::vector<db::Value> k;
            // Same order as the placeholders in di, since the values are bound by position.
            for (const char* c : {"NumeroHotel", "DataEmissione", "TipoDocumento", "NDocumento", "Contatore"})
                k.push_back(rs.value(c));
            chiavi.push_back(std::move(k));
        }
    }
    const std::string di = " WHERE NumeroHotel = ? AND DataEmissione = ? AND TipoDocumento = ? AND NDocumento = ? AND "
                           "Contatore = ?";
    const char* guasti[] = {"UPDATE ScorporoFattura SET Imposta = Imposta - 1", "DELETE FROM ScorporoFattura",
                            "UPDATE ScorporoFattura SET Imponibile = Imponibile + 0.01"};
    f.beginTrans();
    for (size_t i = 0; i < chiavi.size(); ++i) f.execute(guasti[i] + di, chiavi[i]);
    f.commitTrans();
}

} // namespace demo

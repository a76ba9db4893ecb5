// The demonstration's reservation vouchers: the front office records one for each stay an
// agency booked, and the agency's document that billed it.
#include "programs/MakeDemoArchives/demo_voucheraudit.h"

#include "programs/MakeDemoArchives/archive_sink.h"

#include "archives/definitions.h"
#include "archives/rules.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"

#include <string>

namespace demo {

// Reads the billed documents out of Fatture.mdb and writes one voucher row for each into the
// voucher archive, so the documents must already be in `folder`. The inserts share one transaction
// on the voucher archive; Fatture.mdb is only read.
void addVouchers(const std::filesystem::path& folder, const Options& options) {
    namespace A = archives;
    const long oggi = dayNumber(options.lastDay);
    db::Database fatture = db::Database::open(A::file::Fatture, folder, true);
    db::Recordset doc = fatture.openRecordset(
        "SELECT * FROM DatiFattura WHERE NumeroHotel = 1 AND CodiceAgenzia > 0 AND NumeroPrenotazione > 0 "
        "AND NConto = 1 AND Annullato = 'N' AND RiepAcc <> 'N' ORDER BY DataEmissione, NDocumento",
        db::RecordsetType::Snapshot);
    db::Database voucher = db::Database::open(A::file::VoucherPrenotazione, folder);
    voucher.beginTrans();
    for (; !doc.eof(); doc.moveNext()) {
        const std::string numero = doc.value("NVoucher").toText();
        // A document with no voucher number gives no row.
        if (A::isBlank(numero)) continue;
        const std::string emissione = doc.value("DataEmissione").toText();
        // Payment falls 30 days after issue, and the due day itself counts as paid: a document of
        // 20240501 falls due on 20240531, so it is paid when the last day is 20240531 and open
        // when it is 20240530.
        const long pagamento = dayNumber(emissione) + 30;
        const bool pagato = pagamento <= oggi;
        const text::Currency totale = doc.value("Totale").toCurrency();
        Row v(A::Voucher_Prenotazione::def());
        // `totale` goes whole to either DaPagare or Pagato and the other gets a default Currency,
        // so no voucher is part paid. An open one stores a single space as its payment date.
        v.set("NumeroHotel", 1).set("NVoucher", numero).set("CodiceDitta", doc.value("CodiceAgenzia").toLong())
            .set("TipoDitta", A::Voucher_Prenotazione::kAgenzia).set("CodiceCliente", doc.value("CodiceCliente").toLong())
            .set("NumeroPrenotazione", doc.value("NumeroPrenotazione").toLong()).set("Totale", totale)
            .set("DaPagare", pagato ? text::Currency() : totale).set("Pagato", pagato ? totale : text::Currency())
            .set("TipoDocumento", doc.value("TipoDocumento").toText()).set("NDocumento", doc.value("NDocumento").toLong())
            .set("DataEmissione", emissione).set("DataPagamento", pagato ? dayText(pagamento) : std::string(" "));
        insertRow(voucher, v);
    }
    voucher.commitTrans();
}

} // namespace demo

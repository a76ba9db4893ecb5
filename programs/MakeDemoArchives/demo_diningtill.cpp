/*
 * Inserts a fixed table of restaurant documents into the existing invoice archive, dated on the
 * demonstration's last day and the day before. For each document the payments go in first and are
 * summed, then come one detail row, one tax row and the document itself, which needs that sum. All
 * of it is one transaction, so the rows become permanent together at the end.
 */
#include "programs/MakeDemoArchives/demo_diningtill.h"

#include "programs/MakeDemoArchives/archive_sink.h"

#include "archives/definitions.h"
#include "platform/db/database.h"
#include "platform/files/line_file.h"

#include <string>

namespace demo {

namespace {

namespace A = archives;
using text::Currency;

// 5400 cents become 540000 ten-thousandths, the unit of Currency.
Currency euro(std::int64_t cents) { return Currency::fromRaw(cents * 100); }

struct Pagamento {
    const char* sigla;
    const char* orario;
    std::int64_t centesimi;
};

// One row of the table below. Where payments are listed they have to add up to centesimi for the
// document to count as settled; the difference is written as the unpaid part.
struct Documento {
    int giorno;  // days before the last
    const char* tipo;
    int numero;
    const char* camera;
    const char* orario;
    const char* note;
    int persone;
    std::int64_t centesimi;
    // The first entry also gives the document its form of payment, so the order matters.
    std::vector<Pagamento> pagamenti;  // none: left unpaid on issue
};

// The restaurant numbers its documents apart from the front desk, from 5001 on.
const Documento kDocumenti[] = {
    {1, A::DatiFattura::kRicevuta, 5001, "901", "1250", " ", 2, 5400, {{"CON", "1255", 5400}}},
    {1, A::DatiFattura::kRicevuta, 5002, "902", "2050", " ", 4, 13200, {{"CAR", "2100", 13200}}},
    {1, A::DatiFattura::kRicevuta, 5003, "903", "1310", "CAMERA RIF. 104", 2, 4600, {}},
    {1, A::DatiFattura::kRicevuta, 5004, "951", "2120", " ", 3, 7500, {}},
    {0, A::DatiFattura::kRicevuta, 5011, "901", "1245", " ", 3, 8600, {{"CON", "1250", 8600}}},
    {0, A::DatiFattura::kRicevuta, 5012, "902", "1320", " ", 2, 6000, {{"CON", "1325", 3000}, {"BUO", "1325", 3000}}},
    {0, A::DatiFattura::kRicevuta, 5013, "903", "2040", " ", 4, 12450, {{"CON", "2045", 7450}, {"CAR", "2046", 5000}}},
    {0, A::DatiFattura::kRicevuta, 5014, "904", "1300", "CAMERA RIF. 105", 2, 4800, {}},
    {0, A::DatiFattura::kFattura, 312, "905", "2110", "CAMERA RIF. 112", 2, 9500, {}},
    {0, A::DatiFattura::kRicevuta, 5015, "951", "2130", " ", 2, 4000, {}},
    {0, A::DatiFattura::kRicevuta, 5016, "952", "1315", " ", 1, 3500, {{"CON", "1320", 3500}}},
};

} // namespace

void addDiningTill(const std::filesystem::path& folder, const Options& options) {
    files::writeLines(folder / "DiningTill.txt", {"900", "949", "950", "999"});
    db::Database fatture = db::Database::open(A::file::Fatture, folder);
    fatture.beginTrans();
    for (const Documento& d : kDocumenti) {
        // The subtraction is done on the day number, so the day before the first of a month comes
        // out right.
        const std::string giorno = dayText(dayNumber(options.lastDay) - d.giorno);
        // The key fields shared by every row of a document; payments, detail and tax can be found
        // from the document through them.
        auto chiave = [&](Row& r) {
            r.set("NumeroHotel", 1).set("DataEmissione", giorno).set("TipoDocumento", d.tipo)
                .set("NDocumento", d.numero).set("Contatore", A::DatiFattura::kSerieNormale);
        };
        std::int64_t pagato = 0;
        for (const Pagamento& p : d.pagamenti) {
            Row incasso(A::Incassi::def());
            chiave(incasso);
            incasso.set("Sigla", p.sigla).set("Orario", p.orario).set("Importo", euro(p.centesimi));
            insertRow(fatture, incasso);
            // Document 5012 collects 3000 in CON and 3000 in BUO, reaching its total of 6000.
            pagato += p.centesimi;
        }
        // Takes 10 per cent tax out of the gross, rounded to the nearest cent: 5400 gives 540055 /
        // 110 = 4909. The tax row gets the other 491, so no cent is lost.
        const std::int64_t imponibile = (d.centesimi * 100 + 55) / 110;
        Row riga(A::DettaglioFattura::def());
        chiave(riga);
        riga.set("NumeroCamera", d.camera).set("DataAddebito", giorno).set("CodiceVoce", 11)
            .set("Descrizione", "Ristorante").set("Quantità", 1).set("Importo", euro(d.centesimi)).set("Iva", 10);
        insertRow(fatture, riga);
        Row iva(A::ScorporoFattura::def());
        chiave(iva);
        iva.set("CodiceIva", 10).set("DescrizioneIva", "IVA AL 10%").set("Imponibile", euro(imponibile))
            .set("Imposta", euro(d.centesimi - imponibile));
        insertRow(fatture, iva);
        Row doc(A::DatiFattura::def());
        chiave(doc);
        // Document 5003 has no payments: 0 is paid, 4600 unpaid, and the form is a blank. The
        // empty test must come before front(), which is undefined on an empty vector. Document
        // 5013, paid in CON and CAR, shows CON.
        doc.set("NCamera", d.camera).set("NomeCliente", "RISTORANTE").set("Orario", d.orario).set("Note", d.note)
            .set("NPersone", d.persone).set("Totale", euro(d.centesimi)).set("CorrPagato", euro(pagato))
            .set("CorrNonPagato", euro(d.centesimi - pagato))
            .set("FormaPagamento", d.pagamenti.empty() ? " " : d.pagamenti.front().sigla).set("Annullato", "N")
            .set("AnnullatoDaRiep", "N").set("NConto", 1).set("DataArrivo", giorno).set("DataPartenza", giorno);
        insertRow(fatture, doc);
    }
    fatture.commitTrans();
}

} // namespace demo

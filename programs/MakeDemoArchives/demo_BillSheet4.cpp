// The demonstration's rows for the outside customers' statements (BillSheet4, BillSheetE,
// BillSheet6): a medical conference billed apart from any stay, with its own archives' card,
// invoice holder and open account, so that a clerk finds it by its number and prints it.
#include "programs/MakeDemoArchives/demo_BillSheet4.h"

#include "programs/MakeDemoArchives/archive_sink.h"

#include "archives/definitions.h"
#include "archives/tables.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/text/dates.h"

#include <string>

namespace demo {

namespace {

namespace A = archives;
namespace F = archives::file;
using text::Currency;

// One charge line of the conference. The voce is written both as the invoice item and as the
// charge item.
struct Addebito {
    int giorno;  // days before the last
    int conto, voce, quantita;
    const char* descrizione;
    int centesimi;  // the unit price
};
// Account 1 comes to 1900.00 (three coffee breaks at 180.00, the lunch at 1120.00, the aperitif at
// 240.00) and account 2 to 2275.00, the dinner alone.
const Addebito kAddebiti[] = {
    {2, 1, 11, 40, "COFFEE BREAK", 450},  {2, 1, 11, 40, "COLAZIONE DI LAVORO", 2800},
    {1, 1, 11, 40, "COFFEE BREAK", 450},  {1, 1, 10, 40, "APERITIVO DI BENVENUTO", 600},
    {1, 2, 11, 35, "CENA DI GALA", 6500}, {0, 1, 11, 40, "COFFEE BREAK", 450},
};

// Moves a yyyymmdd date back by prima days; a negative count moves it forward. From 20030201, 2
// gives 20030130 and -1 gives 20030202. Text that does not parse comes back unchanged.
std::string giorno(const std::string& ultimo, int prima) {
    auto d = text::parseYyyymmdd(ultimo);
    return d ? text::toYyyymmdd(d->addDays(-prima)) : ultimo;
}

} // namespace

void addBillSheet4(const std::filesystem::path& folder, const Options& options) {
    db::Database clienti = db::Database::open(F::ClientiEsterni, folder);
    std::int64_t numero = 1;
    {
        db::Recordset last = clienti.openRecordset("SELECT Max(NumeroProgressivo) AS Ultimo FROM Scheda_Cliente",
                                                   db::RecordsetType::Snapshot);
        // Max over an empty table is null, and numbering then starts at 1. With 7 as the highest
        // card, the two new ones become 8 and 9, so existing numbers are not reused.
        if (!last.value("Ultimo").isNull()) numero = last.value("Ultimo").toLong() + 1;
    }
    // Departure falls the day after the last day, which agrees with the cards being marked as not
    // departed.
    const std::string arrivo = giorno(options.lastDay, 2), partenza = giorno(options.lastDay, -1);
    clienti.beginTrans();
    const char* nomi[] = {"CONVEGNO MEDICO LARIANO", "SEGRETERIA DEL CONVEGNO"};
    // Both cards share the customer number and the dates; the conference is component 1 and its
    // secretary component 2.
    for (int i = 0; i < 2; ++i) {
        Row c(A::Scheda_Cliente::def());
        c.set("NumeroHotel", 1).set("NumeroProgressivo", numero + i).set("NumeroComponente", i + 1)
            .set("NumeroCamera", kNumeroConvegno).set("NomeCliente", nomi[i]).set("Indirizzo", "VIA BORGOVICO 12")
            .set("CAP", "22100").set("Residenza", "COMO").set("Provincia", "CO").set("Nazione", "I")
            .set("Commento", "CONGRESSO DI PRIMAVERA").set("DataArrivo", arrivo).set("DataPartenza", partenza)
            .set("Partito", "N").set("CapoFamiglia", "N").set("CapoGruppo", "N").set("Lingua", "I");
        insertRow(clienti, c);
    }
    clienti.commitTrans();

    db::Database ditte = db::Database::open(F::DittaEsterni, folder);
    Row d(A::Ditta_Intestataria::def());
    // The holder is tied to the first card through numero, as are the charges below. The
    // secretary's card gets neither.
    d.set("NumeroHotel", 1).set("CodiceCliente", numero).set("RagioneSociale", "ASSOCIAZIONE MEDICI LARIANI")
        .set("Indirizzo", "PIAZZA CAVOUR 1").set("CAP", "22100").set("Località", "COMO").set("Provincia", "CO");
    insertRow(ditte, d);

    db::Database conti = db::Database::open(F::ContoEsterni, folder);
    conti.beginTrans();
    for (const Addebito& a : kAddebiti) {
        Row l(A::Conto_Cliente::def());
        // Raw currency counts ten-thousandths, hence cents times 100: 450 becomes 45000, or 4.50.
        // For 40 pieces the amount is 1800000, or 180.00. Widening to 64 bits first keeps the
        // product from overflowing an int.
        l.set("NumeroHotel", 1).set("CodiceCliente", numero).set("NumeroCamera", kNumeroConvegno)
            .set("DataAddebito", giorno(options.lastDay, a.giorno)).set("NumeroConto", a.conto)
            .set("VoceFattura", a.voce).set("VoceAddebito", a.voce).set("Descrizione", a.descrizione)
            .set("Unitario", Currency::fromRaw(a.centesimi * 100)).set("Quantità", a.quantita)
            .set("Importo", Currency::fromRaw(std::int64_t{a.centesimi} * a.quantita * 100)).set("Fatturato", "N");
        insertRow(conti, l);
    }
    // The charges become permanent together, after the cards and the holder they refer to are
    // already written.
    conti.commitTrans();
}

} // namespace demo

/*
 * Adds a cash refund as one receipt credit note and, separately, the VAT codes. The refund is
 * three rows sent to the same file: head, item line and VAT breakdown, joined by the key fields
 * that the lambda chiave sets alike on all of them. The amounts come from the constants, so the
 * three rows agree.
 */
#include "programs/MakeDemoArchives/demo_tillledger.h"

#include "archives/definitions.h"

namespace demo {

namespace {

namespace A = archives;

constexpr std::int64_t kLordo = 4500;     // cents, VAT included
// 4500 / 1.22 = 3688.52, rounded to 3689; the tax is taken as the difference, 811, so that both
// add up to the gross exactly.
constexpr std::int64_t kImponibile = 3689;  // at 22%
// Serves as rate on the item line and as code in the breakdown, so addVatCodes must keep an entry
// with code 22.
constexpr int kIva = 22;
constexpr const char kNome[] = "BIANCHI LUCIA";

// Raw amounts count hundredths of a cent: 4500 cents become 450000, that is 45.00.
text::Currency cents(std::int64_t c) { return text::Currency::fromRaw(c * 100); }

} // namespace

void addCashRefund(const Options& options, Sink& sink, Totals& totals) {
    const std::string giorno = dayText(dayNumber(options.lastDay) - 3);
    // The hotel numbers no receipt credit notes of its own, so this one is number 1.
    auto chiave = [&](Row& r) -> Row& {
        return r.set("NumeroHotel", 1).set("DataEmissione", giorno).set("TipoDocumento", A::DatiFattura::kRicevutaAccredito)
            .set("NDocumento", 1).set("Contatore", A::DatiFattura::kSerieNormale);
    };
    Row h(A::DatiFattura::def());
    // chiave returns the row it was given, so the fields of its own can be chained on.
    chiave(h).set("NomeDitta", kNome).set("NomeCliente", kNome).set("RiepAcc", A::DatiFattura::kNotaCredito)
        .set("FormaPagamento", A::DatiFattura::kContanti).set("Annullato", "N").set("AnnullatoDaRiep", "N")
        .set("CorrPagato", cents(kLordo)).set("Totale", cents(kLordo)).set("Orario", "1010")
        .set("Note", "RIMBORSO IN CONTANTI");
    sink.add(A::file::Fatture, h);
    Row l(A::DettaglioFattura::def());
    chiave(l).set("DataAddebito", giorno).set("CodiceVoce", 12).set("Descrizione", "STORNO MINIBAR")
        .set("Quantità", 1).set("Importo", cents(kLordo)).set("Iva", kIva);
    sink.add(A::file::Fatture, l);
    Row v(A::ScorporoFattura::def());
    chiave(v).set("CodiceIva", kIva).set("DescrizioneIva", "IVA AL 22%").set("Imponibile", cents(kImponibile))
        .set("Imposta", cents(kLordo - kImponibile));
    sink.add(A::file::Fatture, v);
    // Three rows but a single document, hence the separate counters.
    totals.rows += 3;
    ++totals.documents;
}

void addVatCodes(Sink& sink, Totals& totals) {
    struct Codice {
        int codice;
        const char* descrizione;
        int valore;
    };
    // The codes the hotel's items and documents carry, numbered by their rates.
    for (const Codice& c : {Codice{0, "ESENTE ART.10", 0}, Codice{10, "IVA AL 10%", 10}, Codice{22, "IVA AL 22%", 22}}) {
        // Code and rate are equal in all three entries, so exempt items have code 0 with rate 0.
        Row r(A::CodiciIva::def());
        r.set("NumeroHotel", 1).set("Codice", c.codice).set("Descrizione", c.descrizione).set("Valore", c.valore);
        sink.add(A::file::CodiciIva, r);
        ++totals.rows;
    }
}

} // namespace demo

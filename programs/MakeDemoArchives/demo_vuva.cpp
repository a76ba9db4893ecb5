/*
 * Writes the walk-in guests of hotel 1 from two fixed tables, with dates counted from
 * `options.lastDay`. Entries of the first table become a card and its charge lines in Temporaneo;
 * entries of the second become a document in Fatture, written as a line, a VAT split, a taking and
 * a header. One helper hands the rows to the sink and counts them in the shared totals, while
 * cards, charges and documents have counters of their own.
 */
#include "programs/MakeDemoArchives/demo_vuva.h"

#include "archives/definitions.h"

namespace demo {

namespace {

namespace A = archives;
using text::Currency;

// The raw value counts ten-thousandths, hence the factor 100: 7000 cents become 700000 raw, which
// is 70.0000.
Currency euro(std::int64_t cents) { return Currency::fromRaw(cents * 100); }

struct Passante {
    int codice;
    const char* nome;
    // Only zero or non-zero matters: any other number gives yesterday as the arrival, so a 2 would
    // not mean two days ago.
    int giorni;  // before today; 0 for a day use
    struct Voce { int codice; const char* descrizione; std::int64_t centesimi; };
    std::vector<Voce> addebiti;
};

struct Conto {
    int numero;
    const char* nome;
    int persone;
    int giorni;
    // VAT included. The same amount serves as the line, the taking, the amount paid and the
    // document's total, so a second line would need a sum in all of these.
    std::int64_t centesimi;  // one restaurant line
};

const Passante kPassanti[] = {
    {1, "BIANCHI GIORGIO", 1, {{1, "Pernottamento", 7000}, {2, "Prima colazione", 1200}}},
    {2, "MORETTI ELENA", 1, {{1, "Pernottamento", 7000}, {11, "Ristorante", 3800}, {10, "Bar", 650}}},
    {3, "SCHULZ PETER", 0, {{11, "Ristorante", 2500}}},
    {4, "FERRARI LUCA", 0, {}},  // a day use not charged yet
};

const Conto kConti[] = {{1, "GALLI ANNA", 2, 1, 14800}, {2, "RIVA MARCO", 1, 0, 3250}};

} // namespace

void addWalkIns(const Options& options, Sink& sink, Totals& totals) {
    // Rows must pass through here, or `totals.rows` falls short of what the sink received.
    auto add = [&](const char* file, const Row& r) {
        sink.add(file, r);
        ++totals.rows;
    };
    const std::string oggi = options.lastDay;
    // Going through the day number carries over month ends: 20240301 gives 20240229.
    const std::string ieri = dayText(dayNumber(oggi) - 1);
    for (const Passante& p : kPassanti) {
        const std::string arrivo = p.giorni ? ieri : oggi;
        Row s(A::Scheda_Cliente::def());
        s.set("NumeroHotel", 1).set("NumeroProgressivo", p.codice).set("NumeroComponente", 1)
            .set("NumeroCamera", "PASS").set("NomeCliente", p.nome).set("DataArrivo", arrivo)
            .set("DataPartenza", oggi).set("Nazione", "I").set("Partito", "N").set("CapoFamiglia", "U");
        add(A::file::Temporaneo, s);
        ++totals.cards;
        for (const auto& v : p.addebiti) {
            // The line belongs to its card through CodiceCliente, which repeats the card's
            // NumeroProgressivo. It is dated on the arrival, so BIANCHI's lines fall on yesterday
            // and SCHULZ's on today.
            Row l(A::Conto_Cliente::def());
            l.set("NumeroHotel", 1).set("CodiceCliente", p.codice).set("NumeroCamera", "PASS")
                .set("DataAddebito", arrivo).set("NumeroConto", 1).set("VoceFattura", v.codice)
                .set("VoceAddebito", v.codice).set("Descrizione", v.descrizione).set("Importo", euro(v.centesimi))
                .set("Unitario", euro(v.centesimi)).set("Quantità", 1).set("Fatturato", "N");
            add(A::file::Temporaneo, l);
            ++totals.charges;
        }
    }
    for (const Conto& c : kConti) {
        // The five fields that tie a line, a VAT split and a taking to their document. The header
        // below sets the same five itself, so a change here must be made there too.
        auto chiave = [&](Row& r) {
            r.set("NumeroHotel", 1).set("DataEmissione", oggi).set("TipoDocumento", A::DatiFattura::kConto)
                .set("NDocumento", c.numero).set("Contatore", A::DatiFattura::kSerieNormale);
        };
        Row riga(A::DettaglioFattura::def());
        chiave(riga);
        riga.set("NumeroCamera", "PASS").set("DataAddebito", oggi).set("CodiceVoce", 11).set("Descrizione", "Ristorante")
            .set("Quantità", 1).set("Importo", euro(c.centesimi)).set("Iva", 10);
        add(A::file::Fatture, riga);
        // Takes the 10 per cent VAT out of the gross amount, rounding to the nearest cent by
        // adding half the divisor: 14800 gives 1480055 / 110 = 13455, where plain division would
        // stop at 13454.
        const std::int64_t imponibile = (c.centesimi * 100 + 55) / 110;
        Row iva(A::ScorporoFattura::def());
        chiave(iva);
        // The tax is the remainder, not a rounded product, so net and tax add up to the gross
        // exactly: 13455 + 1345 = 14800.
        iva.set("CodiceIva", 10).set("DescrizioneIva", "IVA AL 10%").set("Imponibile", euro(imponibile))
            .set("Imposta", euro(c.centesimi - imponibile));
        add(A::file::Fatture, iva);
        Row incasso(A::Incassi::def());
        chiave(incasso);
        incasso.set("Sigla", A::DatiFattura::kContanti).set("Importo", euro(c.centesimi)).set("Orario", "1330");
        add(A::file::Fatture, incasso);
        Row d(A::DatiFattura::def());
        d.set("NumeroHotel", 1).set("NomeDitta", c.nome).set("TipoDocumento", A::DatiFattura::kConto)
            .set("NDocumento", c.numero).set("DataEmissione", oggi).set("NCamera", "PASS").set("NPersone", c.persone)
            .set("NConto", 1).set("NomeCliente", c.nome).set("DataArrivo", c.giorni ? ieri : oggi)
            .set("DataPartenza", oggi).set("FormaPagamento", A::DatiFattura::kContanti).set("Annullato", "N")
            .set("Contatore", A::DatiFattura::kSerieNormale).set("CorrPagato", euro(c.centesimi))
            .set("Totale", euro(c.centesimi)).set("AnnullatoDaRiep", "N").set("Orario", "1330");
        add(A::file::Fatture, d);
        ++totals.documents;
    }
}

} // namespace demo

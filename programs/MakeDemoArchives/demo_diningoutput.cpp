/*
 * Generates the restaurant's trade over the whole span and hands it row by row to the sink. The
 * rooms go first, then for each day a number of table bills and of outside bills closed to a
 * class. Every figure is a function of the day, the bill and a draw number, so nothing depends on
 * the order of the draws; the document numbers alone are running counters and rely on the days
 * being taken in order. The totals are raised along with the rows.
 */
#include "programs/MakeDemoArchives/demo_diningoutput.h"

#include "archives/definitions.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace demo {

namespace {

namespace A = archives;
namespace F = archives::file;
using text::Currency;

// The restaurant's own series of receipts and invoices, apart from the front desk's and the
// outside customers' pads.
constexpr int kSerieRistorante = 3;
constexpr int kVoceRistorante = 11;
// The item also settles the tax: bar rows carry 22 per cent, the others 10.
constexpr int kVoceBar = 10;
// Bills closed to a class move to the history after this many days.
constexpr long kGiorniCorrenti = 60;

// Bills take these in turn by their index within the day, so the fourth bill is back in RIS1.
const char* const kSale[] = {"RIS1", "RIS2", "BAR1"};

// The stream: one number for each (day, bill, draw), the same in every run.
std::uint64_t estrai(long day, long bill, int draw) {
    // Unsigned arithmetic wraps by definition, so large products are harmless here. Since the draw
    // number is part of the input, a skipped draw does not shift the ones after it. Changing any
    // constant changes all the restaurant's figures.
    std::uint64_t z = static_cast<std::uint64_t>(day) * 0x9E3779B1u + static_cast<std::uint64_t>(bill) * 0x85EBCA77u +
                      static_cast<std::uint64_t>(draw) * 0xC2B2AE3Du + 0x27D4EB2Fu;
    z ^= z >> 33;
    z *= 0xFF51AFD7ED558CCDull;
    z ^= z >> 33;
    z *= 0xC4CEB9FE1A85EC53ull;
    return z ^ (z >> 33);
}
int tra(long day, long bill, int draw, int lo, int hi) {
    // Both ends are included: lo 1 and hi 6 take the remainder by 6, 0 to 5, and give 1 to 6. hi
    // must not be below lo, as hi = lo - 1 would divide by zero.
    return lo + static_cast<int>(estrai(day, bill, draw) % static_cast<std::uint64_t>(hi - lo + 1));
}

// Currency holds ten-thousandths: 150 cents become 15000, or 1.50.
Currency cents(std::int64_t c) { return Currency::fromRaw(c * 100); }

struct Riga {
    int voce;
    const char* testo;
    int quantita;
    std::int64_t unitario;  // cents
};

// A letter and the text printed for it. The table below has nine entries for seven letters: A and
// H appear twice, once for lunch and once for dinner, and are drawn twice as often as the rest.
struct Classe {
    const char* lettera;
    const char* testo;
};
// H, B, C, P, D and V close a bill to its class; A zeroes it, paid in cash.
const Classe kClassi[] = {{"A", "CENA AZZERATA"},       {"H", "PRANZO CLIENTE HOTEL"}, {"B", "BANCHETTO"},
                          {"C", "COFFEE BREAK CONVEGNO"}, {"P", "PASTO PERSONALE"},      {"D", "OSPITE DIREZIONE"},
                          {"V", "DETTAGLIO VOCE PASTI"},  {"A", "PRANZO AZZERATO"},      {"H", "CENA CLIENTE HOTEL"}};

class Ristorante {
public:
    Ristorante(const Options& o, Sink& sink, Totals& totals, bool conti)
        : o_(o), sink_(sink), totals_(totals), conti_(conti) {
        last_ = dayNumber(o.lastDay);
        // The last day is part of the span: 10 days ending on day 100 start on day 91.
        first_ = last_ - o.days + 1;
    }

    void run() {
        sale();
        for (long d = first_; d <= last_; ++d) {
            // Trade grows with the hotel: 60 rooms give 4 table bills and 2 closed ones a day. The
            // minimums keep a small hotel from having days without any.
            const int conti = std::max(2, o_.rooms / 15);
            for (int j = 0; j < conti; ++j) conto(d, j);
            const int chiusi = std::max(1, o_.rooms / 30);
            for (int j = 0; j < chiusi; ++j) chiuso(d, j);
        }
    }

private:
    // Every row passes through here, which keeps the row count equal to what the sink received.
    void add(const char* file, const Row& r) {
        sink_.add(file, r);
        ++totals_.rows;
    }

    // Describes the three rooms under one room type. The quantity is taken from the list itself,
    // so a room added to kSale is counted without further change.
    void sale() {
        Row t(A::TipiCamere::def());
        t.set("NumeroHotel", 1).set("Sigla", "RIS").set("Descrizione", "RISTORANTE E BAR")
            .set("Quantita", static_cast<std::int64_t>(std::size(kSale))).set("Tipologia", A::TipiCamere::kFuoriPiani);
        add(F::TipiCamere, t);
        for (const char* sala : kSale) {
            Row r(A::NumeriCamere::def());
            r.set("NumeroHotel", 1).set("NumeroCamera", sala).set("TipoCamera", "RIS").set("Attributi", " ")
                .set("PostiLetto", 0).set("Agibile", A::NumeriCamere::kAgibile).set("NumeroTableau", 0);
            add(F::NumeriCamere, r);
        }
    }

    // One bill of the restaurant: most are "Conto"s of its tables, some receipts and invoices of
    // its own series; now and then a hotel guest signs a "Conto" on the room.
    void conto(long d, int j) {
        // 1 to 12 is a receipt, 13 to 16 an invoice, and the rest a "Conto", or a receipt when
        // conti_ is off.
        const int kind = tra(d, j, 0, 1, 100);
        std::string tipo = A::DatiFattura::kConto;
        int serie = A::DatiFattura::kSerieNormale;
        if (kind <= 12) {
            tipo = A::DatiFattura::kRicevuta;
            serie = kSerieRistorante;
        } else if (kind <= 16) {
            tipo = A::DatiFattura::kFattura;
            serie = kSerieRistorante;
        } else if (!conti_) {
            tipo = A::DatiFattura::kRicevuta;
            serie = kSerieRistorante;
        }
        const std::string day = dayText(d);
        // Numbers start at 1 for each type and year. The series can stay out of the key because in
        // this class each type belongs to a single series.
        const long numero = ++numeri_[tipo + day.substr(0, 4)];
        std::string sala = kSale[j % std::size(kSale)];
        std::string cliente = "TAVOLO " + std::to_string(tra(d, j, 1, 1, 24));
        // Draws 90 to 100 of the "Conto"s, so this needs conti_ on; a receipt with the same draw
        // keeps its table.
        if (tipo == A::DatiFattura::kConto && kind >= 90) {
            // The lower bound of 0 protects tra from an empty range when the hotel has no rooms.
            const int room = tra(d, j, 2, 0, std::max(0, o_.rooms - 1));
            // Twenty rooms to a floor: index 0 is room 101, 19 is 120, 20 is 201 and 45 is 306.
            sala = std::to_string((room / 20 + 1) * 100 + room % 20 + 1);
            cliente = "OSPITE CAMERA " + sala;
        } else if (tipo == A::DatiFattura::kFattura) {
            cliente = "PRANZO DI LAVORO";
        }
        const int coperti = tra(d, j, 3, 1, 8);
        std::vector<Riga> righe = {{kVoceRistorante, j % 2 ? "CENA" : "PRANZO", coperti, tra(d, j, 4, 18, 45) * 100L}};
        if (tra(d, j, 5, 1, 100) <= 60) righe.push_back({kVoceBar, "VINI E BEVANDE", tra(d, j, 6, 1, 4), tra(d, j, 7, 4, 25) * 100L});
        if (tra(d, j, 8, 1, 100) <= 25) righe.push_back({kVoceBar, "CAFFETTERIA", coperti, 150});
        const std::string orario = j % 2 ? "2130" : "1430";
        std::int64_t totale = 0;
        std::map<int, std::int64_t> perIva;
        // The detail, tax and takings rows are tied to their bill by these five fields, so they
        // must match the ones set on the bill's own row below.
        auto chiave = [&](Row& r) {
            r.set("NumeroHotel", 1).set("DataEmissione", day).set("TipoDocumento", tipo).set("NDocumento", numero)
                .set("Contatore", serie);
        };
        for (const Riga& r : righe) {
            const std::int64_t importo = r.unitario * r.quantita;
            totale += importo;
            // Prices include tax. The gross is summed per rate first, so that rounding happens
            // once for each rate and not on every line.
            perIva[r.voce == kVoceBar ? 22 : 10] += importo;
            Row l(A::DettaglioFattura::def());
            chiave(l);
            l.set("NumeroCamera", sala).set("DataAddebito", day).set("CodiceVoce", r.voce).set("Descrizione", r.testo)
                .set("Quantit\xE0", r.quantita).set("Importo", cents(importo)).set("Iva", r.voce == kVoceBar ? 22 : 10);
            add(F::Fatture, l);
        }
        for (const auto& [iva, lordo] : perIva) {
            // Adding half the divisor rounds to the nearest cent: 3600 at 10 per cent is (360000 +
            // 55) / 110 = 3273. The tax is the remainder, 327, so the two add up to the gross
            // exactly.
            const std::int64_t imponibile = (lordo * 100 + (100 + iva) / 2) / (100 + iva);
            Row v(A::ScorporoFattura::def());
            chiave(v);
            v.set("CodiceIva", iva).set("DescrizioneIva", "IVA AL " + std::to_string(iva) + "%")
                .set("Imponibile", cents(imponibile)).set("Imposta", cents(lordo - imponibile));
            add(F::Fatture, v);
        }
        // A bill now and then is left to pay; one in eight is split between cash and card.
        const int pay = tra(d, j, 9, 1, 100);
        const char* const forme[] = {"CON", "CAR", "CON", "BAN", "CAR"};
        // A blank form marks the unpaid bill. In the list above CON and CAR stand twice and BAN
        // once, which gives two, two and one chances in five.
        const std::string forma = pay <= 4 ? std::string(" ") : forme[tra(d, j, 10, 0, 4)];
        Row h(A::DatiFattura::def());
        h.set("NumeroHotel", 1).set("NomeDitta", cliente).set("TipoDocumento", tipo).set("NDocumento", numero)
            .set("DataEmissione", day).set("NCamera", sala).set("NPersone", coperti).set("NConto", 1)
            .set("NomeCliente", cliente).set("FormaPagamento", forma).set("Annullato", "N").set("Contatore", serie)
            .set("CorrPagato", cents(pay <= 4 ? 0 : totale)).set("CorrNonPagato", cents(pay <= 4 ? totale : 0))
            .set("Totale", cents(totale)).set("Orario", orario).set("AnnullatoDaRiep", "N").set("Stato", "I");
        add(F::Fatture, h);
        ++totals_.documents;
        // An unpaid bill has no takings rows.
        if (pay <= 4) return;
        auto incasso = [&](const std::string& sigla, std::int64_t importo) {
            Row t(A::Incassi::def());
            chiave(t);
            t.set("Sigla", sigla).set("Importo", cents(importo)).set("Orario", orario).set("Nota", " ");
            add(F::Fatture, t);
        };
        if (pay > 88 && totale > 1000) {
            // The cash half is cut down to whole euros and the card takes the rest: 6850 splits
            // into 3400 and 3450.
            const std::int64_t contanti = totale / 200 * 100;
            incasso("CON", contanti);
            incasso("CAR", totale - contanti);
        } else {
            incasso(forma, totale);
        }
    }

    // An outside customer's bill closed to a class, on the generic client of the restaurant.
    void chiuso(long d, int j) {
        // Draw numbers 20 to 22 stay clear of the 0 to 10 used by conto, so a closed bill does not
        // repeat the draws of the table bill with the same day and index.
        const Classe& c = kClassi[tra(d, j, 20, 0, static_cast<int>(std::size(kClassi)) - 1)];
        const bool banchetto = std::string(c.lettera) == "B";
        // A banquet has 20 to 120 covers at 40 to 90 euros, any other class 1 to 6 at 8 to 40.
        const int quantita = banchetto ? tra(d, j, 21, 20, 120) : tra(d, j, 21, 1, 6);
        const std::int64_t unitario = banchetto ? tra(d, j, 22, 40, 90) * 100L : tra(d, j, 22, 8, 40) * 100L;
        const std::string day = dayText(d);
        Row l(A::Conto_Cliente::def());
        l.set("NumeroHotel", 1).set("CodiceCliente", A::Conto_Cliente::kClienteGenerico)
            .set("NumeroCamera", kSale[j % std::size(kSale)]).set("DataAddebito", day)
            .set("NumeroConto", A::Conto_Cliente::kContoPrincipale).set("VoceFattura", kVoceRistorante)
            .set("VoceAddebito", kVoceRistorante).set("Descrizione", c.testo).set("Importo", cents(unitario * quantita))
            .set("Unitario", cents(unitario)).set("Quantit\xE0", quantita).set("Fatturato", c.lettera)
            .set("DataFattura", day);
        // With a last day of 100, day 40 is 60 days back and goes to the history, while day 41
        // stays among the current ones.
        add(last_ - d >= kGiorniCorrenti ? F::ContoEsterniStorico : F::ContoEsterni, l);
        ++totals_.charges;
    }

    // These three are references, so what they refer to must outlive the object; it lives for a
    // single run.
    const Options& o_;
    Sink& sink_;
    Totals& totals_;
    const bool conti_;
    long first_ = 0, last_ = 0;
    std::map<std::string, long> numeri_;
};

} // namespace

void addDiningOutput(const Options& options, Sink& sink, Totals& totals, bool conti) {
    Ristorante(options, sink, totals, conti).run();
}

} // namespace demo

/*
 * Turns the archives into the lines of the turnover report, one block per company or agency with
 * its items and a total row. RigheFatturato first loads the list, the guests, their charge lines
 * and the item descriptions into memory. It then goes from each list entry to its guests in each
 * archive and on to their lines, summing them in a TabellaVoci that is emptied for each entry.
 * Blocchi formats the blocks and collects their lines, and Fatturato hands the finished lines to
 * the report writer.
 */
#include "programs/FirmTurnover/fatturato.h"

#include "programs/turnover_common/turnover_common.h"

#include "archives/definitions.h"
#include "framework/print/report_cells.h"
#include "framework/print/report_file.h"
#include "framework/work_database.h"
#include "platform/db/recordset.h"
#include "platform/text/casefold.h"
#include "platform/text/format.h"
#include "platform/text/layout.h"
#include "platform/text/vb.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

namespace firmturnover {

namespace {

using text::Currency;
namespace F = archives::file;
namespace box = framework::print::box;

// Column widths in characters. The headings, the item rows and the total row are padded to these
// same widths, so a change here must be made in testa, voce and piede too.
const std::vector<int> kColonne = {40, 5, 11, 11, 11, 11};

// Lower prices round down to whole units, toward minus infinity.
Currency intero(Currency c) {
    // Integer division cuts toward zero, so a negative remainder needs one unit less: 2.5 gives 2,
    // while -2.5 is cut to -2 and then lowered to -3. An exact -2 has no remainder and stays.
    int64_t r = c.raw() / Currency::kScale;
    if (c.raw() % Currency::kScale < 0) --r;
    return Currency::fromUnits(r);
}

// One row of the list. Null texts are stored as empty ones, so senzaLocalita is what still tells a
// Null town from a blank one.
struct Voce {
    int32_t codice = 0;  // the company's or agency's Codice
    std::string ragioneSociale, indirizzo, cap, localita, provincia;
    bool senzaLocalita = false;  // a Null town equals no holder's town
};

std::string testo(db::Recordset& rs, int i) {
    const db::Value& v = rs.field(i).value();
    return v.isNull() ? std::string() : v.toText();
}

// Step 4 and 5 of the list: the rows of `hotel` in the name range, with the province and the
// nation when given, ordered by name.
std::vector<Voce> leggiElenco(const std::filesystem::path& folder, Elenco elenco, const DatiFatturato& d, int hotel) {
    // Both tables are read with the same columns and conditions; only the table and its archive
    // differ.
    const bool ditte = elenco == Elenco::Ditte;
    std::string sql = std::string("SELECT RagioneSociale, Indirizzo, CAP, Localita, Provincia, Codice FROM ") +
                      (ditte ? "DitteAbituali" : "AgenzieAbituali") +
                      " WHERE NumeroHotel = ? AND RagioneSociale >= ? AND RagioneSociale <= ?";
    // The values must stand in the order of the question marks, so each optional condition below
    // adds its SQL and its value together. A province or nation of blanks alone adds neither.
    std::vector<db::Value> parametri{db::Value(hotel), db::Value(d.dallaDitta), db::Value(d.allaDitta)};
    if (const std::string p = text::Trim(d.provincia); !p.empty()) {
        sql += " AND Provincia = ?";
        parametri.emplace_back(p);
    }
    if (const std::string n = text::Trim(d.nazione); !n.empty()) {
        sql += " AND Nazione = ?";
        parametri.emplace_back(n);
    }
    std::vector<Voce> out;
    framework::readArchive(folder, ditte ? F::DitteAbituali : F::AgenzieAbituali, [&](db::Database& db) {
        db::Recordset rs = db.openRecordset(sql, db::RecordsetType::Snapshot, parametri);
        for (; !rs.eof(); rs.moveNext()) {
            Voce v;
            v.ragioneSociale = testo(rs, 0);
            v.indirizzo = testo(rs, 1);
            v.cap = testo(rs, 2);
            v.localita = testo(rs, 3);
            v.senzaLocalita = rs.field(3).value().isNull();
            v.provincia = testo(rs, 4);
            v.codice = rs.field(5).value().toLong();
            out.push_back(std::move(v));
        }
    });
    // The query sets no order, so the names are sorted here by text::collate. The stable sort
    // leaves rows with equal names in the order they were read.
    std::stable_sort(out.begin(), out.end(),
                     [](const Voce& a, const Voce& b) { return text::collate(a.ragioneSociale, b.ragioneSociale) < 0; });
    return out;
}

// The items of `hotel`: the first row of each code, in table order.
std::unordered_map<int16_t, std::string> leggiVoci(const std::filesystem::path& folder, int hotel) {
    std::unordered_map<int16_t, std::string> voci;
    framework::readArchive(folder, F::VociFattura, [&](db::Database& db) {
        db::Recordset rs = db.openRecordset("SELECT Codice, Descrizione FROM VociFattura WHERE NumeroHotel = ?",
                                            db::RecordsetType::Snapshot, {db::Value(hotel)});
        // An item with a Null description still gets an entry, with an empty text, so its row is
        // printed; a code without an entry gets no row.
        for (; !rs.eof(); rs.moveNext()) voci.try_emplace(rs.field(0).value().toInt(), testo(rs, 1));
    });
    return voci;
}

// Collects the report lines in `righe`. For each list entry the calls must come in the order
// testa, voce for each item, piede, since each one draws its part of the same box.
class Blocchi {
public:
    // Companies' amounts are printed without decimals and agencies' with two, so 1234.56 shows its
    // cents only for agencies. The pointer refers to a string literal and stays valid.
    explicit Blocchi(Elenco elenco) : formato_(elenco == Elenco::Ditte ? "###,###,###" : "###,##0.00") {}

    void testa(const Voce& v, const DatiFatturato& d) {
        righe.push_back(v.ragioneSociale);
        righe.push_back(v.indirizzo);
        righe.push_back(v.cap + " " + v.localita + " " + v.provincia);
        righe.push_back("Fatturato dal " + d.dal + " al " + d.al);
        righe.push_back(framework::print::rule(box::TopLeft, kColonne, box::Down, box::TopRight));
        righe.push_back(framework::print::row({" Descrizione" + std::string(28, ' '), " Qnt ", " Importo   ",
                                               " Minimo    ", " Massimo   ", " Medio     "}));
        righe.push_back(separatore());
    }

    // The amount is printed as summed, but the three unit prices go through intero first: an
    // agency's average of 12.75 is printed as 12 with zero decimals.
    void voce(const std::string& descrizione, const TabellaVoci::Posto& p) {
        righe.push_back(framework::print::row({text::fitLeft(descrizione, 40), quantita(p.quantita), soldi(p.importo),
                                               soldi(intero(p.minimo)), soldi(intero(p.massimo)),
                                               soldi(intero(p.medio))}));
    }

    void piede(int64_t quantitaTotale, Currency importoTotale) {
        righe.push_back(separatore());
        const std::string vuota(11, ' ');
        // Unit prices have no meaning across different items, so their three cells stay blank, at
        // full width to keep the box closed.
        righe.push_back(framework::print::row(
            {std::string(40, ' '), quantita(quantitaTotale), soldi(importoTotale), vuota, vuota, vuota}));
        righe.push_back(framework::print::rule(box::BottomLeft, kColonne, box::Up, box::BottomRight));
        righe.emplace_back();
    }

    std::vector<std::string> righe;

private:
    static std::string separatore() { return framework::print::rule(box::Right, kColonne, box::Cross, box::Left); }
    static std::string quantita(int64_t q) { return framework::print::figure(std::to_string(q), 5); }
    std::string soldi(Currency c) const { return framework::print::figure(text::Format(c, formato_), 11); }

    const char* formato_;
};

} // namespace

// Clearing the codes frees the slots, and the sums must go back to zero with them, because
// aggiungi adds to what a slot holds.
void TabellaVoci::svuota() { posti_.fill(Posto{}); }

// Uses the first slot that is free or already holds this item. Slots fill without gaps, so
// reaching a free one proves that the item has none further on. When all are taken by other items,
// the loop ends and the line is not stored.
void TabellaVoci::aggiungi(int16_t voce, int16_t quantita, Currency importo) {
    if (voce == 0) return;  // a slot of code 0 is a free one
    for (Posto& p : posti_) {
        if (p.codice != 0 && p.codice != voce) continue;
        p.codice = voce;
        p.quantita += quantita;
        p.importo += importo;
        if (quantita != 0) {
            // Each line gives one unit price: 3 for 30.00 and then 2 for 15.00 give 10.00 and
            // 7.50, which become the highest and the lowest.
            const Currency unitario = importo / quantita;
            // Until `prezzo` is set, minimo and massimo are just the initial zeros; without the
            // flag, a zero would stay as the lowest of positive prices.
            if (!p.prezzo || unitario < p.minimo) p.minimo = unitario;
            if (!p.prezzo || unitario > p.massimo) p.massimo = unitario;
            p.prezzo = true;
        }
        // The average is weighted by quantity: 30.00 and 15.00 over 3 + 2 pieces give 9.00, not
        // the mean of the two prices. If the quantities cancel out to 0, the last average stays.
        if (p.quantita != 0) p.medio = p.importo / p.quantita;
        return;
    }
}

// The pointers lead into the table itself, so they must be used before the next svuota and while
// the table exists.
std::vector<const TabellaVoci::Posto*> TabellaVoci::usati() const {
    std::vector<const Posto*> out;
    for (const Posto& p : posti_) {
        if (p.codice == 0) break;
        out.push_back(&p);
    }
    return out;
}

std::vector<std::string> RigheFatturato(const std::filesystem::path& folder, Elenco elenco, const DatiFatturato& d,
                                        int hotel) {
    using turnover::Archivio;
    const std::vector<Voce> lista = leggiElenco(folder, elenco, d, hotel);
    Blocchi blocchi(elenco);
    // With nobody in the range the result has no lines, and the guests, charges and items are not
    // read.
    if (lista.empty()) return blocchi.righe;

    // Each archive once: the period's lines, the holders or cards, the items.
    const std::string dal = turnover::chiaveData(d.dal), al = turnover::chiaveData(d.al);
    std::vector<turnover::RigheConto> righe;
    std::vector<turnover::TitolariDitte> titolari;
    std::vector<turnover::SchedeAgenzie> schede;
    // Each pass adds one element per vector, so index `a` means the same archive in `righe` and in
    // `titolari` or `schede`; only the one matching `elenco` is filled. The guests are loaded
    // first because their set is passed to the reading of the charge lines.
    for (Archivio a : turnover::kArchivi) {
        if (elenco == Elenco::Ditte) {
            titolari.push_back(turnover::TitolariDitte::leggi(folder, a, hotel, d.dallaDitta, d.allaDitta));
            righe.push_back(turnover::RigheConto::leggi(folder, a, dal, al, &titolari.back().tuttiClienti()));
        } else {
            schede.push_back(turnover::SchedeAgenzie::leggi(folder, a, hotel, d.dallaDitta, d.allaDitta));
            righe.push_back(turnover::RigheConto::leggi(folder, a, dal, al, &schede.back().tuttiClienti()));
        }
    }
    const std::unordered_map<int16_t, std::string> voci = leggiVoci(folder, hotel);

    TabellaVoci tabella;
    for (const Voce& v : lista) {
        blocchi.testa(v, d);
        tabella.svuota();
        int64_t quantitaTotale = 0;
        Currency importoTotale;
        for (size_t a = 0; a < std::size(turnover::kArchivi); ++a) {
            // Agencies find their guests by code, companies by name and town. An entry without
            // guests still gets its block, with zero totals and no item rows.
            std::vector<int32_t> clienti;
            if (elenco == Elenco::Agenzie) clienti = schede[a].clienti(v.codice);
            else if (!v.senzaLocalita) clienti = titolari[a].clienti(v.ragioneSociale, v.localita);
            for (int32_t cliente : clienti) {
                for (const turnover::RigaConto* r : righe[a].diCliente(hotel, cliente)) {
                    if (r->VoceAddebito < d.dallaVoce || r->VoceAddebito > d.allaVoce) continue;
                    tabella.aggiungi(r->VoceAddebito, r->Quantita, r->Importo);
                    // The totals are summed apart from the table, so they also include lines that
                    // get no slot or whose item has no description entry. The foot can therefore
                    // differ from the sum of the rows above it.
                    quantitaTotale += r->Quantita;
                    importoTotale += r->Importo;
                }
            }
        }
        for (const TabellaVoci::Posto* p : tabella.usati())
            if (auto it = voci.find(p->codice); it != voci.end()) blocchi.voce(it->second, *p);
        blocchi.piede(quantitaTotale, importoTotale);
    }
    return blocchi.righe;
}

void Fatturato(const std::filesystem::path& folder, Elenco elenco, const DatiFatturato& dati, int hotel) {
    // The lines are complete before writeReport starts, so an archive that cannot be read raises
    // its error before anything is written.
    framework::print::writeReport(RigheFatturato(folder, elenco, dati, hotel), folder);
}

} // namespace firmturnover

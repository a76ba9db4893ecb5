/*
 * Builds the commission check as fixed-width text lines and hands them to the report writer. The
 * reference is resolved to a name first, then the title and heading are laid out, then the
 * invoices archive is read and the documents or payments that count become rows. Rows go through
 * one collector that also keeps the running totals, so it has to be closed after the last row and
 * before its lines are copied out. Documents, payments and item lines come from separate queries
 * and are matched in memory by a text key of date, kind, number and counter.
 */
#include "programs/Dadizedazod/elenco.h"

#include "archives/definitions.h"
#include "framework/print/report_cells.h"
#include "framework/print/report_file.h"
#include "framework/work_database.h"
#include "platform/db/recordset.h"
#include "platform/text/currency.h"
#include "platform/text/format.h"
#include "platform/text/layout.h"
#include "platform/text/vb.h"

#include <charconv>
#include <unordered_map>
#include <unordered_set>

namespace dadizedazod {

namespace {

using text::Currency;
namespace F = archives::file;

constexpr size_t kLarghezza = 126;
// Columns counted from 1 where a vertical bar stands. The cell positions written out in riga() and
// chiudi() are fitted to these by hand, so a change here has to be carried over there, and the
// last entry has to equal kLarghezza.
constexpr size_t kDivisioni[] = {1, 14, 38, 62, 81, 96, 111, 126};
namespace box = framework::print::box;
constexpr char V = box::V;

// A frame line: `fill` everywhere, `first`, `middle` and `last` at the divisions.
std::string bordo(char first, char middle, char last, char fill = box::H) {
    // The divisions include columns 1 and 126, so the loop puts `middle` on both ends as well; the
    // two corners have to be set after it.
    std::string s(kLarghezza, fill);
    for (size_t d : kDivisioni) s[d - 1] = middle;
    s.front() = first;
    s.back() = last;
    return s;
}

// `da` is a column counted from 1. The text overwrites as many characters as it has, so the row
// keeps its 126 columns as long as the text ends inside it.
void metti(std::string& riga, size_t da, const std::string& testo) { riga.replace(da - 1, testo.size(), testo); }

// Twelve columns leave one blank before the next bar: an amount set at column 83 ends at 94, and
// the bar stands at 96.
std::string importo(double v) { return framework::print::figure(text::Format(v, "########0.00"), 12); }
std::string importo(Currency v) { return framework::print::figure(text::Format(v, "########0.00"), 12); }

// The percentage in its shortest form, with the decimal comma: 12.5 -> "12,5", 10 -> "10".
std::string percentualeBreve(float p) {
    char buf[32];
    // The float itself is passed, not a double: 4.1f gives "4.1", while the same value widened to
    // double would bring out a long tail of digits.
    auto r = std::to_chars(buf, buf + sizeof buf, p);
    std::string s(buf, r.ptr);
    for (char& c : s)
        if (c == '.') c = ',';
    return s;
}

struct Documento {
    std::string riepAcc, annullato, annullatoDaRiep, ditta, cliente;
    int32_t codiceDitta = 0, codiceAgenzia = 0, codiceAgente = 0;
    // RiepAcc "R" rules a document out in every case. Annullato "S" rules it out too, unless
    // AnnullatoDaRiep is also "S", which brings it back in.
    bool conta() const {
        return text::Trim(riepAcc) != "R" && (text::Trim(annullato) != "S" || text::Trim(annullatoDaRiep) == "S");
    }
};

// The fields of a document's key, looked up once per recordset.
struct Chiave {
    explicit Chiave(db::Recordset& rs)
        : data(rs["DataEmissione"]), tipo(rs["TipoDocumento"]), numero(rs["NDocumento"]), contatore(rs["Contatore"]) {}
    // The current row's key; the reference holds until the next call.
    const std::string& operator()() const {
        testo.clear();
        for (const db::Field* f : {&data, &tipo, &numero, &contatore}) {
            const db::Value& v = f->value();
            // The separator keeps neighbouring fields apart: number 1 with counter 23 and number
            // 12 with counter 3 would otherwise both end in "123".
            if (f != &data) testo += '\x1F';
            if (v.isText()) testo += v.textRef();
            else testo += v.toText();
        }
        return testo;
    }
    db::Field data, tipo, numero, contatore;
    mutable std::string testo;
};

// Turns "01/03/2025" into "20250301", the stored form, in which text order is date order, so the
// queries can compare dates as text. A text of fewer than ten characters goes through unchanged.
std::string dataArchivio(const std::string& d) {
    // Characters 7-10, 4-5 and 1-2 of the typed text.
    return d.size() >= 10 ? d.substr(6, 4) + d.substr(3, 2) + d.substr(0, 2) : d;
}

// A Null becomes an empty text, so a flag that was never filled in counts as neither "R", "S" nor
// "N".
std::string testoCampo(const db::Field& f) {
    const db::Value& v = f.value();
    return v.isNull() ? std::string() : v.toText();
}

// Collects the table's rows and adds up the totals as they come. Call riga() once per printed row
// and chiudi() once after the last. The settings are held by reference and must outlive the
// object.
class Elenco {
public:
    Elenco(const DatiElenco& d, bool calcoloNetto) : d_(d), calcoloNetto_(calcoloNetto) {}

    // A line of the document whose date, kind and number are as stored.
    void riga(const std::string& data, const std::string& tipo, const std::string& numero, const Documento& doc,
              double ammontare) {
        double commissione = ammontare * static_cast<double>(d_.percentuale) / 100;
        // The net is fixed before VAT is added to the commission. With 100 at 10% and VAT at 22%,
        // the commission grows from 10 to 12.20 while the net stays 90.
        const Currency netto = Currency::fromDouble(ammontare - commissione);
        totAmmontare_ += ammontare;
        totNetto_ += netto;
        if (d_.tipo != Riferimento::Carta && d_.base == kNetto)
            commissione += commissione * static_cast<double>(d_.iva) / 100;
        totCommissione_ += commissione;

        std::string r = bordo(V, V, V, ' ');
        // A stored "20250310" prints as "10/03/2025". A date of another length leaves its cell
        // blank, as the cuts count on eight characters.
        if (data.size() == 8) metti(r, 3, data.substr(6, 2) + "/" + data.substr(4, 2) + "/" + data.substr(0, 4));
        metti(r, 16, text::fitLeft(tipo, 15));
        metti(r, 31, framework::print::figure(numero, 6));
        metti(r, 40, text::fitLeft(text::Trim(doc.ditta), 21));
        metti(r, 64, text::fitLeft(text::Trim(doc.cliente), 17));
        metti(r, 83, importo(ammontare));
        metti(r, 98, importo(commissione));
        metti(r, 113, importo(calcoloNetto_ ? netto : Currency()));
        righe.push_back(std::move(r));
    }

    void chiudi() {
        righe.push_back(bordo(box::BottomLeft, box::Cross, box::Left));
        // Closes the frame under the text cells only. The crosses at columns 81, 96 and 111 stay,
        // so the bars of the three amount columns run on into the totals box below.
        for (size_t i : {size_t(1), size_t(14), size_t(38), size_t(62)}) righe.back()[i - 1] = i == 1 ? box::BottomLeft : box::Up;
        std::string t = bordo(V, V, V, ' ');
        t.replace(0, 80, std::string(80, ' '));
        metti(t, 83, importo(totAmmontare_));
        metti(t, 98, importo(totCommissione_));
        metti(t, 113, importo(totNetto_));
        righe.push_back(std::move(t));
        std::string b = bordo(' ', box::Up, box::BottomRight);
        b.replace(0, 80, std::string(80, ' '));
        // Index 80 is column 81, the left edge of the totals box; the blanks written just before
        // stop short of it.
        b[80] = box::BottomLeft;
        righe.push_back(std::move(b));
    }

    std::vector<std::string> righe;

private:
    const DatiElenco& d_;
    bool calcoloNetto_;
    // Amounts and commissions are added up unrounded, so a total can differ by a cent from the sum
    // of the printed figures: three commissions of 1.004 print as 1.00 each and total 3.01.
    double totAmmontare_ = 0, totCommissione_ = 0;
    Currency totNetto_;
};

} // namespace

std::vector<std::string> ElencoDadizedazod(const std::filesystem::path& folder, const DatiElenco& d, int hotel,
                                           bool calcoloNetto, const Orologio& orologio) {
    const std::string nomeCercato = text::Trim(d.nome);
    std::string nome, sigla;
    // Tells a card that was not found from one found with a blank code, since `sigla` is empty in
    // both cases.
    bool cartaTrovata = false;
    if (d.tipo == Riferimento::Carta) {
        framework::readArchive(folder, F::CodiciVari, [&](db::Database& db) {
            // A card is looked up by the name in the box, not by d.codice; the code found here
            // later selects its payments.
            db::Recordset rs = db.openRecordset(
                "SELECT Descrizione, Sigla FROM CodiciVari WHERE NumeroHotel = ? AND Tipo = 4 AND Descrizione = ?",
                db::RecordsetType::Snapshot, {db::Value(hotel), db::Value(nomeCercato)});
            if (!rs.eof()) {
                cartaTrovata = true;
                nome = text::Trim(rs.value("Descrizione").toText());
                sigla = text::Trim(rs.value("Sigla").toText());
            }
        });
    } else {
        // Agents are looked up in the agencies' archive and table; only companies have their own.
        framework::readArchive(folder, d.tipo == Riferimento::Ditta ? F::DitteAbituali : F::AgenzieAbituali,
                               [&](db::Database& db) {
                                   db::Recordset rs = db.openRecordset(
                                       std::string("SELECT RagioneSociale FROM ") +
                                           (d.tipo == Riferimento::Ditta ? "DitteAbituali" : "AgenzieAbituali") +
                                           " WHERE NumeroHotel = ? AND Codice = ?",
                                       db::RecordsetType::Snapshot, {db::Value(hotel), db::Value(int32_t(d.codice))});
                                   if (!rs.eof()) nome = text::Trim(rs.value("RagioneSociale").toText());
                               });
    }
    if (nome.empty()) nome = "Generico";

    const framework::filtered::Clock ora = orologio();
    std::string titolo = ora.date + "   Elenco Dadizedazod su " + nome + " dal " + d.dal + " al " + d.al +
                         " Comm: " + percentualeBreve(d.percentuale) + "%";
    // 121 columns and a five-character time such as "09:30" make up the full width of 126.
    titolo = text::fitLeft(titolo, 121) + ora.time;

    // With the title and the three heading lines these make 20, so the first row of the table is
    // out[20].
    std::vector<std::string> out(16);
    out.push_back(titolo);
    out.push_back(bordo(box::TopLeft, box::Down, box::TopRight));
    std::string intestazione =
        ". Data       . Tipo e Numero Docum.  . Intestatario           Cliente           . Fatturato    . Commissione  . "
        "Netto        .";
    // The dots in the text above only hold the places of the bars and are overwritten here.
    for (size_t p : kDivisioni) intestazione[p - 1] = V;
    out.push_back(intestazione);
    out.push_back(bordo(box::Right, box::Cross, box::Left));

    Elenco elenco(d, calcoloNetto);
    const std::string primo = dataArchivio(d.dal), ultimo = dataArchivio(d.al);
    // Used for both Incassi and DatiFattura, so it may name only columns that both have.
    // `parametri` follows the order of the question marks, and a condition added to one needs its
    // value in the other.
    std::string filtro = " WHERE NumeroHotel = ? AND DataEmissione >= ? AND DataEmissione <= ?";
    std::vector<db::Value> parametri{db::Value(hotel), db::Value(primo), db::Value(ultimo)};
    if (d.documento != kTutti) {
        filtro += " AND TipoDocumento = ?";
        parametri.emplace_back(d.documento);
    }

    framework::readArchive(folder, F::Fatture, [&](db::Database& db) {
        // The period's documents, by their key; a document's key fields hold its hotel already.
        std::unordered_map<std::string, Documento> documenti;
        // Every document of the period, whatever its kind (a payment's document has the payment's
        // key), or only those whose keys are `cercate`.
        auto leggiDocumenti = [&](const std::unordered_set<std::string>* cercate, const std::string& carta) {
            // Only the fields read here: a document has many more. With a card, only the
            // documents it paid, joined to its payments by the query: the period's others are
            // never read.
            std::string sql = "SELECT d.DataEmissione, d.TipoDocumento, d.NDocumento, d.Contatore, d.RiepAcc, "
                              "d.Annullato, d.AnnullatoDaRiep, d.NomeDitta, d.NomeCliente, d.CodiceDitta, "
                              "d.CodiceAgenzia, d.CodiceAgente FROM DatiFattura AS d";
            std::vector<db::Value> valori{db::Value(hotel), db::Value(primo), db::Value(ultimo)};
            if (!carta.empty())
                sql += " INNER JOIN Incassi AS i ON d.NumeroHotel = i.NumeroHotel AND d.DataEmissione = "
                       "i.DataEmissione AND d.TipoDocumento = i.TipoDocumento AND d.NDocumento = i.NDocumento AND "
                       "d.Contatore = i.Contatore";
            sql += " WHERE d.NumeroHotel = ? AND d.DataEmissione >= ? AND d.DataEmissione <= ?";
            if (!carta.empty()) {
                sql += " AND Trim(i.Sigla) = ?";
                valori.emplace_back(carta);
            }
            // The join returns a document once for each matching payment; the key check in the
            // loop keeps the first and drops the repeats.
            db::Recordset rs = db.openRecordset(sql, db::RecordsetType::Snapshot, valori);
            documenti.reserve(cercate ? cercate->size() : static_cast<size_t>(rs.recordCount()));
            const Chiave chiave(rs);
            const db::Field riepAcc = rs["RiepAcc"], annullato = rs["Annullato"], daRiep = rs["AnnullatoDaRiep"],
                            ditta = rs["NomeDitta"], cliente = rs["NomeCliente"], codiceDitta = rs["CodiceDitta"],
                            codiceAgenzia = rs["CodiceAgenzia"], codiceAgente = rs["CodiceAgente"];
            for (; !rs.eof(); rs.moveNext()) {
                const std::string& k = chiave();
                // The first document with a key is the one that counts.
                if ((cercate && !cercate->count(k)) || documenti.count(k)) continue;
                // `k` refers to the key's own buffer, which the next row overwrites; the map
                // stores a copy.
                documenti.try_emplace(k, Documento{testoCampo(riepAcc), testoCampo(annullato), testoCampo(daRiep),
                                                   testoCampo(ditta), testoCampo(cliente), codiceDitta.value().toLong(),
                                                   codiceAgenzia.value().toLong(), codiceAgente.value().toLong()});
            }
        };
        if (d.tipo == Riferimento::Carta) {
            if (!cartaTrovata) {
                leggiDocumenti(nullptr, {});
                // Leaves only the callback: the table is still closed below, with no rows and zero
                // totals.
                return;
            }
            // The query takes the card's payments (without regard to case), the exact check
            // below those of its very code. A blank code reads them all, as a Null code is blank
            // here and never matches there.
            std::string pagamenti = "SELECT DataEmissione, TipoDocumento, NDocumento, Contatore, Sigla, Importo FROM "
                                    "Incassi" + filtro;
            std::vector<db::Value> valori = parametri;
            if (!sigla.empty()) {
                pagamenti += " AND Trim(Sigla) = ?";
                valori.emplace_back(sigla);
            }
            db::Recordset rs = db.openRecordset(pagamenti, db::RecordsetType::Snapshot, valori);
            const Chiave chiave(rs);
            const db::Field siglaPagamento = rs["Sigla"], importoPagamento = rs["Importo"];
            // The card's payments first, in one pass, so that only their documents are kept.
            struct Pagamento {
                std::string chiave;
                // Values are kept rather than fields, because the recordset has run past its last
                // row by the time the payments are printed.
                db::Value data, tipo, numero, importo;
            };
            std::vector<Pagamento> pagati;
            std::unordered_set<std::string> cercate;
            for (; !rs.eof(); rs.moveNext()) {
                if (text::Trim(siglaPagamento.value().toText()) != sigla) continue;
                cercate.insert(chiave());
                pagati.push_back({chiave(), chiave.data.value(), chiave.tipo.value(), chiave.numero.value(),
                                  importoPagamento.value()});
            }
            leggiDocumenti(&cercate, sigla);
            // One row per payment, with the payment's own amount, so a document paid in two parts
            // with the same card takes two rows. A payment whose document is missing from the map
            // or does not count is passed over.
            for (const Pagamento& p : pagati) {
                auto it = documenti.find(p.chiave);
                if (it == documenti.end() || !it->second.conta()) continue;
                elenco.riga(p.data.toText(), p.tipo.toText(), p.numero.toText(), it->second,
                            p.importo.toCurrency().toDouble());
            }
            return;
        }
        leggiDocumenti(nullptr, {});
        // Code 0 means no reference was picked; going on would match the documents whose own code
        // is 0.
        if (d.codice <= 0) return;
        // The lines of the period's documents, summed per document over the item range.
        struct Somma {
            Currency lordo;
            double netto = 0;
        };
        std::unordered_map<std::string, Somma> somme;
        {
            db::Recordset rs = db.openRecordset(
                "SELECT DataEmissione, TipoDocumento, NDocumento, Contatore, Importo, Iva FROM DettaglioFattura"
                " WHERE NumeroHotel = ? AND DataEmissione >= ? AND DataEmissione <= ? AND CodiceVoce >= ? AND "
                "CodiceVoce <= ?",
                db::RecordsetType::Snapshot,
                {db::Value(hotel), db::Value(primo), db::Value(ultimo), db::Value(d.primaVoce), db::Value(d.ultimaVoce)});
            const Chiave chiave(rs);
            const db::Field importoRiga = rs["Importo"], ivaRiga = rs["Iva"];
            for (; !rs.eof(); rs.moveNext()) {
                Somma& s = somme[chiave()];
                const Currency imp = importoRiga.value().toCurrency();
                const double iva = ivaRiga.value().toDouble();
                s.lordo += imp;
                // Item amounts include VAT, so the part to take off is imp * iva / (100 + iva):
                // 122 at 22% holds 22 and leaves 100. A rate of 0 takes off nothing.
                s.netto += imp.toDouble() - imp.toDouble() * iva / (100 + iva);
            }
        }
        // This second pass applies the document kind, which the map leaves out, and sets the order
        // of the rows.
        db::Recordset rs = db.openRecordset(
            "SELECT DataEmissione, TipoDocumento, NDocumento, Contatore FROM DatiFattura" + filtro,
            db::RecordsetType::Snapshot, parametri);
        const Chiave chiave(rs);
        for (; !rs.eof(); rs.moveNext()) {
            const std::string k = chiave();
            // at() relies on leggiDocumenti() having read the same hotel and period without the
            // kind filter. Narrowing that read would make this throw.
            const Documento& doc = documenti.at(k);
            if (!doc.conta()) continue;
            const int32_t codice = d.tipo == Riferimento::Ditta     ? doc.codiceDitta
                                   : d.tipo == Riferimento::Agenzia ? doc.codiceAgenzia
                                                                    : doc.codiceAgente;
            if (codice != d.codice) continue;
            double ammontare = 0;
            // A document with no line in the item range still gets its row, with amount 0.
            if (auto s = somme.find(k); s != somme.end())
                ammontare = d.base == kNetto ? s->second.netto : s->second.lordo.toDouble();
            // The sign turns before the row is written, so commission, net and totals follow it:
            // 122 at 10% gross enters as -122, -12.20 and -109.80.
            if (text::Trim(doc.riepAcc) == "N") ammontare = -ammontare;
            elenco.riga(chiave.data.value().toText(), chiave.tipo.value().toText(), chiave.numero.value().toText(), doc,
                        ammontare);
        }
    });
    elenco.chiudi();
    out.insert(out.end(), elenco.righe.begin(), elenco.righe.end());
    return out;
}

void StampaDadizedazod(const std::filesystem::path& folder, const DatiElenco& dati, int hotel, bool calcoloNetto,
                       const Orologio& orologio) {
    // The list is complete before writeReport() is called, so an archive that fails to read leaves
    // the report file untouched by this call.
    framework::print::writeReport(ElencoDadizedazod(folder, dati, hotel, calcoloNetto, orologio), folder);
}

} // namespace dadizedazod

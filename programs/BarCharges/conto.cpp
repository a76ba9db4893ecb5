/*
 * Keeps the open bar account in the Addebiti table: it finds whom a room leads to, registers
 * items, and lists and deletes lines. An account starts as a card from candidati, or as the
 * generic client, and the resulting Conto supplies the key for the line lookups. registra checks
 * the fields before it opens the database, then writes the item line and its discount line in one
 * transaction. cancella finds the discount line again by recomputing its unit price, so both must
 * go through scontoUnitario and get the same cents.
 */
#include "programs/BarCharges/conto.h"

#include "programs/BarCharges/sconto_orario.h"

#include "archives/definitions.h"
#include "archives/rules.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/text/vb.h"

#include <charconv>
#include <exception>

namespace barcharges {

namespace A = archives;
namespace CC = archives::Conto_Cliente;

namespace {

// Quantities are written through a cast to 16 bits, so both the typed and the merged quantity are
// held to this limit before the cast.
constexpr std::int16_t kQuantitaMassima = 32767;
constexpr char kQuantita[] = "Quantità";
// The three placeholders are filled in the order chiaveConto gives. Callers append a fourth
// condition to this text and push its value last.
constexpr char kRigheConto[] =
    "SELECT * FROM Addebiti WHERE NumeroCamera = ? AND CodiceCliente = ? AND NumeroConto = ?";

std::vector<db::Value> chiaveConto(const Conto& conto) {
    return {db::Value(conto.NumeroCamera), db::Value::longValue(conto.CodiceCliente),
            db::Value::integer(conto.ContoExtra)};
}

// A null amount counts as zero, so it can be compared and listed like any other.
text::Currency soldi(const db::Value& v) { return v.isNull() ? text::Currency() : v.toCurrency(); }

// Accepts digits only, so a sign, a decimal separator or an inner blank is refused. The length
// limit keeps the number well within an int, which is why the from_chars result needs no check:
// "00012" gives 12, "32768" passes the length test but fails the range.
std::optional<int> quantita(std::string_view testo) {
    const std::string t = text::Trim(testo);
    if (t.empty() || t.find_first_not_of("0123456789") != std::string::npos || t.size() > 5) return std::nullopt;
    int n = 0;
    std::from_chars(t.data(), t.data() + t.size(), n);
    if (n < 1 || n > kQuantitaMassima) return std::nullopt;
    return n;
}

// Blank text, text that CCur rejects with an exception, zero and negative amounts all come back as
// no value, so the caller has a single case to handle.
std::optional<text::Currency> importo(std::string_view testo) {
    if (text::Trim(testo).empty()) return std::nullopt;
    try {
        const text::Currency c = text::CCur(testo);
        if (c <= text::Currency()) return std::nullopt;
        return c;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// One line for the account: merged into its line of the same item and unit, else appended.
// A merge that would pass the greatest quantity is refused (false), or with `altraRiga`
// becomes a line of its own.
struct Riga {
    std::int16_t voceFattura = 0, voceAddebito = 0;
    std::string descrizione;
    text::Currency unitario;
    int quantita = 0;
};

// Works on the caller's connection and starts no transaction of its own. The unit price is
// compared here in code, after the query has narrowed the lines to the account and item. False is
// returned before anything is written.
bool aggiungi(db::Database& db, const Conto& conto, const Riga& r, const std::string& giorno, bool altraRiga) {
    std::vector<db::Value> params = chiaveConto(conto);
    params.push_back(db::Value::integer(r.voceAddebito));
    db::Recordset rs = db.openRecordset(std::string(kRigheConto) + " AND VoceAddebito = ?", db::RecordsetType::Dynaset,
                                        params);
    for (; !rs.eof(); rs.moveNext()) {
        if (soldi(rs.value(CC::Unitario)) != r.unitario) continue;
        const int q = rs.value(kQuantita).toInt() + r.quantita;
        // With 32760 on the line and 10 more, the sum is 32770: an item is refused here, while a
        // discount leaves the loop and is appended below.
        if (q > kQuantitaMassima) {
            if (altraRiga) break;
            return false;
        }
        // A merge changes only the quantity and the amount; the line keeps its first date and
        // description. The amount is recomputed from the unit price: 3 at 2.50 plus 2 more gives 5
        // and 12.50.
        rs.edit();
        rs[kQuantita] = db::Value::integer(static_cast<std::int16_t>(q));
        rs[CC::Importo] = db::Value(r.unitario * q);
        rs.update();
        return true;
    }
    rs.addNew();
    rs[CC::NumeroHotel] = db::Value::integer(kHotel);
    rs[CC::CodiceCliente] = db::Value::longValue(conto.CodiceCliente);
    rs[CC::NumeroCamera] = db::Value(conto.NumeroCamera);
    rs[CC::DataAddebito] = db::Value(giorno);
    rs[CC::NumeroConto] = db::Value::integer(conto.ContoExtra);
    rs[CC::VoceFattura] = db::Value::integer(r.voceFattura);
    rs[CC::VoceAddebito] = db::Value::integer(r.voceAddebito);
    rs[CC::Descrizione] = db::Value(r.descrizione);
    rs[CC::Importo] = db::Value(r.unitario * r.quantita);
    rs[CC::Unitario] = db::Value(r.unitario);
    rs[kQuantita] = db::Value::integer(static_cast<std::int16_t>(r.quantita));
    rs[CC::Fatturato] = db::Value(CC::kAperto);
    rs[CC::DataFattura] = db::Value(A::kVuoto);
    rs.update();
    return true;
}

// The unit price is negative so that the line lowers the account's total: 10% on 2.50 gives -0.25,
// and for 3 items an amount of -0.75. cancella looks the line up by this item number and this
// negative price.
Riga rigaSconto(std::int16_t percento, text::Currency unitario, int q) {
    Riga r;
    r.voceFattura = r.voceAddebito = CC::kVoceSconto;
    r.descrizione = std::string(kDescrizioneSconto) + std::to_string(percento) + "%";
    r.unitario = -scontoUnitario(percento, unitario);
    r.quantita = q;
    return r;
}

} // namespace

// In-house guests take precedence: outside customers are read only when no guest card is found.
// The inner block ends the first database's lifetime before the second is opened. If neither has a
// card, Intest keeps its generic default and the list is empty.
Candidati candidati(const Luoghi& luoghi, std::string_view camera) {
    Candidati c;
    {
        db::Database db = db::Database::open(A::file::SchedaCliente, luoghi.programma, true);
        c.schede = A::inHouseGuestsOfRoom(db, camera, kHotel);
    }
    if (!c.schede.empty()) {
        c.Intest = kOspite;
        return c;
    }
    db::Database db = db::Database::open(A::file::ClientiEsterni, luoghi.programma, true);
    c.schede = A::openOutsideCustomersOfBox(db, camera, kHotel);
    // An outside customer's charges go to the main account, whatever the card says.
    for (auto& s : c.schede) s.ContoExtra = CC::kContoPrincipale;
    if (!c.schede.empty()) c.Intest = kEsterno;
    return c;
}

// Sconto is left at 0, so the first registration on the account looks for a discount.
Conto contoDi(std::string_view camera, std::int16_t intest, const archives::RoomCard& scheda) {
    Conto c;
    c.NumeroCamera = std::string(camera);
    c.CodiceCliente = scheda.NumeroProgressivo;
    c.ContoExtra = scheda.ContoExtra;
    c.Intest = intest;
    c.NomeCliente = scheda.NomeCliente;
    return c;
}

Conto contoGenerico(std::string_view camera) {
    Conto c;
    c.NumeroCamera = std::string(camera);
    c.CodiceCliente = CC::kClienteGenerico;
    c.ContoExtra = CC::kContoPrincipale;
    c.Intest = kGenerico;
    c.NomeCliente = kCliente;
    return c;
}

// A Count(*) query gives one row even on an empty table, so the value is read without testing for
// the end.
long righeInTabella(const Luoghi& luoghi) {
    db::Database db = db::Database::open(kContoBar, luoghi.corrente, true);
    db::Recordset rs = db.openRecordset("SELECT Count(*) AS Righe FROM Addebiti", db::RecordsetType::Snapshot);
    return rs.value("Righe").toLong();
}

ListaConto leggiConto(const Luoghi& luoghi, const Conto& conto) {
    ListaConto out;
    db::Database db = db::Database::open(kContoBar, luoghi.corrente, true);
    db::Recordset rs = db.openRecordset(kRigheConto, db::RecordsetType::Snapshot, chiaveConto(conto));
    out.lista = framework::costruisciLista(rs, "", colonneConto(), 9999, true);
    // Walking the list's own bookmarks keeps righe in step with the displayed lines: entry i is
    // the key of line i. The recordset must still be open for this.
    for (const db::Bookmark& b : out.lista.rows) {
        rs.setBookmark(b);
        out.righe.push_back({rs.value(CC::VoceAddebito).toInt(), soldi(rs.value(CC::Unitario))});
    }
    return out;
}

text::Currency scontoUnitario(std::int16_t percento, text::Currency unitario) {
    // percent x raw / 100 in ten-thousandths; to the cent (100 of them) with halves up.
    const text::Int128 num = static_cast<text::Int128>(percento) * unitario.raw();
    // One cent is 10000 units of this product. 15% of 2.50 is 15 x 25000 = 375000, plus 5000 and
    // divided gives 38, so 0.38. Integer division drops the fraction toward zero, so negatives are
    // rounded by magnitude and -37.5 becomes -38.
    const text::Int128 cents = num >= 0 ? (num + 5000) / 10000 : -((-num + 5000) / 10000);
    return text::Currency::fromRaw(static_cast<std::int64_t>(cents * 100));
}

void InserisciSconto(db::Database& contoBar, const Conto& conto, int quantita, text::Currency unitario,
                     const std::string& giorno) {
    // The result can be ignored: with altraRiga true, aggiungi appends a line instead of returning
    // false.
    aggiungi(contoBar, conto, rigaSconto(conto.Sconto, unitario, quantita), giorno, true);
}

Esito registra(const Luoghi& luoghi, Conto& conto, const Campi& campi, text::Date adesso) {
    // The room text must equal the account's exactly, so a room retyped after the account was
    // chosen cannot charge the earlier one.
    if (!conto.scelto() || A::isBlank(campi.camera) || campi.camera != conto.NumeroCamera) return Esito::Camera;
    const std::optional<int> q = quantita(campi.quantita);
    if (!q) return Esito::Quantita;
    const std::optional<text::Currency> unitario = importo(campi.importo);
    if (!unitario) return Esito::Importo;
    const std::optional<std::int16_t> codice = numeroVoce(campi.codice);
    if (!codice) return Esito::NessunaVoce;
    const std::optional<Voce> v = voce(luoghi, *codice);
    if (!v) return Esito::NessunaVoce;

    const std::string giorno = text::toYyyymmdd(adesso);
    db::Database db = db::Database::open(kContoBar, luoghi.corrente);
    db.beginTrans();
    try {
        // The false result comes only from a merge past the greatest quantity, and the transaction
        // has to be closed before returning.
        if (!aggiungi(db, conto, {v->GruppoFatturazione, v->Codice, v->Descrizione, *unitario, *q}, giorno, false)) {
            db.rollback();
            return Esito::Quantita;
        }
        // The first registration that finds a discount fixes it for the account.
        const std::int16_t sconto =
            conto.Sconto > 0 ? conto.Sconto : percentoSconto(ControllaScontoOrario(luoghi.sconto, adesso));
        // Zero means no discount found yet, so a later registration asks again. Once positive, the
        // percent applies to later items without consulting the time window.
        if (sconto > 0) {
            // The percent goes into a copy first. The caller's account receives it only after the
            // commit, so a failed write does not leave it with a discount that no line carries.
            Conto scontato = conto;
            scontato.Sconto = sconto;
            InserisciSconto(db, scontato, *q, *unitario, giorno);
        }
        db.commitTrans();
        if (sconto > 0) conto.Sconto = sconto;
    } catch (...) {
        db.rollback();
        throw;
    }
    return Esito::Registrato;
}

// A line that is no longer there is no error: nothing is removed and the empty transaction is
// committed.
void cancella(const Luoghi& luoghi, const Conto& conto, const RigaConto& riga) {
    db::Database db = db::Database::open(kContoBar, luoghi.corrente);
    db.beginTrans();
    try {
        // Leaves the recordset on the first line with this item and unit price, or at the end if
        // there is none; callers must test eof before reading.
        auto trova = [&](std::int16_t voceAddebito, text::Currency unitario) {
            std::vector<db::Value> params = chiaveConto(conto);
            params.push_back(db::Value::integer(voceAddebito));
            db::Recordset rs = db.openRecordset(std::string(kRigheConto) + " AND VoceAddebito = ?",
                                                db::RecordsetType::Dynaset, params);
            while (!rs.eof() && soldi(rs.value(CC::Unitario)) != unitario) rs.moveNext();
            return rs;
        };
        db::Recordset rs = trova(riga.VoceAddebito, riga.Unitario);
        if (!rs.eof()) {
            // Read before the removal, because the discount line below is reduced by this
            // quantity.
            const int q = rs.value(kQuantita).toInt();
            rs.remove();
            // Deleting a discount line itself leaves the item lines alone.
            if (riga.VoceAddebito != CC::kVoceSconto && conto.Sconto > 0) {
                const text::Currency unitSconto = -scontoUnitario(conto.Sconto, riga.Unitario);
                db::Recordset sconto = trova(CC::kVoceSconto, unitSconto);
                if (!sconto.eof()) {
                    // Items of different prices can share one discount line: at 10%, both 1.20 and
                    // 1.24 give 0.12. So only the deleted quantity comes off; with 5 discounted
                    // and 3 deleted, 2 remain.
                    const int resto = sconto.value(kQuantita).toInt() - q;
                    if (resto <= 0) {
                        sconto.remove();
                    } else {
                        sconto.edit();
                        sconto[kQuantita] = db::Value::integer(static_cast<std::int16_t>(resto));
                        sconto[CC::Importo] = db::Value(unitSconto * resto);
                        sconto.update();
                    }
                }
            }
        }
        db.commitTrans();
    } catch (...) {
        db.rollback();
        throw;
    }
}

} // namespace barcharges

/*
 * Counts one hotel's guest cards, their charges and its documents of the kConto type, then deletes
 * what was counted. contaPassanti fills a Conteggio with totals, unreadable dates and the identity
 * of each row it took in; azzeraPassanti works from that Conteggio alone and does not select
 * again. What is entered between the two calls is therefore kept, apart from lines that carry a
 * counted document's key. The deletions in both archives run in one transaction, so they all hold
 * or none does.
 */
#include "programs/VUVA/chiusura.h"

#include "archives/definitions.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "platform/text/dates.h"

#include <map>

namespace vuva {

namespace {

namespace A = archives;
using text::Currency;

// An empty path stands for the usual archives folder; both public functions go through here, so
// they agree on the place.
fs::path cartella(const fs::path& folder) { return folder.empty() ? files::archivesFolder() : folder; }

bool esiste(const fs::path& folder, std::string_view file) { return files::exists(files::resolve(folder, file)); }

// The archives are SQLite files: rowid is each row's own key, and the only one a charge
// line has.
constexpr const char kRiga[] = "rowid AS Riga";

// Works only on a recordset whose SELECT includes kRiga, which gives the rowid the name Riga.
std::int64_t riga(db::Recordset& rs) { return rs.value("Riga").rawInt(); }

// A null counts as zero in the sums. Where a deletion later has to tell null from zero, the value
// is kept as an optional instead.
std::int32_t lungo(const db::Value& v) { return v.isNull() ? 0 : v.toLong(); }
Currency importo(const db::Value& v) { return v.isNull() ? Currency() : v.toCurrency(); }

// Days from the first yyyymmdd text to the second; none when either is not a real day.
std::optional<long> giorni(const db::Value& dal, const db::Value& al) {
    // Both texts must be real days before they are subtracted: 20250301 and 20250304 give 3. No
    // minimum of one night is applied, so two equal dates give 0.
    auto a = text::parseYyyymmdd(dal.toText());
    auto b = text::parseYyyymmdd(al.toText());
    if (!a || !b) return std::nullopt;
    return text::daysBetween(*a, *b);
}

// The texts are shown as stored and in quotes, so that a blank or cut date can be recognised in
// the message.
std::string date(const db::Value& dal, const db::Value& al) {
    return "\"" + dal.toText() + "\" - \"" + al.toText() + "\"";
}

// Reads the charges first and groups them by client code, then walks the cards and takes the
// charges whose code equals the card's number. A charge without a card is neither added to the
// total nor listed, and so it is not deleted later.
void contaSchede(Conteggio& c, db::Database& temporaneo) {
    const std::vector<db::Value> hotel = {db::Value::integer(c.NumeroHotel)};
    std::multimap<std::int32_t, Addebito> perCliente;
    db::Recordset righe = temporaneo.openRecordset(
        std::string("SELECT ") + kRiga + ", CodiceCliente, Importo FROM Conto_Cliente WHERE NumeroHotel = ?",
        db::RecordsetType::Snapshot, hotel);
    for (; !righe.eof(); righe.moveNext()) {
        Addebito a{riga(righe), lungo(righe.value("CodiceCliente")), std::nullopt};
        // An empty amount stays empty and is not turned into zero, because the deletion compares
        // it again and must then ask for Is Null.
        if (db::Value v = righe.value("Importo"); !v.isNull()) a.Importo = v.toCurrency();
        perCliente.emplace(a.CodiceCliente, a);
    }
    db::Recordset schede = temporaneo.openRecordset(
        std::string("SELECT ") + kRiga + ", NumeroProgressivo, DataArrivo, DataPartenza FROM Scheda_Cliente "
                                          "WHERE NumeroHotel = ?",
        db::RecordsetType::Snapshot, hotel);
    for (; !schede.eof(); schede.moveNext()) {
        Scheda s{riga(schede), lungo(schede.value("NumeroProgressivo"))};
        ++c.Persone;
        const db::Value arrivo = schede.value("DataArrivo"), partenza = schede.value("DataPartenza");
        // A card with an unreadable date still counts as a person and is still listed for
        // deletion; only its nights are missing, and the message says which card it was.
        if (auto n = giorni(arrivo, partenza)) c.Presenze += *n;
        else c.dateNonValide.push_back("Scheda n. " + std::to_string(s.NumeroProgressivo) + ": " + date(arrivo, partenza));
        auto [from, to] = perCliente.equal_range(s.NumeroProgressivo);
        for (auto it = from; it != to; ++it) {
            if (it->second.Importo) c.Totale += *it->second.Importo;
            c.addebiti.push_back(it->second);
        }
        // Two cards with one code: the lines go with the first.
        perCliente.erase(from, to);
        c.schede.push_back(s);
    }
}

void contaDocumenti(Conteggio& c, db::Database& fatture) {
    // Only documents of type kConto are read, so the hotel's other documents appear neither in the
    // totals nor in the deletion.
    db::Recordset rs = fatture.openRecordset(
        std::string("SELECT ") + kRiga + ", DataEmissione, TipoDocumento, NDocumento, Contatore, NPersone, DataArrivo, "
                                          "Totale FROM DatiFattura WHERE NumeroHotel = ? AND TipoDocumento = ?",
        db::RecordsetType::Snapshot, {db::Value::integer(c.NumeroHotel), db::Value(A::DatiFattura::kConto)});
    for (; !rs.eof(); rs.moveNext()) {
        Documento d{riga(rs), rs.value("DataEmissione").toText(), rs.value("TipoDocumento").toText(),
                    lungo(rs.value("NDocumento")), std::nullopt};
        // Contatore is part of the key of the document's lines, so a null has to be kept as such
        // to find them again.
        if (db::Value v = rs.value("Contatore"); !v.isNull()) d.Contatore = v.toInt();
        const std::int64_t persone = lungo(rs.value("NPersone"));
        const db::Value arrivo = rs.value("DataArrivo"), emissione = rs.value("DataEmissione");
        // Nights times persons, from arrival to issue: 2 persons from 20250301 to 20250304 add 6.
        // The persons are held in 64 bits, so the product is not limited to 32.
        if (auto n = giorni(arrivo, emissione)) c.Presenze += persone * *n;
        else c.dateNonValide.push_back("Conto n. " + std::to_string(d.NDocumento) + ": " + date(arrivo, emissione));
        c.Persone += persone;
        c.Totale += importo(rs.value("Totale"));
        // The move comes last, since the message above still needs the document's number.
        c.documenti.push_back(std::move(d));
    }
}

// "field = ?" for a value, "field Is Null" for none, joined by AND.
class Condizione {
public:
    // The name goes into the SQL as it stands and must be a fixed column name; the value is bound.
    // Two calls, one with a value and one with null, give " WHERE A = ? AND B Is Null".
    Condizione& campo(const char* nome, const db::Value& v) {
        sql_ += sql_.empty() ? " WHERE " : " AND ";
        // In SQL "= NULL" is never true, so such a row would be missed. No value is stored for it
        // either, which keeps the question marks and valori_ in step.
        if (v.isNull()) {
            sql_ += std::string(nome) + " Is Null";
        } else {
            sql_ += std::string(nome) + " = ?";
            valori_.push_back(v);
        }
        return *this;
    }
    // At least one campo() must come first: with sql_ empty the statement would delete the whole
    // table.
    long cancella(db::Database& d, const std::string& tabella) { return d.execute("DELETE FROM " + tabella + sql_, valori_); }

private:
    std::string sql_;
    std::vector<db::Value> valori_;
};

// The counted row `riga`, as long as it is still of the hotel.
Condizione contata(std::int64_t riga, const db::Value& hotel) {
    Condizione c;
    // SQLite can give a freed rowid to a new row, so the number alone does not prove that it is
    // the row counted. The hotel is compared here, and the callers add further fields. A double
    // holds whole numbers exactly up to 2^53.
    c.campo("rowid", db::Value(static_cast<double>(riga))).campo("NumeroHotel", hotel);
    return c;
}

// An empty optional becomes a null Value, which campo() turns into Is Null.
db::Value integer(std::optional<std::int16_t> n) { return n ? db::Value::integer(*n) : db::Value(); }
db::Value currency(std::optional<Currency> c) { return c ? db::Value::currency(*c) : db::Value(); }

} // namespace

Conteggio contaPassanti(int hotel, const fs::path& folder) {
    const fs::path dove = cartella(folder);
    Conteggio c;
    c.NumeroHotel = static_cast<std::int16_t>(hotel);
    db::Database fatture = db::Database::open(A::file::Fatture, dove, true);
    // Without Temporaneo.mdb there are no cards to count, and the count goes on with the documents
    // alone.
    if (esiste(dove, A::file::Temporaneo)) {
        db::Database temporaneo = db::Database::open(A::file::Temporaneo, dove, true);
        contaSchede(c, temporaneo);
    }
    contaDocumenti(c, fatture);
    return c;
}

void azzeraPassanti(const Conteggio& c, const fs::path& folder, const Checkpoint& checkpoint) {
    // Called after each table while the transaction is still open: an exception thrown by the
    // checkpoint undoes everything deleted so far.
    auto punto = [&checkpoint](std::string_view where) {
        if (checkpoint) checkpoint(where);
    };
    const db::Value hotel = db::Value::integer(c.NumeroHotel);
    db::Database d = db::Database::open(A::file::Fatture, cartella(folder));
    // Cards counted and Temporaneo.mdb gone since is an error: attach() names the file.
    const bool schede = !c.schede.empty() || !c.addebiti.empty();
    const std::string in = std::string(" IN '") + A::file::Temporaneo + "'";
    // Attached to the connection of the invoices, so that one transaction covers both files. It is
    // skipped when no card or charge was counted, and the file may then be absent.
    if (schede) d.attach(A::file::Temporaneo);
    d.beginTrans();
    try {
        // The amount is compared too: a charge altered since the count no longer matches and
        // stays. A condition that finds no row is not an error, as the number of deleted rows is
        // not looked at.
        for (const Addebito& a : c.addebiti)
            contata(a.riga, hotel)
                .campo("CodiceCliente", db::Value::longValue(a.CodiceCliente))
                .campo("Importo", currency(a.Importo))
                .cancella(d, std::string("Conto_Cliente") + in);
        punto("Conto_Cliente");
        for (const Scheda& s : c.schede)
            contata(s.riga, hotel)
                .campo("NumeroProgressivo", db::Value::longValue(s.NumeroProgressivo))
                .cancella(d, std::string("Scheda_Cliente") + in);
        punto("Scheda_Cliente");
        for (const Documento& doc : c.documenti)
            contata(doc.riga, hotel)
                .campo("TipoDocumento", db::Value(doc.TipoDocumento))
                .campo("NDocumento", db::Value::longValue(doc.NDocumento))
                .cancella(d, "DatiFattura");
        punto("DatiFattura");
        // A document's lines carry its key, whatever row they lie in.
        for (const char* tabella : {"Incassi", "DettaglioFattura", "ScorporoFattura"}) {
            // The key comes from the Conteggio, so it does not matter that the DatiFattura rows
            // are already gone. Lines added to a counted document after the count are deleted as
            // well.
            for (const Documento& doc : c.documenti)
                Condizione()
                    .campo("NumeroHotel", hotel)
                    .campo("DataEmissione", db::Value(doc.DataEmissione))
                    .campo("TipoDocumento", db::Value(doc.TipoDocumento))
                    .campo("NDocumento", db::Value::longValue(doc.NDocumento))
                    .campo("Contatore", integer(doc.Contatore))
                    .cancella(d, tabella);
            punto(tabella);
        }
        // The commit lies inside the try, so a failure here is rolled back like any other, and the
        // caller receives the original exception.
        d.commitTrans();
    } catch (...) {
        d.rollback();
        throw;
    }
}

} // namespace vuva

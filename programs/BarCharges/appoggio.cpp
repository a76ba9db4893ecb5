#include "programs/BarCharges/appoggio.h"

#include "archives/definitions.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"

namespace barcharges {

namespace CC = archives::Conto_Cliente;

namespace {

constexpr char kDellaChiave[] = " FROM Addebiti WHERE NumeroCamera = ? AND VoceAddebito = ?";
// The kinds of account a held row came from; a row held before the kind was kept goes where
// every held row went then, into the guests' accounts.
constexpr char kOspiti[] = " AND (Intest = 1 OR Intest Is Null)";
constexpr char kEsterni[] = " AND Intest = 2";
constexpr char kGenerici[] = " AND Intest <> 1 AND Intest <> 2";

std::vector<db::Value> parametri(const ChiaveAppoggio& c) {
    return {db::Value(c.NumeroCamera), db::Value::integer(c.VoceAddebito)};
}

long conta(db::Database& db, const ChiaveAppoggio& c, const char* tipo) {
    db::Recordset rs = db.openRecordset(std::string("SELECT Count(*) AS Righe") + kDellaChiave + tipo,
                                        db::RecordsetType::Snapshot, parametri(c));
    return rs.value("Righe").toLong();
}

// Appends the rows of that kind to the account's table, then deletes exactly them; a row
// the account's table drops makes the two differ, and the caller undoes both.
long posta(db::Database& db, const ChiaveAppoggio& c, const char* tipo, const char* file) {
    const long scritte = db.execute("INSERT INTO Conto_Cliente IN '" + std::string(file) + "' SELECT " +
                                        campiConto() + kDellaChiave + tipo,
                                    parametri(c));
    const long tolte = db.execute(std::string("DELETE *") + kDellaChiave + tipo, parametri(c));
    if (scritte != tolte)
        throw db::Error(db::err::kGeneric, "Addebiti non trasferiti: " + std::string(file) + " ha accettato " +
                                               std::to_string(scritte) + " righe su " + std::to_string(tolte) + ".");
    return scritte;
}

} // namespace

framework::Colonne colonneAppoggio() {
    framework::Colonne c;
    framework::AzzeraColonne(c);
    c(1) = {"Camera", CC::NumeroCamera, 7, "S", "L"};
    // One column more for the code than its five digits, as a list cell keeps one blank: the
    // discount's 32765 shows whole. The description gives it.
    c(2) = {"Cod.", CC::VoceAddebito, 6, "S", "L"};
    c(3) = {"Descrizione", CC::Descrizione, 30, "S", "L"};
    c(4) = {"Importo", CC::Importo, 10, "N", "R"};
    return c;
}

ListaAppoggio elencoAppoggio(const Luoghi& luoghi) {
    ListaAppoggio out;
    db::Database db = db::Database::open(kAppoggio, luoghi.corrente, true);
    db::Recordset rs = db.openRecordset(kAddebiti, db::RecordsetType::Dynaset);
    out.lista = framework::costruisciLista(rs, "NumeroHotel = " + std::to_string(kHotel), colonneAppoggio(), 9999,
                                           true);
    for (const db::Bookmark& b : out.lista.rows) {
        rs.setBookmark(b);
        out.chiavi.push_back({rs.value(CC::NumeroCamera).toText(), rs.value(CC::VoceAddebito).toInt()});
    }
    return out;
}

Addebitati addebita(const Luoghi& luoghi, const ChiaveAppoggio& chiave) {
    db::Database db = db::Database::open(kAppoggio, luoghi.corrente);
    Addebitati a;
    const bool ospiti = conta(db, chiave, kOspiti) > 0, esterni = conta(db, chiave, kEsterni) > 0;
    // Attached before the transaction, which an attach cannot join.
    if (ospiti) db.attach(archives::file::ContoCliente);
    if (esterni) db.attach(archives::file::ContoEsterni);
    db.beginTrans();
    try {
        if (ospiti) a.ospiti = posta(db, chiave, kOspiti, archives::file::ContoCliente);
        if (esterni) a.esterni = posta(db, chiave, kEsterni, archives::file::ContoEsterni);
        a.generici = conta(db, chiave, kGenerici);
        db.commitTrans();
    } catch (...) {
        db.rollback();
        throw;
    }
    return a;
}

std::string genericiRifiutati(const ChiaveAppoggio& chiave, long righe) {
    return std::to_string(righe) + (righe == 1 ? " addebito" : " addebiti") + " della camera " + chiave.NumeroCamera +
           ", voce " + std::to_string(chiave.VoceAddebito) +
           ", a nome del cliente generico: nessun conto li riceve e restano in tabella.\r\n"
           "Eliminarli con Cancella quando non servono più.";
}

long scarta(const Luoghi& luoghi, const ChiaveAppoggio& chiave) {
    db::Database db = db::Database::open(kAppoggio, luoghi.corrente);
    return db.execute(std::string("DELETE *") + kDellaChiave, parametri(chiave));
}

} // namespace barcharges

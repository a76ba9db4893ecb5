/*
 * Opens an archive and streams one table's rows to a callback, in the order the caller's condition
 * sets. Both steps run inside nelArchivio, so a db::Error raised while opening, checking fields or
 * querying gets the file name in front and keeps its number.
 */
#include "programs/TillLedger/selezione.h"

#include "platform/text/casefold.h"

namespace tillledger {

std::vector<std::string> chiaveE(std::initializer_list<const char*> altri) {
    std::vector<std::string> v = {"NumeroHotel", "DataEmissione", "TipoDocumento", "NDocumento", "Contatore"};
    v.insert(v.end(), altri.begin(), altri.end());
    return v;
}

void nelArchivio(const char* file, const std::function<void()>& f) {
    try {
        f();
    } catch (const db::Error& e) {
        throw db::Error(e.number(), std::string(file) + ": " + e.what());
    }
}

db::Database apri(const char* file, const std::filesystem::path& folder) {
    db::Database d;
    nelArchivio(file, [&] { d = db::Database::open(file, folder, true); });
    return d;
}

void ogniRiga(db::Database& d, const char* file, const Selezione& s, const std::vector<db::Value>& params,
              const std::function<void(db::Recordset&)>& f) {
    nelArchivio(file, [&] {
        const db::TableDef def = d.tableDef(s.tabella);
        std::string sql = "SELECT ";
        auto controlla = [&](const std::string& campo) {
            for (const db::FieldDef& x : def.fields)
                if (text::equalsNoCase(x.name, campo)) return;
            throw db::Error(db::err::kFieldNotFound, "manca il campo '" + campo + "' nella tabella '" + s.tabella + "'");
        };
        for (const std::string& c : s.campi) {
            controlla(c);
            // The comma is decided by address: `c` has to stay a reference into s.campi, since a
            // copy would never be the front element and the first field would get a comma too.
            sql += (&c == &s.campi.front() ? "" : ", ") + c;
        }
        for (const std::string& c : s.nominati) controlla(c);
        sql += std::string(" FROM ") + s.tabella + " " + s.condizione;
        db::Recordset rs = d.openRecordset(sql, db::RecordsetType::Snapshot, params);
        // `f` runs inside the wrapper as well, so a db::Error it raises on a row is reported under
        // this archive.
        for (; !rs.eof(); rs.moveNext()) f(rs);
    });
}

} // namespace tillledger

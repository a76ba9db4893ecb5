/*
 * Copies the rows a query selects into memory and lets them be found by field name or by document
 * key. leggi checks table and fields, builds the query for a period and hands it to leggiRighe,
 * which runs it and collects the rows through righeDi. For key lookups, PostiChiave first finds
 * the key columns, then perChiave groups row numbers under the key text. Those numbers point into
 * `righe`, so the rows must not be reordered or removed while the index is in use.
 */
#include "programs/ledger_common/tabella.h"

#include "archives/definitions.h"
#include "platform/db/recordset.h"
#include "platform/text/casefold.h"

namespace ledger {

namespace {

// Asked before the query runs, so that the message names archive and table instead of being a bare
// database error.
void tabellaPresente(db::Database& d, std::string_view archivio, const char* tabella) {
    if (!d.hasTable(tabella))
        throw framework::RunError("Nell'archivio " + std::string(archivio) + " manca la tabella " + tabella);
}

} // namespace

int Tabella::posto(std::string_view campo) const {
    for (size_t i = 0; i < campi.size(); ++i)
        if (text::equalsNoCase(campi[i], campo)) return static_cast<int>(i);
    return -1;
}

int Tabella::necessario(std::string_view campo, std::string_view archivio, std::string_view tabella) const {
    const int i = posto(campo);
    if (i < 0)
        throw framework::RunError("Nell'archivio " + std::string(archivio) + " la tabella " + std::string(tabella) +
                                  " non ha il campo " + std::string(campo));
    return i;
}

// NULL reads as an empty text here, and as a default Currency in importo, so callers need no null
// test.
std::string testo(const db::Value& v) { return v.isNull() ? std::string() : v.toText(); }
text::Currency importo(const db::Value& v) { return v.isNull() ? text::Currency() : v.toCurrency(); }

Tabella leggi(db::Database& d, std::string_view archivio, const char* tabella, const char* campoData,
              const std::string& dal, const std::string& al, bool finoA, const std::vector<std::string>& campi) {
    tabellaPresente(d, archivio, tabella);
    std::string elenco = campi.empty() ? "*" : "";
    if (!campi.empty()) {
        // A Tabella with names but no rows, made to reuse the check in necessario. Fields "Sigla"
        // and "Importo" give "[Sigla], [Importo]"; the brackets admit names with accents or
        // blanks.
        Tabella presenti;
        for (const db::FieldDef& f : d.tableDef(tabella).fields) presenti.campi.push_back(f.name);
        for (const std::string& c : campi) {
            presenti.necessario(c, archivio, tabella);
            elenco += (elenco.empty() ? "[" : ", [") + c + "]";
        }
    }
    // Dates as yyyymmdd text sort in calendar order, so comparing text is enough, and both ends
    // are included. With finoA there is one marker and `dal` is ignored. Table and field names are
    // joined into the statement, so they must come from the program.
    const std::string sql = "SELECT " + elenco + " FROM " + tabella + " WHERE " + campoData +
                            (finoA ? " <= ?" : " >= ? AND " + std::string(campoData) + " <= ?");
    return leggiRighe(d, archivio, tabella, sql, finoA ? std::vector<db::Value>{al} : std::vector<db::Value>{dal, al});
}

namespace {
namespace A = archives;
// This order is also the order of the parts in the key text; keys compared across tables rely on
// it.
constexpr std::array<const char*, 5> kChiave = {A::DatiFattura::NumeroHotel, A::DatiFattura::DataEmissione,
                                                A::DatiFattura::TipoDocumento, A::DatiFattura::NDocumento,
                                                A::DatiFattura::Contatore};
} // namespace

PostiChiave::PostiChiave(const Tabella& t, std::string_view archivio, std::string_view tabella) {
    for (size_t i = 0; i < kChiave.size(); ++i) posti[i] = t.necessario(kChiave[i], archivio, tabella);
}

std::string PostiChiave::di(const std::vector<db::Value>& r) const {
    std::string k;
    // The end byte keeps parts apart: number 1 with series 12 and number 11 with series 2 would
    // otherwise both end in "112". The row must come from the table the places were taken from.
    for (int p : posti) k += testo(r[p]) + '\x01';
    return k;
}

PerChiave perChiave(const Tabella& t, const PostiChiave& k) {
    PerChiave m;
    for (size_t i = 0; i < t.righe.size(); ++i) m[k.di(t.righe[i])].push_back(i);
    return m;
}

const std::vector<size_t>& di(const PerChiave& m, const std::string& chiave) {
    // Gives a missing key something lasting to refer to, without adding an entry to the map.
    static const std::vector<size_t> nessuna;
    const auto it = m.find(chiave);
    return it == m.end() ? nessuna : it->second;
}

namespace {

// Reads from the current position to the end. Bookmarks are added in the same pass, so segni[i]
// belongs to righe[i].
Righe righeDi(db::Recordset& rs, std::vector<db::Bookmark>* segni) {
    Righe t;
    t.campi = rs.fieldNames();
    const int n = rs.fieldCount();
    for (; !rs.eof(); rs.moveNext()) {
        std::vector<db::Value>& r = t.righe.emplace_back();
        r.reserve(n);
        for (int i = 0; i < n; ++i) r.push_back(rs.field(i).value());
        if (segni) segni->push_back(rs.bookmark());
    }
    return t;
}

} // namespace

Righe leggiRighe(db::Database& d, std::string_view archivio, const char* tabella, const std::string& sql,
                 const std::vector<db::Value>& valori) {
    tabellaPresente(d, archivio, tabella);
    db::Recordset rs = d.openRecordset(sql, db::RecordsetType::Snapshot, valori);
    return righeDi(rs, nullptr);
}

Righe leggiRighe(db::Database& d, std::string_view archivio, const char* tabella, const std::string& sql,
                 const std::vector<db::Value>& valori, db::Recordset& aperto, std::vector<db::Bookmark>& segni) {
    tabellaPresente(d, archivio, tabella);
    aperto = d.openRecordset(sql, db::RecordsetType::Dynaset, valori);
    // Old bookmarks belong to an earlier recordset and must go. On return `aperto` stands past its
    // last row, so move to a bookmark before using it.
    segni.clear();
    return righeDi(aperto, &segni);
}

} // namespace ledger

#pragma once
// A table of an archive or work database read whole for one run: its field names and rows in
// the order the table returns them, looked up by field name.
#include "framework/work_database.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/db/value.h"
#include "platform/text/currency.h"

#include <array>
#include <string>
#include <unordered_map>
#include <string_view>
#include <vector>

namespace ledger {

struct Tabella {
    std::vector<std::string> campi;
    std::vector<std::vector<db::Value>> righe;

    // The place of a field (names compared without regard to case), -1 when the table lacks it.
    int posto(std::string_view campo) const;
    // The place of a field the run cannot do without: a RunError naming it when missing.
    int necessario(std::string_view campo, std::string_view archivio, std::string_view tabella) const;
};

// The name the tools copying pending credits use for a table read whole.
using Righe = Tabella;

// The rows `sql` selects from `tabella` of the open archive `archivio`, with `valori` bound,
// in the order the query gives; a missing table is a RunError naming it.
Righe leggiRighe(db::Database& d, std::string_view archivio, const char* tabella, const std::string& sql,
                 const std::vector<db::Value>& valori);
// The same through the dynaset `aperto`, left open with each row's bookmark in `segni`, so
// that a row read can be deleted without the table being searched for it again.
Righe leggiRighe(db::Database& d, std::string_view archivio, const char* tabella, const std::string& sql,
                 const std::vector<db::Value>& valori, db::Recordset& aperto, std::vector<db::Bookmark>& segni);

std::string testo(const db::Value& v);
text::Currency importo(const db::Value& v);

// The rows of `tabella` whose `campoData` lies in the period (dates as yyyymmdd text), or up
// to its end with `finoA`: every field, or only `campi` when given. A missing table or field
// is a RunError naming the archive.
Tabella leggi(db::Database& d, std::string_view archivio, const char* tabella, const char* campoData,
              const std::string& dal, const std::string& al, bool finoA = false,
              const std::vector<std::string>& campi = {});

// The places of the five key fields of a document (hotel, date, kind, number, series).
struct PostiChiave {
    std::array<int, 5> posti{};
    PostiChiave(const Tabella& t, std::string_view archivio, std::string_view tabella);
    // The key as one text, each part ended by a byte no archive text holds.
    std::string di(const std::vector<db::Value>& r) const;
};

// The rows of a table by their document key, in the table's order.
using PerChiave = std::unordered_map<std::string, std::vector<size_t>>;
PerChiave perChiave(const Tabella& t, const PostiChiave& k);
// The rows of that key; none when there are none.
const std::vector<size_t>& di(const PerChiave& m, const std::string& chiave);

} // namespace ledger

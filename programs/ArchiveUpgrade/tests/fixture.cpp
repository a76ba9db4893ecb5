/*
 * Builds the small archives the tests work on and turns results back into plain values that can be
 * compared. prova() writes the sample archive through makeArchive; the description and the
 * expected text beside it belong to that same data, so a change to one of the three usually needs
 * the others changed too. content() gives an archive as one text, filesIn() a folder as bytes, and
 * readExport() the rows of a text export. Bad rows and malformed exports end in an exception, so a
 * test cannot go on with them.
 */
#include "programs/ArchiveUpgrade/tests/fixture.h"

#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "platform/text/currency.h"

#include <stdexcept>

namespace archiveupgrade_test {

db::FieldDef field(const char* name, db::FieldType type, int size) {
    db::FieldDef f;
    f.name = name;
    f.type = type;
    f.size = size;
    return f;
}

void makeArchive(const fs::path& folder, const std::string& file, const std::vector<Table>& tables) {
    db::Database d = db::Database::create(file, {}, 0, folder);
    for (const Table& t : tables) {
        d.createTable(t.def);
        db::Recordset rs = d.openRecordset(t.def.name, db::RecordsetType::Table);
        for (const auto& r : t.rows) {
            // Checked before addNew, so no half-filled row is begun. Values are set by position
            // and must follow the order of the fields.
            if (r.size() != t.def.fields.size()) throw std::invalid_argument("row width differs from the fields");
            rs.addNew();
            for (size_t i = 0; i < r.size(); ++i) rs.field(static_cast<int>(i)).setValue(r[i]);
            rs.update();
        }
    }
}

namespace {
using T = db::FieldType;
// The amount must be one that parse accepts, with a decimal comma as in "12,5", because the result
// is dereferenced unchecked.
db::Value eur(const char* amount) { return db::Value::currency(*text::Currency::parse(amount)); }

} // namespace

// Two tables with rows of hotel 1 and 2, and rows whose NumeroHotel is 0, empty or negative;
// a third table without rows.
void prova(const fs::path& folder) {
    // A copy keeps two of the four Clienti rows, codes 10 and 13, and two of the three Movimenti
    // rows, also 10 and 13. BIANCHI has an empty Vecchio, so an empty value occurs in a row that
    // is kept.
    makeArchive(folder, "Prova.mdb",
                {{{"Clienti",
                   {field("NumeroHotel", T::Integer), field("Codice", T::Long), field("Nome", T::Text, 20),
                    field("Vecchio", T::Text, 10), field("Importo", T::Currency)}},
                  {{db::Value::integer(1), 10, "ROSSI", "x", eur("12,5")},
                   {db::Value::integer(0), 11, "ZERO", "y", eur("1")},
                   {db::Value(), 12, "VUOTO", "z", eur("2")},
                   {db::Value::integer(2), 13, "BIANCHI", db::Value(), eur("3")}}},
                 {{"Movimenti",
                   {field("NumeroHotel", T::Integer), field("Codice", T::Long), field("Data", T::Text, 8),
                    field("Quantita", T::Integer)}},
                  {{db::Value::integer(1), 10, "20240101", db::Value::integer(3)},
                   {db::Value::integer(-1), 11, "20240101", db::Value::integer(4)},
                   {db::Value::integer(1), 13, "20240102", db::Value::integer(5)}}},
                 {{"Vuota", {field("Codice", T::Long)}}, {}}});
}

// Clienti changes its field order, widens Nome from 20 to 30, gains Email and drops Vecchio.
const char kDescrizioneProva[] =
    "[Prova.mdb]\r\n"
    "Clienti,NumeroHotel,3,2,\r\n"
    "Clienti,Nome,10,30,\r\n"
    "Clienti,Codice,4,4,\r\n"
    "Clienti,Email,10,40,\r\n"
    "Clienti,Importo,5,8,\r\n"
    "Movimenti,NumeroHotel,3,2,\r\n"
    "Movimenti,Codice,10,10,\r\n"  // a Long becomes a Text: copied row by row
    "Movimenti,Data,10,8,\r\n"
    "Movimenti,QUANTITA,3,2,\r\n"  // another letter case: not the old Quantita
    "Movimenti,Nuovo,4,4,\r\n"
    "Vuota,Codice,4,4,\r\n"
    "Vuota,Aggiunto,8,8,\r\n";

// Fields without an old value hold a blank or 0: Email is one blank, and QUANTITA is 0 where the
// old Quantita held 3 and 5. Codice in Movimenti turns from the number 10 into the text "10".
const char kProvaRicostruita[] =
    "[Clienti] NumeroHotel:3:2 Nome:10:30 Codice:4:4 Email:10:40 Importo:5:8\n"
    "Integer=1|Text=ROSSI|Long=10|Text= |Currency=12,5\n"
    "Integer=2|Text=BIANCHI|Long=13|Text= |Currency=3\n"
    "[Movimenti] NumeroHotel:3:2 Codice:10:10 Data:10:8 QUANTITA:3:2 Nuovo:4:4\n"
    "Integer=1|Text=10|Text=20240101|Integer=0|Long=0\n"
    "Integer=1|Text=13|Text=20240102|Integer=0|Long=0\n"
    "[Vuota] Codice:4:4 Aggiunto:8:8\n";

std::string content(const fs::path& folder, const std::string& file) {
    db::Database d = db::Database::open(file, folder, true);
    std::string out;
    for (const std::string& t : d.tableNames()) {
        const db::TableDef def = d.tableDef(t);
        out += "[" + t + "]";
        for (const db::FieldDef& f : def.fields)
            out += " " + f.name + ":" + std::to_string(static_cast<int>(f.type)) + ":" + std::to_string(f.size);
        out += "\n";
        db::Recordset rs = d.openRecordset(t, db::RecordsetType::Snapshot);
        for (; !rs.eof(); rs.moveNext()) {
            for (int i = 0; i < rs.fieldCount(); ++i) {
                const db::Value& v = rs.field(i).value();
                // The type name goes in as well, so that a Long 10 and a Text "10" do not compare
                // equal.
                out += (i ? "|" : "") + std::string(db::typeName(v.type())) + "=" + v.toText();
            }
            out += "\n";
        }
    }
    return out;
}

std::map<std::string, std::string> filesIn(const fs::path& folder) {
    std::map<std::string, std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        if (e.is_regular_file()) out[fs::relative(e.path(), folder).string()] = files::readFile(e.path());
    return out;
}

// A strict reader: each item must be quoted and each line closed, else it throws. The index i
// stands at the start of an item whenever the outer loop begins.
std::vector<std::vector<std::string>> readExport(const std::string& b) {
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row;
    size_t i = 0;
    while (i < b.size()) {
        if (b[i] != '"') throw std::runtime_error("an item that does not begin with a quote at " + std::to_string(i));
        std::string item;
        for (++i;; ++i) {
            if (i >= b.size()) throw std::runtime_error("an item without its closing quote");
            if (b[i] == '"') {
                // Two quotes in a row are one quote of the item: "a""b" is read as a"b. A single
                // quote ends the item.
                if (i + 1 < b.size() && b[i + 1] == '"') {
                    item += '"';
                    ++i;
                    continue;
                }
                ++i;
                break;
            }
            item += b[i];
        }
        row.push_back(item);
        if (i < b.size() && b[i] == ';') {
            ++i;
        } else if (b.compare(i, 2, "\r\n") == 0) {
            i += 2;
            rows.push_back(std::move(row));
            // A moved-from vector has no specified content; clearing it makes the next row start
            // empty.
            row.clear();
        } else {
            throw std::runtime_error("an item followed by neither ; nor CR LF at " + std::to_string(i));
        }
    }
    // Reached with items left only when the text ends right after a semicolon; an end right after
    // an item has already thrown above.
    if (!row.empty()) throw std::runtime_error("a last line without CR LF");
    return rows;
}

} // namespace archiveupgrade_test

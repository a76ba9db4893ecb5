#include "programs/ArchiveUpgrade/tests/fixture.h"

#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/files/files.h"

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
            if (r.size() != t.def.fields.size()) throw std::invalid_argument("row width differs from the fields");
            rs.addNew();
            for (size_t i = 0; i < r.size(); ++i) rs.field(static_cast<int>(i)).setValue(r[i]);
            rs.update();
        }
    }
}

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
            row.clear();
        } else {
            throw std::runtime_error("an item followed by neither ; nor CR LF at " + std::to_string(i));
        }
    }
    if (!row.empty()) throw std::runtime_error("a last line without CR LF");
    return rows;
}

} // namespace archiveupgrade_test

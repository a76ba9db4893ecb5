#include "testing/archives/archive_folder.h"

#include "archives/create.h"
#include "platform/db/recordset.h"

#include <stdexcept>

namespace testing_support {

db::Database ArchivesFolder::create(std::string_view file) const {
    return archives::openOrCreate(archives::archive(file), folder_);
}

db::Database ArchivesFolder::open(std::string_view file) const { return db::Database::open(file, folder_); }

void ArchivesFolder::add(std::string_view file, std::string_view table, const std::vector<std::string>& columns,
                         const Rows& rows) const {
    const db::TableDef* def = archives::findTable(archives::archive(file).file, table);
    if (!def) throw std::invalid_argument("no table " + std::string(table) + " in " + std::string(file));
    db::Database db = create(file);
    db.beginTrans();
    try {
        db::Recordset rs = db.openRecordset(def->name, db::RecordsetType::Dynaset);
        for (const auto& row : rows) {
            if (row.size() != columns.size()) throw std::invalid_argument("row width differs from the columns");
            rs.addNew();
            for (const auto& f : def->fields) {
                const bool text = f.type == db::FieldType::Text || f.type == db::FieldType::Memo;
                rs[f.name] = text ? db::Value(" ") : db::Value(f.name == "NumeroHotel" ? 1 : 0);
            }
            for (size_t i = 0; i < columns.size(); ++i) rs[columns[i]] = row[i];
            rs.update();
        }
        db.commitTrans();
    } catch (...) {
        db.rollback();
        throw;
    }
}

} // namespace testing_support

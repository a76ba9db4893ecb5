/*
 * Prepares the archives that tests work on and turns their contents, and the reports of programs,
 * into text that can be compared. The methods work in the one folder the object holds: add goes
 * through create, so a table exists with its definition before rows reach it, while rowsAsText
 * opens the archive read only. The free functions keep no state.
 */
#include "testing/archives/archive_folder.h"

#include "archives/create.h"
#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "platform/files/line_file.h"
#include "platform/text/box_codes.h"
#include "platform/text/cp1252.h"

#include <sqlite3.h>

#include <stdexcept>

namespace testing_support {

db::Database ArchivesFolder::create(std::string_view file) const {
    return archives::openOrCreate(archives::archive(file), folder_);
}

db::Database ArchivesFolder::open(std::string_view file) const { return db::Database::open(file, folder_); }

std::vector<std::string> ArchivesFolder::rowsAsText(std::string_view file, const std::string& sql,
                                                    const std::vector<std::string>& fields) const {
    std::vector<std::string> out;
    db::Database d = db::Database::open(file, folder_, true);
    for (db::Recordset rs = d.openRecordset(sql); !rs.eof(); rs.moveNext()) {
        std::string r;
        for (const std::string& f : fields) {
            const db::Value& v = rs.value(f);
            // The blank goes in only once r holds something, so an empty first text leaves no
            // mark: "" and "A" give "A", while "A" and "" give "A ".
            r += (r.empty() ? "" : " ") + (v.type() == db::ValueType::Currency ? v.toCurrency().toPlainString() : v.toText());
        }
        out.push_back(r);
    }
    return out;
}

void ArchivesFolder::add(std::string_view file, std::string_view table, const std::vector<std::string>& columns,
                         const Rows& rows) const {
    // Looked up before create, so an unknown table throws without an archive being made for it.
    const db::TableDef* def = archives::findTable(archives::archive(file).file, table);
    if (!def) throw std::invalid_argument("no table " + std::string(table) + " in " + std::string(file));
    db::Database db = create(file);
    // All rows go in or none: when the third row has the wrong width, the first two are taken back
    // as well. The archive made by create stays.
    db.beginTrans();
    try {
        db::Recordset rs = db.openRecordset(def->name, db::RecordsetType::Dynaset);
        for (const auto& row : rows) {
            if (row.size() != columns.size()) throw std::invalid_argument("row width differs from the columns");
            rs.addNew();
            // Every field but the counters gets its empty value first; the row's own values are
            // set afterwards and so win.
            for (const auto& f : def->fields) {
                if (f.counter) continue;  // the engine numbers it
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

std::string damagedArchives(const std::filesystem::path& folder) {
    std::string out;
    for (const files::DirEntry& e : files::list(folder, "*.mdb")) {
        db::Database d = db::Database::open(e.name, folder, true);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(d.connection(), "PRAGMA integrity_check", -1, &st, nullptr);
        // SQLite answers a single row "ok" for a whole file, otherwise rows of findings, of which
        // the first is kept. If the statement could not be prepared, st stays null, the step
        // yields no row and the archive is listed with "no answer".
        std::string answer = sqlite3_step(st) == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(st, 0))
                                                            : "no answer";
        sqlite3_finalize(st);
        if (answer != "ok") out += e.name + ": " + answer + "\n";
    }
    return out;
}

std::vector<std::string> goldenLines(const std::filesystem::path& relative) {
    std::vector<std::string> lines;
    for (const std::string& utf8 : files::readLines(sourceDir() / relative)) lines.push_back(text::utf8ToCp1252(utf8));
    return lines;
}

std::vector<std::string> tableCells(const std::string& line) {
    std::vector<std::string> out;
    // A line as built holds the drawn vertical; one read from a report file its CP437 byte.
    const char v = text::hasDrawn(line) ? text::drawn::V : '\xB3';
    size_t from = line.find(v);
    // The vertical that closes one cell opens the next: with | as the vertical, "x|A|BC|y" gives
    // "A" and "BC". What stands before the first or after the last is dropped, and a line with
    // fewer than two gives no cells.
    while (from != std::string::npos) {
        const size_t to = line.find(v, from + 1);
        if (to == std::string::npos) break;
        out.push_back(line.substr(from + 1, to - from - 1));
        from = to;
    }
    return out;
}

} // namespace testing_support

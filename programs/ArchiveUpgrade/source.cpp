/*
 * Opens a database by name and presents it through one reading interface, whichever of two formats
 * the file has. openSource looks at the file itself: a Jet file gets a JetSource, anything else an
 * ArchiveSource. Each adapter owns its handle and passes rows to a callback, so callers hold no
 * cursor. Database and file errors raised while opening leave as Errore; those raised later, while
 * reading, are not translated here.
 */
#include "programs/ArchiveUpgrade/source.h"

#include "platform/db/database.h"
#include "platform/db/jetfile/jet_file.h"
#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "platform/text/casefold.h"

#include <optional>

namespace archiveupgrade {

namespace {

class ArchiveSource : public Source {
public:
    explicit ArchiveSource(db::Database d) : d_(std::move(d)) {}
    std::string fileName() const override { return d_.name(); }
    std::vector<std::string> tableNames() const override { return d_.tableNames(); }
    db::TableDef tableDef(std::string_view table) const override { return d_.tableDef(table); }
    long rowCount(std::string_view table) const override {
        db::Database d = d_;
        db::Recordset rs = d.openRecordset("SELECT Count(*) AS N FROM [" + std::string(table) + "]");
        return rs.value("N").toLong();
    }
    void forEachRow(std::string_view table, const std::function<void(const Riga&)>& row) const override {
        db::Database d = d_;
        db::Recordset rs = d.openRecordset(table, db::RecordsetType::Snapshot);
        const int n = rs.fieldCount();
        // One vector is refilled for each row, so the callback's reference shows that row only
        // until it returns. Whoever keeps rows must copy them.
        Riga values(static_cast<size_t>(n));
        for (; !rs.eof(); rs.moveNext()) {
            for (int i = 0; i < n; ++i) values[static_cast<size_t>(i)] = rs.field(i).value();
            row(values);
        }
    }
    fs::path archivePath() const override { return d_.path(); }

private:
    db::Database d_;
};

class JetSource : public Source {
public:
    explicit JetSource(jetfile::JetFile f) : f_(std::move(f)) {}
    std::string fileName() const override { return f_.name(); }
    std::vector<std::string> tableNames() const override { return f_.tableNames(); }
    db::TableDef tableDef(std::string_view table) const override { return f_.tableDef(table); }
    long rowCount(std::string_view table) const override { return f_.rowCount(table); }
    void forEachRow(std::string_view table, const std::function<void(const Riga&)>& row) const override {
        f_.forEachRow(table, row);
    }

private:
    jetfile::JetFile f_;
};

} // namespace

std::unique_ptr<Source> openSource(const fs::path& folder, std::string_view name) {
    try {
        // A folder bearing the name counts as a missing database and gets the same error number.
        const fs::path p = files::resolve(folder, files::checkedName(name));
        if (!files::exists(p) || files::isFolder(p))
            throw Errore("Il database '" + std::string(name) + "' non esiste nella cartella degli archivi",
                         db::err::kFileNotFoundDb);
        if (jetfile::isJetFile(p)) return std::make_unique<JetSource>(jetfile::JetFile::open(p));
        // The archive is opened under the file name that resolve found, not the name as the caller
        // typed it.
        return std::make_unique<ArchiveSource>(db::Database::open(files::fromPath(p.filename()), folder, true));
    } catch (const db::Error& e) {
        throw Errore(e.description(), e.number());
    } catch (const files::Error& e) {
        throw Errore(e.what(), e.number());
    }
}

int fieldIndex(const db::TableDef& def, std::string_view name) {
    // The first match wins.
    for (size_t i = 0; i < def.fields.size(); ++i)
        if (text::equalsNoCase(def.fields[i].name, name)) return static_cast<int>(i);
    return -1;
}

// A comparison without a result counts as no hotel, like 0 and -1; 1 is valid.
bool albergoValido(const db::Value& numeroHotel) {
    std::optional<int> c = db::Value::compare(numeroHotel, db::Value(0));
    return c && *c > 0;
}

db::Value vuoto(db::FieldType type) {
    if (type == db::FieldType::Text || type == db::FieldType::Memo) return db::Value::textValue(" ");
    return db::Value(0);
}

} // namespace archiveupgrade

#pragma once
// Writes the demonstration rows into the archives of a folder, each archive in one
// transaction that is committed only when every row is in.
#include "programs/MakeDemoArchives/demo_rows.h"
#include "platform/db/database.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace demo {

class ArchiveSink : public Sink {
public:
    explicit ArchiveSink(std::filesystem::path folder) : folder_(std::move(folder)) {}
    ~ArchiveSink() override;
    void add(std::string_view file, const Row& row) override;
    // Creates the archives that got no row, then commits every archive.
    void finish();

private:
    struct Open {
        db::Database db;
        std::map<const db::TableDef*, std::string> inserts;
    };
    Open& archive(std::string_view file);
    std::filesystem::path folder_;
    std::map<std::string, Open> open_;
};

// The INSERT of every field of a table, its values bound in field order.
std::string insertSql(const db::TableDef& t);
std::vector<db::Value> valuesOf(const Row& row);
// One row into an archive that is already there.
void insertRow(db::Database& db, const Row& row);

} // namespace demo

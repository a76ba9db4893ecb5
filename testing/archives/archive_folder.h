#pragma once
// A temporary archives folder holding the archives a test names, made from the shared
// definitions, with rows given as small tables in the test:
//
//   archives.add("Scheda_Cliente.mdb", "Scheda_Cliente",
//                {"NumeroProgressivo", "NumeroCamera", "Partito"},
//                {{1, "101", "N"},
//                 {2, "102", "S"}});
//
// Fields a table leaves out hold the archives' empty values: " " for texts, 0 for numbers,
// and 1 for NumeroHotel.
#include "platform/db/database.h"
#include "platform/db/value.h"
#include "testing/temp_folder.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

using Rows = std::vector<std::vector<db::Value>>;

class ArchivesFolder {
public:
    explicit ArchivesFolder(std::filesystem::path folder) : folder_(std::move(folder)) {}

    const std::filesystem::path& path() const { return folder_; }
    // The named archive with all its tables, empty (left as it is when it exists).
    db::Database create(std::string_view file) const;
    // Appends the rows to a table of an archive, creating the archive first when missing.
    void add(std::string_view file, std::string_view table, const std::vector<std::string>& columns,
             const Rows& rows) const;
    // The archive opened, for checks.
    db::Database open(std::string_view file) const;
    // Each row of `sql` in `file`, read only, as its `fields` joined by blanks (currency in
    // plain figures): rows compared as text.
    std::vector<std::string> rowsAsText(std::string_view file, const std::string& sql,
                                        const std::vector<std::string>& fields) const;

private:
    std::filesystem::path folder_;
};

// A report checked in beside its test: the UTF-8 lines of `relative` (to the source tree) as
// the Windows-1252 text a program writes.
std::vector<std::string> goldenLines(const std::filesystem::path& relative);

// The cells of a framed report line, between its verticals (drawn, or CP437 179 as read from
// a report file), left to right.
std::vector<std::string> tableCells(const std::string& line);

// The archives (*.mdb) of `folder` that fail SQLite's integrity check, one a line with its
// answer; empty when every one is whole. For the tests that kill a program at a write.
std::string damagedArchives(const std::filesystem::path& folder);

// A GoogleTest fixture: the test body runs in a fresh archives folder.
class InArchivesFolder : public ::testing::Test {
protected:
    TempFolder folder;
    ArchivesFolder archives{folder.path()};
};

} // namespace testing_support

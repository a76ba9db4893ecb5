#pragma once
// Small archives of any layout for the tests, and what a folder holds, to compare before and after.
#include "platform/db/field_type.h"
#include "platform/db/value.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace archiveupgrade_test {

namespace fs = std::filesystem;

using Rows = std::vector<std::vector<db::Value>>;

struct Table {
    db::TableDef def;
    Rows rows;
};

db::FieldDef field(const char* name, db::FieldType type, int size = 0);

// The archive `file` in `folder` with these tables and rows (one value per field, in order).
void makeArchive(const fs::path& folder, const std::string& file, const std::vector<Table>& tables);

// Prova.mdb: two tables with rows of hotels 1 and 2 and rows whose NumeroHotel is 0, empty or
// negative, and a third table without rows; its description, and what the rebuild makes of it.
void prova(const fs::path& folder);
extern const char kDescrizioneProva[];
extern const char kProvaRicostruita[];

// An archive's tables, their fields (name, type code, size) and rows, as one text.
std::string content(const fs::path& folder, const std::string& file);

// Every file under `folder` (recursively, hidden ones too) with its bytes.
std::map<std::string, std::string> filesIn(const fs::path& folder);

// The rows of a text export: items in double quotes separated by ";", doubled quotes inside,
// lines ended by CR LF (a CR LF inside quotes belongs to the item).
std::vector<std::vector<std::string>> readExport(const std::string& bytes);

} // namespace archiveupgrade_test

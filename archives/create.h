#pragma once
// Making the shared archives from their definitions.
#include "archives/definitions.h"
#include "platform/db/database.h"

#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

namespace archives {

// The locale text the front office creates its archives with (accepted, no effect).
inline constexpr const char kLocale[] = ";LANGID=0x0409;CP=1252;COUNTRY=0";

// Makes the archive `file` in `folder` (default: the archives folder) whole under a hidden
// temporary name, with `tables` and whatever `fill` writes, then renames it into place: a
// crash or a failure never leaves a half-made archive under the real name. Error 3204 when
// the file exists.
db::Database createWhole(std::string_view file, const std::vector<const db::TableDef*>& tables,
                         const std::filesystem::path& folder = {},
                         const std::function<void(db::Database&)>& fill = {});

// Makes `file` as createWhole does when it is missing; a file already there, or made at the
// same moment by another workstation, is left as it is.
void createWholeIfMissing(std::string_view file, const std::vector<const db::TableDef*>& tables,
                          const std::filesystem::path& folder = {});

// As createWhole, but an existing `file` is replaced by the new one in one rename: a reader
// finds the old database or the new, never a mix. The caller keeps other writers of the file
// away (a work database with a fixed name: see framework/work_database.h).
db::Database replaceWhole(std::string_view file, const std::vector<const db::TableDef*>& tables,
                          const std::filesystem::path& folder = {},
                          const std::function<void(db::Database&)>& fill = {});

// Creates the archive file in `folder` (default: the archives folder) with every table,
// index and relation of its definition, through createWhole. Error 3204 when it exists.
db::Database createArchive(const ArchiveDef& def, const std::filesystem::path& folder = {});

// Opens the archive, first creating it when the file is missing and adding any table of
// its definition that the file lacks. Tables and fields already there are left as they are.
db::Database openOrCreate(const ArchiveDef& def, const std::filesystem::path& folder = {});

// The definition of `file` (see findArchive); std::invalid_argument when it has none.
const ArchiveDef& archive(std::string_view file);

} // namespace archives

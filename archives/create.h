#pragma once
// Making the shared archives from their definitions.
#include "archives/definitions.h"
#include "platform/db/database.h"

#include <filesystem>

namespace archives {

// The locale text the front office creates its archives with (accepted, no effect).
inline constexpr const char kLocale[] = ";LANGID=0x0409;CP=1252;COUNTRY=0";

// Creates the archive file in `folder` (default: the archives folder) with every table of
// its definition, all at once: a failure leaves no file behind. Error 3204 when it exists.
db::Database createArchive(const ArchiveDef& def, const std::filesystem::path& folder = {});

// Opens the archive, first creating it when the file is missing and adding any table of
// its definition that the file lacks. Tables and fields already there are left as they are.
db::Database openOrCreate(const ArchiveDef& def, const std::filesystem::path& folder = {});

// The definition of `file` (see findArchive); std::invalid_argument when it has none.
const ArchiveDef& archive(std::string_view file);

} // namespace archives

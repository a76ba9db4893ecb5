#pragma once
// The archives folder and the names in it, matched without regard to case as on Windows.
#include <filesystem>
#include <string>
#include <string_view>

namespace files {

namespace fs = std::filesystem;

// Converts a Windows-1252 name to the operating system's path and back.
fs::path toPath(std::string_view cp1252Name);
std::string fromPath(const fs::path& p);

// The existing entry of `folder` whose name matches `name` whatever its case
// (each component of a relative name with backslashes or slashes is matched in turn),
// else `folder / name` as written.
fs::path resolve(const fs::path& folder, std::string_view name);

// The archives folder: the current folder, as the programs are started in it.
fs::path archivesFolder();

} // namespace files

#pragma once
// Registry-style settings: application key (OSTRIVO), one section per program, text values.
// Kept as an INI file <folder>/<application>.ini, the folder being $SUITE_SETTINGS_DIR when
// set, else the user's configuration folder (~/.config/ostrivo). Keys and sections match
// without regard to case, as the registry's do. Text is Windows-1252. Values stand in the file
// as written (KEY=C:\Dati, no escapes); one with blanks at either end is written quoted.
#include <filesystem>
#include <string>
#include <string_view>

namespace shell {

// The suite's application key.
inline constexpr std::string_view kApplication = "OSTRIVO";

std::filesystem::path settingsFile(std::string_view application = kApplication);

// The value, or `defaultValue` when the key is missing.
std::string getSetting(std::string_view application, std::string_view section, std::string_view key,
                       std::string_view defaultValue = "");
void saveSetting(std::string_view application, std::string_view section, std::string_view key,
                 std::string_view value);
// Deletes one key, or the whole section when `key` is empty. Missing ones are no error.
void deleteSetting(std::string_view application, std::string_view section, std::string_view key = "");

// "TRUE", "True", "true" read as true; "FALSE"... as false; anything else gives `defaultValue`.
bool settingIsTrue(std::string_view value, bool defaultValue = false);

} // namespace shell

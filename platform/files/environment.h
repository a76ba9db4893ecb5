#pragma once
// The workstation's environment variables, as Windows-1252 text.
#include <string>
#include <string_view>

namespace files {

enum class NameCase { Blind, Exact };

// The value of a variable, "" when it is not set. Windows matches names without regard to
// case (DIROV, DirOV and DirOv are one variable); NameCase::Exact matches the spelling only
// (HOTEL). When several spellings are set, the exact one wins.
std::string env(std::string_view name, NameCase match = NameCase::Blind);
bool envSet(std::string_view name, NameCase match = NameCase::Blind);

// The workstation number as text (`PCLocal`), which names every per-workstation file. It must
// be digits only (at most 9): any other value is an Error whose text the caller can show. Not
// set or empty gives "1", so a single workstation runs without set-up.
std::string workstation();
// Its numeric value ("01" gives 1), as the report framework uses it.
int workstationNumber();

} // namespace files

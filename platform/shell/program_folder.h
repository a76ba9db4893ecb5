#pragma once
// The folder a program takes as its own. The old installations kept a program beside the
// archives it read, so a program found archives in its own folder; here programs are
// installed apart from the archives, and a program's own folder is the archives folder
// unless its section of the settings names another under CARTELLA_PROGRAMMA.
#include <filesystem>
#include <string_view>

namespace shell {

inline constexpr std::string_view kProgramFolderKey = "CARTELLA_PROGRAMMA";

// The value of kProgramFolderKey in `section` of the suite's settings, a path text as the
// Windows programs wrote them (relative to the archives folder unless full); else the
// archives folder.
std::filesystem::path programFolder(std::string_view section);

} // namespace shell

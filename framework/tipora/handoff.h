#pragma once
// Printing through the outside template program: the caller fills the data its template
// reads, writes the parameter file Tipora.pss and starts Tipora.exe, which reads it and prints.
// Both names are fixed per archives folder, so every caller holds the folder's "Tipora" turn
// from the first write of the data to the start of the program.
#include "framework/work_database.h"
#include "platform/shell/shell.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace framework::tipora {

inline constexpr const char kLockName[] = "Tipora";
inline constexpr const char kParameterFile[] = "Tipora.pss";
inline constexpr const char kProgram[] = "Tipora.exe";

// The folder's turn (default: the archives folder); RunBusy when another workstation keeps
// it for longer than `wait`.
RunLock takeTurn(const std::filesystem::path& folder = {}, std::chrono::milliseconds wait = kRunLockWait);

// One parameter line: a text as it stands, a whole number as the print statement writes it.
using Parameter = std::variant<std::string, long>;

// The lines of Tipora.pss: the template, then each parameter.
std::vector<std::string> parameterLines(std::string_view templateName, const std::vector<Parameter>& parameters);

// Writes Tipora.pss in the turn's folder (whole, lines ended by CR LF), then starts Tipora.exe
// there with no arguments and returns at once. The databases the template reads must be
// closed. A RunError when the file cannot be written (nothing is started), a shell::Error
// when the program cannot start.
void handOff(const RunLock& turn, std::string_view templateName, const std::vector<Parameter>& parameters,
             shell::WindowStyle style = shell::WindowStyle::Normal);

} // namespace framework::tipora

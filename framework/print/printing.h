#pragma once
// One print from a window: the destination resolved, the report sent down its path, and any
// failure told to the clerk under this program's name. The report file is only ever read.
#include "framework/print/settings.h"
#include "platform/ui/control_array.h"

#include <exception>
#include <filesystem>
#include <string_view>
#include <string>

class QComboBox;
class QPushButton;
class QWidget;

namespace framework::print {

// Sends `lines` (nullptr: there is no report file) to the destination. A Windows printer that
// is not installed, a port that cannot be opened or a failing printer is told to the clerk and
// nothing more is sent. True when the print went through.
bool printTo(const ResolvedPrint& print, const LineSource* lines);

// An error as the clerk reads it: its number when it has one, and its description.
std::string describe(const std::exception& e);

// Shows the failure of `what` ("Stampa non eseguita", ...) with its description.
void tellFailure(const std::string& what, const std::exception& e);

// Writes the e-mail hand-off file and starts the mail program; a failure is told to the clerk.
void sendEmailOrTell(std::string_view fileContent, const std::filesystem::path& folder);

// A button of the window's array Tasto, with its caption; Enter never clicks it by itself.
QPushButton& addButton(QWidget& window, ui::ControlArray<QPushButton>& tasto, int index, const char* caption);

// Fills `combo` with the destinations of hotel 1 and reads the option letters of hotel 1, as
// the windows do at each activation; selects the first. False when there is none.
bool listDestinations(QComboBox& combo, std::string& letters, const std::filesystem::path& folder);

} // namespace framework::print

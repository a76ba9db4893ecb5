#pragma once
// The e-mail hand-off: the previews write "e-mail" + workstation + ".txt" in the current
// folder and start the outside mail program, which takes the message from that file.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace framework::print {

// "e-mail" + the text of `PCLocal` + ".txt".
std::string emailFileName();

// The read-only preview's file: "OGGETTO", the text shown (its lines each ended by CR LF, as
// the preview holds them), then one more line end.
std::string emailFromText(std::string_view shown);
// The editable preview's file: "<oggetto>", "<destinatario>", then every line of the list.
std::string emailFromLines(const std::vector<std::string>& lines);

// Writes the hand-off file in `folder` (whole or not at all) and starts "Mailov.exe" in a
// normal window without waiting. A failure is a files::Error or shell::Error with a clerk's text.
void sendEmail(std::string_view fileContent, const std::filesystem::path& folder);

} // namespace framework::print

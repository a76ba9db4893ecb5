/*
 * Composes the text of a mail hand-off file and passes it on: either builder makes the content,
 * and sendEmail() stores it under the workstation's file name before starting the mail program.
 */
#include "framework/print/email.h"

#include "platform/files/environment.h"
#include "platform/files/files.h"
#include "platform/shell/shell.h"

namespace framework::print {

std::string emailFileName() { return "e-mail" + files::workstation() + ".txt"; }

std::string emailFromText(std::string_view shown) {
    std::string out = "OGGETTO\r\n";
    out.append(shown);
    out.append("\r\n");
    return out;
}

std::string emailFromLines(const std::vector<std::string>& lines) {
    std::string out = "<oggetto>\r\n<destinatario>\r\n";
    for (const auto& l : lines) {
        out.append(l);
        out.append("\r\n");
    }
    return out;
}

// If the start fails, the file already written stays in the folder and the error is thrown again
// with a text that names the program.
void sendEmail(std::string_view fileContent, const std::filesystem::path& folder) {
    files::writeFile(files::resolve(folder, emailFileName()), fileContent);
    try {
        shell::start("Mailov.exe", {}, shell::WindowStyle::Normal);
    } catch (const shell::Error& e) {
        throw shell::Error(std::string("Impossibile avviare il programma di posta Mailov.exe: ") + e.what());
    }
}

} // namespace framework::print

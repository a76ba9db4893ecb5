/*
 * Copies the workstation's report into the doc folder under a name that carries the time, and
 * later opens that copy. makeWordCopy records its outcome in a WordCopy, and openWordCopy relies
 * on the made flag to choose between the shell and a message.
 */
#include "framework/print/word_copy.h"

#include "framework/print/report_file.h"
#include "platform/files/environment.h"
#include "platform/files/files.h"
#include "platform/shell/shell.h"
#include "platform/text/format.h"
#include "platform/ui/dialogs.h"

namespace framework::print {

Clock systemClock() {
    // The time is read at each call of the clock, not when the clock is created.
    return [] { return text::Date::now(); };
}

std::string wordCopyName(std::string_view workstationText, text::Date when) {
    // In this format mm is the month and nn the minutes. Two copies made within the same minute
    // get the same name.
    return "doc\\fd" + std::string(workstationText) + text::Format(when, "yyyymmddhhnn") + ".doc";
}

WordCopy makeWordCopy(const std::filesystem::path& folder, const Clock& clock) {
    WordCopy copy;
    try {
        const std::string workstation = files::workstation();
        copy.name = wordCopyName(workstation, clock());
        // Comes before the check for a report, so doc is created even when there is nothing to
        // copy.
        files::makeFolder(files::resolve(folder, "doc"));
        const auto source = files::resolve(folder, "fd" + workstation);
        // A folder that bears the report's name does not count as a report. The result keeps its
        // name, but made stays false.
        if (!files::exists(source) || files::isFolder(source)) return copy;
        files::copy(source, files::resolve(folder, copy.name));
        // Set only once the copy has returned, so an error in any earlier step leaves it false.
        // Errors other than files::Error go on to the caller.
        copy.made = true;
    } catch (const files::Error&) {
        copy.made = false;
    }
    return copy;
}

void openWordCopy(const WordCopy& copy, const std::filesystem::path& folder) {
    if (!copy.made) {
        ui::dialogs().message("Non c'è una copia della stampa da aprire con Word: il file della stampa non esiste "
                              "o non è stato possibile copiarlo.", "", ui::Icon::Information);
        return;
    }
    // A failed start ends in a warning to the clerk and does not reach the caller.
    try {
        shell::openDocument(files::fromPath(files::resolve(folder, copy.name)), files::fromPath(folder));
    } catch (const std::exception& e) {
        ui::dialogs().message(std::string("Impossibile aprire la copia per Word: ") + e.what(), "", ui::Icon::Warning);
    }
}

} // namespace framework::print

/*
 * Runs one print or e-mail for a window and turns failures into a message box. printTo takes the
 * Windows or the port path from the resolved destination, and sendEmailOrTell guards the mail step
 * the same way: both catch std::exception and hand it to tellFailure, which words it through
 * describe. The remaining functions fill a window with its destinations, option letters and
 * buttons.
 */
#include "framework/print/printing.h"

#include "framework/print/email.h"
#include "framework/registry.h"
#include "platform/db/error.h"
#include "platform/files/files.h"
#include "platform/print/printer.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"
#include "platform/ui/text.h"

#include <QComboBox>
#include <QPushButton>

namespace framework::print {

std::string describe(const std::exception& e) {
    // The derived types are tried first because they carry a number: number 53 with text "x" reads
    // "Errore 53: x".
    if (auto* f = dynamic_cast<const files::Error*>(&e)) return "Errore " + std::to_string(f->number()) + ": " + f->what();
    if (auto* d = dynamic_cast<const db::Error*>(&e)) return "Errore " + std::to_string(d->number()) + ": " + d->what();
    return e.what();
}

void tellFailure(const std::string& what, const std::exception& e) {
    // The title is left empty, so the box bears this program's own name.
    ui::dialogs().message(what + ".\r\n" + describe(e), "", ui::Icon::Critical);
}

bool printTo(const ResolvedPrint& print, const LineSource* lines) {
    ui::Hourglass hourglass;
    try {
        if (print.windowsPrinter) {
            auto& installed = ::print::printers();
            if (!installed.installed(print.job.line)) throw ::print::notInstalled(print.job.line);
            installed.makeCurrent(print.job.line);
            // Tested after the printer is checked and made current, so a missing printer is told
            // even when there is no report.
            if (!lines) return false;
            printOnPrinter(installed.current(), print.job, *lines);
        } else {
            printOnPort(print.job, lines);
            if (!lines) return false;
        }
        return true;
    } catch (const std::exception& e) {
        tellFailure("Stampa non eseguita", e);
        return false;
    }
}

void sendEmailOrTell(std::string_view fileContent, const std::filesystem::path& folder) {
    try {
        sendEmail(fileContent, folder);
    } catch (const std::exception& e) {
        tellFailure("Messaggio non inviato", e);
    }
}

bool listDestinations(QComboBox& combo, std::string& letters, const std::filesystem::path& folder) {
    combo.clear();
    // Read before the list is filled, so the caller has the letters even when the result is false.
    letters = optionLettersOfHotel1(folder);
    for (const auto& name : destinationNames(1, folder)) combo.addItem(ui::qs(name));
    if (combo.count() == 0) return false;
    combo.setCurrentIndex(0);
    return true;
}

QPushButton& addButton(QWidget& window, ui::ControlArray<QPushButton>& tasto, int index, const char* caption) {
    // The window is the button's Qt parent and deletes it.
    auto* b = new QPushButton(&window);
    ui::setText(*b, caption);
    b->setAutoDefault(false);
    return tasto.add(index, b);
}

} // namespace framework::print

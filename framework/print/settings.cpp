/*
 * Gathers what one print needs into a ResolvedPrint. resolvePrint looks up the destination, then
 * its printer type, and fills the job from that type, the page length of the hotel, the body font
 * and the option letters. It keeps nothing between calls, so each print reads its settings again.
 */
#include "framework/print/settings.h"

#include "framework/registry.h"
#include "platform/files/files.h"
#include "platform/files/line_file.h"
#include "platform/text/vb.h"

namespace framework::print {

std::string bodyFont(const std::filesystem::path& folder) {
    try {
        const auto p = files::resolve(folder, "FontStp.txt");
        if (files::exists(p)) {
            const auto lines = files::readLines(p);
            if (!lines.empty()) {
                std::string name = text::Trim(lines.front());
                // A first line of blanks alone falls through to the default, as an empty file
                // does.
                if (!name.empty()) return name;
            }
        }
    } catch (const files::Error&) {
        // an unreadable file is as a missing one
    }
    return "Courier New";
}

std::optional<ResolvedPrint> resolvePrint(const PrintChoice& choice, int hotel, const std::string& letters,
                                          Conversione conversion, const std::filesystem::path& folder) {
    const auto dest = findDestination(choice.destination, folder);
    if (!dest) return std::nullopt;
    const PrinterType type = findPrinterType(dest->TipoStampa, folder);
    const bool c = choice.compressed;

    ResolvedPrint r;
    r.windowsPrinter = type.windowsPrinter();
    PrintJob& j = r.job;
    j.line = dest->Linea;
    j.fontName = bodyFont(folder);
    j.pageLength = pageLength(c, hotel, folder);
    j.topMargin = type.topMargin();
    j.physicalLength = type.physicalPageLength(c);
    j.controlBytes.clear();
    // Takes five consecutive codes: 1 to 5 when compressed, 7 to 11 when not. The mask keeps the
    // low byte of each.
    for (int i = c ? 1 : 7, n = 0; n < 5; ++i, ++n)
        j.controlBytes.push_back(static_cast<char>(PrinterType::code(type.Compresso, i) & 0xFF));
    // The head uses code 1 in both cases; the body follows the clerk's choice.
    j.headSize = PrinterType::code(type.Compresso, 1);
    j.bodySize = PrinterType::code(type.Compresso, c ? 1 : 7);
    // K switches conversion off, so letters without it, or none at all, mean that lines are
    // converted.
    j.convert = letters.find('K') == std::string::npos;
    j.fillPages = letters.find('U') != std::string::npos;
    j.conversion = conversion;
    return r;
}

} // namespace framework::print

/*
 * Hands a print job to the outside program in two steps: the parameter file is written and
 * committed first, then the program is started in the same folder. The order matters because the
 * program reads that file.
 */
#include "framework/tipora/handoff.h"

#include "platform/files/files.h"
#include "platform/files/line_file.h"
#include "platform/text/casefold.h"
#include "platform/text/vb.h"

#include <stdexcept>

namespace framework::tipora {

RunLock takeTurn(const std::filesystem::path& folder, std::chrono::milliseconds wait) {
    return RunLock(kLockName,
                   "Un'altra postazione sta preparando una stampa con Tipora su questi archivi.\r\n"
                   "Riprovare fra qualche istante.",
                   folder, wait);
}

std::vector<std::string> parameterLines(std::string_view templateName, const std::vector<Parameter>& parameters) {
    std::vector<std::string> lines{std::string(templateName)};
    for (const Parameter& p : parameters) {
        // PrintText keeps a place for the sign and adds a blank after the number: 1 gives " 1 "
        // and -12 gives "-12 ".
        if (const long* n = std::get_if<long>(&p)) lines.push_back(text::PrintText(static_cast<double>(*n)));
        else lines.push_back(std::get<std::string>(p));
    }
    return lines;
}

void handOff(const RunLock& turn, std::string_view templateName, const std::vector<Parameter>& parameters,
             shell::WindowStyle style) {
    // A wrong lock is the caller's mistake, so it is a logic_error and not a RunError, thrown
    // before anything is written or started.
    if (!text::equalsNoCase(turn.name(), kLockName)) throw std::logic_error("hand-off without the Tipora turn");
    try {
        files::AtomicFile pss(files::resolve(turn.folder(), kParameterFile));
        for (const std::string& line : parameterLines(templateName, parameters)) pss.writeLine(line);
        pss.commit();
    } catch (const files::Error& e) {
        throw RunError(std::string("Impossibile scrivere il file ") + kParameterFile + ": " + e.what());
    }
    std::error_code ec;
    // With ec, a failed comparison gives false instead of throwing, and the folder is then passed
    // explicitly.
    const bool here = std::filesystem::equivalent(turn.folder(), files::archivesFolder(), ec);
    shell::launcher().start(shell::Command{kProgram, {}, here ? std::string() : files::fromPath(turn.folder()), style});
}

} // namespace framework::tipora

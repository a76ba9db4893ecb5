/*
 * Keeps a folder as the first line of a settings file and turns it into file paths. Reading and
 * writing locate the file through the same helper, and the guarded change builds on both: it holds
 * the file's lock, reads again and writes only over the folder that was shown.
 */
#include "programs/links_common/cartella.h"

#include "framework/loaded_record.h"
#include "platform/files/files.h"
#include "platform/files/named_lock.h"
#include "platform/files/line_file.h"
#include "platform/files/windows_path.h"
#include "platform/text/vb.h"
#include "platform/ui/dialogs.h"

#include <vector>

namespace links {

namespace {

fs::path impostazioni(const fs::path& archivi, std::string_view file) {
    return files::resolve(archivi.empty() ? files::archivesFolder() : archivi, file);
}

} // namespace

bool cartellaImpostata(const fs::path& archivi, std::string_view file) {
    const fs::path p = impostazioni(archivi, file);
    return files::exists(p) && !files::isFolder(p);
}

std::string leggiCartella(const fs::path& archivi, std::string_view file) {
    if (!cartellaImpostata(archivi, file)) return kCartellaIniziale;
    const std::vector<std::string> lines = files::readLines(impostazioni(archivi, file));
    // An existing file without lines gives an empty folder, not the default.
    return lines.empty() ? std::string() : lines.front();
}

void scriviCartella(const fs::path& archivi, std::string_view file, std::string_view cartella) {
    files::writeLines(impostazioni(archivi, file), {std::string(cartella)});
}

void cambiaCartella(const fs::path& archivi, std::string_view file, const std::string& letta,
                    std::string_view cartella) {
    files::NamedLock lock(archivi.empty() ? files::archivesFolder() : archivi, file);
    // With the file still missing, the second reading gives ".\" again, so a first save passes;
    // shown "uno\" against a stored "due\" is refused.
    framework::writeIfUnchanged(
        lock, framework::LoadedRecord(framework::Rows{{db::Value(letta)}}),
        [&] { return framework::Rows{{db::Value(leggiCartella(archivi, file))}}; },
        "la cartella impostata in " + std::string(file), [&] { scriviCartella(archivi, file, cartella); });
}

std::string chiediFinoARisposta(const std::string& domanda, const std::string& titolo, const std::string& iniziale) {
    for (;;) {
        std::string risposta = ui::dialogs().input(domanda, titolo, iniziale);
        if (!text::Trim(risposta).empty()) return risposta;
    }
}

// Nothing is put between the two parts: "transito\" gives transito\FILE.INP, while "transito"
// would give transitoFILE.INP.
fs::path fileInCartella(const fs::path& archivi, std::string_view cartella, std::string_view nome) {
    return files::windowsPath(std::string(cartella) + std::string(nome),
                              archivi.empty() ? files::archivesFolder() : archivi)
        .file();
}

} // namespace links

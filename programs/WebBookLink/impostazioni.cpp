/*
 * Keeps the link's settings as a text file of twelve lines, where a line's position alone tells
 * what it holds. Reading, writing and the guarded change of a few lines go through one path
 * function and so reach the same file. A settings form hands back what it showed, and its change
 * is written only while those lines still hold that.
 */
#include "programs/WebBookLink/impostazioni.h"

#include "programs/links_common/cartella.h"

#include "framework/loaded_record.h"
#include "platform/files/files.h"
#include "platform/files/named_lock.h"
#include "platform/files/line_file.h"

#include <vector>

namespace webbooklink {

namespace {

// An empty archivi stands for the standard archives folder; cambiaRighe makes the same choice for
// its lock.
std::filesystem::path percorso(const std::filesystem::path& archivi) {
    return files::resolve(archivi.empty() ? files::archivesFolder() : archivi, kFileImpostazioni);
}

} // namespace

Impostazioni predefinite() {
    return {{links::kCartellaIniziale, "WebBook.txt", "Rich 1", "Rich 2", "Rich 3", "Camera 1", "Camera 2", "Camera 3",
             "Camera 4", "Pref 1", "Pref 2", "Pref 3"}};
}

Impostazioni leggiImpostazioni(const std::filesystem::path& archivi) {
    const std::filesystem::path p = percorso(archivi);
    if (!files::exists(p)) scriviImpostazioni(archivi, predefinite());
    const std::vector<std::string> righe = files::readLines(p);
    Impostazioni imp;
    // Lines past the twelfth are ignored, and the next write drops them.
    for (size_t i = 0; i < imp.righe.size() && i < righe.size(); ++i) imp.righe[i] = righe[i];
    return imp;
}

void scriviImpostazioni(const std::filesystem::path& archivi, const Impostazioni& imp) {
    files::writeLines(percorso(archivi), std::vector<std::string>(imp.righe.begin(), imp.righe.end()));
}

Impostazioni cambiaRighe(const std::filesystem::path& archivi, const Impostazioni& lette, int prima,
                         const std::vector<std::string>& valori) {
    auto righe = [&](const Impostazioni& imp) {
        framework::Rows r(1);
        for (size_t i = 0; i < valori.size(); ++i) r[0].push_back(db::Value(imp.righe[static_cast<size_t>(prima) + i]));
        return r;
    };
    Impostazioni scritte;
    files::NamedLock lock(archivi.empty() ? files::archivesFolder() : archivi, kFileImpostazioni);
    framework::writeIfUnchanged(
        lock, framework::LoadedRecord(righe(lette)), [&] { return righe(leggiImpostazioni(archivi)); },
        std::string("le impostazioni di ") + kFileImpostazioni, [&] {
            // Read again under the lock, so the lines outside the group keep what was saved since
            // lette was read.
            scritte = leggiImpostazioni(archivi);
            for (size_t i = 0; i < valori.size(); ++i) scritte.righe[static_cast<size_t>(prima) + i] = valori[i];
            scriviImpostazioni(archivi, scritte);
        });
    return scritte;
}

std::filesystem::path fileTransito(const std::filesystem::path& archivi, const Impostazioni& imp) {
    return links::fileInCartella(archivi, imp.cartella(), imp.nomeFile());
}

} // namespace webbooklink

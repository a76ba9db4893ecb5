#include "programs/WebBookLink/impostazioni.h"

#include "programs/links_common/cartella.h"

#include "platform/files/files.h"
#include "platform/files/line_file.h"

#include <vector>

namespace webbooklink {

namespace {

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
    for (size_t i = 0; i < imp.righe.size() && i < righe.size(); ++i) imp.righe[i] = righe[i];
    return imp;
}

void scriviImpostazioni(const std::filesystem::path& archivi, const Impostazioni& imp) {
    files::writeLines(percorso(archivi), std::vector<std::string>(imp.righe.begin(), imp.righe.end()));
}

std::filesystem::path fileTransito(const std::filesystem::path& archivi, const Impostazioni& imp) {
    return links::fileInCartella(archivi, imp.cartella(), imp.nomeFile());
}

} // namespace webbooklink

/*
 * Appends the FloorRotaQ section to OSTRIVO.ini in the settings folder, creating the folder and
 * the file when they are absent; each call adds the section again, so it is run once per folder.
 */
#include "programs/MakeDemoArchives/demo_floorrotaq.h"

#include "programs/MakeDemoArchives/demo_barcharges.h"

#include "platform/files/files.h"

#include <string>

namespace demo {

void writeFloorRotaQSettings(const std::filesystem::path& folder) {
    const std::filesystem::path settings = folder / kCartellaImpostazioni;
    std::filesystem::create_directories(settings);
    const std::filesystem::path ini = settings / "OSTRIVO.ini";
    std::string testo = files::exists(ini) ? files::readFile(ini) : std::string();
    // Without this, a last line lacking its newline would swallow the section header.
    if (!testo.empty() && testo.back() != '\n') testo += '\n';
    testo += "[FloorRotaQ]\n"
             "CodiceModulo=MOD. 7.5-01\n"
             "RiferimentoArchivio=ARCH. RICEVIMENTO 7.5\n"
             "RevisioneModulo=Rev. 2 del 15/01/2024\n"
             "PercorsoDocumento=Q:\\SistemaQualita\\Moduli\\MOD7501 Pianificazione piani.doc\n"
             "PiedeModulo=MOD. 7.5-01                                          Rev. 2 del 15/01/2024\n";
    files::writeFile(ini, testo);
}

} // namespace demo

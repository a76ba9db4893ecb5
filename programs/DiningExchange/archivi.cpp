/*
 * Turns the path texts of the settings into real paths and prepares what one exchange needs: its
 * settings list, its record archive and its lock. An empty folder stands for the archives folder
 * in the paths, the archive and the lock alike. The names beside the input file are derived from a
 * path that is already resolved.
 */
#include "programs/DiningExchange/archivi.h"

#include "archives/create.h"
#include "platform/files/files.h"
#include "platform/files/windows_path.h"

namespace diningexchange {

namespace {

using FT = db::FieldType;

fs::path dove(const fs::path& folder) { return folder.empty() ? files::archivesFolder() : folder; }

// The suffix goes after the whole name, extension included: Hotel-Out.dat gives
// Hotel-Out.dat.presa in the same folder.
fs::path accanto(const fs::path& p, const char* estensione) {
    return p.parent_path() / files::toPath(files::fromPath(p.filename()) + estensione);
}

} // namespace

dining::Impostazioni impostazioni(const fs::path& folder) {
    return dining::Impostazioni(
        kFileImpostazioni,
        {{"File Input", ".\\Hotel-Out.dat", false, dining::kDomandaNomeFile, dining::kTitoloNomeFile},
         {"File Output", ".\\Hotel-In.dat", false, "Inserire il nome del file per l'esportazione\r\ncompleto del percorso",
          dining::kTitoloNomeFile},
         {"Codice Generico", "0", true, "Inserire il codice della voce di addebito\r\nprevista per l'addebito generico",
          dining::kTitoloCodice}},
        folder);
}

fs::path percorso(const std::string& testo, const fs::path& folder) {
    return files::windowsPath(testo, dove(folder)).file();
}

// Only a files::Error counts as absent; another exception still reaches the caller.
bool esiste(const std::string& testo, const fs::path& folder) {
    try {
        return files::exists(percorso(testo, folder));
    } catch (const files::Error&) {
        return false;
    }
}

fs::path presaDi(const fs::path& input) { return accanto(input, ".presa"); }
fs::path scartiDi(const fs::path& input) { return accanto(input, ".scarti"); }

const db::TableDef& filePresiDef() {
    static const db::TableDef d{"FilePresi",
                                {{"Nome", FT::Memo}, {"Errori", FT::Memo}, {"Scarti", FT::Memo}, {"LunghezzaScarti", FT::Long}}};
    return d;
}

void CreaAddebitiPresi(const fs::path& folder) {
    // Rows of an earlier run must survive a restart, since they tell which taken-over files are
    // already posted.
    if (files::exists(files::resolve(dove(folder), kAddebitiPresi))) return;
    archives::createWhole(kAddebitiPresi, {&filePresiDef()}, folder).close();
}

std::unique_ptr<files::NamedLock> bloccaScambio(const fs::path& folder) {
    auto l = std::make_unique<files::NamedLock>(dove(folder), kProgramma);
    if (!l->tryLock()) return nullptr;
    return l;
}

} // namespace diningexchange

#pragma once
// WebBookLink.txt in the archives folder: twelve lines kept as typed (the transit folder, the
// transit file's name, and the hotel's codes for the web's request kinds, room kinds and
// stay preferences), written with the defaults when missing.
#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace webbooklink {

inline constexpr char kFileImpostazioni[] = "WebBookLink.txt";
inline constexpr int kRighe = 12;

struct Impostazioni {
    std::array<std::string, kRighe> righe;

    const std::string& cartella() const { return righe[0]; }
    const std::string& nomeFile() const { return righe[1]; }
    // The code of request kind, room kind or preference i (0-based) of its group.
    const std::string& richiesta(int i) const { return righe[static_cast<size_t>(2 + i)]; }
    const std::string& camera(int i) const { return righe[static_cast<size_t>(5 + i)]; }
    const std::string& preferenza(int i) const { return righe[static_cast<size_t>(9 + i)]; }
};

Impostazioni predefinite();

// Creates the file with the defaults when it is missing, then reads its twelve lines (a line
// the file lacks is empty).
Impostazioni leggiImpostazioni(const std::filesystem::path& archivi);
void scriviImpostazioni(const std::filesystem::path& archivi, const Impostazioni& imp);
// A settings form's save of lines `prima`.. (0-based) as `valori`: written while the file
// still holds there what `lette` (what the form showed) holds, under the file's lock, every
// other line as it stands; framework::ChangedElsewhere otherwise, nothing written. Gives the
// file as written.
Impostazioni cambiaRighe(const std::filesystem::path& archivi, const Impostazioni& lette, int prima,
                         const std::vector<std::string>& valori);

// The transit file: the folder as typed put in front of the name, read the Windows way.
std::filesystem::path fileTransito(const std::filesystem::path& archivi, const Impostazioni& imp);

} // namespace webbooklink

#pragma once
// Appending to a command file that the outside program reads: the file is held for exclusive
// use (an open-file-description lock over the whole file) while the bytes go in, and a holder
// in another process is told apart from every other failure.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace links {

enum class Esito {
    Fatto,
    Occupato,  // another process holds the file
    Errore,    // the file cannot be opened or written (a missing folder...)
};

// Appends `bytes` in one hold, created when missing: all of them or, on a failed write, none
// (the file is cut back to its length before the hold).
Esito aggiungiEsclusivo(const std::filesystem::path& file, std::string_view bytes);

// The lines, each ending in CR LF, in one hold: one more attempt at once when the file is held.
Esito aggiungiRighe(const std::filesystem::path& file, const std::vector<std::string>& righe);

} // namespace links

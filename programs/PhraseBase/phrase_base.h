#pragma once
// The phrase base: every caption and message text of the window source files (*.frm) of a
// folder, by window, in Linguaggio.mdb with a translation slot, and all of them in the phrase
// file Ostrivo.cnv. A scan only adds what is missing, so translations entered later stay.
#include "platform/db/field_type.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace phrasebase {

namespace fs = std::filesystem;

inline constexpr const char kLinguaggio[] = "Linguaggio.mdb";
inline constexpr const char kFileFrasi[] = "Ostrivo.cnv";

// The five tables by kind: 0 Titoli, 1 Tasti, 2 Etichette, 3 Etichette2, 4 TestoInputOutput.
enum class Tipo { Titoli = 0, Tasti = 1, Etichette = 2, Etichette2 = 3, TestoInputOutput = 4 };
const char* tabella(Tipo t);
const db::TableDef& tabellaDef(Tipo t);

// Creates Linguaggio.mdb with its five tables when no such file exists.
void MorvekLingua(const fs::path& folder);

// The four status lines of the window: (line 0-3, text).
using Avanzamento = std::function<void(int, const std::string&)>;

// A text found in a window source file.
struct Testo {
    Tipo tipo;
    std::string finestra;
    std::string testo;
};

// What one window source file holds, in the order found. `finestra` is the window name in
// force before the file (a file without a form line keeps it) and after it. What cannot be
// used is added to `problemi`.
std::vector<Testo> leggiFinestra(const std::vector<std::string>& righe, std::string& finestra,
                                 const std::string& file, std::vector<std::string>& problemi,
                                 const Avanzamento& avanzamento = {});

struct Esito {
    int aggiunti = 0;                 // rows added to the phrase base
    std::vector<std::string> problemi;  // files and texts that could not be used, for the clerk
};

// Scans every *.frm of `folder` in listing order into the phrase base, then rewrites the
// phrase file from it.
Esito aggiorna(const fs::path& folder, const Avanzamento& avanzamento = {});

// The lines of the phrase file as the phrase base gives them (without line ends).
std::vector<std::string> righeFileFrasi(const fs::path& folder, const Avanzamento& avanzamento = {});

} // namespace phrasebase

#pragma once
// The restaurant links' settings file: one value a line in the archives folder, written with
// its defaults when missing, each line edited by an entry of the "&Impostazioni" menu.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace dining {

namespace fs = std::filesystem;

struct Voce {
    const char* menu;            // the entry of menu2: "File Origine"
    const char* valoreIniziale;  // written when the file is created
    bool codice;                 // a 16-bit item code of VociFattura, else a file name
    const char* domanda;         // the input box's prompt, its two lines joined by CR LF
    const char* titolo;
};

inline constexpr char kDomandaNomeFile[] = "Inserire il nome del file per l'importazione\r\ncompleto del percorso";
inline constexpr char kTitoloNomeFile[] = "Nome File";
inline constexpr char kTitoloCodice[] = "Codice Voce";
// At start-up, when the file the link takes its charges from is missing.
inline constexpr char kFileMancante[] = "Il file previsto per l'importazione non esiste!";
inline constexpr char kTitoloFileMancante[] = "File Mancante";

// A line as a code: its numeric value, blanks around it aside, as a whole number; 0 when the
// line holds no number or one outside the 16-bit range.
std::int16_t codiceDi(std::string_view riga);
// A code as typed in its dialog: a whole number of the 16-bit range other than 0.
bool codiceAccettato(std::string_view digitato);

class Impostazioni {
public:
    Impostazioni(std::string file, std::vector<Voce> voci, fs::path folder = {});

    void creaSeManca() const;  // the defaults, one a line, when the file is missing
    void leggi();              // a missing line reads empty (0 for a code)
    void scrivi() const;       // every current value, codes as decimal numbers

    const std::string& testo(size_t i) const { return valori_.at(i); }
    std::int16_t codice(size_t i) const { return codiceDi(valori_.at(i)); }
    const std::vector<Voce>& voci() const { return voci_; }
    fs::path percorso() const;

    // The dialog of entry `i`: the file made when missing and read again, the value asked
    // (with the current one as default) until it is acceptable, then written under the file's
    // lock while the line still holds the value shown, the other lines as they stand
    // (framework::ChangedElsewhere otherwise, nothing written).
    // A file name must not be empty once trimmed (Cancel counts as empty).
    void chiedi(size_t i);

private:
    std::string file_;
    std::vector<Voce> voci_;
    fs::path folder_;
    std::vector<std::string> valori_;
};

} // namespace dining

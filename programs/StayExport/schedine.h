#pragma once
// Schedine.txt: the guest cards that arrived within a range, then those that left within it,
// each head followed by its family or group, one 435-character record a card, for an outside
// program that imports the file whole.
#include "framework/month_table.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace stayexport {

namespace fs = std::filesystem;

inline constexpr const char kFileSchedine[] = "Schedine.txt";
inline constexpr const char kFileDirectory[] = "pathsi.txt";
inline constexpr size_t kLunghezzaRecord = 435;

// The nations (Tipo 0) and provinces (Tipo 2) of Comuni.mdb, read once per export and
// searched in table order, the codes compared without regard to case.
class TabellaCodici {
public:
    struct Riga {
        int tipo = 0;
        std::string sigla, descrizione;
    };
    explicit TabellaCodici(std::vector<Riga> righe) : righe_(std::move(righe)) {}
    static TabellaCodici leggi(const fs::path& folder);
    // The nation's name cut to 30, trimmed and padded to 30; 30 blanks when not found.
    std::string nazione(std::string_view sigla) const;
    // The province's own code, trimmed and padded to 30; 30 blanks when not found.
    std::string provincia(std::string_view sigla) const;

private:
    const Riga* trova(int tipo, std::string_view sigla) const;
    std::vector<Riga> righe_;
};

// A guest card as the record reads it; a Null text is read as "".
struct Schedina {
    int64_t NumeroSchedina = 0;
    std::string NumeroCamera, NomeCliente, DataArrivo, Indirizzo, CAP, Residenza, Provincia, Stato, LuogoNascita,
        DataNascita, Sesso, TipoDocumento, NumeroDocumento, DataRilascioDocumento, AutoritaRilascioDocumento, Nazione;
};

// The card's record without its line end, 435 characters. A card number that is not 0 to 8
// digits or a room of more than 4 characters raises Errore naming the card: cut, it would
// reach the importer as another guest. Every other text is cut to its width.
std::string recordSchedina(const Schedina& s, const TabellaCodici& codici, framework::MonthTable& GiorniMese);

struct Esportazione {
    fs::path file;
    long arrivi = 0, partenze = 0;  // records of each part
};

// The export for `DataDal` to `DataAl` (dd/mm/yyyy as typed, unchecked: the characters are
// taken by place) from the archives of `folder` into the working folder's text followed by
// "Schedine.txt". Both parts are written beside the file and put in place together; any
// failure (guestwire::Errore for the clerk, db or files errors) leaves the earlier file as it was.
Esportazione EsportaSchedine(const fs::path& folder, const std::string& DataDal, const std::string& DataAl,
                             const std::string& directoryDiLavoro);

// The file the export writes for a working folder's text; Errore when it is not a file of a
// folder of this computer that exists.
fs::path fileSchedine(const fs::path& folder, const std::string& directoryDiLavoro);

// The working folder: line 1 of pathsi.txt, "" when the file is missing.
std::string leggiDirectory(const fs::path& folder);
// pathsi.txt rewritten with `directory` as its only line.
void scriviDirectory(const fs::path& folder, const std::string& directory);

} // namespace stayexport

#pragma once
// The export to the accounting package: "tescon.dat" (one header per registration),
// "rigcon.dat" (its accounting lines) and "rigiva.dat" (the VAT lines of each document),
// fixed-width records in Windows-1252 ended by CR LF, written from the work databases
// (LedgerFeed) or straight from the archives (DAZUZA).
#include "framework/work_database.h"
#include "programs/ledger_common/impostazioni.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ledger {

inline constexpr const char kTescon[] = "tescon.dat";
inline constexpr const char kRigcon[] = "rigcon.dat";
inline constexpr const char kRigiva[] = "rigiva.dat";
inline constexpr size_t kLunghezzaTescon = 206, kLunghezzaRigcon = 193, kLunghezzaRigiva = 144;

enum class Sorgente {
    ArchiviLavoro,  // FattureDazuza.mdb and SospesiDazuza.mdb, filled by CopiaDocumenti
    Archivi,        // Fatture.mdb and Sospesi.mdb: every receipt its own registration
};

struct Esportazione {
    std::vector<std::string> tescon, rigcon, rigiva;  // the records, without line ends
};

// Told the registration in hand ("Num. 123    del 05/03/2003    ").
using Avanzamento = std::function<void(const std::string&)>;

// The records of the period `dal`..`al` as typed (dd/mm/yyyy) from the source in the run's
// folder, with Riferimenti.mdb, DitteAbituali.mdb and CodiciIva.mdb of that folder. A missing
// archive, table or field, and a document whose values do not fit their fields (more than
// 10 VAT codes or 100 revenue groups, a number or code too wide), is a RunError naming it.
Esportazione componiEsportazione(const framework::RunLock& turno, Sorgente sorgente, std::string_view dal,
                                 std::string_view al, const Impostazioni& s, const Avanzamento& avanzamento = {});

// The folder of CartellaDestinazione (a path text); a RunError when it is no folder.
std::filesystem::path cartellaDestinazione(std::string_view testo, const std::filesystem::path& base = {});

// Composes the export and writes the three files into CartellaDestinazione, each through a
// swap file; they replace the old ones only once all three are written whole. Any failure is
// a RunError, and the old files stay.
void EsportaDati(const framework::RunLock& turno, Sorgente sorgente, std::string_view dal, std::string_view al,
                 const Impostazioni& s, const Avanzamento& avanzamento = {});

} // namespace ledger

namespace ledger {

// The kinds of fiscal document the exports tell apart; the credit notes in either spelling
// the front office writes ("Fatt.Accr.n." or "Fat. Accr. n.", "Ric.Accr.n." or "Ric. Accr. n.").
enum class Genere { Fattura, Ricevuta, NotaFattura, NotaRicevuta, Altro };
Genere genereDocumento(std::string_view tipo);

// A file of an export: its name in the destination folder and its records, without line ends.
struct FileUscita {
    std::string nome;
    const std::vector<std::string>* righe = nullptr;
};

// Writes each file into `cartella` through a swap file, CR LF after each record; they replace
// the old ones only once all are written whole, and should one fail to, those already put in
// place get their old content back. A failure is a RunError naming the file and `descrizione`
// (the folder as the clerk typed it); the old files then stay.
void scriviInsieme(const std::filesystem::path& cartella, const std::vector<FileUscita>& uscite,
                   std::string_view descrizione);

} // namespace ledger

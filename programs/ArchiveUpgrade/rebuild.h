#pragma once
// The rebuild of the archives to the layout of the structure description, and the data copies
// into prepared copies in Nuovi. The live databases are never written: each is rebuilt aside
// in Nuovi, and only once every rebuilt database is complete are they put over the live ones.
#include "programs/ArchiveUpgrade/description.h"
#include "programs/ArchiveUpgrade/source.h"
#include "programs/ArchiveUpgrade/work.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace archiveupgrade {

// How a copy fills the new rows (the prepared copy of button 3 takes all three).
struct Regole {
    bool vuotiRiempiti = false;       // an empty old value becomes a blank or 0
    bool idUserCorto = false;         // a new IdUser takes the first six characters
    bool saltaErroriIncollamento = false;
};

// Checks the description against the folder before anything is built: every database it
// names is there and readable; every table of its own is described, with NumeroHotel when it
// has rows. An Errore naming the line.
void verificaDescrizione(const Descrizione& d, const fs::path& cartella);

// CreaDatabaseAll: the empty databases of the description in `nuovi`, exactly the described
// tables and fields, no index and no key. Returns their names in the description's order.
std::vector<std::string> CreaDatabaseAll(const Descrizione& d, const fs::path& nuovi);

// ConvertiMDB: the rows of the live database `file` of `cartella` into its rebuilt copy in
// `nuovi`, field by field by name (letter case counts), in one transaction.
std::vector<Conteggio> ConvertiMDB(const fs::path& cartella, const fs::path& nuovi, std::string_view file,
                                   const Regole& regole, Progress& progress);

struct Aggiornamento {
    std::vector<std::string> database;  // List1: the rebuilt databases, in alphabetical order
    std::vector<Conteggio> conteggi;
    bool ripreso = false;  // a run killed while putting the databases in place was finished
};

// The unattended upgrade, when the description lies in `cartella` or a run was killed while
// putting the rebuilt databases in place (nothing otherwise): the
// databases rebuilt in Nuovi and filled, then put over the live ones, then the description,
// Nuovi and its files removed. A failure is an Errore: the live databases stay byte for byte
// as they were, the description stays, and so does a Nuovi this run did not make. A run killed
// at any point is completed (or started again) by the next one.
std::optional<Aggiornamento> aggiornaDaDescrizione(const fs::path& cartella, Progress& progress);

// Button 3: the rows of `file` into the prepared copy of the same name in Nuovi; nothing when
// there is no such copy.
std::optional<std::vector<Conteggio>> aggiornaMDB(const fs::path& cartella, std::string_view file,
                                                  Progress& progress);

// The databases of the folder's file list, as the desk lists them ("*.mdb").
std::vector<std::string> databaseDellaCartella(const fs::path& cartella);

} // namespace archiveupgrade

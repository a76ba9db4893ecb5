#pragma once
// The copy of a database into an outside data source over ODBC (a MySQL server): each table
// into the data source's table of the same name.
#include "programs/ArchiveUpgrade/work.h"

#include <string>
#include <string_view>
#include <vector>

namespace archiveupgrade {

// The connection values of the program's settings (section ARCHIVEUPGRADE of the suite's
// settings file). The password is none of them: it is asked at each connection.
struct ImpostazioniOdbc {
    std::string server, dsn, database, utente;
};
ImpostazioniOdbc leggiImpostazioniOdbc();

// The connection text the old engine took: "ODBC;Server=...;DSN=...;Database=...;UID=...;PWD=...;",
// without the items whose value is empty.
std::string testoConnessione(const ImpostazioniOdbc& i, const std::string& password);

// OVMYSQL.DBS in `cartella`: server, data source, database, user, and an empty fifth line
// where the password stood.
void scriviImpostazioniOdbc(const fs::path& cartella, const ImpostazioniOdbc& i);

// The rows of `file` (NumeroHotel above 0) into the data source, in one transaction: a target
// field takes the old field of exactly its name, else a blank or 0. Every table must have its
// counterpart there before a row goes. An Errore, never holding the password, when it fails.
std::vector<Conteggio> TrasportaMySQL(const fs::path& cartella, std::string_view file, const ImpostazioniOdbc& i,
                                      const std::string& password, Progress& progress);

} // namespace archiveupgrade

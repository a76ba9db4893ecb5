#pragma once
// The text export of a database: one semicolon-separated file per table, "<table>.txt" in the
// archives folder, with four special layouts that add looked-up columns for the history of
// guest accounts, the invoices, the pending credits and the history of guest cards.
#include "programs/ArchiveUpgrade/source.h"
#include "programs/ArchiveUpgrade/work.h"

#include <string>
#include <string_view>
#include <vector>

namespace archiveupgrade {

enum class Esportazione { Semplice, ContoClienti, Fatture, Sospesi, SchedaCliente };

// Chosen by the database's name in capitals ("FATTURE.MDB"...); any other is the plain one.
Esportazione esportazioneDi(std::string_view file);

// A special export stops at a table without rows with this.
class ArchivioVuoto : public Errore {
public:
    explicit ArchivioVuoto(const std::string& tabella)
        : Errore("Nessun Record da convertire!"), tabella_(tabella) {}
    const std::string& tabella() const { return tabella_; }

private:
    std::string tabella_;
};

// One line of an export file: every item in double quotes (a quote inside doubled), ";"
// between them, nothing after the last; the CR LF is the caller's.
std::string rigaEsportata(const std::vector<std::string>& voci);

// The export of `file` of `cartella`: the files written, in table order. A table whose
// NumeroHotel is 0 or empty is left out row by row (a table without that field is written
// whole). The plain export writes a table without rows as its column line; a special export
// stops there with ArchivioVuoto. Any other failure is an Errore.
// The files go to `uscita` (default: the archives folder itself).
std::vector<std::string> ConvertiAscii(const fs::path& cartella, std::string_view file, Progress& progress,
                                       const fs::path& uscita = {});

} // namespace archiveupgrade

#pragma once
// The work databases of the accounting export: before each export the period's documents and
// the pending credits of invoices are copied out of Fatture.mdb and Sospesi.mdb, each day's
// paid receipts merged into one document "Vari" per hotel, receipt kind and series.
#include "framework/work_database.h"
#include "programs/ledger_common/tabella.h"
#include "platform/db/field_type.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace ledger {

namespace file {
inline constexpr const char FattureDazuza[] = "FattureDazuza.mdb";
inline constexpr const char SospesiDazuza[] = "SospesiDazuza.mdb";
inline constexpr const char Riferimenti[] = "Riferimenti.mdb";
} // namespace file

// The run lock every writer of the work databases and of the export files takes.
inline constexpr const char kTurno[] = "LedgerFeed";
framework::RunLock prendiTurno(const std::filesystem::path& folder = {});

// The work DatiFattura: the archive's fields up to NumeroPrenotazione, in its order.
const db::TableDef& datiFatturaLavoro();
// DatiFattura, DettaglioFattura, ScorporoFattura and Incassi of FattureDazuza.mdb.
std::vector<const db::TableDef*> tabelleFattureLavoro();
// Sospesi and Pagamenti of SospesiDazuza.mdb.
std::vector<const db::TableDef*> tabelleSospesiLavoro();

// An invoice: the kind begins with "Fat", byte for byte ("Fattura n.", "Fatt.Accr.n.").
bool fattura(std::string_view tipoDocumento);
// "dd/mm/yyyy" as typed to the archive's "yyyymmdd".
std::string dataArchivio(std::string_view digitata);

// Creates each work database, with its empty tables, where the file is missing.
void CreaArchiviLavoro(const framework::RunLock& turno);

// Rewrites both work databases whole from the archives, for the period `dal`..`al` as typed
// (dd/mm/yyyy, both included). Both archives are read before anything is written; a missing
// archive or table, or any other failure, is a RunError naming it, and neither work database
// is left half filled (a failure of the second empties the first).
void CopiaDocumenti(const framework::RunLock& turno, std::string_view dal, std::string_view al);
// The same under the run lock of `folder`.
void CopiaDocumenti(const std::filesystem::path& folder, std::string_view dal, std::string_view al);

} // namespace ledger

// What the other tools that copy pending credits share with this copy: a table read into
// memory with its field names, and rows written into a table by field name.
namespace ledger {


// Writes rows whose fields are named `campi` into the table `def`: each field of the table
// takes the value of the same name, one the rows lack is left Null, and one the table lacks
// is left out.
class CopiaPerNome {
public:
    CopiaPerNome(db::Database& d, const db::TableDef& def, const std::vector<std::string>& campi);
    ~CopiaPerNome();
    CopiaPerNome(const CopiaPerNome&) = delete;
    CopiaPerNome& operator=(const CopiaPerNome&) = delete;
    void copia(const std::vector<db::Value>& riga);

private:
    struct Dentro;
    std::unique_ptr<Dentro> dentro_;
};

} // namespace ledger

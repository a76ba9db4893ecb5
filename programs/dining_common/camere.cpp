/*
 * Reads, through snapshots, the rooms to list from the room archives and the occupied ones from
 * the guest archive.
 */
#include "programs/dining_common/camere.h"

#include "archives/definitions.h"
#include "platform/db/recordset.h"
#include "platform/text/vb.h"

namespace dining {

namespace A = archives;

std::vector<std::string> camereContate(const std::filesystem::path& folder) {
    db::Database d = db::Database::open(A::file::NumeriCamere, folder, true);
    // The subquery's IN 'TipiCamere.mdb' refers to this attached archive, so it must be attached
    // before the query is opened.
    d.attach(A::file::TipiCamere);
    db::Recordset rs = d.openRecordset(
        "Select * From NumeriCamere Where TipoCamera In (Select Sigla From TipiCamere In 'TipiCamere.mdb' Where "
        "Tipologia = 'C') Order by NumeroCamera;",
        db::RecordsetType::Snapshot);
    std::vector<std::string> out;
    for (; !rs.eof(); rs.moveNext()) {
        const db::Value& v = rs.value(A::NumeriCamere::NumeroCamera);
        // Trimming serves only the test for emptiness; the number is returned as stored, blanks
        // included.
        if (!v.isNull() && !text::Trim(v.toText()).empty()) out.push_back(v.toText());
    }
    return out;
}

// A null Partito counts as still in house. The set merges guests who share a room, so the query's
// order does not reach the caller.
std::set<std::string> camereConOspite(db::Database& schedaCliente) {
    db::Recordset rs = schedaCliente.openRecordset(
        "Select NumeroCamera From Scheda_Cliente Where (Partito Is Null Or Partito <> 'S') and NumeroComponente = 1 "
        "Order by NumeroProgressivo;",
        db::RecordsetType::Snapshot);
    std::set<std::string> out;
    for (; !rs.eof(); rs.moveNext())
        if (!rs.value(A::Scheda_Cliente::NumeroCamera).isNull()) out.insert(rs.value(A::Scheda_Cliente::NumeroCamera).toText());
    return out;
}

} // namespace dining

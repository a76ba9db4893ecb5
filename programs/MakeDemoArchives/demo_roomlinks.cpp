/*
 * Writes the two path files for the links, both naming the current folder, then looks up one
 * occupied room and leaves a duplicate-key signal for it.
 */
#include "programs/MakeDemoArchives/demo_roomlinks.h"

#include "archives/definitions.h"
#include "archives/room_signals.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/files/line_file.h"

namespace demo {

void addRoomLinks(const std::filesystem::path& folder) {
    files::writeLines(folder / "KCLSetup.txt", {".\\"});
    files::writeLines(folder / "ISIPath.txt", {".\\"});
    db::Database d = db::Database::open(archives::file::SchedaCliente, folder, true);
    db::Recordset rs = d.openRecordset(
        "SELECT NumeroCamera FROM Scheda_Cliente WHERE Partito <> 'S' AND NumeroComponente = 1 ORDER BY NumeroProgressivo",
        db::RecordsetType::Snapshot);
    // Only the first row counts, the lowest NumeroProgressivo among first components not marked
    // 'S'. With nobody in house no signal is written.
    if (!rs.eof())
        archives::room_signals::writeBlank(archives::room_signals::Kind::DuplicateKey, rs.value("NumeroCamera").toText(),
                                           folder);
}

} // namespace demo

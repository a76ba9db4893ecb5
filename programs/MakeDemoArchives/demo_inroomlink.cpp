/*
 * Lays out the exchange folders and setup file, then looks up one room not marked as departed and
 * writes fixed-width messages carrying its number. The folders come first because the later writes
 * land in them.
 */
#include "programs/MakeDemoArchives/demo_inroomlink.h"

#include "archives/definitions.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "platform/files/line_file.h"

#include <string>

namespace demo {

namespace {

// Pads with spaces or cuts to exactly n bytes, so whatever follows keeps its column: "12" with n =
// 12 becomes two digits and ten spaces.
std::string largo(std::string s, size_t n) {
    s.resize(n, ' ');
    return s;
}

} // namespace

void addInRoomLink(const std::filesystem::path& folder) {
    files::makeFolder(folder / "idea");
    files::makeFolder(folder / "idea" / "uscita");
    files::makeFolder(folder / "idea" / "entrata");
    files::writeLines(folder / "IdeaSetup.txt", {"idea\\uscita\\", "0", "idea\\entrata\\", "0"});
    db::Database d = db::Database::open(archives::file::SchedaCliente, folder, true);
    db::Recordset rs = d.openRecordset(
        "SELECT NumeroCamera FROM Scheda_Cliente WHERE NumeroHotel = 1 AND Partito <> 'S' AND NumeroComponente = 1 "
        "ORDER BY NumeroProgressivo",
        db::RecordsetType::Snapshot);
    if (rs.eof()) return;
    const std::string camera = rs.value("NumeroCamera").toText();
    files::writeLines(folder / ("TMSG" + camera), {"BENVENUTI IN HOTEL"});
    const std::string entrata = "idea/entrata/";
    // 2 + 12 + 10 characters, 24 in all, whatever the length of the room number.
    files::writeLines(folder / (entrata + "pendral-in-1.txt"), {"06" + largo(camera, 12) + "0000000001"});
    files::writeLines(folder / (entrata + "pendral-in-2.txt"),
                      {"04" + largo(camera, 12) + std::string(18, ' ') + largo("GRAZIE DELLA CORTESIA", 255) + "0001"});
}

} // namespace demo

/*
 * Builds a short comma-separated room list from archives that have to be filled beforehand. The
 * name comes from the first company row of hotel 1, the dates are counted from the demonstration's
 * last day, and the rooms are the first ones in service that the room archive returns.
 */
#include "programs/MakeDemoArchives/demo_davurivadu_book.h"

#include "archives/definitions.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/files/line_file.h"
#include "platform/text/dates.h"
#include "platform/text/vb.h"

#include <string>
#include <vector>

namespace demo {

void writeRoomListHandOff(const std::filesystem::path& folder, const Options& options) {
    // Stands in the list when hotel 1 has no company row.
    std::string ditta = "GRUPPO";
    {
        db::Database d = db::Database::open(archives::file::DitteAbituali, folder, true);
        db::Recordset rs = d.openRecordset("SELECT * FROM DitteAbituali WHERE NumeroHotel = 1",
                                           db::RecordsetType::Snapshot);
        if (!rs.eof()) ditta = text::Trim(rs.value("RagioneSociale").toText());
    }
    // Fourteen days is the minimum; the loop below adds at most six to reach a Friday, which is 4
    // when Monday is 0.
    long venerdi = dayNumber(options.lastDay) + 14;
    while ((venerdi + 3) % 7 != 4) ++venerdi;  // 01/01/1970 was a Thursday: (n + 3) % 7 is 0 on a Monday
    const std::string arrivo = text::yyyymmddToDdmmyyyy(dayText(venerdi));
    const std::string partenza = text::yyyymmddToDdmmyyyy(dayText(venerdi + 3));
    std::vector<std::string> righe;
    db::Database d = db::Database::open(archives::file::NumeriCamere, folder, true);
    db::Recordset rs = d.openRecordset("SELECT * FROM NumeriCamere WHERE NumeroHotel = 1",
                                       db::RecordsetType::Snapshot);
    for (; !rs.eof() && righe.size() < 3; rs.moveNext()) {
        // A skipped room does not count towards the three, so a small hotel can give a shorter
        // list.
        if (text::Trim(rs.value("Agibile").toText()) == archives::NumeriCamere::kInagibile) continue;
        // Guest or group, room type, room, arrival, departure.
        righe.push_back(ditta + "," + text::Trim(rs.value("TipoCamera").toText()) + "," +
                        text::Trim(rs.value("NumeroCamera").toText()) + "," + arrivo + "," + partenza);
    }
    files::writeLines(folder / "book1.pss", righe);
}

} // namespace demo

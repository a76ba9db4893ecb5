/*
 * Answers look-ups by room number, each through a database handle that lives no longer than the
 * call.
 */
#include "programs/links_common/ospite.h"

#include "archives/definitions.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/text/dates.h"

namespace links {

std::optional<archives::RoomCard> ospiteInCasa(const std::filesystem::path& archivi, std::string_view camera,
                                               Ospite quale) {
    db::Database db = db::Database::open("Scheda_Cliente.mdb", archivi, true);
    // The two forms may name different guests for one room, since the first also takes cards of
    // other hotels.
    return quale == Ospite::QualsiasiScheda ? archives::firstInHouseOfRoomAnyHotel(db, camera)
                                            : archives::firstGuestOfRoom(db, camera, 1);
}

// The room travels as a parameter, so a quote in it is compared as plain text and cannot change
// the query.
bool cameraEsiste(const std::filesystem::path& archivi, std::string_view camera) {
    db::Database db = db::Database::open("NumeriCamere.mdb", archivi, true);
    db::Recordset rs = db.openRecordset("SELECT NumeroCamera FROM NumeriCamere WHERE NumeroCamera = ?",
                                        db::RecordsetType::Snapshot, {db::Value(camera)});
    return !rs.eof();
}

std::string dataSchermo(std::string_view yyyymmdd) { return text::yyyymmddToDdmmyyyy(yyyymmdd); }

} // namespace links

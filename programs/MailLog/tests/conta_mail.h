#pragma once
// How many records MailLog.mdb of a test's folder holds, of any hotel.
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "programs/MailLog/archivio_mail.h"
#include "testing/archives/archive_folder.h"

namespace maillog {

inline long contaMail(const testing_support::ArchivesFolder& archives) {
    db::Database d = archives.open(kArchivio);
    db::Recordset rs = d.openRecordset("SELECT * FROM MailLog");
    if (rs.eof()) return 0;
    rs.moveLast();
    return rs.recordCount();
}

} // namespace maillog

// The police guest database of the demonstration's last month and the spreadsheet files of
// one of its arrival days.
#include "programs/MakeDemoArchives/demo_folder.h"

#include "programs/GuestWireBase/clienti.h"
#include "programs/GuestWireSheet/file_ps.h"

#include "archives/definitions.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/files/line_file.h"
#include "platform/files/windows_path.h"
#include "platform/text/dates.h"
#include "testing/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(DemoGuestWireFiles, TheLastMonthsDatabaseAndOneDaysSheets) {
    testing_support::TempFolder folder, drives;
    // The sheets are read back through driveFolder('c'), so this override has to be in force from
    // before they are written until the last read.
    testing_support::ScopedEnv root("SUITE_DRIVE_ROOT", drives.path().c_str());
    demo::Options o;
    o.rooms = 20;
    o.days = 30;
    o.seed = 5;
    demo::makeDemo(folder.path(), o);
    EXPECT_GT(guestwirebase::RiempiClienti(folder.path(), "01/12/2025", text::yyyymmddToDdmmyyyy(o.lastDay)), 0);

    // The day is taken from a card already in the database, so at least one card must qualify. The
    // inner block ends the recordset and database before PreparaFilePS works on the same folder.
    std::string giorno;
    {
        db::Database d = db::Database::open(archives::file::SchedaCliente, folder.path(), true);
        db::Recordset rs = d.openRecordset("SELECT DataArrivo FROM Scheda_Cliente WHERE NumeroHotel = 1",
                                           db::RecordsetType::Snapshot);
        ASSERT_FALSE(rs.eof());
        giorno = text::yyyymmddToDdmmyyyy(rs.value("DataArrivo").toText());
    }
    const long schede = guestwiresheet::PreparaFilePS(folder.path(), giorno);
    EXPECT_GT(schede, 0);
    // Both files hold one line more than the cards reported: 12 cards make 13 lines.
    EXPECT_EQ(files::readLines(files::driveFolder('c') / guestwiresheet::kFileTxt).size(),
              static_cast<size_t>(schede + 1));
    const std::vector<std::string> csv = files::readLines(files::driveFolder('c') / guestwiresheet::kFileCsv);
    ASSERT_EQ(csv.size(), static_cast<size_t>(schede + 1));
    // Ten semicolons make eleven fields, and the extra line must have them too; a semicolon inside
    // a value would break the count.
    for (const std::string& r : csv) EXPECT_EQ(std::count(r.begin(), r.end(), ';'), 10) << r;
}

} // namespace

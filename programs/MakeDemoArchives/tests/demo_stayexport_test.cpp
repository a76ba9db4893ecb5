// The guest export of the demonstration's last month: the cards in the house, heads before
// their families, every record 435 characters.
#include "programs/MakeDemoArchives/demo_folder.h"

#include "programs/StayExport/schedine.h"

#include "platform/files/line_file.h"
#include "platform/text/dates.h"
#include "testing/temp_folder.h"

#include <gtest/gtest.h>

namespace {

TEST(DemoStayExport, TheLastMonthsGuests) {
    testing_support::TempFolder folder;
    demo::Options o;
    o.rooms = 20;
    o.days = 30;
    o.seed = 5;
    demo::makeDemo(folder.path(), o);
    const stayexport::Esportazione e = stayexport::EsportaSchedine(
        folder.path(), "01/12/2025", text::yyyymmddToDdmmyyyy(o.lastDay), stayexport::leggiDirectory(folder.path()));
    EXPECT_GT(e.arrivi, 0);
    const std::vector<std::string> righe = files::readLines(e.file);
    ASSERT_EQ(righe.size(), static_cast<size_t>(e.arrivi + e.partenze));
    for (const std::string& r : righe) EXPECT_EQ(r.size(), stayexport::kLunghezzaRecord) << r;
    // Some family shares one police card: a head and its members one after the other.
    bool famiglia = false;
    for (size_t i = 1; i < righe.size(); ++i) famiglia = famiglia || righe[i].substr(0, 8) == righe[i - 1].substr(0, 8);
    EXPECT_TRUE(famiglia);
}

} // namespace

// The turnover per company and per agency on the demonstration hotel: companies and agencies
// both reach their guests' charges, item by item.
#include "programs/MakeDemoArchives/tests/small_hotel.h"

#include "programs/FirmTurnover/fatturato.h"

#include "platform/text/dates.h"
#include "testing/temp_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(DemoFirmTurnover, CompaniesAndAgenciesShowTheirItems) {
    testing_support::TempFolder folder;
    const demo::Options o = demo_tests::smallHotel(folder.path());
    const long last = demo::dayNumber(o.lastDay);
    firmturnover::DatiFatturato d;
    d.dallaDitta = " ";
    d.allaDitta = "\xFF";
    d.allaVoce = 32767;
    d.dal = text::yyyymmddToDdmmyyyy(demo::dayText(last - o.days + 1));
    d.al = text::yyyymmddToDdmmyyyy(demo::dayText(last));
    for (firmturnover::Elenco e : {firmturnover::Elenco::Ditte, firmturnover::Elenco::Agenzie}) {
        const std::vector<std::string> lines = firmturnover::RigheFatturato(folder.path(), e, d, 1);
        size_t itemRows = 0;
        // An item row: a vertical, then the description; the heading and the totals begin with a blank.
        for (const std::string& l : lines)
            if (l.size() > 1 && l[0] == '\x10' && l[1] != ' ') ++itemRows;
        EXPECT_GT(itemRows, 2u) << (e == firmturnover::Elenco::Ditte ? "companies" : "agencies");
    }
}

} // namespace

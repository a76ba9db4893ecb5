// Exchange links of several workstations handing on calls to one transfer file at once:
// every call one whole record, none written over another.
#include "programs/Zidirurovo/tests/centralino.h"

#include "testing/temp_folder.h"
#include "testing/workstations.h"

#include <gtest/gtest.h>

namespace zidirurovo {
namespace {

const std::filesystem::path kDriver = ELABORA_DRIVER;

using LinkWorkstations = testing_support::InTempFolder;

TEST_F(LinkWorkstations, ThreeLinksAppendingAtOnceLoseNoRecord) {
    const auto ends = testing_support::runTogether(folder.path(), testing_support::workstations(3, {kDriver, {}, {}}),
                                                   {.gateInProgram = true});
    ASSERT_TRUE(testing_support::allEnded(ends));
    EXPECT_EQ(testing_support::endedWith(ends, 0), 3) << ends[0].errors << ends[1].errors << ends[2].errors;
    const std::string dat = folder.read("STR1.DAT");
    ASSERT_EQ(dat.size() % 80, 0u);
    std::vector<std::string> records, expected;
    for (size_t i = 0; i < dat.size(); i += 80) records.push_back(dat.substr(i, 6));  // the extension
    for (const char* interno : {"201   ", "202   ", "203   "})
        for (int i = 0; i < 200; ++i) expected.push_back(interno);
    EXPECT_EQ(records.size(), expected.size());
    EXPECT_TRUE(testing_support::noneLost(expected, records));
    EXPECT_EQ(folder.read("TELESEM").substr(0, 4), "A \r\n");
}

} // namespace
} // namespace zidirurovo

// The demonstration lets the accounting office export a month for Esa Contabilità.
#include "programs/MakeDemoArchives/demo_folder.h"

#include "programs/LedgerFeedE/esporta_esa.h"

#include "platform/files/line_file.h"
#include "platform/text/dates.h"
#include "testing/temp_folder.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Builds a twelve-room demonstration in a temporary folder, reads the export's settings back from
// it, runs the export over the whole span and checks the text files it leaves. The settings come
// from the demonstration itself, so a folder or option it saved wrongly shows up here as missing
// or thin output.
TEST(DemoLedgerFeedE, TheSavedSettingsExportTheDemonstrationsDocuments) {
    testing_support::TempFolder folder;
    demo::Options o;
    o.rooms = 12;
    o.days = 40;
    o.seed = 5;
    demo::makeDemo(folder.path(), o);
    // The export is looked for under this root, where drive c is the plain subfolder "c".
    const testing_support::ScopedEnv drives("SUITE_DRIVE_ROOT", (folder.path() / demo::kCartellaDischi).string().c_str());
    const std::optional<esa::Parametri> p = esa::leggiParametri(folder.path());
    ASSERT_TRUE(p.has_value());
    // Both ends count, so forty days start 39 before the last one.
    const std::string dal = text::yyyymmddToDdmmyyyy(demo::dayText(demo::dayNumber(o.lastDay) - o.days + 1));
    esa::EsportaEsa(folder.path(), dal, text::yyyymmddToDdmmyyyy(o.lastDay), esa::TipoScelta::Tutti, *p);
    const auto esa = folder.path() / demo::kCartellaDischi / "c" / "dati" / "esa";
    const std::vector<std::string> testate = files::readLines(esa / "testata.txt");
    EXPECT_GT(testate.size(), 10u);
    std::set<std::string> causali;
    // Three characters take in the separator, so a longer code that merely starts with FV or CO
    // does not match.
    for (const std::string& t : testate) causali.insert(t.substr(0, 3));
    EXPECT_TRUE(causali.count("FV|") && causali.count("CO|")) << "invoices and receipts";
    EXPECT_GT(files::readLines(esa / "righe.txt").size(), 2 * testate.size()) << "payments, customers and sales";
    EXPECT_GE(files::readLines(esa / "iva.txt").size(), testate.size());
}

} // namespace

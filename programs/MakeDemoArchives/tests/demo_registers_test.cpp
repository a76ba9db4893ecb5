// The cash-desk registers on the demonstration: the cash flow around its last day, taken and
// expected, the takings register and the advances of its last two months.
#include "programs/MakeDemoArchives/demo_folder.h"

#include "programs/AdvanceRegister/acconti.h"
#include "programs/CashFlow/flusso.h"
#include "programs/TakingsRegister/registro.h"

#include "platform/text/dates.h"
#include "testing/temp_folder.h"

#include <gtest/gtest.h>

namespace {

// Adds up each register's daily figures column by column, so a column passes if its total over the
// window is above zero and quiet days do no harm. The advances come as printed lines instead and
// are checked by number and width.
TEST(DemoRegisters, EachRegisterHasFigures) {
    testing_support::TempFolder folder;
    demo::Options o;
    o.rooms = 20;
    o.days = 120;
    o.seed = 5;
    demo::makeDemo(folder.path(), o);
    // Goes through the day number, so that an offset crosses months and years correctly.
    auto giorno = [&](long delta) { return text::yyyymmddToDdmmyyyy(demo::dayText(demo::dayNumber(o.lastDay) + delta)); };

    cashflow::Figure flusso{};
    // This window runs sixty days past the last day to take in expected money; the two registers
    // below stop at the last day.
    for (const auto& [day, f] : cashflow::figureFlusso(folder.path(), giorno(-60), giorno(60)))
        for (size_t i = 0; i < f.size(); ++i) flusso[i] += f[i];
    EXPECT_GT(flusso[cashflow::InHotel], text::Currency());
    EXPECT_GT(flusso[cashflow::DaSospesi], text::Currency());
    EXPECT_GT(flusso[cashflow::Confermate], text::Currency());
    EXPECT_GT(flusso[cashflow::Scadenziario], text::Currency());

    takingsregister::Valori registro{};
    for (const auto& [day, v] : takingsregister::valoriRegistro(folder.path(), giorno(-60), giorno(0)))
        for (size_t i = 0; i < v.size(); ++i) registro[i] += v[i];
    EXPECT_GT(registro[takingsregister::Presenze], text::Currency());
    EXPECT_GT(registro[takingsregister::Corrispettivi], text::Currency());
    EXPECT_GT(registro[takingsregister::Contanti], text::Currency());

    const std::vector<std::string> acconti = advanceregister::righeAcconti(folder.path(), giorno(-60), giorno(0));
    EXPECT_GT(acconti.size(), 7u);
    // Starts at the second line: the first is not held to the width of 107 characters.
    for (size_t i = 1; i < acconti.size(); ++i) EXPECT_EQ(acconti[i].size(), 107u) << acconti[i];
}

} // namespace

// On the demonstration the charge exchange posts the day's file at its first cycle and writes
// the in-house list when asked.
#include "programs/MakeDemoArchives/demo_folder.h"

#include "programs/DiningExchange/diningex_dt.h"

#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "platform/files/line_file.h"
#include "testing/temp_folder.h"
#include "testing/ui/scripted_dialogs.h"

#include <gtest/gtest.h>

namespace {

// Starts the charge exchange on a demonstration hotel and runs one cycle over the day's file.
// Three charges go to guest accounts, one to an external account, and one for an unknown room is
// refused and reported. The in-house list must not exist until the menu entry asks for it.
TEST(DemoDiningExchange, TheFirstCyclePostsTheDaysFileAndTheListIsWrittenOnRequest) {
    testing_support::TempFolder folder;
    testing_support::ScopedEnv pc("PCLocal", "1");
    demo::Options o;
    o.rooms = 20;
    o.days = 60;
    o.seed = 3;
    // Fixed, since the queries and the expected error text carry this date.
    o.lastDay = "20251015";
    demo::makeDemo(folder.path(), o);

    testing_ui::ScriptedDialogs d;
    // Declines the offer to show the errors; the answer must be queued before the cycle asks.
    d.answer(ui::Answer::No);
    diningexchange::DiningExDT desk(folder.path());
    EXPECT_EQ(desk.List1->count(), 5);
    desk.Ciclo();
    EXPECT_EQ(d.texts(), (std::vector<std::string>{"Riscontrati errori, visualizzarli?"}));
    EXPECT_EQ(files::readFile(files::resolve(folder.path(), "fd1")),
              "Riga 5 del 15/10/2025 PIZZA MARGHERITA L. 8 non addebitata su camera 999\r\n");
    // Checked before the menu is used, to show that the cycle alone does not lead to the request
    // file.
    EXPECT_FALSE(files::exists(files::resolve(folder.path(), "Hotel-Out.dat")));
    db::Database cc = db::Database::open("Conto_Cliente.mdb", folder.path(), true);
    db::Recordset r1 = cc.openRecordset("SELECT Count(*) AS N, Sum(Importo) AS T FROM Conto_Cliente WHERE "
                                        "DataAddebito = '20251015' AND VoceAddebito = 11 AND Unitario IN (28, 9, 45)",
                                        db::RecordsetType::Snapshot);
    EXPECT_EQ(r1.value("N").toLong(), 3);
    // The count and the sum together catch a charge posted twice or with a wrong price: 28 + 9 +
    // 45 = 82 over three rows.
    EXPECT_EQ(r1.value("T").toCurrency(), text::Currency::fromUnits(28 + 9 + 45));
    db::Database ce = db::Database::open("ContoEsterni.mdb", folder.path(), true);
    db::Recordset r2 = ce.openRecordset("SELECT * FROM Conto_Cliente WHERE DataAddebito = '20251015' AND Importo = 180",
                                        db::RecordsetType::Snapshot);
    EXPECT_FALSE(r2.eof());

    desk.menu1(2).trigger();
    const std::vector<std::string> lista = files::readLines(files::resolve(folder.path(), "Hotel-In.dat"));
    ASSERT_FALSE(lista.empty());
    // The list has fixed-width lines of 72 characters.
    for (const std::string& l : lista) EXPECT_EQ(l.size(), 72u) << l;
}

} // namespace

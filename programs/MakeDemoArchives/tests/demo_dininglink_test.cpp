// On the demonstration the point-of-sale link charges the day's receipts at its first cycle.
#include "programs/MakeDemoArchives/demo_folder.h"

#include "programs/DiningLink/dlink_dt.h"

#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "testing/temp_folder.h"
#include "testing/ui/scripted_dialogs.h"

#include <gtest/gtest.h>

namespace {

// Runs one cycle of the point-of-sale link on a demonstration hotel. Receipts are charged to rooms
// or external accounts, marked in the till's archive and recorded in the pass-through archive,
// while the one for room 999 ends up in the error file.
TEST(DemoDiningLink, TheFirstCycleChargesTheDaysReceipts) {
    testing_support::TempFolder folder;
    testing_support::ScopedEnv pc("PCLocal", "1");
    demo::Options o;
    o.rooms = 20;
    o.days = 60;
    o.seed = 3;
    // Fixed because the receipts are looked up by this date below.
    o.lastDay = "20251015";
    demo::makeDemo(folder.path(), o);

    testing_ui::ScriptedDialogs d;
    // Queued in advance, as the cycle asks whether to show the errors.
    d.answer(ui::Answer::No);
    dininglink::DLinkDT desk(folder.path());
    EXPECT_EQ(desk.List1->count(), 6);
    desk.Ciclo();
    EXPECT_EQ(d.texts(), (std::vector<std::string>{"Riscontrati errori, visualizzarli?"}));
    EXPECT_EQ(files::readFile(files::resolve(folder.path(), "fd1")), "Ricevuta n. 106 del 15/10/2025 L. 38 non addebitato su camera 999\r\n");
    db::Database pos = db::Database::open("Estrazione.mdb", folder.path(), true);
    db::Recordset rs = pos.openRecordset("SELECT Count(*) AS N FROM Fatture WHERE Annullata = 1", db::RecordsetType::Snapshot);
    EXPECT_EQ(rs.value("N").toLong(), 6);
    db::Database pr = db::Database::open("PassaRicevute.mdb", folder.path(), true);
    db::Recordset r2 = pr.openRecordset("SELECT Count(*) AS N, Sum(Importo) AS T FROM PassaRicevute", db::RecordsetType::Snapshot);
    EXPECT_EQ(r2.value("N").toLong(), 6);  // 5 receipts, one of them on two rooms
    // The figures are in cents and the raw value counts ten-thousandths, hence the factor 100:
    // 12000 cents become 1200000, which is 120. The total is 374.51, and a receipt split over two
    // rooms must still add up to its full price.
    EXPECT_EQ(r2.value("T").toCurrency(), text::Currency::fromRaw((4200 + 6850 + 9001 + 5400 + 12000) * 100));  // a meal's price
    db::Database ce = db::Database::open("ContoEsterni.mdb", folder.path(), true);
    // The receipt of 12000 cents belongs to an external account, so it is looked for in that
    // archive.
    db::Recordset r3 = ce.openRecordset("SELECT * FROM Conto_Cliente WHERE DataAddebito = '20251015' AND Importo = 120",
                                        db::RecordsetType::Snapshot);
    EXPECT_FALSE(r3.eof());
}

} // namespace

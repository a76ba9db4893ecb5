// The guest statement program as the clerk drives it: the desk, the check-out order, the
// detailed statement and the print menu.
#include "programs/BillSheet3/desk_layout.h"
#include "programs/billsheet_common/tests/fixture.h"

#include "platform/files/files.h"
#include "platform/ui/text.h"
#include "testing/ui/keys.h"
#include "testing/ui/screenshot.h"
#include "testing/ui/scripted_dialogs.h"

#include <QApplication>
#include <QImage>

#include <gtest/gtest.h>

namespace {

using namespace billsheet_test;

class BillSheet3 : public ProgramDesk<StatementHotel> {
protected:
    // Conto1 must be written before this call, because the tests expect the handed-over guest on
    // the desk as soon as it opens.
    std::unique_ptr<billsheet::Bill3DeskTop> open() { return openDesk(billsheet3::deskLayout); }
    // Pairs each file name with its size, so comparing two results reveals a file added, removed
    // or changed in length.
    std::vector<std::string> names() {
        std::vector<std::string> out;
        for (const auto& e : files::list(folder.path(), "*")) out.push_back(e.name + ":" + std::to_string(e.size));
        return out;
    }
};

TEST_F(BillSheet3, TheHandOverFileChoosesHotelGuestAndAccount) {
    // The three lines are hotel, guest and account: 2 selects HOTEL DEL LAGO, 345 brings ROSSI
    // MARIO of room 12, and 3 lands in Text1(2).
    folder.write("Conto1", "2\r\n345\r\n3\r\n");
    auto d = open();
    EXPECT_EQ(ui::cp(d->Combo1->currentText()), "  2 - HOTEL DEL LAGO");
    EXPECT_EQ(state.NumeroHotel, 2);
    EXPECT_EQ(d->Text1(0).value(), "12");
    EXPECT_EQ(d->Text1(1).value(), "ROSSI MARIO");
    EXPECT_EQ(ui::text(d->Label1(5)), "Individuale - capo camera");
    EXPECT_EQ(d->Text1(2).value(), "3");
    EXPECT_FALSE(d->Chk(4).isChecked());
    EXPECT_EQ(d->objectName(), "Bill3DeskTop");
    const auto png = testing_ui::saveScreenshot(*d, "BillSheet3_Bill3DeskTop");
    EXPECT_FALSE(QImage(QString::fromStdString(png.string())).isNull());
}

TEST_F(BillSheet3, RoomTwelveAndYesSendsTheCheckOutOrderThenTheStatement) {
    folder.write("Conto1", "2\r\n345\r\n1\r\n");
    folder.write("Parametri.txt", "S\r\n");
    folder.write("MSG12", "messaggio\r\n");
    folder.write("TMSG12", "BENVENUTI\r\n");
    testing_ui::ScriptedDialogs dialogs;
    // The answer is queued before the click that raises the question; the count at the end checks
    // that it was asked once.
    dialogs.answer(ui::Answer::Yes);
    auto d = open();
    d->Tasto(0).click();
    // The room is padded to four digits inside the order, "0012", but not in the file name, CKO12.
    EXPECT_EQ(folder.read("CKO12"), "CHECKOUT?\r\n0012\r\n'U'\r\n");
    EXPECT_EQ(folder.read("ONO12"), "CHECKOUT?\r\n0012\r\n");
    EXPECT_FALSE(files::exists(folder.path() / "MSG12"));
    EXPECT_FALSE(files::exists(folder.path() / "TMSG12"));
    EXPECT_EQ(menus, 1);
    EXPECT_NE(menuSaw.find("ROSSI MARIO"), std::string::npos);
    EXPECT_NE(menuSaw.find("OVERNIGHT STAY"), std::string::npos);  // hotel 2 has the letter T
    EXPECT_EQ(dialogs.asked().size(), 1u);
}

TEST_F(BillSheet3, PrintBeforeAnyGuestIsFoundWritesAndDeletesNothing) {
    // With this setting and MSG12 present, a confirmed order would delete the message, so an
    // unchanged folder shows that the refusal comes before any check-out step.
    folder.write("Parametri.txt", "S\r\n");
    folder.write("MSG12", "messaggio\r\n");
    folder.write("fd1", "VECCHIO\r\n");
    testing_ui::ScriptedDialogs dialogs;
    auto d = open();
    const auto before = names();
    d->Tasto(0).click();
    expectRefused(dialogs);
    EXPECT_EQ(names(), before);
}

TEST_F(BillSheet3, AGuestWithoutCardIsToldAndTheOldReportStays) {
    folder.write("Conto1", "2\r\n345\r\n1\r\n");
    folder.write("fd1", "VECCHIO\r\n");
    testing_ui::ScriptedDialogs dialogs;
    auto d = open();
    {
        // The card is deleted after the desk has opened with the guest, so it is the print that
        // fails and not the lookup. The inner scope closes the archive before the click.
        db::Database cards = archives.open("Scheda_Cliente.mdb");
        cards.execute("DELETE FROM Scheda_Cliente WHERE NumeroProgressivo = 345");
    }
    d->Tasto(0).click();
    ASSERT_EQ(dialogs.texts().size(), 1u);
    // The expected text is in a single-byte code page, where \xE8 is the accented e.
    EXPECT_EQ(dialogs.texts()[0], "Stampa non eseguita:\r\nNessuna scheda del cliente n. 345 nell'hotel 2: l'estratto "
                                  "conto non \xE8 stato stampato.");
    // The old report keeps its content and no menu appears, so a failed print cannot pass the
    // earlier statement off as the new one.
    EXPECT_EQ(folder.read("fd1"), "VECCHIO\r\n");
    EXPECT_EQ(menus, 0);
}

// Each summarised layout of the handed-over guest, printed from the desk, against files checked
// by hand: by date and group on account 1, by group on every account, by item without the unit
// price.
TEST_F(BillSheet3, TheGoldenSummaries) {
    folder.write("Conto1", "2\r\n345\r\n1\r\n");
    auto d = open();
    d->Chk(1).setChecked(true);
    // Each row gives the layout, the account (0 for every account), whether the unit price is
    // shown, and the expected file. The three prints must each bring up the menu once.
    expectGoldens(*d, "programs/BillSheet3/tests/golden",
                  {{1, 1, true, "summary_by_date.txt"}, {2, 0, true, "summary_by_group.txt"},
                   {3, 1, false, "summary_by_item.txt"}});
    EXPECT_EQ(menus, 3);
}

} // namespace

// The outside customers' statement as the clerk drives it: the desk, the cut-down detailed
// statement and the whole summaries of the same customer.
#include "programs/BillSheet4/desk_layout.h"
#include "programs/billsheet_common/tests/fixture.h"

#include "framework/print/forms.h"
#include "platform/ui/text.h"
#include "testing/ui/screenshot.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

using namespace billsheet_test;

class BillSheet4 : public ProgramDesk<OutsideHotel> {
protected:
    std::unique_ptr<billsheet::Bill3DeskTop> open() { return openDesk(billsheet4::deskLayout); }
};

TEST_F(BillSheet4, TheDeskOfTheOutsideCustomers) {
    folder.write("Conto1", "2\r\n345\r\n1\r\n");
    auto d = open();
    EXPECT_EQ(d->objectName(), "Bill4DeskTop");
    EXPECT_EQ(d->caption(), "Stampa Estratto Conto Esterni");
    const auto layout = billsheet4::deskLayout({});
    EXPECT_EQ(layout.size.x, 4452);
    EXPECT_EQ(layout.size.y, 3588);
    const auto l = labels(*d);
    EXPECT_NE(std::find(l.begin(), l.end(), "N. Conto ...:"), l.end());
    EXPECT_NE(std::find(l.begin(), l.end(), "Cliente ......:"), l.end());
    EXPECT_EQ(std::find(l.begin(), l.end(), "N. Camera :"), l.end());
    // The handed-over customer, from the outside customers' cards; the type of a head of family
    // only after ">".
    EXPECT_EQ(d->Text1(0).value(), "E12");
    EXPECT_EQ(d->Text1(1).value(), "CIRCOLO VELICO");
    EXPECT_EQ(ui::text(d->Label1(5)), " Individuale");
    // "Importo Unitario" ticked at start; account 1 ticks "Arrangiamento".
    for (const auto& box : layout.boxes) EXPECT_EQ(box.ticked, box.index == 0) << box.index;
    for (int i = 0; i <= 5; ++i) EXPECT_EQ(d->Chk(i).isChecked(), i == 0 || i == 4) << i;
    EXPECT_FALSE(d->Chk.has(6));
    EXPECT_TRUE(d->Opt(0).isChecked());
    const auto png = testing_ui::saveScreenshot(*d, "BillSheet4_Bill4DeskTop");
    EXPECT_FALSE(QImage(QString::fromStdString(png.string())).isNull());
}

TEST_F(BillSheet4, TheTypeFollowsItsRulesOnlyAfterNext) {
    auto d = open();
    d->Combo1->setCurrentIndex(1);  // hotel 2
    d->Combo1Click();
    d->Text1(0).setValue("E12");
    d->cercaCamera();
    EXPECT_EQ(d->Text1(1).value(), "CIRCOLO VELICO");
    EXPECT_EQ(ui::text(d->Label1(5)), " Individuale");
    d->prossimo();
    EXPECT_EQ(d->Text1(1).value(), "SOCIO ORDINARIO");
    EXPECT_EQ(ui::text(d->Label1(5)), "Componente nucleo famigliare");
    d->prossimo();  // the departed member is not found
    EXPECT_EQ(d->Text1(1).value(), "");
    d->Text1(0).setValue("E12");
    d->cercaCamera();
    EXPECT_EQ(ui::text(d->Label1(5)), " Individuale");
}

TEST_F(BillSheet4, NoCheckOutOrderWhateverTheParameters) { expectNoCheckOut(billsheet4::deskLayout); }

// "N. Conto .....: " without a count in the detailed layout, "N. Camera ....: " with the count
// of the outside customers' cards in a summary of the same customer; every line against files
// checked by hand.
TEST_F(BillSheet4, TheGoldenStatements) {
    folder.write("Conto1", "2\r\n345\r\n1\r\n");
    auto d = open();
    d->Chk(1).setChecked(true);
    d->Chk(2).setChecked(true);
    d->Chk(3).setChecked(true);
    expectGoldens(*d, "programs/BillSheet4/tests/golden",
                  {{0, 1, true, "detailed.txt"}, {1, 1, true, "summary_by_date.txt"}});
    EXPECT_EQ(menus, 2);
    EXPECT_TRUE(framework::print::menuFormOf("BillSheet4").wordCopy);
    EXPECT_TRUE(framework::print::menuFormOf("BillSheet4").landscapeBox);
}

TEST_F(BillSheet4, AMissingOutsideArchiveIsToldAndTheOldReportStays) {
    folder.write("Conto1", "2\r\n345\r\n1\r\n");
    folder.write("fd1", "VECCHIO\r\n");
    testing_ui::ScriptedDialogs dialogs;
    auto d = open();
    std::filesystem::remove(folder.path() / "ContoEsterni.mdb");
    d->Tasto(0).click();
    ASSERT_EQ(dialogs.texts().size(), 1u);
    EXPECT_EQ(dialogs.texts()[0],
              "Stampa non eseguita:\r\nArchivio ContoEsterni.mdb non trovato: l'estratto conto non \xE8 stato stampato.");
    EXPECT_EQ(folder.read("fd1"), "VECCHIO\r\n");
    EXPECT_EQ(menus, 0);
}

} // namespace

// The outside customers' statement without translations or members, as the clerk drives it.
#include "programs/BillSheetE/desk_layout.h"
#include "programs/billsheet_common/tests/fixture.h"

#include "framework/print/forms.h"
#include "platform/ui/text.h"
#include "testing/ui/screenshot.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

using namespace billsheet_test;

// Uses the same outside customers' archives as a desk that does translate and label families, so
// the differences come from the layout.
class BillSheetE : public ProgramDesk<OutsideHotel> {
protected:
    std::unique_ptr<billsheet::Bill3DeskTop> open() { return openDesk(billsheete::deskLayout); }
};

TEST_F(BillSheetE, NeverAFamilyOrGroupLabel) {
    folder.write("Conto1", "2\r\n345\r\n1\r\n");
    auto d = open();
    EXPECT_EQ(d->objectName(), "Bill6DeskTop");
    EXPECT_EQ(d->caption(), "Stampa Estratto Conto Esterni");
    EXPECT_EQ(d->Text1(1).value(), "CIRCOLO VELICO");
    EXPECT_EQ(ui::text(d->Label1(5)), " Individuale");
    d->prossimo();
    EXPECT_EQ(d->Text1(1).value(), "SOCIO ORDINARIO");
    EXPECT_EQ(ui::text(d->Label1(5)), " Individuale");
    // Looking up a room is the third way to reach a card, after opening and moving on; the label
    // has to hold on all three.
    d->Text1(0).setValue("E12");
    d->cercaCamera();
    EXPECT_EQ(ui::text(d->Label1(5)), " Individuale");
    EXPECT_EQ(d->Chk(2).text(), "Compl. Grp/Fam.");
    const auto png = testing_ui::saveScreenshot(*d, "BillSheetE_Bill6DeskTop");
    EXPECT_FALSE(QImage(QString::fromStdString(png.string())).isNull());
}

TEST_F(BillSheetE, NoStatementWithoutACard) {
    // An older fd1 is already in place, so a print that went ahead in spite of the refusal would
    // show as changed text.
    folder.write("fd1", "VECCHIO\r\n");
    // The scripted dialogs have to stand before the click that raises the message.
    testing_ui::ScriptedDialogs dialogs;
    auto d = open();
    d->Tasto(0).click();
    expectRefused(dialogs);
}

TEST_F(BillSheetE, NoCheckOutOrderWhateverTheParameters) { expectNoCheckOut(billsheete::deskLayout); }

// The chosen card alone, with "Compl. Grp/Fam." ticked, in its own descriptions though the
// hotel has the letter T.
TEST_F(BillSheetE, TheGoldenStatements) {
    folder.write("Conto1", "2\r\n345\r\n1\r\n");
    auto d = open();
    d->Chk(1).setChecked(true);
    d->Chk(2).setChecked(true);
    d->Chk(3).setChecked(true);
    d->Chk(4).setChecked(true);
    // Layouts 0 and 2 between them run both branches of the print action.
    expectGoldens(*d, "programs/BillSheetE/tests/golden",
                  {{0, 0, true, "detailed.txt"}, {2, 1, false, "summary_by_group.txt"}});
    // Each golden print shows the menu once.
    EXPECT_EQ(menus, 2);
    EXPECT_TRUE(framework::print::menuFormOf("BillSheetE").wordCopy);
}

} // namespace

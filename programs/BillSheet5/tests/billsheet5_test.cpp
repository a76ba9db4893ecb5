// The statement of a guest in house by the departed-guest routine, as the clerk drives it.
#include "programs/BillSheet5/desk_layout.h"
#include "programs/billsheet_common/tests/fixture.h"

#include "framework/print/forms.h"
#include "platform/ui/text.h"
#include "testing/ui/screenshot.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

using namespace billsheet_test;

// The fixture adds one advance with 1234.56 still open to the shared hotel's archives, which gives
// the golden files a remaining amount with decimals to drop.
class BillSheet5 : public ProgramDesk<StatementHotel> {
protected:
    void SetUp() override {
        // The base set-up runs first, so that the table is added to archives that are already
        // prepared.
        ProgramDesk<StatementHotel>::SetUp();
        archives.add("Registro_Acconti.mdb", "Registro_Acconti",
                     {"NumeroHotel", "Codice", "TipoDocumento", "NDocumento", "DataEmissione", "Restante"},
                     {{small(2), "200345", "F", 9, "20240301", money("1234.56")}});
    }
    std::unique_ptr<billsheet::Bill3DeskTop> open() { return openDesk(billsheet5::deskLayout); }
};

TEST_F(BillSheet5, TheDeskOfTheGuestsInHouse) {
    // The account has to be chosen before open(), since the desk is expected to show its guest
    // without any further step.
    folder.write("Conto1", "2\r\n345\r\n1\r\n");
    auto d = open();
    EXPECT_EQ(d->objectName(), "Bill5DeskTop");
    EXPECT_EQ(d->caption(), "Stampa Estratto Conto");
    const auto l = labels(*d);
    // Captions are searched in the whole list, so the order of the labels does not matter here.
    EXPECT_NE(std::find(l.begin(), l.end(), "N. Camera :"), l.end());
    EXPECT_NE(std::find(l.begin(), l.end(), "Cliente ......:"), l.end());
    EXPECT_EQ(d->Text1(1).value(), "ROSSI MARIO");
    EXPECT_EQ(ui::text(d->Label1(5)), "Individuale - capo camera");
    // No box ticked at start; account 1 ticks "Arrangiamento".
    for (const auto& box : billsheet5::deskLayout({}).boxes) EXPECT_FALSE(box.ticked) << box.index;
    for (int i = 0; i <= 5; ++i) EXPECT_EQ(d->Chk(i).isChecked(), i == 4) << i;
    EXPECT_FALSE(d->Chk.has(6));
    const auto png = testing_ui::saveScreenshot(*d, "BillSheet5_Bill5DeskTop");
    // QImage is null when the file cannot be read as an image, so this proves that a usable
    // screenshot was written.
    EXPECT_FALSE(QImage(QString::fromStdString(png.string())).isNull());
}

// The helper gets the layout function and not an open desk, so it can build desks of its own.
TEST_F(BillSheet5, NoCheckOutOrderWhateverTheParameters) { expectNoCheckOut(billsheet5::deskLayout); }

// The advances' remaining amounts without decimals, no department totals, the page set-up of
// estratto.txt; against files checked by hand.
TEST_F(BillSheet5, TheGoldenStatements) {
    folder.write("Conto1", "2\r\n345\r\n1\r\n");
    folder.write("estratto.txt", "1\r\n66\r\n84\r\n2\r\n");
    auto d = open();
    d->Chk(3).setChecked(true);
    expectGoldens(*d, "programs/BillSheet5/tests/golden",
                  {{0, 1, true, "detailed.txt"}, {3, 0, false, "summary_by_item.txt"}});
    // Two golden files mean two prints, and each print has to end by showing the menu once.
    EXPECT_EQ(menus, 2);
    EXPECT_TRUE(framework::print::menuFormOf("BillSheet5").wordCopy);
}

} // namespace

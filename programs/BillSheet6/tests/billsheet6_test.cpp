// The outside customers' statement in translated descriptions with the older print menu, as
// the clerk drives it.
#include "programs/BillSheet6/desk_layout.h"
#include "programs/billsheet_common/tests/fixture.h"

#include "framework/print/forms.h"
#include "platform/ui/text.h"
#include "testing/ui/screenshot.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

using namespace billsheet_test;

// Opens this program's desk over the outside customers' archives; a test that needs an account
// writes Conto1 first.
class BillSheet6 : public ProgramDesk<OutsideHotel> {
protected:
    std::unique_ptr<billsheet::Bill3DeskTop> open() { return openDesk(billsheet6::deskLayout); }
};

TEST_F(BillSheet6, TheGreyDesk) {
    folder.write("Conto1", "2\r\n345\r\n1\r\n");
    auto d = open();
    EXPECT_EQ(d->objectName(), "Bill6DeskTop");
    EXPECT_NE(d->Combo1->styleSheet().indexOf("#E0E0E0"), -1);
    for (int i = 0; i <= 2; ++i) EXPECT_NE(d->Text1(i).styleSheet().indexOf("#E0E0E0"), -1) << i;
    EXPECT_EQ(ui::text(d->Label1(5)), " Individuale");
    // One desk shows both sides of DopoProssimo: the opening card keeps " Individuale", and the
    // family label appears once the clerk has moved on.
    d->prossimo();
    EXPECT_EQ(ui::text(d->Label1(5)), "Componente nucleo famigliare");
    const auto png = testing_ui::saveScreenshot(*d, "BillSheet6_Bill6DeskTop");
    EXPECT_FALSE(QImage(QString::fromStdString(png.string())).isNull());
}

TEST_F(BillSheet6, NoCheckOutOrderWhateverTheParameters) { expectNoCheckOut(billsheet6::deskLayout); }

// Translated under the letter T, still the chosen card alone.
TEST_F(BillSheet6, TranslatedAndWithoutMembers) {
    folder.write("Conto1", "2\r\n345\r\n1\r\n");
    auto d = open();
    // Box 2 is "Compl. Grp/Fam.": with it ticked, the missing members below are due to `componenti
    // = false` and not to an unticked box.
    d->Chk(2).setChecked(true);
    // Layout 0 takes the detailed branch of the print action and layout 3 the summary branch.
    for (int layout : {0, 3}) {
        d->Opt.setValue(layout, true);
        d->Tasto(0).click();
        // The file is read again after each click; a total counted once in the second round too
        // shows that the print replaced the earlier text.
        const auto lines = files::readLines(folder.path() / "fd1");
        EXPECT_EQ(count(lines, "MEETING ROOM"), layout == 0 ? 2u : 1u) << layout;
        EXPECT_EQ(count(lines, "SALA RIUNIONI"), 0u) << layout;
        EXPECT_EQ(count(lines, "SEZIONE JUNIORES"), 0u) << layout;
        EXPECT_EQ(count(lines, "Totale Netto a Pagare"), 1u) << layout;
    }
    // One menu for each of the two clicks.
    EXPECT_EQ(menus, 2);
}

// The older menu: no Word copy and no landscape printing.
TEST(BillSheet6Menu, NoWordCopyAndNoLandscape) {
    // The form is looked up by program name alone, so no desk or archive is needed.
    const auto f = framework::print::menuFormOf("BillSheet6");
    EXPECT_FALSE(f.wordCopy);
    EXPECT_FALSE(f.landscapeBox);
    EXPECT_EQ(f.buttons, framework::print::MenuForm::Buttons::Four);
    EXPECT_FALSE(f.anteprima.save);
    EXPECT_FALSE(f.anteprima1.landscapeBox);
    EXPECT_TRUE(f.anteprima1.emailBox);
    // STREQ compares the characters; EXPECT_EQ on C strings would compare their addresses.
    EXPECT_STREQ(f.anteprima1.compressCaption, "Compressa");
}

} // namespace

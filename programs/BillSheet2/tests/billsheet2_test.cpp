// The departed-guest statement as the clerk drives it: the arrival date and the room, the
// guests of that stay one after the other, the four layouts and the print menu.
#include "programs/BillSheet2/desk_layout.h"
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

class BillSheet2 : public ProgramDesk<DepartedHotel> {
protected:
    void SetUp() override {
        ProgramDesk<DepartedHotel>::SetUp();
        folder.write("Conto1", "2\r\n0\r\n0\r\n");
    }
    std::unique_ptr<billsheet::Bill3DeskTop> open() { return openDesk(billsheet2::deskLayout); }
    void type(billsheet::Bill3DeskTop& d, int field, const std::string& text) {
        d.Text1(field).setFocus();
        d.Text1(field).setValue(text);
        testing_ui::press(d, Qt::Key_Return);
    }
    // The arrival date, then the room.
    void find(billsheet::Bill3DeskTop& d, const std::string& arrival, const std::string& room) {
        type(d, 3, arrival);
        type(d, 0, room);
    }
    QWidget* focus() { return QApplication::focusWidget(); }
};

TEST_F(BillSheet2, TheDeskAtStart) {
    auto d = open();
    EXPECT_EQ(d->objectName(), "BillDeskTop");
    EXPECT_EQ(d->caption(), "Stampa Estratto Conto");
    EXPECT_EQ(state.NumeroHotel, 2);
    EXPECT_EQ(d->Text1(2).value(), "1");
    EXPECT_EQ(focus(), &d->Text1(3));
    EXPECT_EQ(d->Opt.chosen(), 0);
    for (int i : {0, 1, 2, 3, 4}) EXPECT_FALSE(d->Chk(i).isChecked()) << i;
    EXPECT_FALSE(d->Chk.has(5) || d->Chk.has(6));
    EXPECT_EQ(ui::text(d->Chk(0)), "Cambio in Lire");
    // No handler on the account field: the board box is the clerk's alone.
    d->NC->setValue(0);
    d->NC->setValue(1);
    EXPECT_FALSE(d->Chk(4).isChecked());
    const auto png = testing_ui::saveScreenshot(*d, "BillSheet2_BillDeskTop");
    EXPECT_FALSE(QImage(QString::fromStdString(png.string())).isNull());
}

TEST_F(BillSheet2, TheArrivalDateThenTheRoom) {
    auto d = open();
    type(*d, 3, "010203");
    EXPECT_EQ(d->Text1(3).value(), "01/02/2003");
    EXPECT_EQ(focus(), &d->Text1(0));
    // A wrong date stays as typed, with no message, and keeps the focus.
    testing_ui::ScriptedDialogs dialogs;
    type(*d, 3, "31/04/2009");
    EXPECT_EQ(d->Text1(3).value(), "31/04/2009");
    EXPECT_EQ(focus(), &d->Text1(3));
    // Enter in the room with a wrong or empty date goes back to the date and finds nothing.
    for (const char* arrival : {"31/04/2009", ""}) {
        d->Text1(3).setValue(arrival);
        type(*d, 0, "12");
        EXPECT_EQ(focus(), &d->Text1(3)) << arrival;
        EXPECT_EQ(d->Text1(1).value(), "") << arrival;
        EXPECT_EQ(d->Text1(0).value(), "12") << arrival;
    }
    EXPECT_TRUE(dialogs.asked().empty());
}

TEST_F(BillSheet2, TheGuestsOfOneStayOneAfterTheOther) {
    auto d = open();
    find(*d, "020324", "12");
    EXPECT_EQ(d->Text1(3).value(), "02/03/2024");
    EXPECT_EQ(d->Text1(1).value(), "VERDI GIULIA");
    EXPECT_EQ(d->codiceCliente(), 345);
    EXPECT_EQ(ui::text(d->Label1(5)), "Individuale - capo camera");
    EXPECT_EQ(focus(), &d->Tasto(0));
    d->Tasto(2).click();
    EXPECT_EQ(d->Text1(1).value(), "VERDI ALDO");
    EXPECT_EQ(ui::text(d->Label1(5)), "Individuale - non capo camera");
    EXPECT_EQ(d->Text1(0).value(), "12");
    EXPECT_EQ(d->Text1(3).value(), "02/03/2024");
    // Neither the other hotel's guest nor the room's later guest: the fields are emptied.
    d->Tasto(2).click();
    EXPECT_EQ(d->Text1(0).value(), "");
    EXPECT_EQ(d->Text1(1).value(), "");
    EXPECT_EQ(d->Text1(2).value(), "");
    EXPECT_EQ(ui::text(d->Label1(5)), "");
    EXPECT_EQ(focus(), &d->Text1(0));
    find(*d, "10/03/2024", "12");
    EXPECT_EQ(d->Text1(1).value(), "GIALLI PIO");
    EXPECT_EQ(d->Text1(2).value(), "1");
}

TEST_F(BillSheet2, AfterARoomThatFindsNothingStampaRefuses) {
    folder.write("fd1", "VECCHIO\r\n");
    testing_ui::ScriptedDialogs dialogs;
    auto d = open();
    find(*d, "02/03/2024", "12");
    ASSERT_EQ(d->Text1(1).value(), "VERDI GIULIA");
    find(*d, "02/03/2024", "99");
    EXPECT_EQ(d->Text1(0).value(), "");
    EXPECT_EQ(d->Text1(1).value(), "");
    EXPECT_EQ(d->Text1(2).value(), "1");
    d->Tasto(0).click();
    expectRefused(dialogs);
}

// Each layout of the departed guest, printed from the desk, against files checked by hand; no
// check-out question however Parametri.txt reads.
TEST_F(BillSheet2, TheGoldenStatements) {
    folder.write("Parametri.txt", "S\r\n");
    folder.write("Euro.txt", "1936,27\r\n");
    testing_ui::ScriptedDialogs dialogs;
    auto d = open();
    find(*d, "02/03/2024", "12");
    d->Chk(1).setChecked(true);
    d->Chk(3).setChecked(true);
    d->Chk(4).setChecked(true);
    expectGoldens(*d, "programs/BillSheet2/tests/golden",
                  {{0, 0, true, "detailed_lire.txt"}, {1, 1, false, "summary_by_date.txt"},
                   {2, 0, true, "summary_by_group_lire.txt"}, {3, 2, false, "summary_by_item.txt"}});
    EXPECT_EQ(menus, 4);
    EXPECT_TRUE(dialogs.asked().empty());
}

// With "&" in the hotel's letters the desk and the statement read the history in DIROV's folder.
TEST_F(BillSheet2, TheHistoryInDirov) {
    const std::filesystem::path dirov = historyInto("storico");
    {
        db::Database d = archives.open("AnagraficaHotels.mdb");
        d.execute("UPDATE AnagraficaHotels SET CodiceAssistenza = '&' WHERE Numero = 2");
    }
    testing_support::ScopedEnv env("DIROV", dirov.string().c_str());
    testing_ui::ScriptedDialogs dialogs;
    auto d = open();
    find(*d, "02/03/2024", "12");
    EXPECT_EQ(d->Text1(1).value(), "VERDI GIULIA");
    d->Tasto(0).click();
    EXPECT_EQ(menus, 1);
    EXPECT_NE(menuSaw.find("VERDI GIULIA"), std::string::npos);
    // Another hotel without the letter looks here, where there are no history cards: told once.
    d->Combo1->setCurrentIndex(0);
    d->Combo1Click();
    d->Combo1Click();
    ASSERT_EQ(dialogs.texts().size(), 1u);
    EXPECT_EQ(dialogs.texts()[0].find("Archivio SchedaStoricoClienti.mdb non disponibile: nessun cliente pu\xF2 essere "
                                      "cercato."),
              0u);
}

TEST_F(BillSheet2, TheHandedOverGuestIsShownWithoutHisArrival) {
    folder.write("Conto1", "2\r\n347\r\n2\r\n");
    auto d = open();
    EXPECT_EQ(d->Text1(0).value(), "12");
    EXPECT_EQ(d->Text1(1).value(), "VERDI ALDO");
    EXPECT_EQ(d->Text1(3).value(), "");
    EXPECT_EQ(d->Text1(2).value(), "2");
    EXPECT_EQ(focus(), &d->Text1(3));
    d->Tasto(0).click();
    EXPECT_EQ(menus, 1);
    EXPECT_NE(menuSaw.find("VERDI ALDO"), std::string::npos);
}

} // namespace

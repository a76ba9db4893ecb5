/*
 * Exercises the window through its real controls: typed text, key presses and button clicks, with
 * scripted answers in place of dialogs. The fixture supplies the archives, a fixed clock and a
 * counter in place of the print menu. The tests follow the clerk's path from start-up through the
 * month field to the printed file, and check what a refused month or a faulty Raver.pss leaves
 * behind.
 */
#include "programs/StatMonthly/raver.h"

#include "programs/StatMonthly/tests/fixture.h"

#include "platform/files/line_file.h"
#include "platform/ui/text.h"
#include "testing/ui/keys.h"
#include "testing/ui/screenshot.h"
#include "testing/ui/scripted_dialogs.h"

#include <QApplication>
#include <QImage>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using statmonthly::Raver;

// The window keeps a reference to `state`, which as a fixture member outlives the windows made
// inside the tests.
class RaverMensile : public statmonthly_tests::MeseFolder {
protected:
    // The clock stands at 15 June 2007, so "06/2007" is both the month proposed and the one put
    // back after a refusal.
    std::unique_ptr<Raver> desk() {
        return std::make_unique<Raver>(state, [this] { ++menus; }, [] { return *text::Date::fromParts(2007, 6, 15); });
    }
    framework::ProgramState state;
    // Raised each time a print reaches its menu, so 0 means the print stopped earlier.
    int menus = 0;
};

TEST_F(RaverMensile, StartUp) {
    // Hotel 2 rather than 1, so that the number found below must have come from this file.
    folder.write("Raver.pss", "2\r\n");
    auto d = desk();
    EXPECT_EQ(d->caption(), "Modello Raver per la rilevazione delle presenze");
    EXPECT_EQ(d->objectName(), "Raver");
    EXPECT_EQ(d->SSFrame1().title().toStdString(), "Stampa Raver Mensile ");
    EXPECT_EQ(ui::text(d->Label1(0)), "Mese di Riferimento :");
    EXPECT_EQ(ui::text(d->Label1(1)), "Tipo Riepilogo ........:");
    EXPECT_EQ(d->Text1().value(), "06/2007");
    EXPECT_EQ(d->Text1().maxLength(), 7);
    ASSERT_EQ(d->Combo1().count(), 2);
    EXPECT_EQ(ui::text(d->Combo1()), "Provincia");
    EXPECT_EQ(d->Combo1().itemText(1).toStdString(), "Regione");
    EXPECT_FALSE(d->Combo1().isEditable());
    EXPECT_EQ(ui::text(d->Tasto(0)), "&Stampa");
    EXPECT_EQ(ui::text(d->Tasto(1)), "&Esci");
    EXPECT_EQ(d->programma().hotel.numero, 2);
    EXPECT_EQ(state.NumeroHotel, 2);
    EXPECT_TRUE(d->erroreAvvio().empty());
}

TEST_F(RaverMensile, TheClerkStartsInTheMonthAndTabsToTheButtons) {
    auto d = desk();
    // Focus can be checked only on a shown, active window.
    testing_ui::showActive(*d);
    EXPECT_EQ(QApplication::focusWidget(), &d->Text1());
    for (QWidget* w : std::initializer_list<QWidget*>{&d->Combo1(), &d->Tasto(0), &d->Tasto(1)}) {
        testing_ui::press(*d, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), w) << w->objectName().toStdString();
    }
}

TEST_F(RaverMensile, EnterInTheMonthField) {
    struct Caso {
        const char* digitato;
        const char* campo;
        bool avanti;
    };
    // One window serves all the cases, so each starts from what the previous one left.
    auto d = desk();
    testing_ui::showActive(*d);
    for (const Caso& c : {Caso{"0507", "05/2007", true}, Caso{"0598", "05/1998", true}, Caso{"05-2007", "05/2007", true},
                          Caso{"052007", "05/2007", true}, Caso{"13/2007", "06/2007", false},
                          Caso{"00/2007", "06/2007", false}, Caso{"05/1899", "06/2007", false},
                          Caso{"ab", "06/2007", false},
                          // The apostrophe is dropped, and what is left is mmyyyy.
                          Caso{"05'2007", "05/2007", true},
                          // Nothing is trimmed: five characters are no month.
                          Caso{" 0507", "06/2007", false}}) {
        SCOPED_TRACE(c.digitato);
        // An accepted case leaves the focus on the print button, so it has to be brought back
        // before Return is pressed.
        d->Text1().setFocus();
        d->Text1().setValue(c.digitato);
        testing_ui::press(*d, Qt::Key_Return);
        EXPECT_EQ(d->Text1().value(), c.campo);
        // The focus tells the outcome: the print button after an accepted month, the month field
        // after a refusal.
        EXPECT_EQ(QApplication::focusWidget(), c.avanti ? static_cast<QWidget*>(&d->Tasto(0)) : &d->Text1());
    }
}

TEST_F(RaverMensile, ARefusedMonthPrintsNothing) {
    testing_ui::ScriptedDialogs dialogs;
    auto d = desk();
    d->Text1().setValue("13/2007");
    // The click goes straight to Stampa without Enter in the field, so the month has to be checked
    // there as well.
    d->Tasto(0).click();
    EXPECT_EQ(d->Text1().value(), "06/2007");
    EXPECT_TRUE(dialogs.asked().empty()) << "no message, no page asked";
    EXPECT_EQ(menus, 0);
    // FD1 is the report file; a refused month must not create it.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "FD1"));
}

TEST_F(RaverMensile, PrintsTheTypedMonthByRegion) {
    dueProvinceLombarde();
    testing_ui::ScriptedDialogs dialogs;
    // The answer is queued before the click, because the page is asked while the click is being
    // handled.
    dialogs.type("7");
    auto d = desk();
    // Typed without a slash and never confirmed by Enter: the print itself normalises it to
    // "05/2007", and the proposed page 5 comes from that.
    d->Text1().setValue("0507");
    ui::setText(d->Combo1(), "Regione");
    d->Tasto(0).click();
    EXPECT_EQ(d->Text1().value(), "05/2007");
    EXPECT_EQ(menus, 1);
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].defaultText, "5");
    const auto righe = files::readLines(folder.path() / "FD1");
    // One page is 60 lines, the form feed included.
    ASSERT_EQ(righe.size(), 60u);
    EXPECT_NE(righe[2].find("    7   "), std::string::npos);
    // Como's 30 and Milano's 40 presences.
    EXPECT_NE(righe[12].find("Presenze .....................:   70   "), std::string::npos) << righe[12];
    // Index 28 is the first table row, and the right-hand name starts at column 42. Both provinces
    // fall into this one region.
    EXPECT_EQ(righe[28].substr(42, 9), "LOMBARDIA");
}

TEST_F(RaverMensile, AFaultOfRaverPssIsToldAtPrint) {
    // Hotel number 0 does not stop the window from opening; the fault waits in programma_.hotel
    // until a print is tried.
    folder.write("Raver.pss", "0\r\n");
    testing_ui::ScriptedDialogs dialogs;
    auto d = desk();
    d->Tasto(0).click();
    ASSERT_EQ(dialogs.asked().size(), 1u);
    // rfind from position 0 tests the beginning only, leaving the rest of the message free.
    EXPECT_EQ(dialogs.asked()[0].text.rfind("Stampa non eseguita:\r\nIl file Raver.pss non indica", 0), 0u)
        << dialogs.asked()[0].text;
    EXPECT_EQ(menus, 0);
}

TEST_F(RaverMensile, ExitClosesTheWindow) {
    auto d = desk();
    // Shown first, or the final check would hold even if the button did nothing.
    testing_ui::showActive(*d);
    d->Tasto(1).click();
    EXPECT_FALSE(d->isVisible());
}

TEST_F(RaverMensile, Screenshot) {
    auto d = desk();
    testing_ui::showActive(*d);
    const auto png = testing_ui::saveScreenshot(*d, "StatMonthly_Raver");
    // A file that is missing or not an image loads as a null QImage.
    EXPECT_FALSE(QImage(QString::fromStdString(png.string())).isNull());
}

} // namespace

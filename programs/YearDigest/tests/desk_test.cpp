/*
 * Drives the digest's window as a clerk would and checks its captions, focus moves, refusals and
 * printed file. Each test builds its own YDDeskTop on the archives written by the fixture, with a
 * fixed day and a prepared answer to the password. `menus` counts the calls of the callback given
 * to the window, which tells whether a print ran to its end.
 */
#include "programs/YearDigest/desk.h"

#include "platform/ui/text.h"
#include "testing/ui/keys.h"
#include "testing/ui/management_desk.h"
#include "testing/ui/screenshot.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace yeardigest {
namespace {

class Desk : public testing_ui::ManagementDesk {
protected:
    void SetUp() override {
        ManagementDesk::SetUp();
        // One item with one amount is enough for a print, and it makes "Camere" the last item
        // named by the progress line.
        archives.add("VociFattura.mdb", "VociFattura", {"NumeroHotel", "Codice", "Descrizione"}, {{1, 1, "Camere"}});
        archives.add("Dettaglio.mdb", "Dettaglio", {"NumeroHotel", "Tipo", "Dettaglio", "DataInserimento", "Valore"},
                     {{1, "Produzione", "1", "20250301", 120}});
    }
    // Types into a box, calls its Enter handler directly and returns the name of the widget that
    // has the focus afterwards, or an empty text when none has it.
    std::string enter(YDDeskTop& desk, int index, const std::string& text) {
        desk.Text1(index).setValue(text);
        desk.Text1(index).setFocus();
        desk.enterPressed(index);
        QWidget* w = QApplication::focusWidget();
        return w ? w->objectName().toStdString() : "";
    }
    // A fixed day keeps the tests independent of the date they run on.
    static text::Date oggi() { return *text::Date::fromParts(2026, 1, 15); }
};

TEST_F(Desk, AsDesignedAndPrinting) {
    YDDeskTop desk(state, [this] { ++menus; }, folder.path(), answer("S"), oggi);
    testing_ui::showActive(desk);
    testing_ui::settle();
    ASSERT_TRUE(desk.isVisible());
    EXPECT_TRUE(desk.Text1(0).hasFocus());
    EXPECT_EQ(desk.objectName(), "YDDeskTop");
    EXPECT_EQ(desk.caption(), "Riepilogo Annuale Produzione");
    EXPECT_EQ(ui::cp(desk.SSFrame1().title()), "Selezione Dati ");
    const char* etichette[] = {"Anno di riferimento .......:", "Dal Codice ...................:",
                               "Al Codice .....................:"};
    const char* iniziali[] = {"", "1", "9999"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(ui::cp(desk.Label1(i).text()), etichette[i]);
        EXPECT_EQ(desk.Text1(i).value(), iniziali[i]);
        EXPECT_EQ(desk.Text1(i).maxLength(), 4);
    }
    EXPECT_EQ(ui::cp(desk.T(0).text()), "&Stampa");
    EXPECT_EQ(ui::cp(desk.T(1).text()), "&Esci");

    // The year box starts empty, so the first print is refused and the focus goes back to it.
    desk.stampa();
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].text, "Anno di riferimento non valido: scrivere l'anno con quattro cifre.");
    EXPECT_TRUE(desk.Text1(0).hasFocus());
    desk.Text1(0).setValue("2025");
    // A range from 5 to 4 is the second refusal. Neither of the two may leave a report file or
    // call the menu.
    desk.Text1(1).setValue("5");
    desk.Text1(2).setValue("4");
    desk.stampa();
    ASSERT_EQ(dialogs.asked().size(), 2u);
    EXPECT_EQ(dialogs.asked()[1].text, "Il primo codice è maggiore dell'ultimo.");
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "fd1"));
    EXPECT_EQ(menus, 0);

    desk.Text1(1).setValue("1");
    desk.Text1(2).setValue("9999");
    desk.stampa();
    // Still two messages: a good print asks nothing more.
    EXPECT_EQ(dialogs.asked().size(), 2u);
    EXPECT_EQ(menus, 1);
    EXPECT_NE(folder.read("fd1").find("RIEPILOGO PRODUZIONE ANNO 2025"), std::string::npos);
    // The label keeps the last progress text, the twelfth month of the only item.
    EXPECT_EQ(ui::cp(desk.Label1(3).text()), "Elaborazione: Camere - " + text::monthName(12));
    testing_ui::saveScreenshot(desk, "YearDigest_YDDeskTop");
    desk.buttonClicked(1);
    EXPECT_FALSE(desk.isVisible());
}

TEST_F(Desk, TheEnterChecks) {
    YDDeskTop desk(state, [this] { ++menus; }, folder.path(), answer("S"), oggi);
    testing_ui::showActive(desk);
    // A refused year is emptied and keeps the focus.
    EXPECT_EQ(enter(desk, 0, "25"), "Text1_0");
    EXPECT_EQ(desk.Text1(0).value(), "");
    // Four digits are not enough: 1899 is refused too.
    EXPECT_EQ(enter(desk, 0, "1899"), "Text1_0");
    EXPECT_EQ(enter(desk, 0, "2025"), "Text1_1");
    EXPECT_EQ(enter(desk, 1, "-3"), "Text1_1");
    // A refused code gives way to the box's start value, here 1 and below 9999.
    EXPECT_EQ(desk.Text1(1).value(), "1");
    EXPECT_EQ(enter(desk, 1, "12"), "Text1_2");
    EXPECT_EQ(enter(desk, 2, "-5"), "Text1_2");
    EXPECT_EQ(desk.Text1(2).value(), "9999");
    EXPECT_EQ(enter(desk, 2, "11"), "Text1_1") << "below the first: back, both kept";
    EXPECT_EQ(desk.Text1(1).value(), "12");
    // An upper code equal to the lower one is accepted and leads on to the print button.
    EXPECT_EQ(enter(desk, 2, "12"), "T(0)");
    EXPECT_EQ(menus, 0);
}

TEST_F(Desk, ARefusedPasswordEndsTheProgram) {
    YDDeskTop desk(state, [this] { ++menus; }, folder.path(), answer("N"), oggi);
    // The window is shown first and must be gone once the pending events have run.
    testing_ui::showActive(desk);
    testing_ui::settle();
    EXPECT_FALSE(desk.isVisible());
}

} // namespace
} // namespace yeardigest

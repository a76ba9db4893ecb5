/*
 * Triggers menu entries from the program and checks what their handlers recorded. MenuForm wires
 * two indexed arrays to lists of clicks, and a check entry to a list of marks. The pop-up test
 * goes through ui::pickers(), with its answers queued beforehand on a ScriptedPickers.
 */
#include "platform/ui/form.h"
#include "platform/ui/menus.h"
#include "platform/ui/pickers.h"
#include "testing/ui/scripted_pickers.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A bar like the floor-order desk's: menu(1) acts, menu(2) opens menu1(1..3), one handler each.
struct MenuForm : ui::Form {
    ui::MenuArray menu, menu1;
    std::vector<int> clicked, clicked1;
    QAction* hours;
    std::vector<bool> hourMarks;

    MenuForm() {
        QMenuBar& bar = ui::addMenuBar(*this);
        menu.add(1, &ui::addEntry(bar, "Impostazione &servizi"));
        QMenu& tables = ui::addMenu(bar, "&Tabelle");
        menu.add(2, tables.menuAction());
        menu1.add(1, &ui::addEntry(tables, "Codici &operatori"));
        menu1.add(2, &ui::addEntry(tables, "Camere &assegnate"));
        ui::addSeparator(tables);
        menu1.add(3, &ui::addEntry(tables, "&Tempi di riassetto"));
        QMenu& view = ui::addMenu(bar, "&Visualizza");
        // The handler reads hours through this, and hours is assigned once addCheck has returned,
        // so the handler must not run while the entry is being made. Since the lambdas hold this,
        // a MenuForm must not be copied or moved.
        hours = &ui::addCheck(view, "&Fasce orarie", true, [this] { hourMarks.push_back(hours->isChecked()); });
        menu.on(&QAction::triggered, [this](int i) { clicked.push_back(i); });
        menu1.on(&QAction::triggered, [this](int i) { clicked1.push_back(i); });
    }
};

TEST(Menus, ArraysDispatchByIndexAndKeepTheirMarks) {
    MenuForm f;
    f.menu1(3).trigger();
    f.menu(1).trigger();
    f.menu1(1).trigger();
    EXPECT_EQ(f.clicked, (std::vector<int>{1}));
    EXPECT_EQ(f.clicked1, (std::vector<int>{3, 1}));
    EXPECT_EQ(ui::caption(f.menu(2)), "&Tabelle");
    EXPECT_EQ(ui::caption(f.menu1(2)), "Camere &assegnate");
    // The separator counts as an action of the menu but has no index in menu1.
    EXPECT_EQ(f.menu(2).menu()->actions().size(), 4) << "three entries and a separator";
}

TEST(Menus, ACheckEntryReversesItsMarkBeforeItsHandler) {
    MenuForm f;
    EXPECT_TRUE(f.hours->isChecked());
    f.hours->trigger();
    f.hours->trigger();
    // The mark starts at true, so two triggers record false, then true; a handler run before the
    // change would record true, then false.
    EXPECT_EQ(f.hourMarks, (std::vector<bool>{false, true}));
    f.hours->setChecked(false);
    EXPECT_EQ(f.hourMarks.size(), 2u) << "setting the mark from the program runs no handler";
}

TEST(Menus, APopUpRunsTheChosenEntryAndRecordsTheMenu) {
    testing_ui::ScriptedPickers pickers;
    QMenu selection;
    int choice = 0;
    ui::addEntry(selection, "&Modifica", [&] { choice = 3; });
    ui::addEntry(selection, "&Cancella", [&] { choice = 2; });
    ui::addSeparator(selection);
    ui::addEntry(selection, "&Fattura", [&] { choice = 4; });
    // One answer is used up by each popUp, in order; the second call returns nullptr and leaves
    // choice at the 0 it was reset to.
    pickers.choose("&Cancella").choose("");
    EXPECT_EQ(ui::caption(*ui::pickers().popUp(selection)), "&Cancella");
    EXPECT_EQ(choice, 2);
    choice = 0;
    EXPECT_EQ(ui::pickers().popUp(selection), nullptr);
    EXPECT_EQ(choice, 0);
    EXPECT_EQ(pickers.menus().at(0), (std::vector<std::string>{"&Modifica", "&Cancella", "&Fattura"}));
}

} // namespace

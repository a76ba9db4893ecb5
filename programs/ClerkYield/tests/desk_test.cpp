/*
 * Drives the yield desk through its own controls, over a folder of empty archives, and watches
 * three traces: the print file, the count of menu calls and the dialogs shown. One test prints
 * with each option in turn, so its expected counts build up from step to step; the other opens the
 * desk with the opposite password answer.
 */
#include "programs/ClerkYield/desk.h"

#include "archives/definitions.h"
#include "platform/ui/text.h"
#include "testing/archives/archive_folder.h"
#include "testing/ui/keys.h"
#include "testing/ui/management_desk.h"
#include "testing/ui/screenshot.h"
#include "testing/ui/scripted_dialogs.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace A = archives;

class Desk : public testing_ui::ManagementDesk {
protected:
    // The base must set up first, since the archives are created in its folder. With no rows
    // added, a print still succeeds and gives a bare frame.
    void SetUp() override {
        ManagementDesk::SetUp();
        for (const char* f : {A::file::CodiciVari, A::file::SchedaPrenotazione, A::file::CamerePrenotazione,
                              A::file::SchedaCliente, A::file::SchedaStoricoClienti, A::file::Arrangiamento,
                              A::file::ArrangiamentoStoricoClienti, A::file::ContoCliente,
                              A::file::ContoStoricoClienti, A::file::NumeriCamere})
            archives.create(f);
    }
    // The report opens with an empty line, so the title is on the second. If nothing was printed
    // the result is empty and the search for the title fails.
    std::string secondaRiga() {
        std::ifstream in(folder.path() / "fd1", std::ios::binary);
        std::string l;
        std::getline(in, l);
        std::getline(in, l);
        return l;
    }
};

TEST_F(Desk, TheOptionPicksTheListAndTheLastTwoHaveNone) {
    clerkyield::CYDeskTop desk(state, [this] { ++menus; }, folder.path(), answer("S"));
    testing_ui::showActive(desk);
    testing_ui::settle();
    ASSERT_TRUE(desk.isVisible());
    EXPECT_EQ(desk.objectName(), "CYDeskTop");
    EXPECT_EQ(desk.caption(), "Resa Operatori");
    EXPECT_EQ(ui::cp(desk.SSFrame1().title()), "Selezione Dati ");
    EXPECT_EQ(ui::cp(desk.Label1(0).text()), "Dalla data ........:");
    EXPECT_EQ(ui::cp(desk.Label1(1).text()), "Alla data ...........:");
    EXPECT_EQ(ui::cp(desk.SSOption1()(2).text()), "Ricerca per Segmento");
    EXPECT_EQ(desk.SSOption1().chosen(), 0);
    desk.Text1(0).setValue("01/03/2025");
    desk.Text1(1).setValue("31/03/2025");
    testing_ui::saveScreenshot(desk, "ClerkYield_CYDeskTop");

    desk.stampa();
    EXPECT_EQ(menus, 1);
    EXPECT_NE(secondaRiga().find("LISTA PRODUTTIVITA' PER OPERATORI DAL 01/03/2025 AL 31/03/2025"),
              std::string::npos);

    desk.SSOption1().setValue(1, true);
    EXPECT_EQ(QApplication::focusWidget(), &desk.Text1(0));
    desk.stampa();
    EXPECT_EQ(menus, 2);

    // Neither option reaches a print: each asks one dialog and leaves the menu count at 2.
    for (int o : {2, 3}) {
        desk.SSOption1().setValue(o, true);
        desk.stampa();
    }
    EXPECT_EQ(menus, 2);
    ASSERT_EQ(dialogs.asked().size(), 2u);
    EXPECT_EQ(dialogs.asked()[0].text, "La lista scelta non esiste.");

    // Option 1 reads the room table, so removing it makes the print fail after the desk has
    // already worked.
    std::filesystem::remove(folder.path() / A::file::NumeriCamere);
    desk.SSOption1().setValue(1, true);
    desk.stampa();
    EXPECT_EQ(menus, 2) << "a missing archive shows why and no menu";
    ASSERT_EQ(dialogs.asked().size(), 3u);
    EXPECT_NE(dialogs.asked()[2].text.find("NumeriCamere"), std::string::npos);
}

TEST_F(Desk, ARefusedPasswordClosesTheDesk) {
    clerkyield::CYDeskTop desk(state, [this] { ++menus; }, folder.path(), answer("N"));
    testing_ui::showActive(desk);
    testing_ui::settle();
    EXPECT_FALSE(desk.isVisible());
}

} // namespace

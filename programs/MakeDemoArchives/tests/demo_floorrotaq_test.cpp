// The demonstration's floor plan: the form's texts in its settings, beside the bar's, and a
// last day of the first section with something in it.
#include "programs/MakeDemoArchives/demo_folder.h"
#include "programs/MakeDemoArchives/demo_barcharges.h"

#include "programs/FloorRotaQ/pianificazione.h"

#include "platform/files/files.h"
#include "testing/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// The form's texts are read first, through the settings folder, and then handed to the plan, whose
// heading must repeat them.
TEST(DemoFloorRotaQ, TheFormTextsAndAPlanOfTheLastDay) {
    testing_support::TempFolder folder;
    demo::Options o;
    o.rooms = 40;
    o.days = 30;
    o.seed = 5;
    demo::makeDemo(folder.path(), o);
    const std::string ini = files::readFile(folder.path() / demo::kCartellaImpostazioni / "OSTRIVO.ini");
    EXPECT_NE(ini.find("[GESTIONE_BAR]"), std::string::npos) << ini;

    // The value is copied into a string because a later setenv may invalidate the pointer that
    // getenv returned.
    const std::string prima = std::getenv("SUITE_SETTINGS_DIR") ? std::getenv("SUITE_SETTINGS_DIR") : "";
    ::setenv("SUITE_SETTINGS_DIR", (folder.path() / demo::kCartellaImpostazioni).c_str(), 1);
    // moduloDalleImpostazioni takes no folder, so it has to be called between the two setenv
    // calls, while the variable names the demonstration's settings.
    const floorrotaq::ModuloQualita m = floorrotaq::moduloDalleImpostazioni();
    ::setenv("SUITE_SETTINGS_DIR", prima.c_str(), 1);
    EXPECT_EQ(m.CodiceModulo, "MOD. 7.5-01           ");
    // The revision text is 21 characters long and starts at 53, which makes the 74. The width is
    // fixed, so a shorter revision would need padding.
    EXPECT_EQ(m.PiedeModulo.size(), 74u);
    EXPECT_EQ(m.PiedeModulo.substr(53), "Rev. 2 del 15/01/2024");

    floorrota::ParametriGiro giro;
    giro.tableau = 1;
    giro.dallaCamera = "0";
    giro.allaCamera = "\xFF";
    giro.dataRif = "31/12/2025";
    giro.cambioOgni = 3;
    giro.CodiceAssistenza = " ";
    const std::vector<std::string> piano = floorrotaq::Pianificazione(giro, m, folder.path());
    ASSERT_GT(piano.size(), 30u);
    // The code closes the first line from position 58 to its end, with the trailing blanks that
    // belong to its value.
    EXPECT_EQ(piano[0].substr(58), m.CodiceModulo);
    int righe = 0;
    for (const std::string& l : piano)
        for (const char* stato : {"ARRIVO DA PRENOT.", "IN PARTENZA OGGI ", "ARRIVATA OGGI    ", "IN FERMATA       "})
            if (l.find(stato) != std::string::npos) ++righe;
    // The four state texts are all padded to 17 characters, so a match also checks the column's
    // width.
    EXPECT_GT(righe, 3);
}

} // namespace

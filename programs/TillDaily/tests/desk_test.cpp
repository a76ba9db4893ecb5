/*
 * Drives the TillDaily window through its boxes and buttons, with scripted dialogs in place of
 * real ones, and checks what the clerk sees. The fixture creates the archives empty, opens the
 * desk on that folder and counts how often the menu callback runs. A run is then judged by that
 * count, by the presence of the report file and by the dialogs asked.
 */
#include "programs/TillDaily/desk.h"

#include "archives/definitions.h"
#include "framework/print/report_file.h"
#include "platform/ui/text.h"
#include "testing/archives/archive_folder.h"
#include "testing/ui/keys.h"
#include "testing/ui/screenshot.h"
#include "testing/ui/scripted_dialogs.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

namespace A = archives;

class Desk : public testing_support::InArchivesFolder {
protected:
    void SetUp() override {
        for (const char* f :
             {A::file::Fatture, A::file::Sospesi, A::file::CodiciIva, A::file::CodiciVari, A::file::AnagraficaHotels})
            archives.create(f);
        // The menu callback only counts, so a test can tell a finished run (1) from a failed or
        // untried one (0).
        desk = tilldaily::TillDailyDT(
            state, [this] { ++menus; }, folder.path());
    }
    void enter(int box, const std::string& typed) { testing_ui::typeAndEnter(*desk, desk->Text1(box), typed); }
    QWidget* focus() { return QApplication::focusWidget(); }
    bool report() const {
        return std::filesystem::exists(
            framework::print::reportFilePath(framework::print::ReportName::Number, folder.path()));
    }

    framework::ProgramState state;
    int menus = 0;
    std::unique_ptr<framework::desk::Desk> desk;
};

TEST_F(Desk, LoadsEmptyWithItsLabelsAndButtons) {
    EXPECT_EQ(desk->caption(), "Situazione Incassi del giorno");
    EXPECT_EQ(ui::text(desk->Label1(0)), "Dalla data ...:");
    EXPECT_EQ(ui::text(desk->Label1(1)), "Alla data ......:");
    EXPECT_EQ(desk->Text1(0).value(), "");
    EXPECT_EQ(desk->Text1(1).value(), "");
    EXPECT_EQ(desk->Text1(0).maxLength(), 10);
    EXPECT_EQ(ui::text(desk->T(0)), "&Stampa");
    EXPECT_EQ(ui::text(desk->T(1)), "&Esci");
    EXPECT_EQ(desk->T(0).objectName().toStdString(), "T(0)");
    EXPECT_EQ(state.NumeroHotel, 1);
    testing_ui::saveScreenshot(*desk, "TillDaily_TillDailyDT");
}

// Day 32 clears the box and keeps the focus there. 29/02/2024 is a real date but precedes
// 01/03/2024, so its text stays and the focus goes back to the first box. Six and eight digits are
// both accepted.
TEST_F(Desk, EnterChecksTheDatesAndMovesTheFocus) {
    enter(0, "320324");
    EXPECT_EQ(desk->Text1(0).value(), "");
    EXPECT_EQ(focus(), &desk->Text1(0));
    enter(0, "010324");
    EXPECT_EQ(desk->Text1(0).value(), "01/03/2024");
    EXPECT_EQ(focus(), &desk->Text1(1));
    enter(1, "290224");
    EXPECT_EQ(desk->Text1(1).value(), "29/02/2024");
    EXPECT_EQ(focus(), &desk->Text1(0)) << "before the first date";
    enter(1, "31032024");
    EXPECT_EQ(focus(), &desk->T(0));
    EXPECT_EQ(menus, 0);
}

TEST_F(Desk, StampaTakesTheTextsAsTheyStandAndShowsTheMenu) {
    // setValue skips the checks made on Enter, and the first box stays empty: the run still
    // succeeds, as an empty first date sets no lower bound.
    desk->Text1(1).setValue("31/03/2024");
    testing_ui::ScriptedDialogs dialogs;
    desk->buttonClicked(0);
    EXPECT_TRUE(dialogs.asked().empty());
    EXPECT_EQ(menus, 1);
    EXPECT_TRUE(report());
}

TEST_F(Desk, AFailureIsToldAndShowsNoMenu) {
    // Without this archive the run must stop before it leaves a report, and its one dialog must
    // name the file.
    std::filesystem::remove(folder.path() / A::file::CodiciIva);
    desk->Text1(0).setValue("01/03/2024");
    desk->Text1(1).setValue("31/03/2024");
    testing_ui::ScriptedDialogs dialogs;
    desk->buttonClicked(0);
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_NE(dialogs.asked()[0].text.find("CodiciIva.mdb"), std::string::npos) << dialogs.asked()[0].text;
    EXPECT_EQ(dialogs.asked()[0].title, "Situazione Incassi del giorno");
    EXPECT_EQ(dialogs.asked()[0].icon, ui::Icon::Critical);
    EXPECT_EQ(menus, 0);
    EXPECT_FALSE(report());
}

} // namespace

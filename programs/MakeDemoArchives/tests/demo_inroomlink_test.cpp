// On the demonstration the in-room link's first cycle sends the waiting message, answers the
// room's account request and greeting, and numbers every file from IdeaSetup.txt.
#include "programs/MakeDemoArchives/tests/small_hotel.h"

#include "programs/InRoomLink/idea_dt.h"

#include "platform/files/files.h"
#include "platform/files/line_file.h"
#include "testing/temp_folder.h"
#include "testing/ui/scripted_dialogs.h"

#include <gtest/gtest.h>

namespace {

TEST(DemoInRoomLink, TheFirstCycleSendsAndAnswers) {
    testing_support::TempFolder folder;
    demo_tests::bookedDemo(folder.path());

    testing_ui::ScriptedDialogs d;
    inroomlink::IdeaDT idea(folder.path());
    idea.idea().Ciclo();
    const std::filesystem::path out = folder.path() / "idea" / "uscita";
    EXPECT_EQ(files::readFile(out / "pendral-in-1.txt").substr(0, 2), "04");  // the TMSG
    EXPECT_EQ(files::readFile(out / "pendral-in-2.txt").substr(0, 2), "03");  // the account
    EXPECT_TRUE(files::exists(out / "Pendral-in3.txt"));                    // the reply
    ASSERT_EQ(d.asked().size(), 1u);
    EXPECT_EQ(d.asked()[0].title, "MESSAGGIO");
    EXPECT_EQ(files::readLines(folder.path() / "IdeaSetup.txt").at(1), "3");
    EXPECT_TRUE(files::list(folder.path() / "idea" / "entrata", "*").empty());
}

} // namespace

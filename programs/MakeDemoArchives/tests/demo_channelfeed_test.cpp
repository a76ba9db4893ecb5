// On the demonstration the channel feed starts without asking for its folder and sends the
// hotel's room types and rates, the cancelled rate with its letter.
#include "programs/MakeDemoArchives/tests/small_hotel.h"

#include "programs/ChannelFeed/bol_forms.h"

#include "platform/files/files.h"
#include "testing/temp_folder.h"
#include "testing/ui/scripted_dialogs.h"

#include <gtest/gtest.h>

namespace {

TEST(DemoChannelFeed, TheRoomTypesAndRatesAreReadyToSend) {
    testing_support::TempFolder folder;
    testing_support::ScopedEnv pc("PCLocal", "1");
    demo_tests::bookedDemo(folder.path());

    testing_ui::ScriptedDialogs d;
    channelfeed::BOLDeskTop desk(folder.path());
    EXPECT_TRUE(d.asked().empty());
    EXPECT_EQ(desk.cartella(), ".\\");
    db::Database db = channelfeed::apri(folder.path());
    const std::string tc = channelfeed::testoTipi(channelfeed::righeTipi(db));
    const std::string tf = channelfeed::testoTariffe(channelfeed::righeTariffe(db));
    EXPECT_NE(tc.find("<TICA>DBL   </TICA>"), std::string::npos);
    EXPECT_NE(tf.find("<CODT>SUIBB </CODT>"), std::string::npos);
    EXPECT_NE(tf.find("<NPER>04 </NPER>"), std::string::npos);
    EXPECT_NE(tf.find("<STAT>A </STAT>"), std::string::npos);
}

} // namespace

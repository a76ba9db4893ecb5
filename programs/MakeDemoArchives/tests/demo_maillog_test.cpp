// The mail desk on the demonstration: the reservation the front office hands over registers
// as it stands, its company cut to the archive's field.
#include "programs/MakeDemoArchives/demo_folder.h"
#include "programs/MakeDemoArchives/demo_maillog.h"

#include "programs/MailLog/dt_mail.h"

#include "platform/files/files.h"
#include "platform/files/line_file.h"
#include "platform/text/dates.h"
#include "platform/text/vb.h"
#include "testing/temp_folder.h"
#include "testing/ui/keys.h"
#include "testing/ui/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Reads the five lines of the hand-over file, lets the mail desk pick them up, types a message and
// registers it, then reads the mail back from the archive and compares it with those lines. The
// file has to be read before the desk is built, because it is gone once the desk is shown.
TEST(DemoMailLog, TheHandedOverReservationRegistersAsItStands) {
    testing_support::TempFolder folder;
    testing_support::ScopedEnv workstation{"PCLocal", "1"};
    demo::Options o;
    o.rooms = 20;
    o.days = 90;
    o.seed = 6;
    o.lastDay = "20261228";  // its newest reservation is a company's
    demo::makeDemo(folder.path(), o);
    const std::vector<std::string> avvio = files::readLines(folder.path() / demo::kFileAvvioMail);
    ASSERT_EQ(avvio.size(), 5u);
    const std::string ditta = text::UCase(avvio[0]);
    // With twenty characters or fewer the cut below would change nothing, and the test would pass
    // without trying it.
    ASSERT_GT(ditta.size(), 20u) << "the demonstration hands over a company longer than its field: " << ditta;

    testing_ui::ScriptedDialogs dialogs;
    framework::ProgramState state;
    maillog::DTMail desk(state, folder.path());
    testing_ui::showActive(desk);
    EXPECT_FALSE(files::exists(folder.path() / demo::kFileAvvioMail));
    desk.Text2->setPlainText("Confermiamo la prenotazione.");
    desk.T(0).click();
    ASSERT_EQ(dialogs.asked().size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test
    // and whatever follows the first line is left free.
    EXPECT_EQ(dialogs.asked()[0].text.rfind("Mail registrata.\r\n", 0), 0u) << dialogs.asked()[0].text;

    // The mail is found again by the company's first twenty characters, the number 1 and the
    // current date.
    const auto m = maillog::apriMail({ditta.substr(0, 20), 1, text::toYyyymmdd(text::Date::now())}, folder.path());
    ASSERT_TRUE(m);
    EXPECT_EQ(std::to_string(m->NPrenotazione), avvio[1]);
    EXPECT_EQ(m->NomeCliente, text::UCase(avvio[2]));
    EXPECT_EQ(m->DataArrivo, avvio[3]);
    EXPECT_EQ(m->DataPartenza, avvio[4]);
    EXPECT_EQ(m->Testo, "Confermiamo la prenotazione.");
}

} // namespace

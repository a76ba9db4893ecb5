/*
 * Tests the desk form around the run: its look, the checks on typed dates, the messages, the focus
 * and the hand-off file DayTally.txt. Procedures are passed in by the tests, so no day archives
 * are needed; bookingProcedure notes its calls in a vector, and the size of that vector tells
 * whether days were computed. A run starts either from aggiorna() or from activation when the
 * hand-off file is there, and the two ways differ in what happens to the form afterwards.
 */
#include "programs/daytally_common/desk_form.h"
#include "programs/daytally_common/tests/fixture.h"

#include "platform/files/files.h"
#include "platform/ui/text.h"
#include "testing/ui/keys.h"
#include "testing/ui/screenshot.h"
#include "testing/ui/scripted_dialogs.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

using namespace daytally;
using namespace daytally_test;

namespace {

class DeskForm : public testing_support::InArchivesFolder {
protected:
    void SetUp() override { makeStores(archives); }
    bool has(const char* name) const { return files::exists(files::resolve(folder.path(), name)); }
    // Collects the messages of the form for the length of a test, so counts include those of
    // earlier runs and of other forms in that test.
    testing_ui::ScriptedDialogs dialogs;
};

TEST_F(DeskForm, LooksAsTheClerkKnowsIt) {
    DayTallyDeskTop form(Build::Corrente, {}, folder.path());
    EXPECT_EQ(form.caption(), "Aggiornamento statistiche giornaliere");
    EXPECT_EQ(ui::text(form.Tasto(0)), "&Aggiorna");
    EXPECT_EQ(ui::text(form.Tasto(1)), "&Esci");
    EXPECT_TRUE(form.Tasto(1).font().bold());
    EXPECT_EQ(ui::text(form.Label1(0)), "Dalla Data :");
    EXPECT_EQ(ui::text(form.Label1(1)), "Alla Data ..:");
    EXPECT_EQ(form.Text1(0).maxLength(), 10);
    EXPECT_EQ(form.size(), QSize(ui::Form::twips(4752), ui::Form::twips(2040)));
    form.Text1(0).setValue("30/12/2009");
    form.Text1(1).setValue("02/01/2010");
    ui::setText(form.Label2(0), "Produzione Clienti Esterni");
    ui::setText(form.Label2(1), "Lettura record 12 di 40");
    testing_ui::saveScreenshot(form, "DayTally1_DayTallyDeskTop");
}

TEST_F(DeskForm, ClerksRunEndsWithTheMessageAndStaysOpen) {
    std::vector<std::string> seen;
    DayTallyDeskTop form(Build::Corrente, {bookingProcedure(&seen)}, folder.path());
    form.show();
    form.Text1(0).setValue("30/12/2009");
    form.Text1(1).setValue("02/01/2010");
    form.aggiorna();
    // One call for each day from 30 December to 2 January, across the year end.
    EXPECT_EQ(seen.size(), 4u);
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].text, "Aggiornamento terminato!");
    EXPECT_EQ(dialogs.asked()[0].title, "Main Courante");
    EXPECT_EQ(form.caption(), "02/01/2010 Attendere, aggiornamento dati...");
    EXPECT_TRUE(form.isVisible());
    // The same range again: the days are already in the stores, and the clerk is told.
    form.aggiorna();
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_EQ(dialogs.texts().at(1),
              "Giorni già aggiornati, non calcolati di nuovo: 30/12/2009, 31/12/2009, 01/01/2010, 02/01/2010.");
}

TEST_F(DeskForm, BadOrReversedDatesComputeNothing) {
    std::vector<std::string> seen;
    DayTallyDeskTop form(Build::Corrente, {bookingProcedure(&seen)}, folder.path());
    testing_ui::showActive(form);
    form.Text1(0).setValue("05/01/2010");
    form.Text1(1).setValue("04/01/2010");
    // The focus is put on the button first, so finding it in the first date afterwards proves that
    // the form moved it there.
    form.Tasto(1).setFocus();
    form.aggiorna();
    EXPECT_TRUE(form.Text1(0).hasFocus());
    form.Text1(0).setValue("32/01/2010");
    form.aggiorna();
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(dialogs.asked().empty());
    // Dates the desk takes for leap days but the calendar has not: refused with a word.
    for (const char* day : {"29/02/1900", "29/02/2100"}) {
        // day + 6 skips the six characters "29/02/" and leaves the year, so the range starts on 28
        // February of the same year. 1900 and 2100 divide by 100 but not by 400, hence have no 29
        // February.
        form.Text1(0).setValue(std::string("28/02/") + (day + 6));
        form.Text1(1).setValue(day);
        form.aggiorna();
        EXPECT_TRUE(seen.empty()) << day;
        ASSERT_FALSE(dialogs.texts().empty()) << day;
        EXPECT_EQ(dialogs.texts().back(),
                  std::string("La data ") + day + " non esiste nel calendario: aggiornamento non eseguito.");
    }
}

// The desk's closing ends its loop, which ends the program.
TEST_F(DeskForm, EsciAndTheUnattendedRunEndTheDesk) {
    {
        DayTallyDeskTop form(Build::Corrente, {bookingProcedure()}, folder.path());
        // The click must be queued before exec(), which does not return until the form closes; it
        // is delivered once the loop is running.
        QTimer::singleShot(0, &form, [&form] { form.Tasto(1).click(); });
        form.exec();
        EXPECT_FALSE(form.isVisible());
    }
    // The first date is written without leading zeros, which gives no range to compute, as the
    // test of such files below shows. What counts here is that exec() returns and the file is
    // gone.
    folder.write("DayTally.txt", "1/1/2010\r\n02/01/2010\r\n");
    DayTallyDeskTop form(Build::Corrente, {bookingProcedure()}, folder.path());
    form.exec();
    EXPECT_FALSE(files::exists(files::resolve(folder.path(), "DayTally.txt")));
}

TEST_F(DeskForm, EnterExpandsAndChecksTheDates) {
    DayTallyDeskTop form(Build::Corrente, {}, folder.path());
    testing_ui::showActive(form);
    form.Text1(0).setFocus();
    form.Text1(0).setValue("300109");
    // Enter completes the six digits to a full date with its century, then moves on to the second
    // field.
    testing_ui::press(form, Qt::Key_Return);
    EXPECT_EQ(form.Text1(0).value(), "30/01/2009");
    EXPECT_TRUE(form.Text1(1).hasFocus());
    form.Text1(1).setValue("1/1/09");
    testing_ui::press(form, Qt::Key_Return);
    EXPECT_EQ(form.Text1(1).value(), "01/01/2009");
    // 1 January lies before 30 January, so the focus goes back to the first date although both are
    // valid.
    EXPECT_TRUE(form.Text1(0).hasFocus());  // the pair is reversed
    form.Text1(1).setValue("31/02/2009");
    testing_ui::press(form, Qt::Key_Return);
    EXPECT_TRUE(form.Text1(1).hasFocus());  // a bad date keeps the focus
}

TEST_F(DeskForm, UnattendedRunFromTheHandOffFile) {
    // The first two lines are the range; a third line does not disturb the run.
    folder.write("DayTally.txt", "30/12/2009\r\n02/01/2010\r\nignorata\r\n");
    std::vector<std::string> seen;
    DayTallyDeskTop form(Build::Corrente, {bookingProcedure(&seen)}, folder.path());
    testing_ui::showActive(form);  // Activate runs it
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_FALSE(has("DayTally.txt"));
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(dialogs.texts(), std::vector<std::string>{"Aggiornamento terminato!"});
    // Started again with the same days: skipped without a word but the closing message.
    folder.write("DayTally.txt", "30/12/2009\r\n02/01/2010\r\n");
    // A second form stands for a new start of the program. The days are in the stores, so seen
    // stays at 4 and the list of messages grows from one to two.
    DayTallyDeskTop again(Build::Corrente, {bookingProcedure(&seen)}, folder.path());
    testing_ui::showActive(again);
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_EQ(dialogs.texts().size(), 2u);
    EXPECT_FALSE(has("DayTally.txt"));
}

TEST_F(DeskForm, HandOffFilesWithoutARange) {
    // A first date without leading zeros, a single line and an empty file: each is used up and
    // closes the desk without computing or saying anything, so it cannot start the desk again.
    for (const char* content : {"3/1/2010\r\n04/01/2010\r\n", "04/01/2010\r\n", ""}) {
        folder.write("DayTally.txt", content);
        std::vector<std::string> seen;
        DayTallyDeskTop form(Build::Corrente, {bookingProcedure(&seen)}, folder.path());
        testing_ui::showActive(form);
        EXPECT_TRUE(seen.empty()) << content;
        EXPECT_FALSE(has("DayTally.txt")) << content;
        EXPECT_FALSE(form.isVisible());
    }
    EXPECT_TRUE(dialogs.asked().empty());
}

TEST_F(DeskForm, AStoppedUnattendedRunKeepsTheHandOffFile) {
    folder.write("DayTally.txt", "30/12/2009\r\n02/01/2010\r\n");
    // The exception leaves the procedure in the middle of the run; its text becomes part of the
    // message.
    auto failing = NamedProcedure{"guasto", [](DayContext&, const std::string&) { throw std::runtime_error("guasto"); }};
    DayTallyDeskTop form(Build::Corrente, {failing}, folder.path());
    testing_ui::showActive(form);
    // The file stays, so the same range is still there for the next start.
    EXPECT_TRUE(has("DayTally.txt"));
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].text, "Aggiornamento interrotto: guasto\r\nLe statistiche non sono state modificate.");
}

} // namespace

namespace {

TEST_F(DeskForm, WithoutTheHotelRegistryNoRunGuessesWhereTheStoresAre) {
    // The registry is removed after SetUp has made it, so the stores themselves still exist and
    // only the way to find them is lost.
    files::kill(files::resolve(folder.path(), "AnagraficaHotels.mdb"));
    folder.write("DayTally.txt", "30/12/2009\r\n02/01/2010\r\n");
    std::vector<std::string> seen;
    DayTallyDeskTop form(Build::Corrente, {bookingProcedure(&seen)}, folder.path());
    testing_ui::showActive(form);
    EXPECT_TRUE(seen.empty());
    // The request is kept, as after a run that stops on an error.
    EXPECT_TRUE(has("DayTally.txt"));
    ASSERT_EQ(dialogs.asked().size(), 1u);
    // rfind from position 0 tests the beginning of the message; the rest may vary.
    EXPECT_EQ(dialogs.asked()[0].text.rfind("Impossibile leggere l'anagrafica degli alberghi", 0), 0u);
}

} // namespace

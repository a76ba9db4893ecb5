#include "programs/ChannelFeed/bol_forms.h"

#include "platform/files/files.h"
#include "platform/files/line_file.h"
#include "platform/text/vb.h"
#include "programs/links_common/cartella.h"
#include "platform/ui/text.h"
#include "testing/temp_folder.h"
#include "testing/ui/keys.h"
#include "testing/ui/modal.h"
#include "testing/ui/screenshot.h"
#include "testing/ui/scripted_dialogs.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace channelfeed {
namespace {

// Gives the name 2114050901 to the files looked for below, whose extension is TC, TF or AL
// according to the dialog.
const text::Date kOra = *text::Date::fromParts(2025, 3, 21, 14, 5, 9);

class Windows : public testing_support::InTempFolder {
protected:
    // The settings file is written so that the desk opens without asking for a folder. DBL is
    // saved before the rate, which takes its 2 persons from it.
    void SetUp() override {
        links::scriviCartella(folder.path(), kImpostazioni, ".\\");
        creaSeManca(folder.path());
        db::Database d = apri(folder.path());
        salvaTipo(d, {"DBL", "doppia", "12", "2", "1", "  3 - Doppia 2 letti"});
        salvaTipo(d, {"SGL", "singola", "4", "1", "1", "  1 - Singola"});
        salvaTariffa(d, {"EST", "estate", "BB - Camera e Colazione", "01/06/2025", "31/08/2025", "DBL", "85",
                         "C  - Camere", "I  - Inserimento"});
    }
    // The clock captures nothing and reads a constant of the file, so a dialog may keep its copy
    // for as long as it likes.
    Orologio ora() const {
        return [] { return kOra; };
    }
    void enter(QWidget& w, QWidget& f, const std::string& s) { testing_ui::enter(w, f, s); }
    QWidget* focused() const { return QApplication::focusWidget(); }
    testing_ui::ScriptedDialogs dialogs;
};

TEST_F(Windows, TheDeskAsksForTheFolderWhenTheSettingsFileIsMissingAndAgainWhileBlank) {
    // Without the settings file the desk must ask, and without the database it must make one; both
    // are checked after it opens.
    files::kill(files::resolve(folder.path(), kImpostazioni));
    files::kill(files::resolve(folder.path(), kArchivio));
    // Two answers are lined up: the blank one is not accepted, so the question comes a second time
    // and the folder is taken from there.
    dialogs.type("  ").type("C:\\BOL\\");
    BOLDeskTop desk(folder.path(), ora());
    ASSERT_EQ(dialogs.asked().size(), 2u);
    EXPECT_EQ(dialogs.asked()[0].title, "DIRECTORY");
    EXPECT_EQ(dialogs.asked()[0].text, kDomandaCartella);
    EXPECT_EQ(dialogs.asked()[0].defaultText, ".\\");
    EXPECT_EQ(desk.cartella(), "C:\\BOL\\");
    EXPECT_EQ(files::readLines(files::resolve(folder.path(), kImpostazioni)), std::vector<std::string>{"C:\\BOL\\"});
    EXPECT_TRUE(files::exists(files::resolve(folder.path(), kArchivio)));
    EXPECT_EQ(desk.caption(), "Interfaccia Book On Line");
    testing_ui::saveScreenshot(desk, "channelfeed_desk");
}

TEST_F(Windows, RoomTypesDialogLooksUpSavesAndSends) {
    BolTC f(folder.path(), ".\\", ora());
    testing_ui::showActive(f);
    ASSERT_EQ(f.Combo1->count(), 7);
    ASSERT_EQ(f.List1->count(), 2);
    EXPECT_EQ(f.List1->item(0).substr(0, 6), "DBL   ");
    // The code is found although typed in small letters; its fields are filled and the focus moves
    // on to the description.
    enter(f, f.Text1(0), "dbl");
    EXPECT_EQ(f.Text1(1).value(), "DOPPIA");
    EXPECT_EQ(ui::cp(f.Combo1->currentText()), "  3 - Doppia 2 letti");
    EXPECT_EQ(focused(), &f.Text1(1));
    // An unknown code starts a new type: the description goes back to one blank and the choice to
    // the first entry, so nothing of DBL remains.
    enter(f, f.Text1(0), "tri");
    EXPECT_EQ(f.Text1(1).value(), " ");
    EXPECT_EQ(f.Combo1->currentIndex(), 0);
    // Enter leads from field to field, then to the type choice and on to Ok.
    enter(f, f.Text1(1), "tripla");
    enter(f, f.Text1(2), "3");
    enter(f, f.Text1(3), "3");
    enter(f, f.Text1(4), "2");
    EXPECT_EQ(focused(), f.Combo1);
    f.Combo1->setCurrentIndex(3);
    testing_ui::press(f, Qt::Key_Return);
    EXPECT_EQ(focused(), &f.T(2));
    f.T(2).click();
    EXPECT_EQ(f.List1->count(), 3);
    testing_ui::saveScreenshot(f, "channelfeed_boltc");
    // Sending leaves the code in its field, which the deletion further down relies on.
    f.T(0).click();
    EXPECT_TRUE(files::exists(folder.path() / "2114050901.TC"));
    f.T(3).click();  // the code in the field, TRI
    EXPECT_EQ(f.List1->count(), 2);
    EXPECT_TRUE(dialogs.asked().empty());
}

TEST_F(Windows, RatesDialogCancelKeepsTheRateWithAAndDatesAreChecked) {
    BolTar f(folder.path(), ".\\", ora());
    testing_ui::showActive(f);
    ASSERT_EQ(f.Combo1(1).count(), 2);
    // Picking the line loads the stored rate into the fields, with the price in its two-decimal
    // form.
    f.List1_Click(0);
    EXPECT_EQ(f.Text1(2).value(), "01/06/2025");
    EXPECT_EQ(f.Text1(4).value(), "85,00");
    EXPECT_EQ(ui::cp(f.Combo1(3).currentText()), "I  - Inserimento");
    // A wrong day is emptied and keeps the focus; a reversed pair goes back to the first day.
    enter(f, f.Text1(2), "310225");
    EXPECT_EQ(f.Text1(2).value(), "");
    EXPECT_EQ(focused(), &f.Text1(2));
    enter(f, f.Text1(2), "10092025");
    EXPECT_EQ(focused(), &f.Text1(3));
    // 1 September comes before the 10 September just entered as first day, so the pair is
    // reversed.
    enter(f, f.Text1(3), "01092025");
    EXPECT_EQ(focused(), &f.Text1(2));
    enter(f, f.Text1(2), "01/06/2025");
    enter(f, f.Text1(3), "31/08/2025");
    EXPECT_EQ(focused(), &f.Combo1(1));
    f.T(1).click();  // "&Cancella"
    // The operation letter closes the list line, so its last three characters without blanks are
    // enough to see that the rate is still there, now with A.
    const std::string riga = f.List1->item(0);
    EXPECT_EQ(text::Trim(riga.substr(riga.size() - 3)), "A");
    testing_ui::saveScreenshot(f, "channelfeed_boltar");
    f.T(0).click();
    const std::string tf = files::readFile(folder.path() / "2114050901.TF");
    EXPECT_NE(tf.find("<CODT>EST   </CODT>"), std::string::npos);
    EXPECT_NE(tf.find("<STAT>A </STAT>"), std::string::npos);
    EXPECT_NE(tf.find("<NPER>02 </NPER>"), std::string::npos);
    EXPECT_TRUE(dialogs.asked().empty());
}

TEST_F(Windows, AvailabilityLinesKeepTheirOwnLetterAndAnEmptyListSendsNothing) {
    BolDispo f(folder.path(), ".\\", ora());
    testing_ui::showActive(f);
    // Nothing has been registered yet, so the send must leave no file behind.
    f.T(0).click();
    EXPECT_TRUE(files::list(folder.path(), "*.AL").empty());
    ASSERT_EQ(f.Combo1(0).count(), 2);
    EXPECT_EQ(focused(), &f.Combo1(0));
    testing_ui::press(f, Qt::Key_Return);
    EXPECT_EQ(focused(), &f.Text1(0));
    enter(f, f.Text1(0), "300103");
    EXPECT_EQ(f.Text1(0).value(), "30/01/2003");
    // The 29th comes before the first day, the 30th. The same day twice, entered next, is accepted
    // as a stay of one day.
    enter(f, f.Text1(1), "29012003");
    EXPECT_EQ(focused(), &f.Text1(0));  // reversed
    enter(f, f.Text1(1), "30012003");
    EXPECT_EQ(focused(), &f.Text1(2));
    enter(f, f.Text1(2), "5");
    enter(f, f.Text1(3), "0");
    enter(f, f.Text1(4), "3");
    EXPECT_EQ(focused(), &f.Combo1(1));
    testing_ui::press(f, Qt::Key_Return);
    EXPECT_EQ(focused(), &f.T(2));
    f.T(2).click();
    EXPECT_EQ(f.List1->item(0), "DBL   30/01/2003 30/01/2003   5   0   3 I");
    // Registering empties the fields for the next line.
    EXPECT_EQ(f.Text1(0).value(), "");
    // The second line is set up without the keyboard, and its quantities are left empty; they are
    // sent as zeros, as the last check on the file shows.
    f.Combo1(0).setCurrentIndex(1);
    f.Text1(0).setValue("01/02/2003");
    f.Text1(1).setValue("02/02/2003");
    f.Combo1(1).setCurrentIndex(2);
    f.T(2).click();
    f.Combo1(1).setCurrentIndex(1);  // "V" shown at sending
    // Picking the line puts its own A back in the operation choice, so V has to be chosen again
    // below before sending.
    f.List1_Click(1);
    EXPECT_EQ(ui::cp(f.Combo1(0).currentText()), "SGL");
    EXPECT_EQ(ui::cp(f.Combo1(1).currentText()), "A  - Annullo");
    f.Combo1(1).setCurrentIndex(1);
    testing_ui::saveScreenshot(f, "channelfeed_boldispo");
    f.T(0).click();
    const std::string al = files::readFile(folder.path() / "2114050901.AL");
    // The choice stood at V when the file was made, yet the letters come from the lines.
    EXPECT_EQ(al.find("<STAT>V"), std::string::npos);
    EXPECT_NE(al.find("<TICA>DBL   </TICA>\r\n<DATA>20030130 </DATA>"), std::string::npos);
    EXPECT_EQ(al.find("20030131"), std::string::npos);
    EXPECT_NE(al.find("<DATA>20030202 </DATA>\r\n<QTAD>000+ </QTAD>\r\n<QTAU>000+ </QTAU>\r\n<GREL>00 </GREL>\r\n<STAT>A "),
              std::string::npos);
    EXPECT_EQ(f.List1->count(), 2);  // the list stays
    // The deletion works on the selected line, so one is selected first.
    f.List1->setListIndex(0);
    f.T(3).click();
    EXPECT_EQ(f.List1->count(), 1);
    EXPECT_TRUE(dialogs.asked().empty());
}

TEST_F(Windows, ADatabaseThatCannotBeOpenedGivesAMessageAndTheDialogStays) {
    // The file is removed after SetUp made it, so the save has no database to open.
    files::kill(files::resolve(folder.path(), kArchivio));
    BolTC f(folder.path(), ".\\", ora());
    testing_ui::showActive(f);
    dialogs.type("");
    f.T(2).click();
    ASSERT_FALSE(dialogs.asked().empty());
    // The last message is the one checked, and it has to name the database file.
    EXPECT_NE(dialogs.asked().back().text.find("BOLArchivi.mdb"), std::string::npos);
    EXPECT_TRUE(f.isVisible());
}

TEST_F(Windows, TheDeskOpensEachDialogAndThePriceListRulesCloses) {
    BOLDeskTop desk(folder.path(), ora());
    testing_ui::showActive(desk);
    // The handler is set before the click because the dialog is modal: the click does not return
    // until the handler has closed it.
    testing_ui::whenModal([](QWidget& w) {
        testing_ui::saveScreenshot(w, "channelfeed_bolrl");
        // The cast holds because button 3 of the desk opens BolRL.
        static_cast<BolRL&>(w).T->click();
    });
    desk.T1(3).click();
    EXPECT_TRUE(dialogs.asked().empty());
}

} // namespace
} // namespace channelfeed

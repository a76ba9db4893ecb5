/*
 * Works the desk as a clerk would, with key presses, mouse clicks and buttons, and checks the
 * fields, the list, the focus, the dialogs and the archive afterwards. What the desk finds at its
 * start, such as mails, start file and workstation number, has to be in place before start() is
 * called. Dialogs and program starts are caught by recorders, and an answer to a question must be
 * set before the click that raises it. The desk's own functions are private, so the tests reach
 * them through its controls.
 */
#include "programs/MailLog/dt_mail.h"
#include "programs/MailLog/tests/conta_mail.h"

#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "platform/text/dates.h"
#include "platform/ui/text.h"
#include "testing/archives/archive_folder.h"
#include "testing/ui/keys.h"
#include "testing/ui/screenshot.h"
#include "testing/ui/scripted_dialogs.h"
#include "testing/ui/shell_recorder.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace maillog {
namespace {

using testing_support::Rows;

class Desk : public testing_support::InArchivesFolder {
protected:
    // The rows carry no hotel number, yet the tests count on the desk finding them as mails of its
    // own hotel.
    void mails(const Rows& rows) {
        archives.add(kArchivio, "MailLog",
                     {"NPratica", "NPrenotazione", "NMail", "NomeCliente", "DataArrivo", "DataPartenza", "DataMail",
                      "Mail", "Oggetto"},
                     rows);
    }
    // Some mails of hotel 1, made before the desk starts.
    void someMails() {
        // Five records, the base for the counts of 4, 5 and 6 in the tests. The ROSSI numbers have
        // one, two and three digits to try the width of the number column, and the blanks stand
        // for dates and subjects that were not given.
        mails({{"ROSSI", 4711, 1, "ROSSI MARIO", "20030210", "20030214", "20030201", "Buongiorno,\r\nconfermiamo.",
                "CONFERMA"},
               {"ROSSI", 4711, 12, "ROSSI MARIO", "20030210", "20030214", "20030203", "Dodici", " "},
               {"ROSSI", 4711, 123, "ROSSI MARIO", " ", " ", "20030204", "Centoventitre", " "},
               {"AGENZIA SOLE", 815, 1, "DE ROSSI ANNA", "20030301", "20030305", "20030115", "Sole", "OPZIONE"},
               {"BIANCHI", 99, 1, "BIANCHI LUCA", "20030401", "20030402", "20030201", "Bianchi", " "}});
    }
    // The desk does its start-up work when it is shown. Processing the events lets that finish, so
    // a test can look at fields, files and dialogs as soon as this returns.
    DTMail& start() {
        desk = std::make_unique<DTMail>(state);
        testing_ui::showActive(*desk);
        QApplication::processEvents();
        return *desk;
    }
    std::string field(int i) { return desk->Text1(i).value(); }
    // The focus is set first because Return acts on the field that has it. The value replaces what
    // the field held and is not typed key by key.
    void enter(int i, const std::string& typed) {
        desk->Text1(i).setFocus();
        desk->Text1(i).setValue(typed);
        testing_ui::press(*desk, Qt::Key_Return);
    }
    std::vector<std::string> listed() {
        std::vector<std::string> out;
        for (int i = 0; i < desk->List1->count(); ++i) out.push_back(desk->List1->item(i));
        return out;
    }
    // Sends a press and a release to the middle of the row. The list's viewport gets them, as
    // visualItemRect gives its coordinates. On release the left button is the one that changed and
    // none is held any more, hence NoButton. The row must be in view and counts from 0.
    void click(int row) {
        QListWidget& l = desk->List1->lines();
        const QPoint at = l.visualItemRect(l.item(row)).center();
        QMouseEvent press(QEvent::MouseButtonPress, at, l.viewport()->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, at, l.viewport()->mapToGlobal(at), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(l.viewport(), &press);
        QApplication::sendEvent(l.viewport(), &release);
        QApplication::processEvents();
    }
    // Sets the fields a mail cannot do without, and no Return follows, so no search runs and
    // nothing is put in upper case. Reservation, arrival, departure and subject stay as they were.
    void fill(const std::string& ditta, const std::string& numero, const std::string& data, const std::string& testo) {
        desk->Text1(0).setValue(ditta);
        desk->Text1(2).setValue("rossi mario");
        desk->Text1(3).setValue(numero);
        desk->Text1(4).setValue(data);
        desk->Text2->setPlainText(ui::qs(testo));
    }
    long records() { return contaMail(archives); }
    bool focused(QWidget& w) { return QApplication::focusWidget() == &w; }

    testing_ui::ScriptedDialogs dialogs;
    testing_ui::ShellRecorder shell;
    framework::ProgramState state;
    // Declared last so that it is destroyed first: the desk holds a reference to state and must
    // not outlive it.
    std::unique_ptr<DTMail> desk;
};

TEST_F(Desk, TheStartFileFillsTheDeskAndIsGoneAtOnce) {
    testing_support::ScopedEnv pc("PCLocal", "3");
    folder.write("MailLog3.pss", "\r\nabc\r\nRossi Mario\r\n20030201\r\n20030205\r\n");
    start();
    EXPECT_EQ(desk->caption(), "Archiviazione Mail");
    EXPECT_FALSE(files::exists(folder.path() / "MailLog3.pss"));
    EXPECT_TRUE(files::exists(folder.path() / kArchivio));
    EXPECT_EQ(field(0), "INDIVIDUALE");
    EXPECT_EQ(field(1), "0");
    EXPECT_EQ(field(2), "Rossi Mario");
    // The mail number 1 and today's date are not in the start file; the desk adds them when there
    // is one.
    EXPECT_EQ(field(3), "1");
    EXPECT_EQ(field(4), text::toDdmmyyyy(text::Date::now()));
    EXPECT_EQ(field(5), "01/02/2003");
    EXPECT_EQ(field(6), "05/02/2003");
    EXPECT_EQ(field(7), "");
    EXPECT_TRUE(dialogs.asked().empty());
    EXPECT_TRUE(focused(desk->Text1(0)));
    // The label over the list stays hidden until a search gives it a heading.
    EXPECT_TRUE(desk->Label1(5).isHidden());
}

TEST_F(Desk, WithoutAStartFileTheFieldsAreEmptyAndAMailCannotBeRegistered) {
    start();
    // Without a start file even the mail number and the date stay empty, so a text alone is not
    // enough to register.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(field(i), "") << i;
    desk->Text2->setPlainText("Testo");
    desk->T(0).click();
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].text, "Dati Incompleti!");
    EXPECT_EQ(dialogs.asked()[0].title, "Archivio Mail");
    EXPECT_EQ(dialogs.asked()[0].icon, ui::Icon::Warning);
    EXPECT_EQ(records(), 0);
}

TEST_F(Desk, EnterInTheNameFieldUpperCasesItAndListsEveryContactHoldingIt) {
    someMails();
    start();
    enter(2, "ross");
    EXPECT_EQ(field(2), "ROSS");
    const std::vector<std::string> l = listed();
    ASSERT_EQ(l.size(), 4u);
    EXPECT_EQ(l[0].substr(0, 12), "AGENZIA SOLE");
    // The blank after ROSSI belongs to the comparison: it excludes a longer company name that
    // begins the same way.
    for (size_t i = 1; i < 4; ++i) EXPECT_EQ(l[i].substr(0, 6), "ROSSI ");
    EXPECT_TRUE(focused(desk->Text1(3)));
    EXPECT_EQ(ui::text(desk->Label1(5)).substr(0, 6), "N.Sch.");
}

TEST_F(Desk, EnterInTheDateFieldSearchesARealDateOnly) {
    someMails();
    start();
    enter(2, "bianchi");
    const std::vector<std::string> before = listed();
    ASSERT_EQ(before.size(), 1u);
    // 31 February empties the field and keeps the focus there, while the list of the search before
    // stays in view.
    enter(4, "31/02/2003");
    EXPECT_EQ(field(4), "");
    EXPECT_EQ(listed(), before);
    EXPECT_TRUE(focused(desk->Text1(4)));
    enter(4, "010203");
    EXPECT_EQ(field(4), "01/02/2003");
    const std::vector<std::string> l = listed();
    ASSERT_EQ(l.size(), 2u);
    // The first 42 characters are the columns for company, date and number: 22 + 12 + 8.
    EXPECT_EQ(l[1].substr(0, 42), "ROSSI                 01/02/2003  1       ");
    EXPECT_TRUE(focused(desk->Text1(0)));
}

TEST_F(Desk, EnterInTheOtherFields) {
    someMails();
    start();
    enter(0, "ros'si");
    // The expected text is one byte per character, and B4 is the acute accent. The escape ends
    // there because S is no hexadecimal digit; a letter from A to F right after it would be read
    // as part of the number.
    EXPECT_EQ(field(0), "ROS\xB4SI");  // an apostrophe becomes an acute accent
    EXPECT_TRUE(listed().empty());
    EXPECT_TRUE(focused(desk->Text1(1)));
    enter(0, "rossi");
    EXPECT_EQ(listed().size(), 3u);
    // Characters that are no digits are dropped from what is typed, so "47a11" becomes 4711.
    // Reading up to the first letter, as is done for the start file, would give 47.
    enter(1, "47a11");
    EXPECT_EQ(field(1), "4711");
    EXPECT_EQ(listed().size(), 3u);
    EXPECT_TRUE(focused(desk->Text1(2)));
    enter(1, "815");
    EXPECT_EQ(listed().size(), 1u);
    enter(3, "1x");
    EXPECT_EQ(field(3), "1");
    EXPECT_EQ(listed().size(), 1u);  // no search on the mail number
    EXPECT_TRUE(focused(desk->Text1(4)));
    // Arrival, departure and subject take no part in a search: Return leaves the text as typed and
    // the focus where it is.
    for (int i : {5, 6, 7}) {
        enter(i, "010203");
        EXPECT_EQ(field(i), "010203");  // left to the field
        EXPECT_TRUE(focused(desk->Text1(i)));
    }
    EXPECT_TRUE(dialogs.asked().empty());
}

TEST_F(Desk, AClickOpensTheMailOfItsRowEvenOfThreeDigits) {
    someMails();
    // A fourth digit cannot be typed on the desk, so this mail has to be put into the archive
    // directly.
    mails({{"ROSSI", 4711, 1234, "ROSSI MARIO", " ", " ", "20030205", "Da un archivio vecchio", " "}});
    start();
    enter(0, "ROSSI");
    const std::vector<std::string> l = listed();
    ASSERT_EQ(l.size(), 4u);
    // Skips the 22 characters of the company and compares date and number, 12 + 8 characters.
    EXPECT_EQ(l[2].substr(22, 20), "04/02/2003  123     ");
    EXPECT_EQ(l[3].substr(22, 20), "05/02/2003  1234    ");
    click(2);
    EXPECT_EQ(field(0), "ROSSI");
    EXPECT_EQ(field(1), "4711");
    EXPECT_EQ(field(2), "ROSSI MARIO");
    EXPECT_EQ(field(3), "123");
    EXPECT_EQ(field(4), "04/02/2003");
    EXPECT_EQ(field(5), "");
    EXPECT_EQ(field(6), "");
    // A blank subject is shown as the blank it is stored as, whereas a blank date is shown as an
    // empty field.
    EXPECT_EQ(field(7), " ");
    EXPECT_EQ(ui::cp(desk->Text2->toPlainText()), "Centoventitre");
    EXPECT_TRUE(focused(desk->Text1(0)));
    click(3);
    EXPECT_EQ(field(3), "1234");  // shown whole, though only three digits can be typed
    click(0);
    EXPECT_EQ(field(3), "1");
    // Showing 1234 must not leave the field open to longer typing: its limit is 3 again.
    EXPECT_EQ(desk->Text1(3).maxLength(), 3);
    EXPECT_EQ(field(5), "10/02/2003");
    EXPECT_EQ(field(6), "14/02/2003");
    EXPECT_EQ(field(7), "CONFERMA");
    // The text box hands its line breaks back as a single line feed, where the stored text has a
    // carriage return too.
    EXPECT_EQ(ui::cp(desk->Text2->toPlainText()), "Buongiorno,\nconfermiamo.");
}

TEST_F(Desk, AClickOnAMailThatIsGoneChangesNothing) {
    someMails();
    start();
    enter(0, "BIANCHI");
    ASSERT_EQ(listed().size(), 1u);
    // Removes the mail behind the desk's back, so the list still shows a line whose record is
    // gone.
    ASSERT_TRUE(cancellaMail({"BIANCHI", 1, "20030201"}));
    // A value no record holds: had the click filled the fields, it would have been replaced.
    desk->Text1(2).setValue("invariato");
    click(0);
    EXPECT_EQ(field(0), "BIANCHI");
    EXPECT_EQ(field(2), "invariato");
    EXPECT_TRUE(dialogs.asked().empty());
}

TEST_F(Desk, RegisteringTwiceKeepsOneRecordAndTheListStaysAsItWas) {
    someMails();
    start();
    enter(0, "VERDI");
    EXPECT_TRUE(listed().empty());
    fill("verdi", "1", "010203", "Prima stesura");
    desk->T(0).click();
    // "010203" and "01/02/2003" are the same day, so both registers have the key VERDI, 1,
    // 20030201. The five mails from before and this one make the six records below.
    fill("verdi", "1", "01/02/2003", "Seconda stesura");
    desk->T(0).click();
    EXPECT_TRUE(dialogs.asked().empty());  // no word confirms a save
    EXPECT_TRUE(listed().empty());         // nor is the list searched again
    EXPECT_EQ(field(0), "verdi");          // and the fields keep what was typed
    EXPECT_EQ(records(), 6);
    const auto m = apriMail({"VERDI", 1, "20030201"});
    ASSERT_TRUE(m);
    EXPECT_EQ(m->Testo, "Seconda stesura");
    EXPECT_EQ(m->NomeCliente, "ROSSI MARIO");
}

TEST_F(Desk, AHandedOverTextLongerThanItsFieldIsStoredCutAndTheClerkIsTold) {
    testing_support::ScopedEnv pc("PCLocal", "1");
    // Twenty characters more than the contact field of the archive holds.
    const std::string referente(120, 'R');
    folder.write("MailLog1.pss", "Alberghi Riuniti del Lago SpA\r\n4711\r\n" + referente + "\r\n20030201\r\n20030205\r\n");
    start();
    EXPECT_EQ(field(0), "Alberghi Riuniti del Lago SpA");  // shown as handed over
    desk->Text2->setPlainText("Confermiamo.");
    desk->T(0).click();
    ASSERT_EQ(dialogs.asked().size(), 1u);
    // The mail is stored all the same; the message comes afterwards and names each field that was
    // cut with its length.
    EXPECT_EQ(dialogs.asked()[0].text, "Mail registrata.\r\nTesti pi\xF9 lunghi del loro campo, tagliati: Ditta/Agen. "
                                       "(20 caratteri), Referente (100 caratteri).");
    EXPECT_EQ(dialogs.asked()[0].icon, ui::Icon::Information);
    const std::string oggi = text::toYyyymmdd(text::Date::now());
    // The first 20 characters of the company in upper case, ending exactly after "DEL".
    const auto m = apriMail({"ALBERGHI RIUNITI DEL", 1, oggi});
    ASSERT_TRUE(m);
    EXPECT_EQ(m->NPrenotazione, 4711);
    EXPECT_EQ(m->NomeCliente, std::string(100, 'R'));
    // The same fields find the same mail again: a second register writes over it, and Enter
    // in the company lists it.
    desk->Text2->setPlainText("Confermiamo di nuovo.");
    desk->T(0).click();
    EXPECT_EQ(records(), 1);
    EXPECT_EQ(apriMail({"ALBERGHI RIUNITI DEL", 1, oggi})->Testo, "Confermiamo di nuovo.");
    // The searched text has to be cut like the stored one. Compared whole, the 29 characters would
    // not match the 20 in the archive.
    enter(0, "Alberghi Riuniti del Lago SpA");
    EXPECT_EQ(listed().size(), 1u);
    // A field that fits says nothing.
    fill("ROSSI", "2", "01/02/2003", "Breve");
    desk->T(0).click();
    // Both registers of the long company gave a message, and this one adds none.
    EXPECT_EQ(dialogs.asked().size(), 2u);
}

// The front office hands reservation 4198 over as INDIVIDUALE, mail 1 of today, the key of
// reservation 3983's mail: the clerk is asked before it is lost, and No keeps it.
TEST_F(Desk, AHandedOverMailOfAnotherReservationsKeyIsRegisteredOnlyWhenTheClerkSaysSo) {
    const std::string oggi = text::toYyyymmdd(text::Date::now());
    // The stored mail has today's date because the desk gives that date to what it is handed over;
    // any other day would make another key and raise no question.
    mails({{"INDIVIDUALE", 3983, 1, "MONTI LUCA", "20270315", "20270318", oggi, "Per Monti", " "}});
    testing_support::ScopedEnv pc("PCLocal", "1");
    folder.write("MailLog1.pss", "\r\n4198\r\nFerri Anna\r\n20270401\r\n20270403\r\n");
    start();
    desk->Text2->setPlainText("Per Ferri");
    const std::string domanda = "Con la stessa ditta, numero e data è già registrata la mail n. 1 del " +
                                text::toDdmmyyyy(text::Date::now()) +
                                " di INDIVIDUALE, prenotazione 3983 (MONTI LUCA): registrando questa andrebbe "
                                "persa.\r\nSostituirla?";
    // With No the record of reservation 3983 must still be there, so the next click meets the same
    // question again.
    dialogs.answer(ui::Answer::No);
    desk->T(0).click();
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].text, domanda);
    EXPECT_EQ(apriMail({"INDIVIDUALE", 1, oggi})->NPrenotazione, 3983);
    dialogs.answer(ui::Answer::Yes);
    desk->T(0).click();
    EXPECT_EQ(dialogs.asked().size(), 2u);
    EXPECT_EQ(apriMail({"INDIVIDUALE", 1, oggi})->Testo, "Per Ferri");
    EXPECT_EQ(records(), 1);
    // Now the desk's own: registered again without a question.
    desk->T(0).click();
    // After a register the desk remembers the record it wrote, and that now carries reservation
    // 4198, so no other guest's mail is in the way.
    EXPECT_EQ(dialogs.asked().size(), 2u);
}

// Each click stops at the first thing that is wrong, so three clicks give three messages, in this
// order, and no record.
TEST_F(Desk, DatesAndCharactersTheArchiveCannotKeepStopTheRegister) {
    start();
    fill("VERDI", "1", "31/02/2003", "Testo");
    desk->T(0).click();
    fill("VERDI", "1", "01/02/2003", "Testo");
    desk->Text1(5).setValue("45/01/2003");
    desk->T(0).click();
    // The focus goes to the faulty field, here the arrival, so that the clerk can correct it at
    // once.
    EXPECT_TRUE(focused(desk->Text1(5)));
    desk->Text1(5).setValue("");
    // The arrow U+2192 has no place in the single-byte text of the archive. It stands after the
    // line break, and lines count from 1, hence "riga 2" in the message.
    desk->Text2->setPlainText(QStringLiteral("Riga uno\nuna freccia ") + QChar(0x2192) + QStringLiteral(" qui"));
    desk->T(0).click();
    EXPECT_EQ(dialogs.texts(),
              (std::vector<std::string>{"Data Mail: data errata!", "Arrivo: data errata!",
                                        "Il testo della mail contiene alla riga 2 caratteri che l'archivio non pu\xF2 "
                                        "conservare: sostituirli prima di registrare."}));
    EXPECT_EQ(records(), 0);
}

TEST_F(Desk, DeletingAsksFirstWithNoAsTheAnswerToEnter) {
    someMails();
    start();
    // The text "x" is not that of the stored mail. Deleting goes by company, number and date, but
    // asks for some text in the box, as the last step of this test shows.
    fill("BIANCHI", "1", "01/02/2003", "x");
    dialogs.answer(ui::Answer::No);
    desk->T(5).click();
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].text, "Sei sicuro?");
    EXPECT_EQ(dialogs.asked()[0].title, "Cancellazione Mail");
    EXPECT_EQ(dialogs.asked()[0].buttons, ui::Buttons::YesNo);
    // The second button of a Yes/No question is No, so a hasty Return deletes nothing.
    EXPECT_EQ(dialogs.asked()[0].defaultButton, 2);
    EXPECT_EQ(records(), 5);
    // Puts one line in the list, to show after the deletion that it stays. Mail number and date
    // are still those set by fill.
    enter(0, "BIANCHI");
    desk->Text2->setPlainText("x");
    dialogs.answer(ui::Answer::Yes);
    desk->T(5).click();
    EXPECT_EQ(records(), 4);
    EXPECT_FALSE(apriMail({"BIANCHI", 1, "20030201"}));
    EXPECT_EQ(listed().size(), 1u);  // not searched again
    desk->Text2->setPlainText("");
    desk->T(5).click();
    EXPECT_EQ(dialogs.asked().back().text, "Dati Incompleti!");
}

TEST_F(Desk, TheMailProgramButtons) {
    start();
    desk->T(2).click();
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].text, "Non trovato il file MailSetup.txt!");
    EXPECT_EQ(dialogs.asked()[0].title, "Impostazioni");
    EXPECT_EQ(dialogs.asked()[0].icon, ui::Icon::Warning);
    // Written while the desk is open: the file is read at each click, so a new setting needs no
    // restart.
    folder.write("MailSetup.txt", "msimn /mailurl:mailto:\r\n");
    desk->T(2).click();
    EXPECT_EQ(shell.lines(), std::vector<std::string>{"start msimn /mailurl:mailto:"});
    desk->T(3).click();
    EXPECT_EQ(dialogs.asked().back().text, "Manca la riga 2 del file MailSetup.txt!");
    folder.write("MailSetup.txt", "msimn\r\noutlook /recycle\r\n");
    shell.missing("outlook");
    desk->T(3).click();
    EXPECT_EQ(dialogs.asked().size(), 3u);
    // Only the program's name is looked for, as the rest of the message comes from the failed
    // start. The desk has to stay open after it.
    EXPECT_NE(dialogs.asked().back().text.find("outlook"), std::string::npos);
    EXPECT_TRUE(desk->isVisible());
}

TEST_F(Desk, PrintAndTheQuestionMarkDoNothingAndExitEnds) {
    start();
    desk->Text1(0).setValue("ROSSI");
    desk->T(6).click();
    desk->T(4).click();
    EXPECT_TRUE(dialogs.asked().empty());
    EXPECT_TRUE(shell.started().empty());
    EXPECT_EQ(field(0), "ROSSI");
    EXPECT_TRUE(desk->isVisible());
    EXPECT_TRUE(desk->T(1).font().bold());
    desk->T(1).click();
    EXPECT_FALSE(desk->isVisible());
}

TEST_F(Desk, AnArchiveThatCannotBeOpenedIsToldAtStartAndNothingIsRegistered) {
    folder.write(kArchivio, "un vecchio file");
    testing_support::ScopedEnv pc("PCLocal", "1");
    folder.write("MailLog1.pss", "ROSSI\r\n4711\r\nROSSI MARIO\r\n");
    start();
    ASSERT_EQ(dialogs.asked().size(), 1u);
    // rfind from position 0 gives 0 only if the text begins with these words. What follows is the
    // database's own message and is not compared.
    EXPECT_EQ(dialogs.asked()[0].text.rfind("Impossibile preparare l'archivio MailLog.mdb: ", 0), 0u);
    EXPECT_EQ(dialogs.asked()[0].icon, ui::Icon::Critical);
    EXPECT_EQ(field(0), "ROSSI");  // what the front office handed over is on the desk
    desk->Text2->setPlainText("Testo");
    // The failed start does not lock the desk: registering tries the archive again, fails with a
    // message of its own and leaves the file as it was.
    desk->T(0).click();
    ASSERT_EQ(dialogs.asked().size(), 2u);
    EXPECT_EQ(dialogs.asked()[1].text.rfind("Mail non registrata: ", 0), 0u);
    EXPECT_EQ(folder.read(kArchivio), "un vecchio file");
}

TEST_F(Desk, ItLaysItselfOutFromItsOwnSize) {
    start();
    // Two sizes, so that positions fixed for one of them would fail at the other.
    for (QSize size : {QSize(1000, 700), QSize(1400, 950)}) {
        // The desk opens maximised and has to leave that state before a size of its own can take
        // effect.
        desk->setWindowState(Qt::WindowNoState);
        desk->resize(size);
        QApplication::processEvents();
        SCOPED_TRACE(size.width());
        const int w = desk->width(), h = desk->height();
        const QRect esci = desk->T(1).geometry();
        EXPECT_NEAR(esci.right(), w - 3, 2);  // 150 twips from the outer edge, its border 60 outside
        EXPECT_LE(esci.bottom(), h - 1);
        EXPECT_NEAR(desk->T(0).x(), 4, 1);
        // These buttons share the row of the exit button. The tolerances here and below leave room
        // for rounding to whole pixels.
        for (int i : {5, 2, 3, 6}) EXPECT_EQ(desk->T(i).y(), esci.y()) << i;
        EXPECT_NEAR(desk->T(5).x(), desk->T(0).geometry().right() + 11, 1);
        EXPECT_NEAR(desk->T(6).geometry().right(), esci.x() - 11, 1);
        const QRect frame = desk->SSFrame1->geometry();
        EXPECT_NEAR(frame.bottom(), esci.y() - 4, 1);
        EXPECT_NEAR(frame.right(), w - 6, 2);
        // Text and list are measured inside the frame, so they are compared with its width and
        // height and not with its place on the desk.
        EXPECT_LT(desk->Text2->geometry().bottom(), frame.height());
        EXPECT_LT(desk->List1->geometry().right(), frame.width());
        EXPECT_GT(desk->Text2->height(), 100);
    }
}

TEST_F(Desk, Screenshot) {
    someMails();
    testing_support::ScopedEnv pc("PCLocal", "1");
    folder.write("MailLog1.pss", "AGENZIA SOLE\r\n815\r\nDe Rossi Anna\r\n20030301\r\n20030305\r\n");
    start();
    desk->setWindowState(Qt::WindowNoState);
    // A fixed size keeps the picture the same whatever the screen measures.
    desk->resize(1024, 700);
    enter(2, "ross");
    // Row 0 is the mail of AGENZIA SOLE, so this opens the first ROSSI mail and the picture shows
    // filled fields beside the list.
    click(1);
    const auto png = testing_ui::saveScreenshot(*desk, "MailLog_DTMail");
    // Only asks that the picture was written and can be loaded; what it shows is left to the eye.
    EXPECT_FALSE(QImage(QString::fromStdString(png.string())).isNull());
}

} // namespace
} // namespace maillog

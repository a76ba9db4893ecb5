/*
 * Tests both kinds of ui::Dialogs: the scripted one, which puts itself behind ui::dialogs(),
 * records each request and replies from a prepared list, and the Qt one, which opens real boxes. A
 * script's replies must be queued before the code under test asks. A real box blocks its caller,
 * so the test first queues a zero timer, which runs in the box's event loop, inspects the box and
 * presses a button.
 */
#include "platform/ui/dialogs.h"
#include "testing/ui/scripted_dialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using ui::Answer;
using ui::Buttons;

TEST(ScriptedDialogs, RecordsAMessageAndAQuestion) {
    testing_ui::ScriptedDialogs script;
    // The plain message takes no reply from the script, so this one is left for the question.
    script.answer(Answer::No);
    ui::dialogs().message("Ora i files contenuti nella cartella 'Nuovi'\r\npossono essere copiati nella cartella di Ostrivo!",
                          "Lavoro Terminato");
    bool yes = ui::dialogs().askYesNoDefaultNo("Stampo il risultato 'Presenze'?", "", ui::Icon::Question);
    EXPECT_FALSE(yes);
    ASSERT_EQ(script.asked().size(), 2u);
    EXPECT_EQ(script.asked()[0].title, "Lavoro Terminato");
    EXPECT_EQ(script.asked()[0].buttons, Buttons::Ok);
    EXPECT_EQ(script.asked()[1].text, "Stampo il risultato 'Presenze'?");
    EXPECT_EQ(script.asked()[1].buttons, Buttons::YesNo);
    // Default buttons count from 1, so 2 is No.
    EXPECT_EQ(script.asked()[1].defaultButton, 2);
    EXPECT_EQ(script.pending(), 0u);
}

TEST(ScriptedDialogs, InputBoxGivesTypedTextOrEmptyOnCancel) {
    testing_ui::ScriptedDialogs script;
    // Replies are used in the order queued. A cancelled input gives empty text, not the default
    // "Rossi".
    script.type("Località").cancelInput();
    EXPECT_EQ(ui::dialogs().input("Nome:", "Ricerca", "Rossi"), "Località");
    EXPECT_EQ(ui::dialogs().input("Nome:", "Ricerca", "Rossi"), "");
    EXPECT_EQ(script.asked()[0].defaultText, "Rossi");
    EXPECT_EQ(script.asked()[1].kind, testing_ui::Asked::Kind::Input);
}

TEST(ScriptedDialogs, InstallsItselfForItsLifetime) {
    ui::Dialogs* qt = &ui::dialogs();
    {
        testing_ui::ScriptedDialogs script;
        EXPECT_EQ(&ui::dialogs(), &script);
    }
    // The end of the script's scope puts back the dialogs that were there before.
    EXPECT_EQ(&ui::dialogs(), qt);
}

// The number picks a button in the order of the set's name. One outside the set, such as 9 for two
// buttons, falls back to the first.
TEST(Dialogs, DefaultAnswerIsTheDefaultButton) {
    struct Case { Buttons b; int def; Answer a; } cases[] = {
        {Buttons::Ok, 1, Answer::Ok},
        {Buttons::YesNo, 2, Answer::No},
        {Buttons::YesNoCancel, 3, Answer::Cancel},
        {Buttons::AbortRetryIgnore, 2, Answer::Retry},
        {Buttons::OkCancel, 9, Answer::Ok},
    };
    for (auto c : cases) EXPECT_EQ(ui::defaultAnswer(c.b, c.def), c.a);
}

// The boxes speak the clerk's language whatever translations are installed.
TEST(QtDialogs, ButtonsReadAsOnAnItalianWindows) {
    ui::QtDialogs qt;
    QStringList seen;
    auto readThenPress = [&](const QString& press) {
        // press is copied because the timer fires after this lambda has returned; seen lives in
        // the test and may be taken by reference.
        QTimer::singleShot(0, [&, press] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            QList<QPushButton*> buttons = box->findChildren<QPushButton*>();
            for (QPushButton* b : buttons) seen << b->text();
            for (QPushButton* b : buttons)
                if (b->text() == press) b->click();
        });
    };
    readThenPress("&No");
    EXPECT_EQ(qt.show(ui::Message{"Stampo?", "Prova", Buttons::YesNoCancel, ui::Icon::Question, 1}), Answer::No);
    // Sorted because the order of buttons differs between platforms.
    seen.sort();
    EXPECT_EQ(seen, (QStringList{"&No", QString::fromUtf16(u"&S\u00ec"), "Annulla"}));
    seen.clear();
    readThenPress("OK");
    // Accepted without typing, the box returns its default text.
    EXPECT_EQ(qt.input(ui::InputRequest{"Nome:", "Ricerca", "Rossi", false}), "Rossi");
    seen.sort();
    EXPECT_EQ(seen, (QStringList{"Annulla", "OK"}));
}

// A title longer than the text gives the box the width to show it; a short one changes nothing.
TEST(QtDialogs, ABoxIsAsWideAsItsTitle) {
    ui::QtDialogs qt;
    struct Case { const char* title; const char* text; } cases[] = {
        {"Preparazione database", "Caricamento completato!"},
        {"Ditte/Agenzie Abituali - ricerca per ragione sociale", "Trovata?"},
        {"Prova", "Un testo che da solo fa la scatola larga quanto basta per il titolo breve."},
    };
    for (const Case& c : cases) {
        int width = 0, natural = 0;
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            width = box->width();
            // A plain Qt box with the same title and text gives the width the text alone asks for,
            // as a measure for the real one.
            QMessageBox plain(QMessageBox::NoIcon, box->windowTitle(), QString::fromLatin1(c.text));
            plain.show();
            natural = plain.width();
            // Ends the box, so that message() below can return.
            for (QPushButton* b : box->findChildren<QPushButton*>()) b->click();
        });
        qt.message(c.text, c.title);
        EXPECT_GE(width, ui::titleBarWidth(QString::fromLatin1(c.title))) << c.title;
        EXPECT_GE(width, natural) << c.title;
        // When the text already makes the box wide enough for the title, no width may be added.
        if (natural >= ui::titleBarWidth(QString::fromLatin1(c.title))) {
            EXPECT_EQ(width, natural) << c.title;
        }
    }
}

} // namespace

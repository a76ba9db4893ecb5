/*
 * Drives a ui::Form with real key presses, focus changes and nested windows, mostly through
 * DemoForm, a small desk with two fields, four buttons and a list. Enter goes to the default
 * button if there is one, otherwise to the field's own hook, whose result says whether the focus
 * moves on. Focus needs an active window, so those tests call showActive first and let Qt handle
 * its events before they look. The rest covers activation, closing, the typing limit and the
 * layout of a maximised form.
 */
#include "platform/text/casefold.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/text.h"
#include "testing/ui/keys.h"
#include "testing/ui/screenshot.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QPushButton>
#include <QResizeEvent>
#include <QTimer>

#include <filesystem>
#include <memory>

namespace {

using testing_ui::press;
using testing_ui::showActive;
using testing_ui::type;

// A desk like the report programs': two fields, a row of buttons Tasto(0..3), a list.
struct DemoForm : ui::Form {
    ui::ControlArray<ui::TextBox> Text1;
    ui::ControlArray<QPushButton> Tasto;
    // Belongs to the form through its Qt parent, as do the controls in the arrays.
    ui::ListBox* Lista;
    std::vector<int> clicked;
    int activations = 0;

    DemoForm() {
        setCaption("Riepilogo Località");
        auto* grid = new QGridLayout(this);
        auto* l0 = new QLabel(ui::qs("Data inizio .:"), this);
        auto* l1 = new QLabel(ui::qs("N.Giorni ....:"), this);
        grid->addWidget(l0, 0, 0);
        grid->addWidget(&Text1.add(0, new ui::TextBox(this)), 0, 1);
        grid->addWidget(l1, 1, 0);
        grid->addWidget(&Text1.add(1, new ui::TextBox(this)), 1, 1);
        const char* captions[] = {"&Stampa", "&Anteprima", "&Esci", "&Aggiorna"};
        for (int i = 0; i < 4; ++i) {
            auto* b = new QPushButton(ui::qs(captions[i]), this);
            // Two buttons to a row: button 3 goes to row 3, column 1, and the list starts in row
            // 4.
            grid->addWidget(&Tasto.add(i, b), 2 + i / 2, i % 2);
        }
        Lista = new ui::ListBox(this, ui::ListBox::Selection::Multi);
        Lista->setHeader("Camera Nome");
        Lista->addItem("101    Rossi Mario");
        Lista->addItem("102    Bianchi Anna");
        grid->addWidget(Lista, 4, 0, 1, 2);
        Tasto.on(&QPushButton::clicked, [this](int i) { clicked.push_back(i); });
        // Upper-case the date field and move on; the days go to "&Aggiorna" when above 1.
        Text1(0).setOnEnter([](ui::TextBox& t) {
            t.setValue(text::upper(t.value()));
            // True lets the form move the focus to the next field.
            return true;
        });
        Text1(1).setOnEnter([this](ui::TextBox& t) {
            // False keeps the focus here. Text that is no number counts as 0 and stays too.
            if (std::atoi(t.value().c_str()) <= 1) return false;
            Tasto(3).setFocus();
            // The focus has already been sent to the button; true would move it on again.
            return false;
        });
        setOnActivate([this] { ++activations; });
    }
};

TEST(DemoForm, EnterNormalisesAndMovesOn) {
    DemoForm f;
    showActive(f);
    f.Text1(0).setFocus();
    QApplication::processEvents();
    type(f, "oggi è");
    press(f, Qt::Key_Return);
    EXPECT_EQ(f.Text1(0).value(), "OGGI È");
    EXPECT_EQ(f.focusWidget(), &f.Text1(1));

    // Enter has left the focus in this field, so the typing goes there.
    type(f, "1");
    press(f, Qt::Key_Return);
    EXPECT_EQ(f.focusWidget(), &f.Text1(1)) << "a value of 1 keeps the focus";
    f.Text1(1).setValue("30");
    press(f, Qt::Key_Return);
    EXPECT_EQ(f.focusWidget(), &f.Tasto(3));
}

TEST(DemoForm, FocusSelectsTheWholeText) {
    DemoForm f;
    showActive(f);
    f.Text1(1).setValue("25/12/2024");
    f.Text1(1).setFocus();
    QApplication::processEvents();
    EXPECT_EQ(f.Text1(1).selectedText(), QString("25/12/2024"));
    // The whole text is selected on focus, so one key replaces it.
    type(f, "7");
    EXPECT_EQ(f.Text1(1).value(), "7");
}

TEST(DemoForm, TheTypingLimitNeverCutsWhatTheProgramPutsIn) {
    DemoForm f;
    showActive(f);
    ui::TextBox& box = f.Text1(0);
    // QLineEdit cuts text set by the program to its maximum length. This box holds longer text and
    // still reports the limit of 2.
    box.setMaxChars(2);
    EXPECT_EQ(box.maxLength(), 2);
    box.setValue("12,5");
    EXPECT_EQ(box.value(), "12,5");
    box.setFocus();
    QApplication::processEvents();
    // Drops the selection made on focus and puts the caret last; otherwise the key would replace
    // the text.
    box.end(false);
    type(f, "9");
    EXPECT_EQ(box.value(), "12,5") << "nothing is added past the limit";
    box.backspace();
    EXPECT_EQ(box.value(), "12,");
    // Three characters are still above the limit of 2, so the key is refused.
    type(f, "9");
    EXPECT_EQ(box.value(), "12,") << "a shortened text does not grow again";
    box.setCursorPosition(1);
    // Removes the "1" before the caret. What remains has two characters, exactly the limit, so the
    // 7 below is refused as well.
    box.backspace();
    EXPECT_EQ(box.value(), "2,");
    EXPECT_EQ(box.cursorPosition(), 0) << "the caret stays where the clerk left it";
    type(f, "7");
    EXPECT_EQ(box.value(), "2,");
    box.clear();
    type(f, "345");
    EXPECT_EQ(box.value(), "34");
    EXPECT_EQ(box.maxLength(), 2);
}

TEST(DemoForm, ControlArrayHasOneHandler) {
    DemoForm f;
    f.Tasto(2).click();
    f.Tasto(0).click();
    EXPECT_EQ(f.clicked, (std::vector<int>{2, 0}));
    EXPECT_EQ(ui::cp(f.Tasto(3).text()), "&Aggiorna");
    EXPECT_EQ(f.Tasto.upperBound(), 3);
    // An index without a control throws instead of giving a null reference.
    EXPECT_THROW(f.Tasto(7), std::out_of_range);
}

// A LostFocus hook of an array element reads the array: it runs while the form lives, and not
// when the form is destroyed with the focus in that field (its arrays are gone by then).
TEST(DemoForm, ALostFocusHookRunsWhileTheFormLivesOnly) {
    // Declared before the form, because the hook holds a reference to it until the form is gone.
    std::vector<std::string> seen;
    auto f = std::make_unique<DemoForm>();
    // Holds the bare form pointer, since f itself is emptied by reset().
    f->Text1.onLostFocus(0, [&seen, form = f.get()](int i) { seen.push_back(form->Text1(i).value()); });
    showActive(*f);
    f->Text1(0).setValue("uno");
    f->Text1(0).setFocus();
    QApplication::processEvents();
    if (!f->Text1(0).hasFocus()) GTEST_SKIP() << "no focus on this platform";
    f->Text1(1).setFocus();
    QApplication::processEvents();
    EXPECT_EQ(seen, (std::vector<std::string>{"uno"}));
    // Puts the focus back, so that destroying the form takes it from the very field that has the
    // hook.
    f->Text1(0).setFocus();
    QApplication::processEvents();
    f.reset();
    EXPECT_EQ(seen, (std::vector<std::string>{"uno"}));
}

TEST(DemoForm, ActivateRunsOnFirstShowAndAfterEachModalChild) {
    DemoForm f;
    showActive(f);
    QApplication::processEvents();
    EXPECT_EQ(f.activations, 1);
    f.Text1(1).setFocus();
    f.Text1(0).setFocus();
    QApplication::processEvents();
    EXPECT_EQ(f.activations, 1) << "focus moves do not activate";
    ui::Form child(&f);
    // Runs in the child's modal loop and ends it; showModal would not return otherwise.
    QTimer::singleShot(0, &child, [&] { child.accept(); });
    f.showModal(child);
    // The return from the child counts as one activation, on top of the first show.
    EXPECT_EQ(f.activations, 2);
    // Hidden and shown again (Hide, Show), the form is activated again.
    f.hide();
    showActive(f);
    QApplication::processEvents();
    EXPECT_EQ(f.activations, 3);
}

TEST(DemoForm, EscapeAndCloseHooks) {
    DemoForm f;
    int escapes = 0;
    f.setOnEscape([&] { ++escapes; });
    bool allow = false;
    // Asked at each close; allow is read through the reference, so changing it later changes the
    // answer.
    f.setCanClose([&] { return allow; });
    showActive(f);
    press(f, Qt::Key_Escape);
    EXPECT_EQ(escapes, 1);
    EXPECT_TRUE(f.isVisible());
    f.close();
    EXPECT_TRUE(f.isVisible()) << "the form refuses to close";
    allow = true;
    f.close();
    EXPECT_FALSE(f.isVisible());
}

// Qt dialogs let Enter press an auto-default button of their own choice. Here Enter on a check box
// does nothing until a default button has been named.
TEST(DemoForm, EnterOffATextBoxClicksOnlyTheDefaultButton) {
    DemoForm f;
    auto* check = new QCheckBox(&f);
    showActive(f);
    check->setFocus();
    press(f, Qt::Key_Return);
    EXPECT_TRUE(f.clicked.empty()) << "no default button: nothing happens";
    f.setDefaultButton(&f.Tasto(0));
    check->setFocus();
    press(f, Qt::Key_Return);
    EXPECT_EQ(f.clicked, std::vector<int>{0});
}

// The default button wins over the field's hook, which would have turned "oggi" into capitals, but
// not over another button that has the focus.
TEST(DemoForm, WithADefaultButtonEnterInATextBoxPressesIt) {
    DemoForm f;
    f.setDefaultButton(&f.Tasto(0));
    showActive(f);
    f.Text1(0).setFocus();
    QApplication::processEvents();
    type(f, "oggi");
    press(f, Qt::Key_Return);
    EXPECT_EQ(f.clicked, std::vector<int>{0});
    EXPECT_EQ(f.Text1(0).value(), "oggi") << "the field's own Enter does not run";
    f.Tasto(2).setFocus();
    press(f, Qt::Key_Return);
    EXPECT_EQ(f.clicked, (std::vector<int>{0, 2})) << "a focused button takes Enter itself";
    f.Tasto(1).setAutoDefault(false);
    f.Tasto(1).setFocus();
    press(f, Qt::Key_Return);
    EXPECT_EQ(f.clicked, (std::vector<int>{0, 2, 1})) << "also one that is never the default";
}

TEST(DemoForm, MaximisedFormLaysOutFromItsOwnSizeAtEveryShowAndResize) {
    QWidget owner;
    ui::Form f(&owner, ui::Form::Frame::FixedNoClose);
    std::vector<QSize> laidOut;
    // The designed size comes in fifteenths of a pixel: 9000 / 15 = 600 and 6000 / 15 = 400.
    f.setMaximised(9000, 6000, [&](int width, int height) { laidOut.emplace_back(width, height); });
    EXPECT_EQ(f.size(), QSize(600, 400)) << "its designed size until it is maximised";
    showActive(f);
    EXPECT_TRUE(f.isMaximized());
    // Ensures there is a last layout to compare before back() reads it.
    ASSERT_FALSE(laidOut.empty());
    EXPECT_EQ(laidOut.back(), f.size());
    EXPECT_GT(f.width(), 600);
    f.resize(700, 500);
    QApplication::processEvents();
    EXPECT_EQ(laidOut.back(), QSize(700, 500));
    // Under X11 a resize event can come late, carrying a size the window no longer has.
    QResizeEvent stale(QSize(100, 30), QSize(700, 500));
    // Sent by hand with 100 by 30 while the form is 700 by 500: the layout must take the form's
    // own size, not the event's.
    QApplication::sendEvent(&f, &stale);
    EXPECT_EQ(laidOut.back(), QSize(700, 500));
    f.hide();
    // Emptied so that front() is the first layout of the new show.
    laidOut.clear();
    showActive(f);
    EXPECT_EQ(laidOut.front(), f.size()) << "laid out again when shown again";
}

TEST(DemoForm, Screenshot) {
    DemoForm f;
    f.Text1(0).setValue("01/03/2024");
    f.Text1(1).setValue("30");
    f.Lista->setSelected(1, true);
    auto file = testing_ui::saveScreenshot(f, "ui_demo_form");
    // Only checks that a picture of some size was written; its content is not compared.
    EXPECT_GT(std::filesystem::file_size(file), 1000u);
}

} // namespace

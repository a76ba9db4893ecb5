#pragma once
// Message boxes, questions and input boxes. Forms reach them through ui::dialogs(), so that
// tests can put a scripted double in place of Qt's boxes.
#include <string>

class QDialog;
class QString;

namespace ui {

enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, AbortRetryIgnore, RetryCancel };
enum class Icon { None, Information, Question, Warning, Critical };
enum class Answer { Ok, Cancel, Yes, No, Abort, Retry, Ignore };

struct Message {
    std::string text;      // Windows-1252; CR LF or LF break lines
    std::string title;     // empty: the program's name
    Buttons buttons = Buttons::Ok;
    Icon icon = Icon::None;
    int defaultButton = 1; // 1 = the first button of the set, 2 = the second...
};

struct InputRequest {
    std::string prompt;
    std::string title;     // empty: the program's name
    std::string defaultText;
    bool password = false; // the typed characters shown as "*"
};

class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual Answer show(const Message& m) = 0;
    // The typed text; Cancel gives "".
    virtual std::string input(const InputRequest& r) = 0;

    // A box with the OK button only.
    void message(const std::string& text, const std::string& title = "", Icon icon = Icon::None);
    // Yes/No with No as the default answer to Enter.
    bool askYesNoDefaultNo(const std::string& text, const std::string& title = "", Icon icon = Icon::Question);
    Answer ask(const std::string& text, const std::string& title, Buttons buttons, Icon icon = Icon::Question,
               int defaultButton = 1);
    std::string input(const std::string& prompt, const std::string& title = "", const std::string& defaultText = "");
};

// The answer a box gives to Enter: its default button.
Answer defaultAnswer(Buttons buttons, int defaultButton);

// The dialogs the forms use: Qt's, unless a test installed others. A test that runs a real
// program sets SUITE_DIALOGS=invio in its environment: every box is then answered at once as
// Enter would answer it (an input box with its default text), its title and text written to
// standard error.
Dialogs& dialogs();
// Installs `d` (nullptr puts Qt's back) and returns the previous one.
Dialogs* setDialogs(Dialogs* d);

// A start without a clerk: while set, Qt's boxes give way to those of SUITE_DIALOGS=invio
// (each answered at once as Enter would, its title and text on standard error), so that no
// box waits for nobody. Dialogs a test installed stay in place.
void setUnattended(bool on);

// True while a message or input box is open; timers skip their ticks meanwhile.
bool messageBoxOpen();

// The width a window needs for a window manager to show its whole title: the title in a bold
// face and room for the title bar's icon and buttons.
int titleBarWidth(const QString& title);
// Makes a message or input box at least titleBarWidth of its title wide, so that a long title
// is not cut short by the window manager.
void fitTitle(QDialog& box);

class QtDialogs : public Dialogs {
public:
    Answer show(const Message& m) override;
    std::string input(const InputRequest& r) override;
    using Dialogs::input;
};

} // namespace ui

/*
 * Shows messages and input requests and returns the answer. The helpers of Dialogs build a Message
 * or InputRequest and pass it to a virtual show() or input(), so whichever object dialogs()
 * returns decides how it is answered: one installed by the program, EnterDialogs without any
 * window, or QtDialogs on screen. QtDialogs counts its open boxes for messageBoxOpen(), which
 * Timer asks before running a handler. answersOf() fixes the button order on which default and
 * Escape answers both rest.
 */
#include "platform/ui/dialogs.h"

#include "platform/ui/text.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>
#include <utility>

namespace ui {

namespace {

// Not owned: whoever installs an object must keep it alive until another, or null, takes its
// place.
Dialogs* installed = nullptr;
// A count and not a flag, since a box runs an event loop from which a second may open; closing the
// inner one must still leave the outer one counted.
int openBoxes = 0;
bool noClerk = false;

struct BoxOpen {
    BoxOpen() { ++openBoxes; }
    ~BoxOpen() { --openBoxes; }
};

// The order matters: default buttons are numbered along it from 1, and escapeAnswer() falls back
// on the last. Reordering a row changes what callers get.
std::vector<Answer> answersOf(Buttons b) {
    switch (b) {
    case Buttons::Ok: return {Answer::Ok};
    case Buttons::OkCancel: return {Answer::Ok, Answer::Cancel};
    case Buttons::YesNo: return {Answer::Yes, Answer::No};
    case Buttons::YesNoCancel: return {Answer::Yes, Answer::No, Answer::Cancel};
    case Buttons::AbortRetryIgnore: return {Answer::Abort, Answer::Retry, Answer::Ignore};
    case Buttons::RetryCancel: return {Answer::Retry, Answer::Cancel};
    }
    return {Answer::Ok};
}

QMessageBox::StandardButton standardOf(Answer a) {
    switch (a) {
    case Answer::Ok: return QMessageBox::Ok;
    case Answer::Cancel: return QMessageBox::Cancel;
    case Answer::Yes: return QMessageBox::Yes;
    case Answer::No: return QMessageBox::No;
    case Answer::Abort: return QMessageBox::Abort;
    case Answer::Retry: return QMessageBox::Retry;
    case Answer::Ignore: return QMessageBox::Ignore;
    }
    return QMessageBox::Ok;
}

// The captions of an Italian Windows, whatever translations Qt has installed.
const char* captionOf(Answer a) {
    switch (a) {
    case Answer::Ok: return "OK";
    case Answer::Cancel: return "Annulla";
    case Answer::Yes: return "&Sì";
    case Answer::No: return "&No";
    case Answer::Abort: return "&Interrompi";
    case Answer::Retry: return "&Riprova";
    case Answer::Ignore: return "&Ignora";
    }
    return "OK";
}

QMessageBox::Icon iconOf(Icon i) {
    switch (i) {
    case Icon::None: return QMessageBox::NoIcon;
    case Icon::Information: return QMessageBox::Information;
    case Icon::Question: return QMessageBox::Question;
    case Icon::Warning: return QMessageBox::Warning;
    case Icon::Critical: return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

QString titleOr(const std::string& title) {
    return title.empty() ? QApplication::applicationName() : qs(title);
}

// Qt breaks lines at LF; a CR LF pair would show the CR.
QString lines(const std::string& s) {
    QString q = qs(s);
    // The pair goes first; turning lone CRs into LF before it would make each CR LF two line
    // breaks.
    q.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    q.replace(QChar('\r'), QChar('\n'));
    return q;
}

// Escape answers Cancel when the box has it, else its last button.
Answer escapeAnswer(Buttons b) {
    auto all = answersOf(b);
    // YesNoCancel gives Cancel, YesNo gives No and AbortRetryIgnore gives Ignore.
    for (Answer a : all)
        if (a == Answer::Cancel) return a;
    return all.back();
}

} // namespace

void Dialogs::message(const std::string& text, const std::string& title, Icon icon) {
    show(Message{text, title, Buttons::Ok, icon, 1});
}

bool Dialogs::askYesNoDefaultNo(const std::string& text, const std::string& title, Icon icon) {
    // Button 2 is No, and Escape also answers No, so true takes an explicit Yes. Unattended, the
    // result is false.
    return show(Message{text, title, Buttons::YesNo, icon, 2}) == Answer::Yes;
}

Answer Dialogs::ask(const std::string& text, const std::string& title, Buttons buttons, Icon icon, int defaultButton) {
    return show(Message{text, title, buttons, icon, defaultButton});
}

std::string Dialogs::input(const std::string& prompt, const std::string& title, const std::string& defaultText) {
    return input(InputRequest{prompt, title, defaultText});
}

Answer defaultAnswer(Buttons buttons, int defaultButton) {
    auto all = answersOf(buttons);
    // A number outside the row falls back to the first button: with RetryCancel, 2 is Cancel but 3
    // becomes 1, Retry.
    if (defaultButton < 1 || defaultButton > static_cast<int>(all.size())) defaultButton = 1;
    return all[static_cast<size_t>(defaultButton - 1)];
}

namespace {

// Answers at once as if Enter were pressed, leaving the text on stderr as a trace. It opens no
// box, so messageBoxOpen() does not change.
class EnterDialogs : public Dialogs {
public:
    Answer show(const Message& m) override {
        std::fprintf(stderr, "%s: %s\n", qs(m.title).toUtf8().constData(), qs(m.text).toUtf8().constData());
        return defaultAnswer(m.buttons, m.defaultButton);
    }
    std::string input(const InputRequest& r) override {
        std::fprintf(stderr, "%s: %s\n", qs(r.title).toUtf8().constData(), qs(r.prompt).toUtf8().constData());
        return r.defaultText;
    }
};

} // namespace

Dialogs& dialogs() {
    static QtDialogs qt;
    static EnterDialogs enter;
    // The environment is read once, at the first call; a later change to the variable has no
    // effect, while setUnattended() counts from the next call.
    static const bool answered = [] {
        const char* v = std::getenv("SUITE_DIALOGS");
        return v && std::string_view(v) == "invio";
    }();
    // An installed object wins over both settings. The cast gives the two branches a common type,
    // as neither class derives from the other.
    return installed ? *installed : answered || noClerk ? static_cast<Dialogs&>(enter) : qt;
}

// Returns the previous object so that the caller can put it back; null brings back the built-in
// ones.
Dialogs* setDialogs(Dialogs* d) { return std::exchange(installed, d); }

void setUnattended(bool on) { noClerk = on; }

bool messageBoxOpen() { return openBoxes > 0; }

int titleBarWidth(const QString& title) {
    QFont bold = QApplication::font();
    bold.setBold(true);
    // With a font 15 pixels high, a title 200 wide asks for 200 + 150 = 350.
    const QFontMetrics fm(bold);
    // The icon on the left, three buttons on the right, the frame: ten lines' height.
    return fm.horizontalAdvance(title) + 10 * fm.height();
}

void fitTitle(QDialog& box) {
    // The title must already be set, as the width is worked out once from it.
    const int wanted = titleBarWidth(box.windowTitle());
    // A message box fixes its own size from its layout at each show: the width goes in there.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()); grid && qobject_cast<QMessageBox*>(&box)) {
        // An empty spacer in a new last row, spanning the columns, forces the width without adding
        // height. The layout owns it.
        grid->addItem(new QSpacerItem(wanted, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                      grid->columnCount());
        return;
    }
    box.setMinimumWidth(wanted);
}

Answer QtDialogs::show(const Message& m) {
    // Declared first, so it is destroyed last and the count covers the box's whole life, on any
    // way out.
    BoxOpen open;
    QMessageBox box(iconOf(m.icon), titleOr(m.title), lines(m.text), QMessageBox::NoButton, QApplication::activeWindow());
    auto all = answersOf(m.buttons);
    std::vector<std::pair<QPushButton*, Answer>> made;
    for (Answer a : all) {
        QPushButton* b = box.addButton(standardOf(a));
        // Replaces the caption Qt gave the standard button; its role stays.
        b->setText(qs(captionOf(a)));
        made.emplace_back(b, a);
    }
    // Default and Escape are looked up among the box's own buttons, so these calls must follow the
    // loop that adds them.
    box.setDefaultButton(standardOf(defaultAnswer(m.buttons, m.defaultButton)));
    box.setEscapeButton(standardOf(escapeAnswer(m.buttons)));
    fitTitle(box);
    box.exec();
    for (auto& [button, answer] : made)
        if (box.clickedButton() == button) return answer;
    // Reached when the box closed without one of these buttons being clicked.
    return escapeAnswer(m.buttons);
}

std::string QtDialogs::input(const InputRequest& r) {
    BoxOpen open;
    QInputDialog box(QApplication::activeWindow());
    box.setWindowTitle(titleOr(r.title));
    box.setLabelText(lines(r.prompt));
    box.setTextEchoMode(r.password ? QLineEdit::Password : QLineEdit::Normal);
    box.setTextValue(qs(r.defaultText));
    box.setOkButtonText(qs(captionOf(Answer::Ok)));
    box.setCancelButtonText(qs(captionOf(Answer::Cancel)));
    fitTitle(box);
    // Cancel gives "", the same as OK on an empty field.
    return box.exec() == QDialog::Accepted ? cp(box.textValue()) : std::string();
}

} // namespace ui

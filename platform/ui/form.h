#pragma once
// The desk-form conventions every program shares: centred windows, text boxes that select
// their text on focus and act on Enter, Esc and Activate hooks, the hourglass.
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <functional>
#include <string>
#include <string_view>

namespace ui {

// A text box: selects its whole text when it gets the focus; Enter runs the box's hook
// (normalise, check) and, when the hook returns true, moves the focus to the next control.
// On a form with a default button Enter presses that button instead and the hook never runs.
class TextBox : public QLineEdit {
public:
    using EnterHook = std::function<bool(TextBox&)>;

    explicit TextBox(QWidget* parent = nullptr);
    std::string value() const;
    void setValue(std::string_view cp1252);
    // Without a hook Enter just moves on.
    void setOnEnter(EnterHook hook) { onEnter_ = std::move(hook); }
    // The most characters the clerk can type. A longer text the program puts in stays whole;
    // the clerk can then shorten it but not lengthen it (QLineEdit alone would cut it).
    void setMaxChars(int n);
    // Shows "*" for each typed character (the access password).
    void setPassword(bool on) { setEchoMode(on ? QLineEdit::Password : QLineEdit::Normal); }
    // Off: the focus leaves the text unselected, as some older forms have it.
    void setSelectOnFocus(bool on) { selectOnFocus_ = on; }

protected:
    void focusInEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    EnterHook onEnter_;
    int maxChars_ = 0;  // 0: no limit
    bool selectOnFocus_ = true;
};

// Moves the focus to the control after `from` in the tab order, as the "send Tab" of the forms.
void sendTab(QWidget& from);

class Form : public QDialog {
public:
    enum class Frame {
        Sizable,      // an ordinary window
        FixedDialog,  // fixed border, no minimise/maximise box
        FixedNoClose, // fixed dialog without control box: closed by its own buttons only
    };

    explicit Form(QWidget* parent = nullptr, Frame frame = Frame::FixedDialog);

    // Centre on the screen each time the form is shown (the default); off keeps the given position.
    void setCentred(bool on) { centred_ = on; }
    void centre();
    void setCaption(std::string_view cp1252);
    std::string caption() const;

    // Activate: runs each time the program shows the form and again each time a modal child
    // opened through showModal() closes; focus moves between windows never run it.
    void setOnActivate(std::function<void()> hook) { onActivate_ = std::move(hook); }
    void activate();
    // Esc anywhere on the form; without a hook Esc does nothing.
    void setOnEscape(std::function<void()> hook) { onEscape_ = std::move(hook); }
    // Asked when the window is closed by close(), its title bar or reject(); false keeps it
    // open. accept() and done() (the form's own buttons) always close.
    void setCanClose(std::function<bool()> hook) { canClose_ = std::move(hook); }

    // The button Enter clicks from any control but another button (none by default).
    void setDefaultButton(QPushButton* b) { defaultButton_ = b; }
    // Clicks the default button when there is one the clerk could press; false otherwise.
    bool pressDefaultButton();

    // Shows `child` modally, then runs this form's Activate. Returns the child's result.
    int showModal(QDialog& child);

    // Sizes and positions in twips, as the forms were laid out (15 twips a pixel).
    static int twips(int t);
    void setFixedTwips(int width, int height);
    // A fixed window whose caption is wider than itself is widened at show, so that the window
    // manager shows the caption whole (a caption that carries dates, as "Sale disponibili dal ...").
    void setCaptionFits(bool on) { captionFits_ = on; }

    // Opens maximised, not centred. Until the window system maximises it (and where none does)
    // the form has its designed size in twips; `layOut`, when given, places the controls from
    // the form's size as it stands at every show and resize.
    using LayOut = std::function<void(int width, int height)>;
    void setMaximised(int widthTwips, int heightTwips, LayOut layOut = {});

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void reject() override;

private:
    QPointer<QPushButton> defaultButton_;
    bool centred_ = true;
    bool captionFits_ = false;
    std::function<void()> onActivate_;
    std::function<void()> onEscape_;
    std::function<bool()> canClose_;
    LayOut layOut_;
};

// The hourglass for the life of the scope, for long work.
class Hourglass {
public:
    Hourglass();
    ~Hourglass();
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;
};

// Paints `w` now, inside a long loop that gives the event loop no chance to.
void repaintNow(QWidget& w);
// Lets the window handle pending events (DoEvents), leaving user input for later.
void doEvents();

} // namespace ui

#pragma once
// The one-date desk of the report programs: a frame with the date box `Text1` and its
// label, and the button array ("&Stampa", "&Esci"). Each program gives its differences as
// a DeskLayout; the desk only collects the date and hands it to the program's report routine.
#include "framework/date_pair.h"
#include "framework/desk/date_box.h"
#include "framework/program_state.h"
#include "platform/ui/control_array.h"
#include "platform/ui/form.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace framework::desk {

enum class ButtonPlace {
    Below,   // side by side under the frame, "&Stampa" on the left
    Beside,  // one above the other at the right of the frame, "&Stampa" above
};

struct Twips {
    int x = 0;
    int y = 0;
};

// Two dates, "from" Text1(0) and "to" Text1(1), in place of the one date box.
struct DatePairLayout {
    std::string firstLabel = "Dalla data :";
    std::string secondLabel = "Alla data ...:";
    DatePairForm form = DatePairForm::Base;
    std::string background = "white";  // the boxes' colour, as a style-sheet value
};

struct DeskLayout {
    std::string formName;                // "DTCoGo"
    std::string caption;                 // "Arrivi / Partenze"
    Twips size{3240, 2268};              // the form's outer size as designed
    std::optional<Twips> place;          // its designed place; none: centred on the screen
    ui::Form::Frame frame = ui::Form::Frame::FixedNoClose;

    std::string frameCaption;            // SSFrame1's caption; empty: none
    bool dateField = true;               // false: a desk without date box (its own controls only)
    std::string dateLabel = "Data di riferimento :";
    int dateMaxChars = 10;               // 0: no limit
    bool startWithToday = true;          // Load puts today's date into the box
    OnFocus onFocus = OnFocus::Caret;
    DateRules rules;
    bool checkBeforePrint = false;       // the print button checks the date first (date message when refused)
    std::optional<DatePairLayout> datePair;  // two dates in place of the date box (dateField is then ignored)

    std::string buttonArray = "T";       // the name of the button array: "T" or "Tasto"
    // The captions by index (at least one); the last is the exit button, which unloads the desk.
    std::vector<std::string> buttonCaptions = {"&Stampa", "&Esci"};
    ButtonPlace buttonPlace = ButtonPlace::Below;
    Twips buttonSize{1455, 1215};
    std::string buttonFont;              // empty: the platform's
    double buttonPoints = 0;
    bool exitBold = false;
    // The exit button first deletes the front office's semaphore file waitcg<PCLocal>.
    bool exitRemovesWaitcg = false;

    // The report routine of button 0, given the date box's text exactly as it stands.
    std::function<void(const std::string& date)> print;
    // A desk of other buttons: every click but the exit's, by index, in place of `print`.
    std::function<void(int index)> onButton;
    // Today, for the date box; empty: the clock.
    std::function<text::Date()> today;
};

// A date box whose focus behaviour is the desk's.
class DateBox : public ui::TextBox {
public:
    DateBox(OnFocus mode, std::function<std::string()> today, QWidget* parent = nullptr)
        : ui::TextBox(parent), mode_(mode), today_(std::move(today)) {}

protected:
    void focusInEvent(QFocusEvent* e) override;

private:
    OnFocus mode_;
    std::function<std::string()> today_;
};

// Deletes waitcg followed by `PCLocal` as it stands from `folder` (empty: the archives
// folder): the front office leaves that file while some programs run. A missing file, or a
// `PCLocal` that would not make a plain file name, deletes nothing.
void removeWaitcg(const std::filesystem::path& folder = {});

class Desk : public ui::Form {
public:
    Desk(DeskLayout layout, framework::ProgramState& state, QWidget* parent = nullptr);

    const DeskLayout& deskLayout() const { return layout_; }
    QGroupBox& SSFrame1() { return *frame_; }
    DateBox& Text1();  // std::logic_error on a desk without date box
    QLabel& Label1();
    // The date pair: Text1(0) "from", Text1(1) "to" (std::logic_error on a desk without it).
    ui::TextBox& Text1(int index);
    QLabel& Label1(int index);
    QPushButton& T(int index) { return buttons_(index); }
    // Rows below the date box, for a program's own controls in the frame.
    QGridLayout& frameLayout() { return *frameLayout_; }
    // The column that holds the frame, for a program's own controls under it.
    QVBoxLayout& belowFrame() { return *column_; }
    // The designed size, or more where the controls need it; again once a program has added its own.
    void fitSize();
    // Where a valid date sends the focus; the print button unless a program says otherwise.
    void setFocusAfterDate(QWidget* w) { focusAfterDate_ = w; }

    std::string today() const;
    // The handlers, as the events call them; tests call them too.
    void enterPressed();
    void buttonClicked(int index);

private:
    void placeControls();
    void stampa();
    DeskLayout layout_;
    framework::ProgramState& state_;
    QGroupBox* frame_ = nullptr;
    QGridLayout* frameLayout_ = nullptr;
    QVBoxLayout* column_ = nullptr;
    QLabel* label_ = nullptr;
    DateBox* text1_ = nullptr;
    ui::ControlArray<ui::TextBox> pair_;
    ui::ControlArray<QLabel> pairLabels_;
    ui::ControlArray<QPushButton> buttons_;
    QWidget* focusAfterDate_ = nullptr;
};

} // namespace framework::desk

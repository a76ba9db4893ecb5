/*
 * Builds a desk window from its layout description and runs its date box and buttons. The
 * constructor places the controls first, then resets the month table and the hotel number in the
 * program state it shares with its caller. Enter in the single date box goes through enterDate,
 * while a date pair is wired to its own handler. A button click closes the desk, calls the
 * layout's own handler or prints, and an exception from the last two becomes a message.
 */
#include "framework/desk/desk.h"
#include "framework/desk/period_desk.h"

#include "platform/files/environment.h"
#include "platform/files/files.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/text.h"

#include <QBoxLayout>
#include <QFocusEvent>

#include <algorithm>
#include <exception>
#include <stdexcept>

namespace framework::desk {

namespace {
// The designed sizes include the border and the title bar; the client area is what is left.
constexpr int kBorderTwips = 90;
constexpr int kTitleTwips = 390;
}  // namespace

// An empty `folder` means the archives folder. When the name built from PCLocal is refused,
// nothing is deleted.
void removeWaitcg(const std::filesystem::path& folder) {
    std::string name;
    try {
        name = files::checkedName("waitcg" + files::env("PCLocal"));
    } catch (const files::Error&) {
        return;
    }
    files::removeIfPresent(files::resolve(folder.empty() ? files::archivesFolder() : folder, name));
}

void DateBox::focusInEvent(QFocusEvent* e) {
    switch (mode_) {
    // Only this mode uses the handler of ui::TextBox; the others go straight to QLineEdit and
    // bypass what ui::TextBox adds.
    case OnFocus::SelectAll: ui::TextBox::focusInEvent(e); return;
    case OnFocus::Today:
    case OnFocus::TodaySelected:
        // After the line edit's own handling, which selects all when tabbed into.
        QLineEdit::focusInEvent(e);
        // The date is asked for at each focus, so a desk left open past midnight shows the new
        // day.
        setValue(today_());
        if (mode_ == OnFocus::TodaySelected) selectAll();
        return;
    case OnFocus::Caret: break;
    }
    QLineEdit::focusInEvent(e);
}

// The base class reads `layout.frame` before the layout is moved into the member, since bases are
// initialised first. From then on only `layout_` may be read.
Desk::Desk(DeskLayout layout, framework::ProgramState& state, QWidget* parent)
    : ui::Form(parent, layout.frame), layout_(std::move(layout)), state_(state) {
    setObjectName(ui::qs(layout_.formName));
    setCaption(layout_.caption);
    placeControls();

    // Load: the month table, the hotel, today's date; nothing else.
    state_.GiorniMese.fill();
    state_.NumeroHotel = 1;
    // A desk with a date pair has no `text1_`, so its boxes start empty whatever the layout says
    // here.
    if (text1_ && layout_.startWithToday) text1_->setValue(today());

    if (layout_.place) {
        setCentred(false);
        move(twips(layout_.place->x), twips(layout_.place->y));
    }
}

void Desk::placeControls() {
    frame_ = new QGroupBox(this);
    frame_->setObjectName("SSFrame1");
    ui::setText(*frame_, layout_.frameCaption);
    frameLayout_ = new QGridLayout(frame_);
    // A date pair wins over a single date box. With neither, the frame stays empty and `text1_`
    // null, which the other methods test for.
    if (layout_.datePair) {
        const DatePairLayout& d = *layout_.datePair;
        for (int i = 0; i < 2; ++i) {
            QLabel& l = pairLabels_.add(i, new QLabel(frame_));
            l.setObjectName(QString("Label1_%1").arg(i));
            ui::setText(l, i == 0 ? d.firstLabel : d.secondLabel);
            ui::TextBox& t = pair_.add(i, new ui::TextBox(frame_));
            t.setObjectName(QString("Text1_%1").arg(i));
            // Ten characters are exactly dd/mm/yyyy.
            t.setMaxChars(10);
            t.setStyleSheet(ui::qs("background-color: " + d.background + ";"));
            t.setFixedWidth(t.fontMetrics().horizontalAdvance(QString(13, '0')));
            frameLayout_->addWidget(&l, i, 0);
            frameLayout_->addWidget(&t, i, 1);
        }
    } else if (layout_.dateField) {
        label_ = new QLabel(frame_);
        label_->setObjectName("Label1");
        ui::setText(*label_, layout_.dateLabel);
        text1_ = new DateBox(layout_.onFocus, [this] { return today(); }, frame_);
        text1_->setObjectName("Text1");
        if (layout_.dateMaxChars > 0) text1_->setMaxChars(layout_.dateMaxChars);
        QFont f("Arial");
        f.setPointSizeF(7.8);
        text1_->setFont(f);
        text1_->setStyleSheet("background: white;");
        text1_->setFixedWidth(text1_->fontMetrics().horizontalAdvance(QString(13, '0')));
        // enterPressed has already set the focus, so the hook returns false to keep Enter from
        // moving it again.
        text1_->setOnEnter([this](ui::TextBox&) {
            enterPressed();
            return false;
        });
        frameLayout_->addWidget(label_, 0, 0);
        frameLayout_->addWidget(text1_, 0, 1);
    }

    // The last caption is the exit button. The layout must name at least one button, because
    // button 0 is taken as a focus target below.
    const int exit = static_cast<int>(layout_.buttonCaptions.size()) - 1;
    for (int i = 0; i <= exit; ++i) {
        auto* b = new QPushButton(this);
        b->setObjectName(ui::qs(layout_.buttonArray + "(" + std::to_string(i) + ")"));
        ui::setText(*b, layout_.buttonCaptions[static_cast<size_t>(i)]);
        b->setFixedSize(twips(layout_.buttonSize.x), twips(layout_.buttonSize.y));
        QFont f = b->font();
        if (!layout_.buttonFont.empty()) f.setFamily(ui::qs(layout_.buttonFont));
        if (layout_.buttonPoints > 0) f.setPointSizeF(layout_.buttonPoints);
        f.setBold(i == exit && layout_.exitBold);
        b->setFont(f);
        buttons_.add(i, b);
    }
    buttons_.on(&QPushButton::clicked, [this](int i) { buttonClicked(i); });
    focusAfterDate_ = &buttons_(0);
    // Has to follow the loop above, as the hooks keep a reference to button 0.
    if (layout_.datePair) installDateDalAl(pair_(0), pair_(1), buttons_(0), state_, layout_.datePair->form);

    QBoxLayout* outer = nullptr;
    QBoxLayout* buttons = nullptr;
    if (layout_.buttonPlace == ButtonPlace::Below) {
        outer = new QVBoxLayout(this);
        buttons = new QHBoxLayout;
    } else {
        outer = new QHBoxLayout(this);
        buttons = new QVBoxLayout;
    }
    column_ = new QVBoxLayout;
    column_->addWidget(frame_);
    outer->addLayout(column_);
    buttons_.each([buttons](int, QPushButton& b) { buttons->addWidget(&b); });
    outer->addLayout(buttons);
    fitSize();
}

void Desk::fitSize() {
    // The designed client area, grown where the platform's fonts need more room.
    // Controls added since the last layout count at once, not when the queued relayout comes.
    frameLayout_->activate();
    if (layout()) layout()->activate();
    QSize hint = sizeHint();
    // Each side takes the larger of the designed and the needed size. The size is fixed, so this
    // must run again after controls are added.
    setFixedSize(std::max(twips(layout_.size.x - kBorderTwips), hint.width()),
                 std::max(twips(layout_.size.y - kTitleTwips), hint.height()));
}

DateBox& Desk::Text1() {
    if (!text1_) throw std::logic_error("the desk has no date box");
    return *text1_;
}

QLabel& Desk::Label1() {
    if (!label_) throw std::logic_error("the desk has no date box");
    return *label_;
}

// Only 0 and 1 exist, the first and the second date.
ui::TextBox& Desk::Text1(int index) {
    if (!layout_.datePair) throw std::logic_error("the desk has no date pair");
    return pair_(index);
}

QLabel& Desk::Label1(int index) {
    if (!layout_.datePair) throw std::logic_error("the desk has no date pair");
    return pairLabels_(index);
}

std::string Desk::today() const {
    return dateText(layout_.today ? layout_.today() : text::Date::now());
}

void Desk::enterPressed() {
    if (!text1_) return;
    text::Date now = layout_.today ? layout_.today() : text::Date::now();
    EnterOutcome o = enterDate(text1_->value(), layout_.rules, state_, now);
    // The box shows the expanded text while the message is up; only afterwards does the
    // replacement date take its place.
    if (o.message) {
        text1_->setValue(o.expanded);
        ui::dialogs().message(kDateMessageText, kDateMessageTitle, ui::Icon::Warning);
    }
    text1_->setValue(o.text);
    // A refused date brings the focus back to the box, even when today's date now stands in it.
    if (o.valid && focusAfterDate_) focusAfterDate_->setFocus(Qt::OtherFocusReason);
    else text1_->setFocus(Qt::OtherFocusReason);
}

void Desk::buttonClicked(int index) {
    // Tested first, so the layout's handler never receives the exit button. On a desk with a
    // single button, button 0 closes and does not print.
    if (index == buttons_.upperBound()) {
        if (layout_.exitRemovesWaitcg) removeWaitcg();
        done(0);
        return;
    }
    try {
        // A handler in the layout takes over button 0 as well; stampa runs only without one.
        if (layout_.onButton) {
            layout_.onButton(index);
        } else if (index == 0) {
            stampa();
        }
    } catch (const std::exception& e) {
        // Nothing was done; the clerk learns why and the desk stays ready for another try. A
        // button that is no print says its own name, not a print's.
        std::string comando = layout_.buttonCaptions[static_cast<size_t>(index)];
        // The "&" marks the shortcut letter, so "&Stampa" must lose it before the comparison.
        std::erase(comando, '&');
        if (comando == "Stampa") showRunFailure(layout_.caption, e);
        else
            ui::dialogs().message("Comando \"" + comando + "\" non eseguito:\r\n" + e.what(), layout_.caption,
                                  ui::Icon::Critical);
    }
}

// Prints with the text exactly as it stands in the box, without expanding it. A desk with no
// single date box passes an empty string and skips the check.
void Desk::stampa() {
    std::string date = text1_ ? text1_->value() : std::string();
    if (layout_.checkBeforePrint && text1_) {
        // The check may trim its argument, so it gets a copy and the print receives the box's own
        // text.
        std::string copy = date;
        if (state_.ControllaData(copy) != 1) {
            ui::dialogs().message(kDateMessageText, kDateMessageTitle, ui::Icon::Warning);
            // Today's date is only put in the box; nothing is printed until the clerk presses the
            // button again.
            text1_->setValue(today());
            text1_->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    if (layout_.print) layout_.print(date);
}

} // namespace framework::desk

#include "platform/ui/form.h"

#include "platform/ui/dialogs.h"
#include "platform/ui/text.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <algorithm>

namespace ui {

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {
    // Past an overlong text the limit follows the text down as the clerk shortens it, never
    // below the typing limit.
    connect(this, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (maxChars_ <= 0 || maxLength() <= maxChars_) return;
        const int at = cursorPosition();
        setMaxLength(std::max(maxChars_, static_cast<int>(t.size())));
        setCursorPosition(at);
    });
}

std::string TextBox::value() const { return cp(text()); }

void TextBox::setValue(std::string_view cp1252) {
    const QString t = qs(cp1252);
    if (maxChars_ > 0) setMaxLength(std::max(maxChars_, static_cast<int>(t.size())));
    setText(t);
}

void TextBox::setMaxChars(int n) {
    maxChars_ = n;
    setMaxLength(n > 0 ? std::max(n, static_cast<int>(text().size())) : 32767);
}

void TextBox::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    if (!selectOnFocus_) return;
    // A mouse click places the cursor after focusIn; select once it is done.
    QTimer::singleShot(0, this, [this] {
        if (hasFocus()) selectAll();
    });
    selectAll();
}

void TextBox::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        e->accept();
        auto* form = dynamic_cast<Form*>(window());
        if (form && form->pressDefaultButton()) return;
        if (!onEnter_ || onEnter_(*this)) sendTab(*this);
        return;
    }
    QLineEdit::keyPressEvent(e);
}

void sendTab(QWidget& from) {
    QWidget* w = from.nextInFocusChain();
    while (w && w != &from) {
        if (w->isEnabled() && w->isVisible() && (w->focusPolicy() & Qt::TabFocus) && w->window() == from.window()) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
        w = w->nextInFocusChain();
    }
}

Form::Form(QWidget* parent, Frame frame) : QDialog(parent) {
    Qt::WindowFlags flags = Qt::Dialog;
    switch (frame) {
    case Frame::Sizable:
        flags = Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;
        break;
    case Frame::FixedDialog:
        flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
        break;
    case Frame::FixedNoClose:
        flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        break;
    }
    setWindowFlags(flags);
    if (frame != Frame::Sizable) setSizeGripEnabled(false);
}

void Form::centre() {
    QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    QRect area = screen->availableGeometry();
    QSize size = frameGeometry().size();
    move(area.left() + (area.width() - size.width()) / 2, area.top() + (area.height() - size.height()) / 2);
}

void Form::setCaption(std::string_view cp1252) { setWindowTitle(qs(cp1252)); }

std::string Form::caption() const { return cp(windowTitle()); }

void Form::activate() {
    if (onActivate_) onActivate_();
}

int Form::showModal(QDialog& child) {
    int result = child.exec();
    activate();
    return result;
}

int Form::twips(int t) { return (t + 7) / 15; }

void Form::setFixedTwips(int width, int height) { setFixedSize(twips(width), twips(height)); }

void Form::setMaximised(int widthTwips, int heightTwips, LayOut layOut) {
    centred_ = false;
    // Sized before the state is set: else the size to restore, and the size until the window
    // manager answers, is Qt's default of a child window, 100 x 30 pixels.
    resize(twips(widthTwips), twips(heightTwips));
    setWindowState(windowState() | Qt::WindowMaximized);
    layOut_ = std::move(layOut);
}

void Form::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    // The form's own size, not the event's: under X11 a resize event can arrive after the
    // window manager's next size and carry the earlier one.
    if (layOut_) layOut_(width(), height());
}

void Form::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // A fixed window narrower than its caption would have it cut by the window manager.
    if (captionFits_ && minimumWidth() == maximumWidth() && !(windowState() & Qt::WindowMaximized)) {
        int needed = titleBarWidth(windowTitle());
        if (QScreen* s = screen()) needed = std::min(needed, s->availableGeometry().width());
        if (needed > width()) setFixedWidth(needed);
    }
    if (centred_) centre();
    if (layOut_) layOut_(width(), height());
    // Each show by the program (Show after Hide too), not the window system's restoring it.
    if (!e->spontaneous()) {
        // Queued: Activate may close the form, which must not happen inside exec()'s own show().
        QTimer::singleShot(0, this, [this] { activate(); });
    }
}

void Form::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        if (onEscape_) onEscape_();
        return;
    }
    // Enter on a command button presses it, as Windows does; on a control that does not act on
    // it, the form's default button if it has one, else nothing (Qt would pick a default of its own).
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        e->accept();
        if (auto* b = qobject_cast<QPushButton*>(focusWidget()); b && b->isEnabled()) b->click();
        else pressDefaultButton();
        return;
    }
    QDialog::keyPressEvent(e);
}

bool Form::pressDefaultButton() {
    if (!defaultButton_ || !defaultButton_->isVisible() || !defaultButton_->isEnabled()) return false;
    defaultButton_->click();
    return true;
}

void Form::reject() {
    if (canClose_ && !canClose_()) return;
    QDialog::reject();
}

Hourglass::Hourglass() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }

Hourglass::~Hourglass() { QGuiApplication::restoreOverrideCursor(); }

void repaintNow(QWidget& w) { w.repaint(); }

void doEvents() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

} // namespace ui

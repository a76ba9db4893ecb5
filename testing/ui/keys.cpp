#include "testing/ui/keys.h"

#include "platform/ui/text.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace testing_ui {

void showActive(QWidget& window) {
    window.show();
    window.raise();
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    QApplication::processEvents();
}

void settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

namespace {

QWidget& target(QWidget& window) {
    QWidget* w = window.focusWidget();
    return w ? *w : window;
}

void send(QWidget& window, int key, const QString& text) {
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(&target(window), &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(&target(window), &up);
    QApplication::processEvents();
}

} // namespace

void press(QWidget& window, Qt::Key key) {
    QString text;
    if (key == Qt::Key_Return || key == Qt::Key_Enter) text = QStringLiteral("\r");
    else if (key == Qt::Key_Escape) text = QString(QChar(27));
    send(window, key, text);
}

void type(QWidget& window, const std::string& cp1252) {
    for (QChar c : ui::qs(cp1252)) send(window, 0, QString(c));
}

void enter(QWidget& window, QWidget& field, const std::string& cp1252) {
    field.setFocus();
    QApplication::processEvents();
    if (auto* line = qobject_cast<QLineEdit*>(&field)) line->selectAll();
    type(window, cp1252);
    press(window, Qt::Key_Return);
}

void typeAndEnter(QWidget& window, QWidget& box, const std::string& cp1252) {
    showActive(window);
    enter(window, box, cp1252);
}

} // namespace testing_ui

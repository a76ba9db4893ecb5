/*
 * Converts between Windows-1252 strings and Qt's UTF-16 at the edge of the widgets, so callers
 * handle plain std::string. The setters go through qs and the getters through cp; a new overload
 * must do the same, or accented letters would be misread.
 */
#include "platform/ui/text.h"

#include "platform/text/cp1252.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace ui {

QString qs(std::string_view cp1252) { return QString::fromStdU16String(text::cp1252ToUtf16(cp1252)); }

std::string cp(const QString& s) { return text::utf16ToCp1252(s.toStdU16String()); }

void setText(QLabel& w, std::string_view s) { w.setText(qs(s)); }
void setText(QAbstractButton& w, std::string_view s) { w.setText(qs(s)); }
void setText(QLineEdit& w, std::string_view s) { w.setText(qs(s)); }
void setText(QGroupBox& w, std::string_view s) { w.setTitle(qs(s)); }

void setText(QComboBox& w, std::string_view s) {
    // MatchFixedString ignores case by default, so "roma" selects an entry "Roma". With no match i
    // is -1: a fixed list loses its selection, an editable one takes the text into its edit line.
    int i = w.findText(qs(s), Qt::MatchFixedString);
    if (i >= 0 || !w.isEditable()) w.setCurrentIndex(i);
    else w.setEditText(qs(s));
}

std::string text(const QLabel& w) { return cp(w.text()); }
std::string text(const QAbstractButton& w) { return cp(w.text()); }
std::string text(const QLineEdit& w) { return cp(w.text()); }
std::string text(const QComboBox& w) { return cp(w.currentText()); }
void setCaption(QWidget& window, std::string_view s) { window.setWindowTitle(qs(s)); }
std::string caption(const QWidget& window) { return cp(window.windowTitle()); }

} // namespace ui

#pragma once
// The one crossing between the suite's Windows-1252 text and Qt's UTF-16.
#include <QString>

#include <string>
#include <string_view>

class QWidget;
class QLabel;
class QAbstractButton;
class QLineEdit;
class QComboBox;
class QGroupBox;

namespace ui {

QString qs(std::string_view cp1252);
std::string cp(const QString& s);

// Captions and texts of the common controls, in Windows-1252. Captions keep their "&".
void setText(QLabel& w, std::string_view s);
void setText(QAbstractButton& w, std::string_view s);
void setText(QLineEdit& w, std::string_view s);
void setText(QGroupBox& w, std::string_view s);
void setText(QComboBox& w, std::string_view s);  // selects the entry with that text, or edits it
std::string text(const QLabel& w);
std::string text(const QAbstractButton& w);
std::string text(const QLineEdit& w);
std::string text(const QComboBox& w);
void setCaption(QWidget& window, std::string_view s);
std::string caption(const QWidget& window);

} // namespace ui

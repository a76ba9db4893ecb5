#pragma once
// Keys and clicks for forms driven in the offscreen platform.
#include <QWidget>

#include <string>

namespace testing_ui {

// Shows `window`, makes it the active window and lets it settle, so focus events arrive.
void showActive(QWidget& window);
// Sends a key press and release to the control that has the focus in `window`.
void press(QWidget& window, Qt::Key key);
// Types Windows-1252 text, one character at a time, into the focused control.
void type(QWidget& window, const std::string& cp1252);
// Shows `window`, puts the focus in the text box `box`, selects its text, types over it and
// presses Enter, as a clerk fills a field.
void typeAndEnter(QWidget& window, QWidget& box, const std::string& cp1252);

} // namespace testing_ui

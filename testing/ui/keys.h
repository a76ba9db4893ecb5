#pragma once
// Keys and clicks for forms driven in the offscreen platform.
#include <QWidget>

#include <string>

namespace testing_ui {

// Shows `window`, makes it the active window and lets it settle, so focus events arrive.
void showActive(QWidget& window);
// Lets the events queued so far run: an activation, a close that was deferred.
void settle();
// Sends a key press and release to the control that has the focus in `window`.
void press(QWidget& window, Qt::Key key);
// Types Windows-1252 text, one character at a time, into the focused control.
void type(QWidget& window, const std::string& cp1252);
// Gives `field` the focus, types over its whole text and presses Enter, as the clerk does.
void enter(QWidget& window, QWidget& field, const std::string& cp1252);
// Shows `window` first, then does as `enter`.
void typeAndEnter(QWidget& window, QWidget& box, const std::string& cp1252);

} // namespace testing_ui

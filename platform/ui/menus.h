#pragma once
// Menus built in code: a bar with menus and entries up to two levels deep, entries kept in
// arrays addressed by index (menu(i)) with one handler, check marks, pop-up menus.
#include "platform/ui/control_array.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <functional>
#include <string_view>

namespace ui {

// An array of menu entries; a submenu's entry is its menuAction(). Connect one handler with
// on(&QAction::triggered, [](int i) {...}).
using MenuArray = ControlArray<QAction>;

// The form's menu bar, above its controls. A form without a layout gets an empty one with no
// margins, so its controls placed by position must leave the bar's height free at the top.
QMenuBar& addMenuBar(QWidget& form);

// A menu opening from the bar, or a submenu of `parent`. Captions keep their "&".
QMenu& addMenu(QMenuBar& bar, std::string_view caption);
QMenu& addMenu(QMenu& parent, std::string_view caption);

// An entry that acts at once: straight on the bar, or in a menu.
QAction& addEntry(QMenuBar& bar, std::string_view caption, std::function<void()> onClick = {});
QAction& addEntry(QMenu& menu, std::string_view caption, std::function<void()> onClick = {});

// An entry with a check mark. A click reverses the mark before `onClick` runs, so the
// handler reads the new state with isChecked().
QAction& addCheck(QMenu& menu, std::string_view caption, bool checked, std::function<void()> onClick = {});

void addSeparator(QMenu& menu);

// The entry's caption, with its "&", in Windows-1252.
std::string caption(const QAction& entry);

} // namespace ui

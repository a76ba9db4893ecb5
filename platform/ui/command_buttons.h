#pragma once
// The command buttons of a desk form, as one control array laid out in a row or a column.
#include "platform/ui/control_array.h"

#include <QBoxLayout>
#include <QPushButton>
#include <QSize>

#include <string>
#include <vector>

namespace ui {

// Adds one button per caption to `buttons` (indexes from 0) and to `layout`: object name
// "<name>(i)", the caption with its "&" mark, the given size, and never the button Enter
// presses from another control.
void addCommandButtons(ControlArray<QPushButton>& buttons, const char* name, const std::vector<std::string>& captions,
                       QWidget& parent, QBoxLayout& layout, QSize size);

} // namespace ui

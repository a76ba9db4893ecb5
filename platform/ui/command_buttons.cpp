/*
 * Each caption's position becomes both its button's index in the array and the number in its
 * object name, so the third is "name(2)"; the parent widget owns the buttons.
 */
#include "platform/ui/command_buttons.h"

#include "platform/ui/text.h"

namespace ui {

void addCommandButtons(ControlArray<QPushButton>& buttons, const char* name, const std::vector<std::string>& captions,
                       QWidget& parent, QBoxLayout& layout, QSize size) {
    for (size_t i = 0; i < captions.size(); ++i) {
        QPushButton& b = buttons.add(static_cast<int>(i), new QPushButton(&parent));
        b.setObjectName(QString("%1(%2)").arg(name).arg(i));
        setText(b, captions[i]);
        b.setAutoDefault(false);
        b.setFixedSize(size);
        layout.addWidget(&b);
    }
}

} // namespace ui

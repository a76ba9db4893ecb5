#include "testing/ui/scripted_pickers.h"

#include "platform/ui/menus.h"

#include <stdexcept>

namespace testing_ui {

ScriptedPickers::ScriptedPickers() : previous_(ui::setPickers(this)) {}

ScriptedPickers::~ScriptedPickers() { ui::setPickers(previous_); }

ScriptedPickers& ScriptedPickers::pickColour(QColor c) {
    colours_.push_back(c);
    return *this;
}

ScriptedPickers& ScriptedPickers::cancelColour() {
    colours_.push_back(std::nullopt);
    return *this;
}

ScriptedPickers& ScriptedPickers::choose(std::string caption) {
    choices_.push_back(std::move(caption));
    return *this;
}

std::optional<QColor> ScriptedPickers::chooseColour(const QColor& start) {
    colourStarts_.push_back(start);
    if (colours_.empty()) throw std::logic_error("a colour dialog opened with no answer scripted");
    auto c = colours_.front();
    colours_.pop_front();
    return c;
}

ScriptedPickers& ScriptedPickers::confirmPrint(std::string printer) {
    prints_.push_back(std::move(printer));
    return *this;
}

ScriptedPickers& ScriptedPickers::cancelPrint() {
    prints_.push_back(std::nullopt);
    return *this;
}

std::optional<std::string> ScriptedPickers::printDialog(const std::string& current) {
    printStarts_.push_back(current);
    if (prints_.empty()) throw std::logic_error("a print dialog opened with no answer scripted");
    auto p = prints_.front();
    prints_.pop_front();
    if (p && p->empty()) return current;
    return p;
}

QAction* ScriptedPickers::popUp(QMenu& menu, const QPoint&) {
    std::vector<std::string> captions;
    for (QAction* a : menu.actions())
        if (!a->isSeparator()) captions.push_back(ui::caption(*a));
    menus_.push_back(captions);
    if (choices_.empty()) throw std::logic_error("a pop-up menu opened with no choice scripted");
    std::string wanted = choices_.front();
    choices_.pop_front();
    if (wanted.empty()) return nullptr;
    for (QAction* a : menu.actions())
        if (!a->isSeparator() && ui::caption(*a) == wanted) {
            a->trigger();
            return a;
        }
    throw std::logic_error("the pop-up menu has no entry " + wanted);
}

} // namespace testing_ui

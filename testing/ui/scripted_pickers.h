#pragma once
// Colour dialog, print dialog and pop-up menus answered from a script, recording what was
// opened. Installs itself for its lifetime.
#include "platform/ui/pickers.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace testing_ui {

class ScriptedPickers : public ui::Pickers {
public:
    ScriptedPickers();
    ~ScriptedPickers() override;

    // The next colour dialog confirms `c`, or is cancelled.
    ScriptedPickers& pickColour(QColor c);
    ScriptedPickers& cancelColour();
    // The next pop-up menu chooses the entry with this caption ("&" included), or none ("").
    ScriptedPickers& choose(std::string caption);

    std::optional<QColor> chooseColour(const QColor& start) override;
    void printDialog() override;
    QAction* popUp(QMenu& menu, const QPoint& globalPos) override;
    using ui::Pickers::popUp;

    const std::vector<QColor>& colourStarts() const { return colourStarts_; }
    int printDialogs() const { return printDialogs_; }
    // The captions of every entry of each menu popped up, in order.
    const std::vector<std::vector<std::string>>& menus() const { return menus_; }

private:
    std::deque<std::optional<QColor>> colours_;
    std::deque<std::string> choices_;
    std::vector<QColor> colourStarts_;
    std::vector<std::vector<std::string>> menus_;
    int printDialogs_ = 0;
    ui::Pickers* previous_;
};

} // namespace testing_ui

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
    // The next print dialog is confirmed on `printer` ("" as it opened), or cancelled.
    ScriptedPickers& confirmPrint(std::string printer = "");
    ScriptedPickers& cancelPrint();
    // The next pop-up menu chooses the entry with this caption ("&" included), or none ("").
    ScriptedPickers& choose(std::string caption);

    std::optional<QColor> chooseColour(const QColor& start) override;
    std::optional<std::string> printDialog(const std::string& current) override;
    QAction* popUp(QMenu& menu, const QPoint& globalPos) override;
    using ui::Pickers::popUp;

    const std::vector<QColor>& colourStarts() const { return colourStarts_; }
    int printDialogs() const { return static_cast<int>(printStarts_.size()); }
    // The printer each print dialog opened on.
    const std::vector<std::string>& printStarts() const { return printStarts_; }
    // The captions of every entry of each menu popped up, in order.
    const std::vector<std::vector<std::string>>& menus() const { return menus_; }

private:
    std::deque<std::optional<QColor>> colours_;
    std::deque<std::string> choices_;
    std::deque<std::optional<std::string>> prints_;
    std::vector<std::string> printStarts_;
    std::vector<QColor> colourStarts_;
    std::vector<std::vector<std::string>> menus_;
    ui::Pickers* previous_;
};

} // namespace testing_ui

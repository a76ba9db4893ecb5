#pragma once
// Dialogs that answer from a queue and record every box, for tests that assert on the exact
// texts. Installs itself for its lifetime.
#include "platform/ui/dialogs.h"

#include <deque>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace testing_ui {

struct Asked {
    enum class Kind { Message, Input } kind = Kind::Message;
    std::string title;
    std::string text;  // the message or the input prompt
    ui::Buttons buttons = ui::Buttons::Ok;
    ui::Icon icon = ui::Icon::None;
    int defaultButton = 1;
    std::string defaultText;  // input boxes
    bool password = false;    // an input box that hides what is typed
};

class ScriptedDialogs : public ui::Dialogs {
public:
    ScriptedDialogs();
    ~ScriptedDialogs() override;

    // The answer to the next box with more than an OK button (an OK-only box needs none).
    ScriptedDialogs& answer(ui::Answer a);
    // The text typed in the next input box; cancelInput() for Cancel.
    ScriptedDialogs& type(std::string text);
    // The same, with `meanwhile` run while the box is open: another workstation's work.
    ScriptedDialogs& type(std::string text, std::function<void()> meanwhile);
    ScriptedDialogs& cancelInput();
    // Runs while each box is on the screen, before it is answered: what goes on under a box
    // the clerk leaves open (a timer's tick, another station's work).
    ScriptedDialogs& whileShown(std::function<void(const Asked&)> f);

    ui::Answer show(const ui::Message& m) override;
    std::string input(const ui::InputRequest& r) override;
    using ui::Dialogs::input;

    const std::vector<Asked>& asked() const { return asked_; }
    // The texts of every box in order, the quickest thing to compare.
    std::vector<std::string> texts() const;
    // Answers queued and not used.
    size_t pending() const { return script_.size(); }

private:
    struct Cancel {};
    struct Meanwhile {
        std::string text;
        std::function<void()> work;
    };
    std::deque<std::variant<ui::Answer, std::string, Cancel, Meanwhile>> script_;
    std::vector<Asked> asked_;
    std::function<void(const Asked&)> whileShown_;
    ui::Dialogs* previous_;
};

} // namespace testing_ui

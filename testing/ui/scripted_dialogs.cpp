#include "testing/ui/scripted_dialogs.h"

#include <gtest/gtest.h>

namespace testing_ui {

ScriptedDialogs::ScriptedDialogs() : previous_(ui::setDialogs(this)) {}

ScriptedDialogs::~ScriptedDialogs() { ui::setDialogs(previous_); }

ScriptedDialogs& ScriptedDialogs::answer(ui::Answer a) {
    script_.emplace_back(a);
    return *this;
}

ScriptedDialogs& ScriptedDialogs::type(std::string text) {
    script_.emplace_back(std::move(text));
    return *this;
}

ScriptedDialogs& ScriptedDialogs::type(std::string text, std::function<void()> meanwhile) {
    script_.emplace_back(Meanwhile{std::move(text), std::move(meanwhile)});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::cancelInput() {
    script_.emplace_back(Cancel{});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::whileShown(std::function<void(const Asked&)> f) {
    whileShown_ = std::move(f);
    return *this;
}

ui::Answer ScriptedDialogs::show(const ui::Message& m) {
    asked_.push_back({Asked::Kind::Message, m.title, m.text, m.buttons, m.icon, m.defaultButton, {}, false});
    if (whileShown_) whileShown_(Asked(asked_.back()));  // a copy: the hook may show boxes too
    if (m.buttons == ui::Buttons::Ok) return ui::Answer::Ok;
    if (script_.empty() || !std::holds_alternative<ui::Answer>(script_.front())) {
        ADD_FAILURE() << "no scripted answer for the question \"" << m.text << "\"";
        return ui::defaultAnswer(m.buttons, m.defaultButton);
    }
    ui::Answer a = std::get<ui::Answer>(script_.front());
    script_.pop_front();
    return a;
}

std::string ScriptedDialogs::input(const ui::InputRequest& r) {
    asked_.push_back(
        {Asked::Kind::Input, r.title, r.prompt, ui::Buttons::OkCancel, ui::Icon::None, 1, r.defaultText, r.password});
    if (whileShown_) whileShown_(Asked(asked_.back()));  // a copy: the hook may show boxes too
    if (script_.empty() || std::holds_alternative<ui::Answer>(script_.front())) {
        ADD_FAILURE() << "no scripted text for the input box \"" << r.prompt << "\"";
        return {};
    }
    auto next = script_.front();
    script_.pop_front();
    if (std::holds_alternative<Cancel>(next)) return {};
    if (auto* m = std::get_if<Meanwhile>(&next)) {
        m->work();
        return m->text;
    }
    return std::get<std::string>(next);
}

std::vector<std::string> ScriptedDialogs::texts() const {
    std::vector<std::string> out;
    for (const auto& a : asked_) out.push_back(a.text);
    return out;
}

} // namespace testing_ui

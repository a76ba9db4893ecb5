#pragma once
// The desk FCkDeskTop of the apartment check: the period and the range of apartments in
// four fields of the frame, each with its own Enter rule.
#include "framework/desk/desk.h"
#include "framework/print/report_file.h"
#include "platform/ui/control_array.h"

#include <functional>

namespace flatcheck {

class FCkDeskTop : public framework::desk::Desk {
public:
    // `now` stamps the list; empty: the clock.
    FCkDeskTop(framework::ProgramState& state, framework::print::PrintMenu menu,
               std::function<text::Date()> now = {});

    // 0 first day, 1 last day, 2 first apartment, 3 last apartment.
    ui::TextBox& Text1(int index) { return fields_(index); }
    QLabel& Label1(int index) { return labels_(index); }
    // Enter in field `index`, as the key calls it; tests call it too.
    void enterPressed(int index);

private:
    framework::ProgramState& state_;
    ui::ControlArray<ui::TextBox> fields_;
    ui::ControlArray<QLabel> labels_;
};

} // namespace flatcheck

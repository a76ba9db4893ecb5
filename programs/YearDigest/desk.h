#pragma once
// YDDeskTop: the yearly production digest's desk, under the management password: the year
// and the item range, the progress line, "&Stampa" and "&Esci".
#include "framework/desk/desk.h"
#include "framework/print/report_file.h"
#include "framework/print/word_copy.h"
#include "framework/program_state.h"
#include "framework/startup.h"
#include "platform/ui/control_array.h"

#include <QLabel>

#include <filesystem>

namespace yeardigest {

class YDDeskTop : public framework::desk::Desk {
public:
    // Load runs the start-up sequence with `startup` (its folder: `folder`), each activation
    // the access check. `folder` empty: the archives folder; `clock` empty: the system's.
    YDDeskTop(framework::ProgramState& state, framework::print::PrintMenu menu, const std::filesystem::path& folder = {},
              framework::StartupOptions startup = {}, framework::print::Clock clock = {});

    ui::ControlArray<ui::TextBox> Text1;  // 0 the year, 1-2 the item range
    ui::ControlArray<QLabel> Label1;      // 0-2 the fields' captions, 3 the progress line

    // The handlers, as the events call them; tests call them too.
    void enterPressed(int index);
    void stampa();

private:
    framework::ProgramState& state_;
    framework::print::PrintMenu menu_;
    std::filesystem::path folder_;
    framework::print::Clock clock_;
};

} // namespace yeardigest

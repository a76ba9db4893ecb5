#pragma once
// SDDeskTop: the sales digest's desk, under the management password: issue or charge date,
// daily or monthly steps, the period and the item range; the digest's progress below.
#include "framework/desk/desk.h"
#include "framework/program_state.h"
#include "framework/startup.h"
#include "platform/ui/control_array.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>

#include <filesystem>

namespace salesdigest {

class SDDeskTop : public framework::desk::Desk {
public:
    // Load runs the start-up sequence with `startup` (its folder: `folder`), each activation
    // the access check. `folder` empty: the archives folder.
    SDDeskTop(framework::ProgramState& state, const std::filesystem::path& folder = {},
              framework::StartupOptions startup = {});

    ui::ControlArray<QCheckBox> Chk;      // 0 "Fatturato", 1 "Produzione", 2 "Giornaliero", 3 "Mensile"
    ui::ControlArray<ui::TextBox> Text1;  // 0-1 the period, 2-3 the item range
    ui::ControlArray<QLabel> Label1;      // the fields' captions
    ui::ControlArray<QLabel> Label2;      // 0 the group worked, 1 the step and its amount
    QGroupBox& SSFrame2() { return *frame2_; }

    // The handlers, as the events call them; tests call them too.
    void enterPressed(int index);
    void chkClicked(int index);
    void stampa();

private:
    framework::ProgramState& state_;
    std::filesystem::path folder_;
    QGroupBox* frame2_ = nullptr;
};

} // namespace salesdigest

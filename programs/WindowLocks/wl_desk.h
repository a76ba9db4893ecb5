#pragma once
// WLDeskTop: the management's desk of the window passwords.
#include "programs/WindowLocks/window_locks.h"

#include "framework/program_state.h"
#include "framework/startup.h"
#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

#include <QLabel>
#include <QPushButton>

namespace windowlocks {

class WLDeskTop : public ui::Form {
public:
    // Runs the start-up with the management prompt at once (`startup` for tests); the archive
    // is made and read only once access is granted.
    WLDeskTop(const fs::path& folder, framework::StartupOptions startup = {});

    ui::ControlArray<ui::TextBox> Text1;
    ui::ControlArray<QLabel> Label1;
    ui::ControlArray<QPushButton> Tasto;
    ui::ListBox* List1 = nullptr;
    framework::ProgramState& state() { return state_; }

    void riempi();
    void clickRiga(int index);

private:
    void registra();
    void cancella();
    void aggiungi();
    void azzera();
    void nuovo();
    // The row behind a list line.
    const Finestra& rigaDi(int index) const;

    fs::path folder_;
    framework::ProgramState state_;
    std::vector<Finestra> righe_;
};

} // namespace windowlocks

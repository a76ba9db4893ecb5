#pragma once
// BRbDeskTop: the window of the allotment rebuild, "&Conferma" and "&Esci" over four boxes
// that show what the run is on.
#include "programs/BlockRebuild/ricostruzione.h"

#include "platform/ui/control_array.h"
#include "platform/ui/form.h"

#include <QPushButton>

#include <functional>

namespace blockrebuild {

class BRbDeskTop : public ui::Form {
public:
    // Over the archives of `folder` (empty: the archives folder); `anno` gives the year of the
    // workstation's clock (default: the system's).
    explicit BRbDeskTop(const fs::path& folder = {}, std::function<int()> anno = {});

    ui::ControlArray<QPushButton> Tasto;
    ui::ControlArray<ui::TextBox> Text1;

    void clickTasto(int index);
    // Called each time a box has been written and repainted during a run.
    void setOnRepaint(std::function<void()> hook) { onRepaint_ = std::move(hook); }

private:
    void conferma();
    fs::path folder_;
    std::function<int()> anno_;
    std::function<void()> onRepaint_;
};

} // namespace blockrebuild

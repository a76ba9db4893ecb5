#pragma once
// RateRecalcForm: the window of the repricing, showing the reservation the run is on.
#include "programs/RateRecalc/ricalcolo.h"

#include "platform/ui/control_array.h"
#include "platform/ui/form.h"

#include <QGroupBox>
#include <QPushButton>

namespace raterecalc {

class RateRecalcForm : public ui::Form {
public:
    explicit RateRecalcForm(const fs::path& folder);

    QGroupBox* Frame1 = nullptr;
    ui::ControlArray<ui::TextBox> Text1;
    ui::ControlArray<QPushButton> T;

    // "&Calcola": asks, then runs and says how it ended.
    void calcola();
    // Called with each reservation the run finishes, after the fields show it.
    void setOnRepaint(std::function<void()> hook) { onRepaint_ = std::move(hook); }

private:
    void mostra(const Testata& t);
    fs::path folder_;
    std::function<void()> onRepaint_;
};

} // namespace raterecalc

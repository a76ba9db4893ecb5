#pragma once
// AverDT: the desk of the occupancy and production per company, without the management
// password: the three board plans with their ticks, "Da Ditta " or "Da Agenzia", the date range,
// the company range, the gauge of the filling, "&Stampa" and "&Esci".
#include "programs/Zezovez/medie.h"

#include "framework/desk/desk.h"
#include "framework/print/report_file.h"
#include "platform/ui/controls.h"

#include <QCheckBox>
#include <QLabel>

#include <filesystem>
#include <functional>

namespace zezovez {

class AverDT : public framework::desk::Desk {
public:
    // Over the archives of `folder` (empty: the archives folder); `clock` none: the system's.
    // `menu` is shown after each good run.
    AverDT(framework::ProgramState& state, framework::print::PrintMenu menu, const std::filesystem::path& folder = {},
           std::function<text::Date()> clock = {});

    // Text1(0) and (1) the dates, (2) and (3) the company names.
    ui::TextBox& Text1(int index);
    // Label1(0)-(2) the plans, (3)-(4) the dates, (5)-(6) the companies, (7) the gauge's text.
    QLabel& Label1(int index);
    QCheckBox& Chk(int index) { return chk_(index); }
    ui::OptionGroup Opt;  // 0 "Da Ditta ", 1 "Da Agenzia"
    ui::Gauge* Gauge1 = nullptr;

    // The desk's choices as a run reads them.
    OpzioniMedie opzioni() const;

    // The handlers, as the events call them; tests call them too.
    void invio(int index);
    void stampa();

private:
    framework::ProgramState& state_;
    framework::print::PrintMenu menu_;
    std::filesystem::path folder_;
    std::function<text::Date()> clock_;
    ui::ControlArray<QCheckBox> chk_;
    ui::ControlArray<QLabel> label1_;
    ui::ControlArray<ui::TextBox> ditte_;
};

} // namespace zezovez

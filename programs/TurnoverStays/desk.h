#pragma once
// TSDeskTop: the turnover and presences desk, without password: the holder name range, the
// period, the minimum amount, the order, the province, and "Dettaglio" for the detail report
// in place of the summary.
#include "framework/desk/desk.h"
#include "framework/print/report_file.h"
#include "framework/program_state.h"
#include "platform/ui/control_array.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

#include <filesystem>

namespace turnoverstays {

class TSDeskTop : public framework::desk::Desk {
public:
    // `folder` empty: the archives folder.
    TSDeskTop(framework::ProgramState& state, framework::print::PrintMenu menu, const std::filesystem::path& folder = {});

    QComboBox* Combo1;
    ui::ControlArray<ui::TextBox> Text1;  // 0-1 names, 2-3 dates, 4 minimum, 5-6 progress, 7 province
    ui::ControlArray<QLabel> Label1;
    QCheckBox* Chk;  // "Dettaglio"
    QPushButton& Tasto(int index) { return T(index); }

    // The handlers, as the events call them; tests call them too.
    void enterPressed(int index);
    void dettaglioCliccato(bool spuntato);
    void stampa();

private:
    framework::ProgramState& state_;
    framework::print::PrintMenu menu_;
    std::filesystem::path folder_;
};

} // namespace turnoverstays

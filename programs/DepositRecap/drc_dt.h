#pragma once
// The desk DRcDT of the deposits recap: the hotels, the period, the comment and name texts,
// the list to print, "&Stampa" and "&Esci".
#include "programs/DepositRecap/caparre.h"

#include "framework/print/report_file.h"
#include "framework/program_state.h"
#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <filesystem>
#include <functional>

namespace depositrecap {

class DRcDT : public ui::Form {
public:
    // Over the archives of `folder` (empty: the archives folder); `clock` none: the system's.
    DRcDT(framework::ProgramState& state, framework::print::PrintMenu menu, const std::filesystem::path& folder = {},
          std::function<text::Date()> clock = {}, QWidget* parent = nullptr);

    QGroupBox* Frame1;
    ui::ControlArray<QLabel> Label1;
    // 0 and 1 the hotels, 2 and 3 the period, 4 the comment's text, 5 the name's beginning.
    ui::ControlArray<ui::TextBox> Text1;
    ui::OptionGroup Opt;                   // 0 falling due, 1 received, 2 departures
    ui::ControlArray<QPushButton> T;       // 0 "&Stampa", 1 "&Esci"

    // The selection as the fields stand: an empty first hotel is 0 and an empty last one has
    // no limit; the texts are trimmed.
    Selezione selezione() const;

    // The handlers, as the events call them; tests call them too.
    void enterPressed(int index);
    void buttonClicked(int index);

private:
    framework::ProgramState& state_;
    framework::print::PrintMenu menu_;
    std::filesystem::path folder_;
    std::function<text::Date()> clock_;
};

} // namespace depositrecap

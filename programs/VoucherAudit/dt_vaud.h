#pragma once
// The selection form DTVAud: the kind of issuer, its name found by its beginning, and the
// period; "&Conferma" opens the list of its vouchers.
#include "programs/VoucherAudit/voucher.h"

#include "framework/print/report_file.h"
#include "framework/program_state.h"
#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <functional>

namespace voucheraudit {

class DTVAud : public ui::Form {
public:
    // `menu` is the print menu the list shows; `today` none: the clock's.
    DTVAud(framework::ProgramState& state, framework::print::PrintMenu menu, std::function<text::Date()> today = {},
           QWidget* parent = nullptr);

    QGroupBox* Frame1;
    ui::OptionGroup Opt;                   // 0 "Ditta", 1 "Agenzia"
    ui::ControlArray<QLabel> Label1;       // the fields' captions
    ui::ControlArray<ui::TextBox> Text1;   // 0 name, 1 first day, 2 last day
    ui::ControlArray<QPushButton> T;       // 0 "&Conferma", 1 "&Esci"

    // The chosen issuer: code 0 while none was chosen.
    const Emittente& emittente() const { return emittente_; }
    // The selection as it stands, for the list.
    Selezione selezione() const;

    // The handlers, as the events call them; tests call them too.
    void ricerca();
    void buttonClicked(int index);

private:
    framework::ProgramState& state_;
    framework::print::PrintMenu menu_;
    std::function<text::Date()> today_;
    Emittente emittente_;
};

} // namespace voucheraudit

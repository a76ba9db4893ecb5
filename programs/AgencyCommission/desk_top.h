#pragma once
// The desk ACDeskTop: the company or agency, the period, the kind of document and the
// commission figures; "&Stampa" writes the statement and opens the print menu.
#include "programs/AgencyCommission/conto_voucher.h"

#include "framework/print/report_file.h"
#include "framework/program_state.h"
#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <functional>

namespace agencycommission {

class ACDeskTop : public ui::Form {
public:
    // `menu` is shown after each statement; `today` none: the clock's.
    ACDeskTop(framework::ProgramState& state, framework::print::PrintMenu menu,
              std::function<text::Date()> today = {}, QWidget* parent = nullptr);

    QGroupBox* SSFrame1;
    ui::OptionGroup Opt;                   // 0 "Ditta", 1 "Agenzia"
    ui::ControlArray<ui::TextBox> Text1;   // 0-7
    ui::ControlArray<QLabel> Label1;       // 3 and 4 the address of the chosen record
    QComboBox* Combo1;                     // "<Tutti>", "Fatture", "Ricevute"
    ui::ControlArray<QPushButton> T;       // 0 "&Stampa", 1 "&Esci"

    // The chosen company or agency; 0 while none is chosen.
    int32_t codice() const { return codice_; }
    // The desk as it stands, for the statement.
    DatiConto dati() const;

    // The handlers, as the events call them; tests call them too.
    void enterPressed(int index);
    void buttonClicked(int index);

private:
    void enterDate(int index);
    void ricerca();
    void stampa();

    framework::ProgramState& state_;
    framework::print::PrintMenu menu_;
    std::function<text::Date()> today_;
    int32_t codice_ = 0;
};

} // namespace agencycommission

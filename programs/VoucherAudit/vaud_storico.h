#pragma once
// The list form VAudStorico: the vouchers of the issuer chosen on DTVAud, "&Pagato" switching
// the selected ones, "&Stampa" writing the list into the report file for the print menu.
#include "programs/VoucherAudit/voucher.h"

#include "framework/print/report_file.h"
#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

#include <QLabel>
#include <QPushButton>

#include <functional>
#include <vector>

namespace voucheraudit {

class VAudStorico : public ui::Form {
public:
    // `menu` is shown after each "&Stampa"; `today` none: the clock's.
    VAudStorico(Selezione selezione, framework::print::PrintMenu menu, std::function<text::Date()> today = {},
                QWidget* parent = nullptr);

    QLabel* Label1;
    ui::ListBox* List1;                // several lines selected, each click switching one
    ui::ControlArray<QPushButton> T;   // 0 "&Stampa", 1 "&Pagato", 2 "&Esci"

    // Rebuilds the heading and the whole list from the archives.
    void AggiornaLista();
    void buttonClicked(int index);

private:
    void stampa();
    void pagato();

    Selezione selezione_;
    framework::print::PrintMenu menu_;
    std::function<text::Date()> today_;
    std::vector<RigaLista> righe_;  // what each line of List1 stands for
};

} // namespace voucheraudit

#pragma once
// CMDeskTop: the commission check's desk. The kind of reference, the reference found by
// browsing its name, the period, the document kind, the item range, the basis and the two
// percentages; "&Stampa" writes the check and opens the print menu.
#include "programs/Dadizedazod/elenco.h"

#include "framework/print/report_file.h"
#include "framework/program_state.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <filesystem>
#include <optional>
#include <string>

namespace dadizedazod {

// A percentage box's text as a number: "12,5" and "12.5" alike; none for a text that is no
// number ("-", "1,2,5", "").
std::optional<float> numeroPercentuale(const std::string& testo);

class CMDeskTop : public ui::Form {
public:
    // The archives of `folder` (empty: the archives folder) stay open while the desk lives.
    // `menu` is shown after each report; `orologio` gives the title's date and time.
    CMDeskTop(framework::ProgramState& state, framework::print::PrintMenu menu, const std::filesystem::path& folder = {},
              Orologio orologio = framework::filtered::Clock::now, QWidget* parent = nullptr);

    QGroupBox* Frame1;
    ui::ControlArray<QComboBox> Combo1;   // 0 document kind, 1-2 item range, 3 basis, 4 hotels
    ui::OptionGroup Opt;                  // 0 cards, 1 companies, 2 agencies, 3 agents
    QLabel* Label2;
    ui::ControlArray<QLabel> Label1;
    ui::ControlArray<ui::TextBox> Text2;  // 0 the name, 1-4 the address shown
    ui::ControlArray<QPushButton> Tasto2; // 0 "<", 1 ">"
    ui::ControlArray<ui::TextBox> Text1;  // 0-1 the period, 2 commission %, 3 VAT %
    QCheckBox* Check1;
    ui::ControlArray<QPushButton> Tasto;  // 0 "&Stampa", 1 "&Esci"

    Riferimento tipoRiferimento() const { return tipo_; }
    int16_t codiceRiferimento() const { return codice_; }

    // The handlers, as the events call them; tests call them too.
    void optionClicked(int index);
    void optionEnter(int index);
    void sfoglia(int index);  // 0 "<", 1 ">"
    void enterPressed(int index);
    void stampa();

private:
    void attiva();
    void riempiVoci();
    std::string normalizzaNome();

    framework::ProgramState& state_;
    framework::print::PrintMenu menu_;
    std::filesystem::path folder_;
    Orologio orologio_;
    db::Database ditte_, agenzie_, codici_, voci_, hotels_;
    db::Recordset rsDitte_, rsAgenzie_, rsCodici_, rsVoci_, rsHotels_;
    Riferimento tipo_ = Riferimento::Carta;
    int16_t codice_ = 0;
    bool inizio_ = true;
    int hotelScelto_ = 0;  // the hotel picked in the list; 0 before the first activation
};

} // namespace dadizedazod

#pragma once
// The desk BKSDeskTop: the name searched among the regular clients, companies or agencies,
// the commission fields, the period and the reservation types; "&Stampa" asks for the table
// or a letter and opens the print menu; the menu "&Dati Generali" opens the letter texts.
#include "programs/BookingSheet/estratto.h"
#include "programs/BookingSheet/testo_estratto.h"

#include "framework/print/report_file.h"
#include "framework/program_state.h"
#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/menus.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace bookingsheet {

class BKSDeskTop : public ui::Form {
public:
    // `menu` is shown after each output; `adesso` none: the clock's.
    BKSDeskTop(framework::ProgramState& state, framework::print::PrintMenu menu,
               std::function<text::Date()> adesso = {}, QWidget* parent = nullptr);
    ~BKSDeskTop() override;

    QGroupBox* SSFrame1;
    ui::OptionGroup Opt;                   // 0 "Cliente", 1 "Ditta", 2 "Agenzia", 3 "Agente"
    ui::ControlArray<ui::TextBox> Text1;   // 0 the name, 1 from, 2 to
    ui::ControlArray<ui::TextBox> Text2;   // 0 commission, 1 VAT, 2 fixed amount
    ui::ControlArray<QLabel> Label1;       // the captions of the fields, by the field's place
    ui::ListBox* List1;
    QComboBox* Combo1;                     // "I", "L"
    ui::ControlArray<QCheckBox> Chk;       // 0 "Confermate", 1 "Opzionate"
    ui::ControlArray<QPushButton> T;       // 0 "&Stampa", 1 "&Esci"
    ui::MenuArray menu;                    // 1 "&Dati Generali"

    Tipo tipo() const { return tipo_; }
    // The desk as the outputs take it.
    DatiEstratto dati() const;
    // The letter-text form, once the menu has opened it (else nullptr).
    TestoEstratto* testoEstratto() const { return testo_.get(); }

    // The handlers, as the events call them; tests call them too.
    void optionClicked(int index);
    void enterName();
    void enterText2(int index);
    void pick(const std::string& riga);  // a click on a line of List1
    void buttonClicked(int index);
    void apriTesto();

private:
    void ricerca();
    void stampa();
    void avvisa(const std::string& cosa, const std::exception& e);

    framework::ProgramState& state_;
    framework::print::PrintMenu menu_;
    std::function<text::Date()> adesso_;
    Tipo tipo_ = Tipo::Ditta;
    // The rows of the last search of the kind; none: the kind's whole table.
    std::optional<std::vector<framework::Candidate>> trovati_;
    std::unique_ptr<TestoEstratto> testo_;
};

} // namespace bookingsheet

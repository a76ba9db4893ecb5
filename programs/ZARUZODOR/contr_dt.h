#pragma once
// ContrDT: the contract desk, the program's main form. It collects the boxes and hands the
// work to the routines of zaruzodor_common; the forms of conditions, search, invoicing,
// check-in and utility prints are reached through seams.
#include "programs/zaruzodor_common/contratti.h"

#include "framework/program_state.h"
#include "platform/ui/control_array.h"
#include "platform/ui/form.h"
#include "platform/ui/menus.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <filesystem>
#include <functional>

namespace zaruzodor {

class ContrDT;

// What the later forms plug into the desk; each may be left empty (the button then only
// does its own part).
struct Seams {
    std::function<void(ContrDT&)> condizioni;  // CondContr, after the save
    std::function<void(ContrDT&)> trova;       // TrovaCont: sets ContrattoDaCaricare
    std::function<void(ContrDT&)> fatture;     // Fatture
    std::function<void(ContrDT&)> stampeGen;   // UtilitaStampe1, list 7, Param1 set
    // RegistraCliente: true when the check-in ran to its end.
    std::function<bool(ContrDT&)> checkIn;
};

class ContrDT : public ui::Form {
public:
    ContrDT(framework::ProgramState& state, Seams seams = {}, std::filesystem::path folder = {},
            QWidget* parent = nullptr);

    ui::ControlArray<ui::TextBox> Text1;
    ui::ControlArray<QLabel> Label1;
    ui::ControlArray<QPushButton> T;
    ui::MenuArray menu;
    QGroupBox& frame() { return *frame_; }

    Contratto& contratto() { return c_; }
    long ContrattoDaCaricare = 0;
    framework::ProgramState& state() { return state_; }
    const std::filesystem::path& folder() const { return folder_; }

    // The handlers, as the events call them; tests call them too.
    void T_Click(int index);
    void menu_Click(int index);
    void Form_Activate();
    // Enter in box i: normalise, its own step, then the focus.
    void enterIn(int i);
    // A key in box i while no contract is on the desk; Esc in box i.
    void escapeIn(int i);
    void mostraNote(int tipo, long codice);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void registra();
    void nuovo();
    void cancella();
    void checkIn();
    void stampa();
    void progressivo();
    void mostraCaselle();  // the contract's boxes and number onto the desk
    void leggiCaselle();   // the desk's boxes into the contract
    void setNumeroCaption();
    void cercaCliente();
    void cercaDitta();
    void cercaComune(int from);
    void controllaAppartamento();
    bool regolaData(int i);
    void vaiA(int i);

    framework::ProgramState& state_;
    Seams seams_;
    std::filesystem::path folder_;
    Contratto c_;
    QGroupBox* frame_ = nullptr;
};

} // namespace zaruzodor

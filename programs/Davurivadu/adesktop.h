#pragma once
// The allotment desk ADeskTop: a hotel and a company or agency are picked, and the
// allotment's room periods and release periods are edited in the two lower lists, the
// working copy of the allotment until it is registered.
#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "programs/Davurivadu/allotment.h"
#include "programs/Davurivadu/registrazione.h"
#include "programs/Davurivadu/righe_lista.h"
#include "programs/Davurivadu/stato.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <array>
#include <filesystem>
#include <memory>
#include <optional>

namespace davurivadu {

class ADeskTop : public ui::Form {
public:
    // `folder`: the archives folder (default: the current one).
    explicit ADeskTop(StatoDavurivadu& stato, const std::filesystem::path& folder = {}, QWidget* parent = nullptr);

    ui::ControlArray<ui::TextBox> Text1;
    ui::ControlArray<QLabel> Label1;     // 1..3: the headers of the three lists
    ui::OptionGroup Opt;
    ui::ControlArray<QPushButton> Tasto;
    ui::ControlArray<QCheckBox> Chk;
    ui::ControlArray<ui::ListBox> List1;
    QComboBox* Combo1 = nullptr;
    QGroupBox* SSFrame1 = nullptr;
    ui::ControlArray<QGroupBox> SSFrame2;

    // The rows behind the two lower lists, whole.
    RigheLista<RigaPeriodo>& periodi() { return *periodi_; }
    RigheLista<RigaRilascio>& rilasci() { return *rilasci_; }

    // The list handlers, as a click and a double-click on line `riga` run them.
    void List1Click(int index, int riga);
    void List1DblClick(int index, int riga);
    void AggiungiPeriodi();
    void AggiungiRilascio();

private:
    void attiva();
    void Combo1Click();
    void cercaNome();
    bool invio(int index);
    bool invioCamera();
    void provaCamera(const std::string& camera);
    void assegnaAutomatico(const std::string& tipo, int quantita);
    Intestatario intestatario() const;
    std::array<bool, 7> giorniSpuntati() const;
    bool dateValide(int dal, int al);
    void avvisa(const std::string& testo);
    void registra();
    void cancella();
    void stampa();
    Ambiente ambiente() const;

    StatoDavurivadu& stato_;
    std::filesystem::path folder_;
    std::unique_ptr<RigheLista<RigaPeriodo>> periodi_;
    std::unique_ptr<RigheLista<RigaRilascio>> rilasci_;
};

} // namespace davurivadu

#pragma once
// ImpostaForm, "Impostazioni ADDEBITI del BAR": the station's settings under
// OSTRIVO\GESTIONE_BAR, which the desk reads again at its next activation.
#include "programs/BarCharges/postazione.h"

#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include <string>
#include <vector>

namespace barcharges {

class ImpostaForm : public ui::Form {
public:
    // Shows and edits the desk's `impostazioni` and `DirArc`; saving sets the desk's `priatt`.
    ImpostaForm(Luoghi luoghi, const Impostazioni& impostazioni, const std::string& DirArc, bool& priatt,
                QWidget* parent = nullptr);

    ui::ListBox* TarList = nullptr;
    QLabel* Label1 = nullptr;           // the price list chosen
    ui::ListBox* PList = nullptr;
    ui::TextBox* Text1 = nullptr;       // receipt copies
    ui::ControlArray<QCheckBox> TessereChk;  // 0 member cards, 1 the holding table
    ui::TextBox* DirArcTxt = nullptr;
    QPushButton* OKBt = nullptr;        // "&Registra"
    QPushButton* Command1 = nullptr;    // "&Esci"

    // The handlers, as the events call them.
    void attiva();
    void clickTariffario();
    void registra();

private:
    void elencaTariffari();
    Luoghi luoghi_;
    const Impostazioni& impostazioni_;
    const std::string& DirArc_;
    bool& priatt_;
    std::vector<std::string> stampanti_;
};

inline constexpr char kTitoloImpostazioni[] = "Impostazioni ADDEBITI del BAR";
inline constexpr char kSelezionareStampante[] = "Selezionare una stampante !";

} // namespace barcharges

#pragma once
// The restaurant links' window, "Addebito Ristorante": the list of what waits to be charged,
// the meal choice of the transfer, "&Trasferisci" and "&Esci" (refused), the settings menu,
// "&Aggiorna Dati" and "&Riduci". The program gives the work behind each.
#include "programs/dining_common/pasto.h"

#include "framework/resident.h"
#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/menus.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <exception>
#include <functional>
#include <string>
#include <vector>

namespace dining {

inline constexpr char kCaption[] = "Addebito Ristorante";

class DiningDesk : public framework::ResidentForm {
public:
    // `impostazioni`: the captions of the entries menu2(1), menu2(2)... of "&Impostazioni".
    explicit DiningDesk(const std::vector<std::string>& impostazioni, QWidget* parent = nullptr);

    QGroupBox* SSFrame1;
    ui::ListBox* List1;
    QLabel& Label1() { return List1->header(); }
    QComboBox* Combo1;
    ui::ControlArray<QPushButton> Tasto;  // 0 "&Trasferisci", 1 "&Esci"
    ui::MenuArray menu1;                  // 1 "&Impostazioni", 2 "&Aggiorna Dati", 3 "&Riduci"
    ui::MenuArray menu2;                  // the settings entries, from 1

    // Fills Combo1 (an empty item, "Pranzo", "Cena", "Completo") and selects "Completo".
    void riempiScelta();
    Pasto pasto() const;

    // "&Trasferisci", and the cycle's transfer: with no meal chosen the choice message and
    // the focus on Combo1; else the program's transfer for the choice.
    void Trasferisci();

    std::function<void(Pasto)> onTrasferisci;
    std::function<void()> onScelta;                // a meal chosen in Combo1
    std::function<void(int)> onImpostazione;       // menu2(i)
    std::function<void()> onAggiorna;              // "&Aggiorna Dati"
};

// Runs one step of a cycle or of a menu entry; a failure is shown and the rest of the work
// goes on (an exception out of a timer tick would end the resident program).
template <class F>
void passo(F f) {
    try {
        f();
    } catch (const std::exception& e) {
        framework::mostraErrore(e);
    }
}

} // namespace dining

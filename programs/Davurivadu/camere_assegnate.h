#pragma once
// The assigned-rooms form: single rooms are assigned by name to the allotment on the desk
// for a period, typed or taken from the front office's room list, or taken back.
#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "programs/Davurivadu/allotment.h"
#include "programs/Davurivadu/camere_libere.h"
#include "programs/Davurivadu/stato.h"

#include <QLabel>
#include <QPushButton>

#include <filesystem>
#include <functional>
#include <string>

namespace davurivadu {

class CamereAssegnate : public ui::Form {
public:
    // `chi`: whether the desk's allotment is a company's or an agency's.
    CamereAssegnate(StatoDavurivadu& stato, Intestatario chi, const std::filesystem::path& folder = {},
                    QWidget* parent = nullptr);

    ui::ControlArray<ui::TextBox> Text1;  // 0 "Dalla data", 1 "Alla data", 2 "N.Camera"
    ui::ControlArray<QLabel> Label1;      // 3 the room's type; 4, 5 the headings of the lists
    ui::ListBox* List1 = nullptr;         // the rooms assigned to the allotment
    ui::ListBox* List2 = nullptr;         // the front office's room list
    ui::ControlArray<QPushButton> T;

    // The list handlers, as a click on line `riga` runs them.
    void List1Click(int riga);
    void List2Click(int riga);

private:
    void attiva();
    void caricaAssegnate();
    bool invio(int index);
    void controllaCamera();
    // Fills the fields from a line of `lista`, the departure from character `partenza`, and
    // checks the room; false for no line or a blank one.
    bool caricaRiga(const ui::ListBox& lista, int riga, int partenza);
    void registra(bool dalClic);
    void cancella();
    // Registers or takes back the assignment of the fields, tells the clerk when it was not
    // done, then empties the room and lists the allotment's rooms again.
    void modifica(const std::function<EsitoAssegnazione(const Assegnazione&)>& opera);
    Assegnazione assegnazione() const;
    // The room and the period of the fields, as the clerk's answer is kept for them.
    std::string sceltaCorrente() const;
    void avvisa(const std::string& testo, const char* titolo);

    StatoDavurivadu& stato_;
    Intestatario chi_;
    std::filesystem::path folder_;
    // The room and period (as typed) the clerk chose to assign although not free.
    std::string presaOccupata_;
};

} // namespace davurivadu

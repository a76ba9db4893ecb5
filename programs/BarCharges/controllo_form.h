#pragma once
// ControlloForm, "Controllo e Addebito Servizi": the closed accounts waiting in the holding
// table, posted or discarded room by room and item by item.
#include "programs/BarCharges/appoggio.h"

#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <vector>

namespace barcharges {

class ControlloForm : public ui::Form {
public:
    explicit ControlloForm(Luoghi luoghi, QWidget* parent = nullptr);

    QGroupBox* Frame1 = nullptr;       // "Tabella Addebiti da trasferire "
    ui::ListBox* List1 = nullptr;      // header: Label1
    QLabel* Label2 = nullptr;          // the totals
    ui::ControlArray<QPushButton> T;   // 0 "&Addebita", 1 "&Esci", 2 "&Cancella"
    QLabel& Label1() { return List1->header(); }

    // The handlers, as the events call them.
    void attiva();
    void addebita();
    void cancella();

private:
    void elenca();
    void primaRiga();
    const ChiaveAppoggio* selezionata() const;
    Luoghi luoghi_;
    std::vector<ChiaveAppoggio> chiavi_;
};

inline constexpr char kTitoloControllo[] = "Controllo e Addebito Servizi";

} // namespace barcharges

#pragma once
// The planner's own printer: chosen on StampantiForm among the installed ones, kept in the
// settings (STAMPANTE, SINGLE PAGE) and made current before every booking sheet.
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>

namespace hallplanner {

inline constexpr const char kTitoloStampanti[] = "STAMPANTI INSTALLATE";
inline constexpr const char kSelezionare[] = "Selezionare una stampante o premere Esci !";
inline constexpr const char kNessunaStampante[] = "Nessuna stampante installata";

class StampantiForm : public ui::Form {
public:
    explicit StampantiForm(QWidget* parent = nullptr);

    ui::ListBox& PList() { return *list_; }
    QGroupBox& Frame1() { return *frame_; }
    QCheckBox& ChkSinglePage() { return *singlePage_; }
    QPushButton& BtRegistra() { return *registra_; }
    QPushButton& BtEsci() { return *esci_; }

    // The handlers, as the events call them; tests call them too.
    void Form_Activate();
    void BtRegistra_Click();
    void BtEsci_Click();

private:
    ui::ListBox* list_ = nullptr;
    QGroupBox* frame_ = nullptr;
    QCheckBox* singlePage_ = nullptr;
    QPushButton* registra_ = nullptr;
    QPushButton* esci_ = nullptr;
};

// The message of a saved printer that is not installed (any more).
std::string stampanteNonTrovata(const std::string& nome);

// Makes the saved printer the current one, showing StampantiForm until one is saved. A saved
// printer that is not installed is told and the current printer stays. With no printer
// installed at all nothing could ever be saved: that is told and the answer is false.
bool SelezionaStampante();

} // namespace hallplanner

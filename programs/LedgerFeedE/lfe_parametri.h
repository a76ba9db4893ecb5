#pragma once
// LFEParametri: the 49 boxes of the export's settings, the department codes from Reparti.mdb
// and the payment forms from CodiciVari.mdb, then what LedgerFeedE.txt holds; "&Registra"
// writes every box into LedgerFeedE.txt, "&Esci" closes.
#include "programs/LedgerFeedE/parametri.h"

#include "platform/ui/control_array.h"
#include "platform/ui/form.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <filesystem>

namespace esa {

class LFEParametri : public ui::Form {
public:
    // `folder`: the archives folder, which holds LedgerFeedE.txt.
    explicit LFEParametri(std::filesystem::path folder, QWidget* parent = nullptr);

    QGroupBox& SSFrame1() { return *frame_; }
    ui::TextBox& Text1(int index) { return text1_(index); }
    QPushButton& T(int index) { return t_(index); }
    Parametri parametri() const;

    // The handlers, as the events call them; tests call them too.
    void registra();

private:
    void carica();
    std::filesystem::path folder_;
    QGroupBox* frame_ = nullptr;
    ui::ControlArray<ui::TextBox> text1_;
    ui::ControlArray<QPushButton> t_;
};

} // namespace esa

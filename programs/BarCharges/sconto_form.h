#pragma once
// ScontoOrario: the hourly-discount settings of this workstation, c:\ScontoBar.txt.
#include "programs/BarCharges/sconto_orario.h"

#include "framework/input_normaliser.h"
#include "platform/ui/control_array.h"
#include "platform/ui/form.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <filesystem>

namespace barcharges {

class ScontoOrario : public ui::Form {
public:
    ScontoOrario(std::filesystem::path file, QWidget* parent = nullptr);

    QGroupBox* Frame1 = nullptr;
    ui::ControlArray<ui::TextBox> Text1;   // 0 start, 1 end, 2 percent
    ui::ControlArray<QCheckBox> Check1;    // 0 Sunday .. 6 Saturday
    ui::ControlArray<QPushButton> T;       // 0 "&Registra", 1 "&Esci"

    // The handlers, as the events call them.
    void carica();
    bool invioDalle();
    bool invioAlle();
    bool invioSconto();
    void registra();

private:
    // Normalises the time typed; a wrong one becomes `predefinito`, selected, and false.
    bool controllaOrario(ui::TextBox& campo, const char* predefinito);
    std::filesystem::path file_;
    framework::SistemaForm sistema_ = framework::SistemaForm::current();
};

} // namespace barcharges

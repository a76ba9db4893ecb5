#pragma once
// CurrencySwitchDT: the window of the lire-to-euro conversion.
#include "programs/CurrencySwitch/conversione.h"

#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace currencyswitch {

class CurrencySwitchDT : public ui::Form {
public:
    explicit CurrencySwitchDT(const fs::path& folder);

    QGroupBox* Frame1 = nullptr;
    ui::ControlArray<QCheckBox> Chk;
    ui::TextBox* Text1 = nullptr;
    ui::OptionGroup Opt;
    ui::ControlArray<QLabel> Lb2;
    ui::ControlArray<QPushButton> T;
    // The archives already converted, with their day.
    ui::ListBox* Convertiti = nullptr;

    Scelte scelte() const;
    // "&Converti": the conversion, then its closing message.
    void converti();
    void riempiConvertiti();

private:
    fs::path folder_;
};

} // namespace currencyswitch

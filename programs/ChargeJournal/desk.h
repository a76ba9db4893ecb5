#pragma once
// The desk CJDeskTop of the charges journal: rooms, charge dates, accounts and charge codes
// from-to, the departure date behind its check box, "&Stampa" and "&Esci".
#include "programs/ChargeJournal/giornale.h"

#include "framework/desk/desk.h"
#include "platform/ui/control_array.h"

#include <QCheckBox>
#include <QLabel>

#include <filesystem>

namespace chargejournal {

class CJDeskTop : public framework::desk::Desk {
public:
    // `folder` empty: the archives folder.
    explicit CJDeskTop(framework::ProgramState& state, const std::filesystem::path& folder = {});

    // 0-1 rooms, 2-3 charge dates, 4-5 accounts, 6-7 charge codes, 8 departure date.
    ui::TextBox& Text1(int index) { return fields_(index); }
    // The captions of fields 0 and 2-7; field 1 and the departure date have none of their own.
    QLabel& Label1(int index) { return labels_(index); }
    QCheckBox& Chk() { return *chk_; }
    QPushButton& Tasto(int index) { return T(index); }

    // The selection as the fields and the box hold it now.
    Selezione selezione() const;

    // The handlers, as the keys and the buttons call them; tests call them too.
    void enterPressed(int index);
    void Stampa();

private:
    framework::ProgramState& state_;
    std::filesystem::path folder_;
    ui::ControlArray<ui::TextBox> fields_;
    ui::ControlArray<QLabel> labels_;
    QCheckBox* chk_ = nullptr;
};

} // namespace chargejournal

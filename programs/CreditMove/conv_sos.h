#pragma once
// ConvSos: the period, the range of company names found through the company search, the
// four lines of the credit being copied, "&Converti" and "&Esci".
#include "programs/CreditMove/conversione.h"

#include "framework/desk/desk.h"
#include "framework/program_state.h"

#include <QGroupBox>
#include <QLabel>

#include <filesystem>

namespace creditmove {

class ConvSos : public framework::desk::Desk {
public:
    // Over the archives of `folder` (empty: the archives folder). Load makes NuoviSospesi.mdb anew.
    explicit ConvSos(framework::ProgramState& state, const std::filesystem::path& folder = {});

    // Text1(0), Text1(1) the dates, Text1(2), Text1(3) the first and last company name.
    ui::TextBox& Text1(int index);
    // Label1(0) to (3) the boxes' labels, (4) and (5) the companies' places, (6) to (9) the progress.
    QLabel& Label1(int index);
    QGroupBox& SSFrame2() { return *frame2_; }
    QPushButton& Tasto(int index) { return T(index); }

    // The handlers, as the events call them; tests call them too.
    void cercaDitta(int box);
    void converti();

private:
    framework::ProgramState& state_;
    std::filesystem::path folder_;
    ui::ControlArray<ui::TextBox> ditte_;   // 2 and 3
    ui::ControlArray<QLabel> etichette_;    // 2 to 9
    QGroupBox* frame2_ = nullptr;
};

} // namespace creditmove

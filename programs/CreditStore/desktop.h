#pragma once
// CreditStoreDesktop: the period, the gauges of credits and payments, "E&strai" and "&Esci".
#include "programs/CreditStore/estrazione.h"

#include "framework/desk/desk.h"
#include "framework/program_state.h"
#include "platform/ui/controls.h"

#include <QGroupBox>
#include <QLabel>

#include <filesystem>

namespace creditstore {

class CreditStoreDesktop : public framework::desk::Desk {
public:
    // Over the archives of `folder` (empty: the archives folder).
    explicit CreditStoreDesktop(framework::ProgramState& state, const std::filesystem::path& folder = {});

    ui::Gauge& Gauge1(int index) { return gauges_(index); }
    QLabel& Label2(int index) { return labels_(index); }
    QGroupBox& SSFrame2() { return *frame2_; }

    // The handlers, as the events call them; tests call them too.
    void invio(int box);
    void estrai();

private:
    framework::ProgramState& state_;
    std::filesystem::path folder_;
    ui::ControlArray<ui::Gauge> gauges_;
    ui::ControlArray<QLabel> labels_;
    QGroupBox* frame2_ = nullptr;
};

} // namespace creditstore

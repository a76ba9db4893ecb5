#pragma once
// The desk GWBaseDesktop: the date pair, the gauge of the cards written, "E&strai" that
// rebuilds GuestWireBase.mdb and opens the police card document, "&Esci".
#include "framework/desk/desk.h"
#include "platform/ui/controls.h"

#include <filesystem>

namespace guestwirebase {

class GWBaseDesktop : public framework::desk::Desk {
public:
    // `folder`: the archives folder ("" the current one).
    explicit GWBaseDesktop(framework::ProgramState& state, std::filesystem::path folder = {});

    QGroupBox& SSFrame2() { return *frame2_; }
    QLabel& Label2(int) { return *label2_; }
    ui::Gauge& Gauge1(int) { return *gauge_; }

    // The handlers, as the events call them; tests call them too.
    void dataInvio(int box);
    void estrai();

private:
    framework::ProgramState& state_;
    std::filesystem::path folder_;
    QGroupBox* frame2_ = nullptr;
    QLabel* label2_ = nullptr;
    ui::Gauge* gauge_ = nullptr;
};

} // namespace guestwirebase

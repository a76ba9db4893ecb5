#pragma once
// The window Raver of the monthly return: the reference month, province or region, "&Stampa"
// and "&Esci".
#include "programs/StatMonthly/stampa_mensile.h"

#include "framework/desk/desk.h"
#include "framework/program_state.h"
#include "platform/ui/control_array.h"

#include <QComboBox>
#include <QLabel>

#include <functional>
#include <string>

namespace statmonthly {

class Raver : public framework::desk::Desk {
public:
    // `menu` in place of the print menu and `today` in place of the clock, for tests.
    explicit Raver(framework::ProgramState& state, framework::print::PrintMenu menu = {},
                   std::function<text::Date()> today = {});

    ui::TextBox& Text1() const { return *text1_; }
    QComboBox& Combo1() const { return *combo1_; }
    QLabel& Label1(int index) const { return labels_(index); }
    QPushButton& Tasto(int index) { return T(index); }

    const ProgrammaMensile& programma() const { return programma_; }
    // What stopped the start-up; the window says it and closes when it is activated.
    const std::string& erroreAvvio() const { return erroreAvvio_; }

    // The handlers, as the events call them; tests call them too.
    bool MeseAccettato();  // Enter in Text1: normalises the month; refused, the current month
    void Stampa();         // Tasto(0)

private:
    void placeOwnControls();
    void avvio();
    std::string meseCorrente() const;

    framework::ProgramState& state_;
    framework::print::PrintMenu menu_;
    std::function<text::Date()> today_;
    ProgrammaMensile programma_;
    std::string erroreAvvio_;
    ui::TextBox* text1_ = nullptr;
    QComboBox* combo1_ = nullptr;
    ui::ControlArray<QLabel> labels_;
};

} // namespace statmonthly

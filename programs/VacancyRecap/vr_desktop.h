#pragma once
// The desk VRDeskTop of the residual availability recap: the period, the lowest and highest
// number of free rooms to list, "&Stampa" and "&Esci".
#include "programs/VacancyRecap/residuo.h"

#include "framework/desk/desk.h"
#include "platform/ui/control_array.h"

#include <filesystem>
#include <functional>

namespace vacancyrecap {

class VRDeskTop : public framework::desk::Desk {
public:
    // Over the archives of `folder` (empty: the archives folder); `clock` none: the system's.
    VRDeskTop(framework::ProgramState& state, framework::print::PrintMenu menu, const std::filesystem::path& folder = {},
              std::function<text::Date()> clock = {});

    // 0 and 1 the period, 2 and 3 the lowest and highest number of free rooms.
    ui::TextBox& Text1(int index) { return campi_(index); }
    QLabel& Label1(int index) { return etichette_(index); }

    // The range as the fields stand: an empty field sets no limit.
    Intervallo intervallo() const;

    // The handlers, as the events call them; tests call them too.
    void enterPressed(int index);
    void stampa();

private:
    framework::ProgramState& state_;
    framework::print::PrintMenu menu_;
    std::filesystem::path folder_;
    std::function<text::Date()> clock_;
    ui::ControlArray<ui::TextBox> campi_;
    ui::ControlArray<QLabel> etichette_;
};

} // namespace vacancyrecap

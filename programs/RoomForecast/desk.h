#pragma once
// RFDeskTop: the desk of the room-sales forecast, under the management password: the period,
// the kinds of bookings and guests to count, the progress of a run, "&Stampa" and "&Esci"
// beside, and the menus of the settings forms.
#include "programs/RoomForecast/previsione.h"

#include "framework/desk/desk.h"
#include "framework/print/report_file.h"
#include "framework/program_state.h"
#include "framework/startup.h"
#include "platform/ui/control_array.h"
#include "platform/ui/menus.h"

#include <QCheckBox>
#include <QLabel>

#include <filesystem>
#include <functional>

namespace roomforecast {

inline constexpr char kTitoloDomande[] = "Previsione Camere";
inline constexpr char kDomandaTabulato[] = "Tabulato per Tipo (Si) o per Arrangiamento (No) ?";
inline constexpr char kDomandaTotali[] = "Totali per Arrivi (Si) o per Presenze (No)?";

class RFDeskTop : public framework::desk::Desk {
public:
    // What the desk opens beside the per-type forecast; an empty one leaves its entry idle.
    struct Aggiunte {
        std::function<void(RFDeskTop&)> perArrangiamento;  // the "No" of the table question
        std::function<void(RFDeskTop&)> costi;             // menu "&Costi"
    };

    // Load runs the start-up sequence with `startup` (its folder: `folder`), whose own step
    // makes the column databases; each activation the access check. `folder` empty: the
    // archives folder.
    RFDeskTop(framework::ProgramState& state, framework::print::PrintMenu menu, const std::filesystem::path& folder = {},
              framework::StartupOptions startup = {}, Aggiunte aggiunte = {}, Orologio orologio = {});

    ui::ControlArray<QCheckBox> Chk;  // 0 confirmed, 1 option, 2 guests, 3 departures included
    ui::ControlArray<QLabel> Label2;  // 0 the day, 1 its rooms, 2 "Data di lavoro"
    ui::MenuArray menu;               // 1 "&Gruppi", 2 "&Costi"

    // The handlers, as the events call them; tests call them too.
    void stampa();
    void PrevisionePerTipologia();
    void PrevisionePerArrangiamento();
    void gruppi();

    OpzioniPrevisione opzioni() const;
    const std::filesystem::path& folder() const { return folder_; }
    framework::ProgramState& state() { return state_; }

private:
    using Scrivi = void (*)(const std::filesystem::path&, const std::string&, const std::string&,
                            const OpzioniPrevisione&, const Orologio&);
    // The totals question, then the period printed through `scrivi` with the progress shown.
    void previsione(Scrivi scrivi);

    framework::ProgramState& state_;
    framework::print::PrintMenu menu_;
    std::filesystem::path folder_;
    Aggiunte aggiunte_;
    Orologio orologio_;
};

} // namespace roomforecast

#pragma once
// OccDeskTop: the occupancy of the chosen hotel over a window of days, on a chart, under the
// management password; a day cursor moves through the window and "&Stampa" prints it.
#include "programs/occupancy_common/banco.h"
#include "programs/occupancy_common/grafico.h"
#include "programs/occupancy_common/occupazione.h"

#include "framework/print/report_file.h"
#include "framework/program_state.h"
#include "framework/startup.h"
#include "platform/ui/chart.h"
#include "platform/ui/control_array.h"
#include "platform/ui/form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <filesystem>
#include <functional>
#include <optional>

namespace veviruvizar {

inline constexpr const char kCaption[] = "Riepilogo Veviruvizar";

class OccDeskTop : public ui::Form {
public:
    // Load runs the start-up sequence with `startup` (its folder: `folder`), each activation
    // the access check. `folder` empty: the archives folder; `clock` none: the clock's.
    OccDeskTop(framework::ProgramState& state, framework::print::PrintMenu menu,
               const std::filesystem::path& folder = {}, framework::StartupOptions startup = {},
               std::function<text::Date()> clock = {});

    ui::Chart* Grafico;
    ui::ControlArray<QLabel> Label1, Label2;
    ui::ControlArray<QComboBox> Combo1;    // 0 the hotels, 1 the kinds of presences
    ui::ControlArray<ui::TextBox> Text1;   // 0 "Data inizio", 1 "N.Giorni"
    ui::ControlArray<ui::TextBox> Text2;   // 0 "TOT", 1 "Max Disp."
    QCheckBox* Chk;
    ui::ControlArray<QPushButton> Tasto;   // 0 "&Stampa", 2 "&Esci", 3 "&Aggiorna", 4-9 the cursor

    // The handlers, as the events call them; tests call them too.
    void enterPressed(int index);
    void buttonClicked(int index);
    void comboClick();

    const occupancy::HotelCorrente& hotel() const { return hotel_; }
    // The figures and window of the last update; none before the first.
    const std::optional<occupancy::SerieOccupazione>& serie() const { return serie_; }
    const occupancy::Finestra& finestra() const { return finestra_; }
    int cursore() const { return cursore_; }
    occupancy::Vista vista() const { return vista_; }

private:
    void aggiorna();
    void stampa();
    void muovi(int tasto);

    framework::ProgramState& state_;
    framework::print::PrintMenu menu_;
    std::filesystem::path folder_;
    std::function<text::Date()> clock_;
    occupancy::HotelCorrente hotel_;
    std::optional<occupancy::SerieOccupazione> serie_;
    occupancy::Finestra finestra_;
    int cursore_ = 1;
    occupancy::Vista vista_ = occupancy::Vista::Presenze;
};

} // namespace veviruvizar

#pragma once
// PrsDeskTop: the presence forecast of the chosen hotel over a window of days on the
// occupancy chart, narrowed to a client type and to a regular company or agency, with the
// figures of the day under the cursor; "&Stampa" writes the tables and the spreadsheet file.
#include "programs/StayOutlook/presenze.h"
#include "programs/occupancy_common/banco.h"
#include "programs/occupancy_common/grafico.h"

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
#include <QRadioButton>

#include <filesystem>
#include <functional>
#include <optional>

namespace stayoutlook {

inline constexpr const char kCaption[] = "Previsione Presenze";
inline constexpr const char kTitoloGenerale[] = "Presenze Generali dal ";
inline constexpr const char kTitoloArrangiamento[] = "Presenze per Arrangiamento dal ";

class PrsDeskTop : public ui::Form {
public:
    // Load runs the start-up sequence (no password by default; its folder: `folder`), each
    // activation the access check. `folder` empty: the archives folder; `clock` none: the clock's.
    PrsDeskTop(framework::ProgramState& state, framework::print::PrintMenu menu,
               const std::filesystem::path& folder = {},
               framework::StartupOptions startup = framework::StartupOptions::withoutAccess(true),
               std::function<text::Date()> clock = {});

    ui::Chart* Grafico;
    ui::ControlArray<QLabel> Label1, Label2;
    QComboBox* Combo1;                     // the hotels
    ui::ControlArray<ui::TextBox> Text1;   // 0 "Data inizio", 1 "N.Giorni"
    ui::ControlArray<ui::TextBox> Text2;   // 0 TOT, 1 CC, 2 MP, 3 PC, 5 AI; 4 the company, 6 the client type
    ui::ControlArray<QRadioButton> Opt;    // 0 "D" companies, 1 "A" agencies
    ui::ControlArray<QCheckBox> Chk;       // 0 "C", 1 "O"
    ui::ControlArray<QPushButton> Tasto;   // 0 "&Stampa", 1 "&Dettaglio", 2 "&Esci", 3 "&Aggiorna", 4-9 the cursor

    // The handlers, as the events call them; tests call them too.
    void enterPressed(int index);     // Text1(0), Text1(1)
    void dittaEntered();              // Enter in Text2(4)
    void buttonClicked(int index);
    void comboClick();

    const occupancy::HotelCorrente& hotel() const { return hotel_; }
    const std::optional<Previsione>& previsione() const { return previsione_; }
    const std::optional<DittaScelta>& ditta() const { return ditta_; }
    int cursore() const { return cursore_; }
    occupancy::Vista vista() const { return vista_; }

private:
    bool cercaDitta();
    void aggiorna();
    void stampa();
    void dettaglio();
    void muovi(int tasto);
    void disegna();
    void mostraGiorno();

    framework::ProgramState& state_;
    framework::print::PrintMenu menu_;
    std::filesystem::path folder_;
    std::function<text::Date()> clock_;
    occupancy::HotelCorrente hotel_;
    std::optional<DittaScelta> ditta_;
    std::optional<Previsione> previsione_;
    int cursore_ = 1;
    occupancy::Vista vista_ = occupancy::Vista::Presenze;
};

} // namespace stayoutlook

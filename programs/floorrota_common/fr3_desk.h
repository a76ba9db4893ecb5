#pragma once
// The floor-order desk "Ordine ai Piani": the housekeeper picks a hotel, a section of its room
// chart, a range of rooms, the reference day, the linen-change interval and a layout, and
// "&Stampa" runs that layout's list and shows the print menu. FloorRota's FR3Desk and
// FloorRotaQ's reduced desk are the same form; their differences are a FloorDesk.
#include "framework/desk/desk.h"
#include "framework/print/report_file.h"
#include "framework/program_state.h"
#include "platform/text/dates.h"
#include "platform/ui/control_array.h"
#include "platform/ui/form.h"
#include "platform/ui/menus.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace floorrota {

// What "&Stampa" hands to a list, as the desk holds it at the press.
struct Richiesta {
    int NumeroHotel = 0;
    int NumeroTableau = 0;
    std::string dallaCamera, allaCamera;  // the fields as they stand, not normalised again
    std::string dataRif;                  // dd/mm/yyyy, checked
    int N = 0;                            // the linen-change interval
    std::string CodiceAssistenza;         // the chosen hotel's option letters; " " without its row
    bool doppiaRiga = false;              // "Doppia riga per le note?" answered Yes (DoppiaRiga 6)
    std::filesystem::path folder;         // the archives folder
};

// A layout's list: asks its own questions, writes the report file and returns; a RunError
// (or any failure) leaves the previous report and opens no print menu.
using Lista = std::function<void(const Richiesta&)>;
// A housekeeping editor, opened modally over the desk; it works on the desk's hotel.
using Editore = std::function<void(ui::Form& desk, framework::ProgramState& state)>;

struct Posto {
    int x = 0, y = 0, w = 0, h = 0;  // twips
};

struct FloorDesk {
    std::string formName = "FR3Desk";
    std::string caption = "Ordine ai Piani";
    framework::desk::Twips place{2892, 2520};
    framework::desk::Twips size{3528, 3096};
    Posto frame{84, 0, 3372, 2448};
    // Combo1(0), Combo1(1), Text1(0) .. Text1(3), Tasto(0), Tasto(1).
    std::array<Posto, 2> combo{{{84, 504, 3144, 288}, {84, 1008, 3144, 288}}};
    std::array<Posto, 4> text{{{84, 1512, 852, 288}, {1008, 1512, 852, 288}, {1932, 1512, 1332, 288}, {84, 2016, 375, 285}}};
    std::array<Posto, 2> tasto{{{84, 2520, 1608, 516}, {1848, 2520, 1644, 516}}};
    // Label1(0) .. Label1(6): section, first room, last room, day, hotel, "Cambio  ogni", after the interval.
    std::array<std::string, 7> etichette{"N. Tableau ", "Dalla Camera", "Alla Camera", "Data riferimento", "N. Hotel ",
                                         "Cambio  ogni", "giorni"};
    bool etichetteSopra = true;         // above their fields; else at the left of them
    std::string intervallo = "3";       // the interval field at start
    // The layouts Opt(i) with their places and lists; none: one list, no choice.
    struct Layout {
        std::string caption;
        Posto posto;
        Lista lista;
    };
    std::vector<Layout> layouts;
    int layoutIniziale = 1;
    Lista lista;                        // the one list of a desk without layouts
    bool domandaDoppiaRiga = true;      // "Doppia riga per le note?" before each run
    bool soloTipiContati = true;        // the proposed range takes the rooms of types "C" only
    bool riparteAdOgniAttivazione = false;  // Activate puts back today, the first hotel and section
    bool focusStampaDopoTableau = false;
    bool waitcgAllaFine = true;         // waitcg<n> goes whenever the desk closes, not only by "&Esci"
    // The menus: "Impostazione &servizi" and "&Tabelle" with its four entries; none without.
    bool menu = true;
    Editore servizi, operatori, camereAssegnate, tempiRiassetto, controlli;
    // Load's first step (the work databases), before anything else.
    std::function<void(const std::filesystem::path& folder)> primaDelCarico;
    std::function<text::Date()> today;  // empty: the clock
};

class FR3Desk : public ui::Form {
public:
    // Load runs here; `menu` is the print menu after each run; `folder` empty: the archives folder.
    FR3Desk(FloorDesk layout, framework::ProgramState& state, framework::print::PrintMenu menu,
            const std::filesystem::path& folder = {}, QWidget* parent = nullptr);

    QGroupBox* SSFrame1 = nullptr;
    ui::ControlArray<QComboBox> Combo1;   // 0 hotels, 1 sections
    ui::ControlArray<QLabel> Label1;
    ui::ControlArray<ui::TextBox> Text1;  // 0 first room, 1 last room, 2 day, 3 interval
    ui::ControlArray<QRadioButton> Opt;
    ui::ControlArray<QPushButton> Tasto;  // 0 "&Stampa", 1 "&Esci"
    ui::MenuArray menu, menu1;

    int16_t NumeroTableau() const { return NumeroTableau_; }
    int DoppiaRiga() const { return DoppiaRiga_; }  // 6 Yes, 7 No
    // True once Load or a choice found nothing to work on: the desk closes when shown.
    bool finito() const { return finito_; }

    // The handlers, as the events call them; tests call them too.
    void hotelScelto();
    void tableauScelto();
    void enter(int index);
    void tastoClick(int index);
    void menuClick(int index);
    void menu1Click(int index);

protected:
    void done(int result) override;

private:
    void placeControls();
    void carica();
    bool riempiHotel();
    std::vector<std::string> sezioni(int hotel) const;
    std::string oggi() const;
    void stampa();

    FloorDesk layout_;
    framework::ProgramState& state_;
    framework::print::PrintMenu menu_;
    std::filesystem::path folder_;
    int16_t NumeroTableau_ = 0;
    int DoppiaRiga_ = 7;
    int hotelPrecedente_ = -1;
    bool finito_ = false;
    bool primaAttivazione_ = true;
};

// The number in the first three characters of a list item.
int16_t numeroVoce(const std::string& voce);

} // namespace floorrota

#pragma once
// The desk BT1DeskTop of the allotment summaries: the period, "Ditta" or "Agenzia", the company
// or agency list with its code field, the hotel list, "&Stampa" and "&Esci". BlockTally2 asks
// for a range of months and offers the "Extra allotment inclusi" tick; BlockTally1 asks for a
// year. The differences are the options below.
#include "programs/blocktally_common/riepilogo.h"

#include "framework/desk/desk.h"
#include "framework/print/report_file.h"
#include "platform/ui/controls.h"

#include <QCheckBox>
#include <QComboBox>

#include <filesystem>
#include <functional>
#include <string>

namespace blocktally {

struct OpzioniDesk {
    enum class Periodo { Mesi, Anno };
    Periodo periodo = Periodo::Mesi;
    bool extra = true;             // the tick is on the desk; without it every sale counts
    bool extraPrimaDelHotel = true;  // the tick stands between the code field and the hotel list
    std::string sfondoCampi;       // style-sheet colours of the text boxes and of the lists
    std::string sfondoListe;
    int altezza = 4680;            // twips

    static OpzioniDesk BlockTally2();
    static OpzioniDesk BlockTally1();
};

inline constexpr const char kCaption[] = "Riepilogo Davurivadu";

class BT1DeskTop : public framework::desk::Desk {
public:
    // Over the archives of `folder` (empty: the archives folder); `clock` none: the system's.
    // `menu` is shown after each report.
    BT1DeskTop(OpzioniDesk opzioni, framework::ProgramState& state, framework::print::PrintMenu menu,
               const std::filesystem::path& folder = {}, std::function<text::Date()> clock = {});

    const OpzioniDesk& opzioni() const { return opzioni_; }
    // BlockTally2: 0, 1 start year and month, 2, 3 end year and month; BlockTally1: 0 the year.
    ui::TextBox& Text1(int index) { return campi_(index); }
    int campi() const { return campi_.upperBound() + 1; }
    QLabel& Label1(int index) { return etichette_(index); }
    ui::OptionGroup Opt;          // 0 "Ditta", 1 "Agenzia"
    QComboBox* Combo1 = nullptr;  // the hotels
    QComboBox* Combo2 = nullptr;  // the companies or agencies
    ui::TextBox* Text2 = nullptr; // a code to pick
    QCheckBox* Chk1 = nullptr;    // "Extra allotment inclusi"; none in BlockTally1

    // The handlers, as the events call them; tests call them too.
    void load();
    void activateDefaults();
    void optClick(int index);
    void combo1Click();
    void text1Enter(int index);
    void text2Enter();
    void stampa();

    // The request as the desk stands (the period already checked into `mesi`).
    Richiesta richiesta(std::vector<Mese> mesi) const;

private:
    void riempiLista(bool ditta, int larghezzaDitta);
    void avviso(const std::string& testo);

    OpzioniDesk opzioni_;
    framework::print::PrintMenu menu_;
    std::filesystem::path folder_;
    std::function<text::Date()> clock_;
    ui::ControlArray<ui::TextBox> campi_;
    ui::ControlArray<QLabel> etichette_;
    bool riempiendo_ = false;
};

} // namespace blocktally

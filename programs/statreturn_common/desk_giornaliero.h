#pragma once
// What the desks of the daily returns share: the caption, the date box and its Enter, the
// buttons "&Stampa" and "&Esci" at the right, the hotel of Raver.pss with its option letters,
// a start-up failure said when the desk shows, and the check of the date at "&Stampa".
#include "programs/statreturn_common/registri.h"

#include "framework/desk/desk.h"
#include "framework/print/report_file.h"
#include "framework/program_state.h"

#include <functional>
#include <optional>
#include <string>

namespace stats {

class DeskGiornaliero : public framework::desk::Desk {
public:
    struct Forma {
        std::string finestra;  // the window's name
        framework::desk::Twips misura;
        std::string cornice;   // SSFrame1's caption
        bool esceTogliendoWaitcg = true;
    };

    QPushButton& Tasto(int index) { return T(index); }
    // What stopped the start-up; the desk says it and closes when it is activated.
    const std::string& erroreAvvio() const { return erroreAvvio_; }

protected:
    // `programma` names the print menu's forms; `menu` and `today` stand in for them in tests.
    DeskGiornaliero(const Forma& forma, framework::ProgramState& state, const char* programma,
                    std::function<void(int)> tasto, framework::print::PrintMenu menu,
                    std::function<text::Date()> today);

    // The start-up: Raver.pss's hotel and its option letters into the state, then `proprio` for
    // a valid hotel; a failure is kept and told when the desk shows.
    void avvio(const std::function<void(int16_t hotel)>& proprio);
    // Also on activation, after the start-up check.
    void allAttivazione(std::function<void()> f) { attivazione_ = std::move(f); }

    // "&Stampa"'s check: Text1 normalised and accepted, or none (Text1 shows today, with the focus).
    std::optional<std::string> dataDiStampa();
    // Runs a print with the hourglass, which goes when the print menu shows.
    void conClessidra(const std::function<void(const framework::print::PrintMenu& menu)>& stampa);

    framework::ProgramState& state_;
    HotelRaver hotel_;
    framework::print::ReportName nomeReport_;

private:
    framework::print::PrintMenu menu_;
    std::string erroreAvvio_;
    std::function<void()> attivazione_;
};

} // namespace stats

#pragma once
// The desk of the cash-desk registers: the first and the last day of the period in a frame,
// "&Stampa" and "&Esci". "&Stampa" prints only with two valid dates; a first date after the
// last still prints, as a register of its totals alone.
#include "framework/desk/desk.h"
#include "framework/print/report_file.h"
#include "framework/program_state.h"

#include <functional>
#include <string>

namespace till {

// The layout of a register's desk: its form and button array names, caption and the labels of
// the two dates, buttons under the frame.
framework::desk::DeskLayout disegnoRegistro(std::string formName, std::string caption, std::string dal, std::string al,
                                            std::string buttonArray);

class RegistroDesk : public framework::desk::Desk {
public:
    // The register's routine, given the two dates as the boxes hold them and the menu it
    // shows once the report is written.
    using Routine = std::function<void(const std::string& DataDal, const std::string& DataAl,
                                       const framework::print::PrintMenu& menu)>;

    // `layout` gives the form's names, captions and places; its buttons are the desk's.
    RegistroDesk(framework::desk::DeskLayout layout, framework::ProgramState& state, framework::print::PrintMenu menu,
                 Routine routine);

    // "&Stampa", as the button calls it; tests call it too.
    void stampa();

private:
    framework::ProgramState& state_;
    framework::print::PrintMenu menu_;
    Routine routine_;
};

} // namespace till

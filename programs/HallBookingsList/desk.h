#pragma once
// The main form HallBookingsList: the span of days in a frame, "&Stampa" and "&Esci".
#include "framework/desk/desk.h"
#include "framework/print/report_file.h"
#include "framework/program_state.h"
#include "platform/text/dates.h"

#include <filesystem>
#include <functional>

namespace hallbookingslist {

class HallBookingsList : public framework::desk::Desk {
public:
    // `folder` empty: the archives folder; `clock` empty: the system's, for the title's date.
    HallBookingsList(framework::ProgramState& state, framework::print::PrintMenu menu,
                     const std::filesystem::path& folder = {}, std::function<text::Date()> clock = {});

    // "&Stampa", as the button calls it; tests call it too.
    void stampa();

private:
    framework::ProgramState& state_;
    framework::print::PrintMenu menu_;
    std::filesystem::path folder_;
    std::function<text::Date()> clock_;
};

} // namespace hallbookingslist

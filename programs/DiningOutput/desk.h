#pragma once
// The desk DODeskTop: the two dates of the period and "&Stampa".
#include "framework/desk/desk.h"
#include "framework/print/report_file.h"

#include <filesystem>
#include <memory>

namespace diningoutput {

// Load reads the option letters of hotel 1 from `folder` (empty: the archives folder) and puts
// today's date into "Dalla Data"; "&Stampa" runs CalcolaRistorante with the two texts as they
// stand, then `menu`.
std::unique_ptr<framework::desk::Desk> DODeskTop(framework::ProgramState& state, framework::print::PrintMenu menu,
                                                 const std::filesystem::path& folder = {});

} // namespace diningoutput

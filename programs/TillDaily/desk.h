#pragma once
// The desk TillDailyDT: the two dates of the period, "&Stampa" and "&Esci".
#include "framework/desk/desk.h"
#include "framework/print/report_file.h"

#include <filesystem>
#include <memory>

namespace tilldaily {

// The fields start empty; "&Stampa" runs StampaIncassi in `folder` (empty: the archives folder)
// with the two texts as they stand, then `menu`.
std::unique_ptr<framework::desk::Desk> TillDailyDT(framework::ProgramState& state, framework::print::PrintMenu menu,
                                                   const std::filesystem::path& folder = {});

} // namespace tilldaily

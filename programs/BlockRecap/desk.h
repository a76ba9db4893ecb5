#pragma once
// The desk BRcDT of the allotment recap: the from-date, "&Stampa" and "&Esci".
#include "programs/BlockRecap/riepilogo.h"

#include "framework/desk/desk.h"

#include <functional>
#include <memory>

namespace blockrecap {

// The desk over the archives of `folder` (empty: the archives folder). Its Load reads the
// option letters of hotel 1 (one blank without that row); "&Stampa" checks the date first,
// then runs StampaBRc, the desk's caption following the run; `clock` stands for the system's.
std::unique_ptr<framework::desk::Desk> BRcDT(framework::ProgramState& state, framework::print::PrintMenu menu,
                                             const std::filesystem::path& folder = {},
                                             std::function<text::Date()> clock = {},
                                             std::chrono::milliseconds attesa = framework::kRunLockWait);

} // namespace blockrecap

#pragma once
// The desk BookingYieldDT of the reservation yield, under the management password: the
// period's first and last day, "&Stampa" and "&Esci".
#include "framework/desk/desk.h"
#include "framework/print/report_file.h"
#include "framework/startup.h"

#include <filesystem>
#include <memory>

namespace bookingyield {

// The desk over the archives of `folder` (empty: the archives folder). Its Load runs the
// start-up with the management password (`startup`; tests put a stand-in prompt there) and
// each activation closes it unless access was granted. "&Stampa" refuses a box that holds no
// date with the date message, else runs StampaRiepilogoResa.
std::unique_ptr<framework::desk::Desk> BookingYieldDT(framework::ProgramState& state, framework::print::PrintMenu menu,
                                                      const std::filesystem::path& folder = {},
                                                      framework::StartupOptions startup = {});

} // namespace bookingyield

#pragma once
// The restaurant links' list of charges not made: the workstation's report file, then the
// question whether to see it, and on Yes the print menu on it.
#include "framework/program_state.h"

#include <filesystem>
#include <string>
#include <vector>

class QWidget;

namespace dining {

inline constexpr char kRiscontratiErrori[] = "Riscontrati errori, visualizzarli?";
inline constexpr char kMancatiAddebiti[] = "Mancati Addebiti";
// The print menu the links carry.
inline constexpr char kProgrammaMenu[] = "DiningLink";

// Replaces the report file fd<PCLocal> of `folder` (empty: the archives folder) with `righe`.
void scriviErrori(const std::vector<std::string>& righe, const std::filesystem::path& folder = {});

// "Riscontrati errori, visualizzarli?"; on Yes the print menu, modally. Without a clerk the
// list goes to standard error and the run did not do its whole job.
void chiediDiVedereErrori(framework::ProgramState& state, QWidget* parent = nullptr);

} // namespace dining

#pragma once
// BoardSummary and BoardSummary1 over the demo year, against hand-written SQLite giving the
// same figures in the same run.
#include <filesystem>
#include <string>

// `dal`/`al` dd/mm/yyyy. False when a figure differs or a report takes 10 s or more.
bool misuraBoardSummary(const std::filesystem::path& folder, const std::string& dal, const std::string& al);

#pragma once
// A past month for the tourism board's tables: the board's window offers only the years
// 2006 to 2012, older than the demonstration's span.
#include <filesystem>

namespace demo {

// Departed guests of May 2008 in the history and the store's presences of 30/04/2008.
void addZur(const std::filesystem::path& folder);

} // namespace demo

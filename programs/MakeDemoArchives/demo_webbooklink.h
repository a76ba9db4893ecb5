#pragma once
// What the demonstration adds for the web-bookings link.
#include <filesystem>

namespace demo {

// WebBookLink.txt with its defaults, the client notes' archive, and two guests' requests of
// one family waiting in the transit file.
void addWebBookLink(const std::filesystem::path& folder);

} // namespace demo

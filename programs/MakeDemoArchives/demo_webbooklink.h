#pragma once
// What the demonstration adds for the web-bookings link.
#include "programs/MakeDemoArchives/demo_hotel.h"

#include <filesystem>

namespace demo {

// WebBookLink.txt with the hotel's own codes for the web's kinds of request, room and stay, the
// client notes' archive, and two guests' requests of one family waiting in the transit file,
// arriving in the demonstration's coming weeks.
void addWebBookLink(const std::filesystem::path& folder, const Options& options);

// The days of the sample requests, as the transit file writes them (dd/mm/yyyy).
struct WebStay {
    std::string arrivo, partenza;
};
WebStay webBookStay(const Options& options);

} // namespace demo

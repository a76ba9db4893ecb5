#pragma once
// The bookings list's demonstration: prices for the meeting-room services the hotel's items
// leave at zero, and notes on two bookings, so the list shows totals and notes.
#include <filesystem>

namespace demo {

// Into the HallPlanner.mdb of `folder` once its bookings are written.
void addHallBookingsList(const std::filesystem::path& folder);

} // namespace demo

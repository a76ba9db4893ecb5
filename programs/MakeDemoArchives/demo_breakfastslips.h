#pragma once
// What the breakfast vouchers find beside the archives: the fixed text and the two logos.
#include <filesystem>

namespace demo {

// BreakfastSlips.txt, logo1.jpg (the hotel's mark) and logo2.jpg (a cup) in `folder`.
void writeBreakfastSlips(const std::filesystem::path& folder);

} // namespace demo

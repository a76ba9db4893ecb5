#pragma once
// The front office's room list for the allotment program: book1.pss beside the archives.
#include "programs/MakeDemoArchives/demo_hotel.h"

#include <filesystem>

namespace demo {

// book1.pss in `folder`: three rooms of hotel 1 in service for the first long weekend (Friday
// to Monday) two weeks after the demonstration's today, for the first company.
void writeRoomListHandOff(const std::filesystem::path& folder, const Options& options);

} // namespace demo

#pragma once
// What the C/59's other builds find beside the archives: the transmission program's outbox
// and the twins' room ranges for a building shared by two businesses.
#include <filesystem>

namespace demo {

// The outbox folder "Trasmissione", and StatReturn1.txt (rooms 101 to 199) and StatReturn2.txt
// (rooms 201 to 999), neither with a definitive page yet.
void writeStatReturnFiles(const std::filesystem::path& folder);

} // namespace demo

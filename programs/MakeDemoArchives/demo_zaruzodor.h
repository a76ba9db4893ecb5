#pragma once
// The apartment contracts of the demonstration: two saved contracts of a regular client (the
// first with its monthly terms), an urgent note, the counter file and the default print template.
#include "programs/MakeDemoArchives/demo_hotel.h"

#include <filesystem>

namespace demo {

// Into `folder`, whose regular clients and rooms are written already.
void writeZaruzodor(const std::filesystem::path& folder, const Options& options);

} // namespace demo

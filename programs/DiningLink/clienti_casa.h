#pragma once
// The guest list ClientiCasa.mdb that the point of sale reads: one row per room with the
// name of its first guest in house.
#include <filesystem>
#include <string>
#include <string_view>

namespace dininglink {

namespace fs = std::filesystem;

// Modo "1" check-in (the card's name, else "CLIENTE IN CASA"), "0" check-out (" "), "2" a
// room with no guest in a rebuild (" " when it has no card either, else left as it is); any
// other mode leaves the row as it is. The room's row is added when missing.
void AggiornaCamera(std::string_view Camera, std::string_view Modo, const fs::path& folder = {});

// Every counted room again: "1" where an in-house first guest has the room, else "2". Rows
// of rooms no longer counted stay as they are.
void AggiornaClientiCasa(const fs::path& folder = {});

} // namespace dininglink

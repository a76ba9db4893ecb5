#pragma once
// The rooms the restaurant links list for their points of sale: the counted rooms of the
// hotel and the rooms that have a first guest in house.
#include "platform/db/database.h"

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace dining {

// The numbers of the counted rooms (their type's Tipologia "C"), in room order, empty ones
// left out; from NumeriCamere.mdb and TipiCamere.mdb of `folder` (empty: the archives folder).
std::vector<std::string> camereContate(const std::filesystem::path& folder = {});

// The rooms of the in-house first guests (NumeroComponente 1, not departed) of an open
// Scheda_Cliente.mdb, every hotel's.
std::set<std::string> camereConOspite(db::Database& schedaCliente);

} // namespace dining

#pragma once
// The guest in house of a room as the links read it from Scheda_Cliente.mdb, opened for each
// look-up and closed again; and whether a room exists in NumeriCamere.mdb.
#include "archives/room_cards.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace links {

enum class Ospite {
    QualsiasiScheda,           // the first card in NumeroProgressivo order not departed
    PrimoComponenteAlbergo1,   // the same, of hotel 1 and with NumeroComponente 1
};

// db::Error when the archive cannot be read.
std::optional<archives::RoomCard> ospiteInCasa(const std::filesystem::path& archivi, std::string_view camera,
                                               Ospite quale);
bool cameraEsiste(const std::filesystem::path& archivi, std::string_view camera);

// yyyymmdd as dd/mm/yyyy, by character position.
std::string dataSchermo(std::string_view yyyymmdd);

} // namespace links

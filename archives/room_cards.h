#pragma once
// The cards a room number leads to: the guests in house who hold an account of their own,
// and the open outside customers filed under a box number. The charge stations choose
// whom a charge goes to from these.
#include "platform/db/database.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace archives {

struct RoomCard {
    std::int32_t NumeroProgressivo = 0;
    std::string NomeCliente;
    std::int16_t ContoExtra = 0;
    std::string NumeroCamera;
    std::int16_t Beverage = 0;  // the accounts of the restaurant's drinks and food; 0 none
    std::int16_t Food = 0;
    std::string DataArrivo;    // yyyymmdd
    std::string DataPartenza;
};

// The cards of an open Scheda_Cliente.mdb in `room` of `hotel` that have not departed
// (Partito other than "S") and are the room's first guest or a guest on their own (not a
// family head, attached to no family head nor group leader), in NumeroProgressivo order.
std::vector<RoomCard> inHouseGuestsOfRoom(db::Database& schedaCliente, std::string_view room, int hotel = 1);

// The room's first guest in house: the first card in NumeroProgressivo order of `room` and
// `hotel` with NumeroComponente 1 that has not departed. The restaurant links charge it and
// list it for their points of sale.
std::optional<RoomCard> firstGuestOfRoom(db::Database& schedaCliente, std::string_view room, int hotel = 1);

// The room's guest in house in any hotel and of any place in the room: the first card in
// NumeroProgressivo order of `room` that has not departed. The key-card link keys it.
std::optional<RoomCard> firstInHouseOfRoomAnyHotel(db::Database& schedaCliente, std::string_view room);

// The open cards (Partito "N") of an open ClientiEsterni.mdb filed under `box` of `hotel`,
// in NumeroProgressivo order.
std::vector<RoomCard> openOutsideCustomersOfBox(db::Database& clientiEsterni, std::string_view box, int hotel = 1);

} // namespace archives

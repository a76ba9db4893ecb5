/*
 * Turns a room or box number into guest cards. One query helper reads Scheda_Cliente, and each
 * public look-up hands it the condition that says who counts, plus the hotel. As the helper sorts
 * by NumeroProgressivo, a look-up that wants one card takes the front of the list. The caller
 * supplies the open database, and nothing is kept between calls.
 */
#include "archives/room_cards.h"

#include "archives/definitions.h"
#include "platform/db/recordset.h"

namespace archives {

namespace {

std::int16_t intOrZero(const db::Value& v) { return v.isNull() ? 0 : v.toInt(); }

// `hotel` 0: every hotel.
std::vector<RoomCard> cards(db::Database& db, const std::string& where, std::string_view room, int hotel) {
    // Values are bound by position: the room first, then the hotel, which is added under the same
    // test that puts its question mark in the SQL.
    std::vector<db::Value> params{db::Value(room)};
    if (hotel != 0) params.push_back(db::Value::integer(static_cast<std::int16_t>(hotel)));
    // `where` is pasted in after an AND, so a condition holding an Or needs its own brackets;
    // without them the Or would let in cards of other rooms.
    db::Recordset rs = db.openRecordset(
        "SELECT NumeroProgressivo, NomeCliente, ContoExtra, NumeroCamera, Beverage, Food, DataArrivo, DataPartenza FROM "
        "Scheda_Cliente WHERE NumeroCamera = ? AND " + std::string(hotel != 0 ? "NumeroHotel = ? AND " : "") + where +
            " ORDER BY NumeroProgressivo",
        db::RecordsetType::Snapshot, params);
    std::vector<RoomCard> out;
    for (; !rs.eof(); rs.moveNext()) {
        RoomCard c;
        c.NumeroProgressivo = rs.value(Scheda_Cliente::NumeroProgressivo).toLong();
        c.NomeCliente = rs.value(Scheda_Cliente::NomeCliente).toText();
        c.ContoExtra = intOrZero(rs.value(Scheda_Cliente::ContoExtra));
        c.NumeroCamera = rs.value(Scheda_Cliente::NumeroCamera).toText();
        c.Beverage = intOrZero(rs.value(Scheda_Cliente::Beverage));
        c.Food = intOrZero(rs.value(Scheda_Cliente::Food));
        c.DataArrivo = rs.value(Scheda_Cliente::DataArrivo).toText();
        c.DataPartenza = rs.value(Scheda_Cliente::DataPartenza).toText();
        out.push_back(std::move(c));
    }
    return out;
}

} // namespace

std::vector<RoomCard> inHouseGuestsOfRoom(db::Database& schedaCliente, std::string_view room, int hotel) {
    // An empty Partito is a guest in house too.
    return cards(schedaCliente,
                 "(Partito Is Null Or Partito <> 'S') AND (NumeroComponente = 1 Or (CapoFamiglia = 'N' And "
                 "CodiceCapoFamiglia = 0 And CodiceCapoGruppo = 0))",
                 room, hotel);
}

std::optional<RoomCard> firstGuestOfRoom(db::Database& schedaCliente, std::string_view room, int hotel) {
    std::vector<RoomCard> c = cards(schedaCliente, "(Partito Is Null Or Partito <> 'S') AND NumeroComponente = 1", room, hotel);
    if (c.empty()) return std::nullopt;
    return std::move(c.front());
}

std::optional<RoomCard> firstInHouseOfRoomAnyHotel(db::Database& schedaCliente, std::string_view room) {
    std::vector<RoomCard> c = cards(schedaCliente, "(Partito Is Null Or Partito <> 'S')", room, 0);
    if (c.empty()) return std::nullopt;
    return std::move(c.front());
}

// Plain equality leaves out a card whose Partito is Null, which the guest look-ups above accept.
std::vector<RoomCard> openOutsideCustomersOfBox(db::Database& clientiEsterni, std::string_view box, int hotel) {
    return cards(clientiEsterni, "Partito = 'N'", box, hotel);
}

} // namespace archives

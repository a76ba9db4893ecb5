/*
 * Checks three lookups of guest cards by room, on archives that mix cards to be found with cards
 * to be left out. The lookups pass over departed guests and go by rising NumeroProgressivo; the
 * two on Scheda_Cliente.mdb also take a hotel number, 1 when none is given. numbers() reduces a
 * list of cards to those numbers, so that one comparison covers both choice and order.
 */
#include "archives/room_cards.h"

#include "testing/archives/archive_folder.h"

#include <gtest/gtest.h>

namespace {

using RoomCards = testing_support::InArchivesFolder;

std::vector<std::int32_t> numbers(const std::vector<archives::RoomCard>& cards) {
    std::vector<std::int32_t> out;
    for (const auto& c : cards) out.push_back(c.NumeroProgressivo);
    return out;
}

TEST_F(RoomCards, GuestsWithAnAccountOfTheirOwnInCardOrder) {
    archives.add("Scheda_Cliente.mdb", "Scheda_Cliente",
                 {"NumeroHotel", "NumeroProgressivo", "NumeroCamera", "NumeroComponente", "CapoFamiglia",
                  "CodiceCapoFamiglia", "CodiceCapoGruppo", "Partito", "NomeCliente", "ContoExtra"},
                 {{1, 30, "101", 2, "N", 0, 0, "N", "VERDI ANNA", 2},       // on her own, second in the room
                  {1, 12, "101", 1, "S", 0, 0, "N", "ROSSI MARIO", 1},      // first guest
                  {1, 13, "101", 2, "N", 12, 0, "N", "ROSSI LUCA", 1},      // family member
                  {1, 14, "101", 3, "N", 0, 9, "N", "BIANCHI PIA", 1},      // member of a group
                  {1, 11, "101", 1, "S", 0, 0, "S", "NERI UGO", 1},         // departed
                  {1, 15, "101", 1, "S", 0, 0, db::Value(), "GIALLI EVA", 3},  // Partito never set
                  {2, 16, "101", 1, "S", 0, 0, "N", "ALTRO HOTEL", 1},
                  {1, 17, "1010", 1, "S", 0, 0, "N", "ALTRA CAMERA", 1}});
    db::Database db = archives.open("Scheda_Cliente.mdb");
    const auto cards = archives::inHouseGuestsOfRoom(db, "101");
    // Card 30 went in first and comes out last: the order is that of the card number, not of
    // entry. Room 1010 shows that the room must match as a whole, and card 15 that an unset
    // Partito counts as still in the house.
    EXPECT_EQ(numbers(cards), (std::vector<std::int32_t>{12, 15, 30}));
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_EQ(cards[2].NomeCliente, "VERDI ANNA");
    EXPECT_EQ(cards[2].ContoExtra, 2);
    EXPECT_EQ(numbers(archives::inHouseGuestsOfRoom(db, "101", 2)), (std::vector<std::int32_t>{16}));
    // The room is a value, never part of the statement.
    EXPECT_TRUE(archives::inHouseGuestsOfRoom(db, "101' Or '1'='1").empty());
}

TEST_F(RoomCards, TheFirstGuestOfARoomWithTheRestaurantAccounts) {
    archives.add("Scheda_Cliente.mdb", "Scheda_Cliente",
                 {"NumeroHotel", "NumeroProgressivo", "NumeroCamera", "NumeroComponente", "Partito", "NomeCliente",
                  "Beverage", "Food"},
                 {{1, 40, "105", 1, "N", "SECONDA SCHEDA", 2, 3},
                  {1, 21, "105", 2, "N", "ACCOMPAGNATORE", 1, 1},   // not the first guest
                  {1, 20, "105", 1, "S", "PARTITO", 1, 1},
                  {1, 22, "105", 1, db::Value(), "SENZA PARTITO", 4, 0},
                  {2, 10, "105", 1, "N", "ALTRO HOTEL", 1, 1}});
    db::Database db = archives.open("Scheda_Cliente.mdb");
    const auto g = archives::firstGuestOfRoom(db, "105");
    // Stops the test when no card was found, since the lines below dereference the result.
    ASSERT_TRUE(g);
    // Cards 22 and 40 both qualify, as first person in the room and not departed, and the lower
    // number wins. Card 20 would be lower still, but its guest has left.
    EXPECT_EQ(g->NumeroProgressivo, 22);
    EXPECT_EQ(g->NomeCliente, "SENZA PARTITO");
    EXPECT_EQ(g->NumeroCamera, "105");
    EXPECT_EQ(g->Beverage, 4);
    EXPECT_EQ(g->Food, 0);
    EXPECT_EQ(archives::firstGuestOfRoom(db, "105", 2)->NumeroProgressivo, 10);
    EXPECT_FALSE(archives::firstGuestOfRoom(db, "106"));
}

TEST_F(RoomCards, OpenOutsideCustomersOfABox) {
    archives.add("ClientiEsterni.mdb", "Scheda_Cliente", {"NumeroProgressivo", "NumeroCamera", "Partito", "NomeCliente"},
                 {{7, "E01", "N", "CIRCOLO VELA"}, {5, "E01", "N", "STUDIO LEGALE"}, {6, "E01", "S", "CHIUSO"},
                  {8, "E02", "N", "ALTRO BOX"}});
    db::Database db = archives.open("ClientiEsterni.mdb");
    // Card 7 went in before card 5, so the result shows the sorting; the departed card 6 is left
    // out. The box code stands in NumeroCamera.
    EXPECT_EQ(numbers(archives::openOutsideCustomersOfBox(db, "E01")), (std::vector<std::int32_t>{5, 7}));
    EXPECT_TRUE(archives::openOutsideCustomersOfBox(db, "E03").empty());
}

} // namespace

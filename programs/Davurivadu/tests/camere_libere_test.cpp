/*
 * Covers when a room counts as free, how rooms are assigned automatically, and how the room-list
 * file becomes list lines. CameraLibera answers 1 or 0 from closures, guests in house and
 * reservations. AssegnaCamere uses the same archives plus the lines already on the desk, adds a
 * line per run of ticked nights and returns how many rooms it could not find. The last tests fix
 * the positions at which dates are later cut out of a line.
 */
#include "programs/Davurivadu/camere_libere.h"

#include "archives/allotments.h"
#include "platform/files/line_file.h"
#include "testing/archives/archive_folder.h"
#include "testing/temp_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace davurivadu {
namespace {

using testing_support::Rows;

// Each room carries one condition, so a failing case points at a single row. The reservations
// share the same dates and differ in kind, persons, number or hotel.
class FreeRooms : public testing_support::InArchivesFolder {
protected:
    void SetUp() override {
        archives.add("Generico.mdb", "Camere_Inagibili", {"NumeroHotel", "NumeroCamera", "DataInizio", "DataFine"},
                     {{1, "101", "20240105", "20240110"}});
        // 102 is in house and 103 has left; 109 has no value in Partito, which must count as still
        // in house and not drop out of the search.
        archives.add("Scheda_Cliente.mdb", "Scheda_Cliente",
                     {"NumeroHotel", "NumeroProgressivo", "NumeroCamera", "Partito", "DataArrivo", "DataPartenza"},
                     {{1, 1, "102", "N", "20240101", "20240110"},
                      {1, 2, "103", "S", "20240101", "20240110"},
                      {1, 3, "109", db::Value(), "20240101", "20240110"}});
        archives.add("Camere_Prenotazione.mdb", "Camere_Prenotazione",
                     {"NumeroHotel", "NumeroPrenotazione", "NumeroCamera", "NumeroPersone", "TipoPrenotazione",
                      "DataArrivo", "DataPartenza"},
                     {{1, 5, "104", 2, "C", "20240115", "20240117"},
                      {1, 6, "105", 2, "W", "20240115", "20240117"},
                      {1, 7, "106", 0, "C", "20240115", "20240117"},
                      {1, 8, "107", 1, "R", "20240115", "20240117"},
                      {1, 9, "111", 2, "D", "20240115", "20240117"},
                      {1, 10, "112", 2, "O", "20240115", "20240117"},
                      {1, 11, "113", 2, "A", "20240115", "20240117"},
                      {1, 0, "114", 2, "C", "20240115", "20240117"},
                      {2, 12, "108", 2, "C", "20240115", "20240117"},
                      {1, 13, "10'A", 2, "C", "20240115", "20240117"}});
        // A room assigned by name to some allotment: only the three searches make a room busy.
        archives::CreaAllotments(folder.path());
        archives.add("Davurivadu.mdb", "CamereAssegnate",
                     {"NumeroHotel", "NumeroPrenotazione", "NumeroCamera", "DataArrivo", "DataPartenza"},
                     {{1, 40, "110", "20240101", "20240131"}});
    }
};

TEST_F(FreeRooms, EachSearchBlocksOnlyTheNightsItHolds) {
    struct Caso {
        const char *camera, *dal, *al;
        int hotel, libera;
    };
    // "al" is a departure day, so 04/01 to 05/01 asks about the night of the 4th alone and a
    // closure starting on the 5th does not block it. Closures include their last day, while guests
    // and reservations free the room on the day of departure: compare 101 and 102, both from 10/01
    // to 12/01.
    const Caso casi[] = {
        // Out of order from the 5th up to and including the 10th.
        {"101", "10/01/2024", "12/01/2024", 1, 0},
        {"101", "11/01/2024", "12/01/2024", 1, 1},
        {"101", "01/01/2024", "05/01/2024", 1, 1},
        {"101", "04/01/2024", "05/01/2024", 1, 1},
        {"101", "05/01/2024", "06/01/2024", 1, 0},
        {"101", "10/01/2024", "12/01/2024", 2, 1},
        // A guest in house up to the 10th: leaving on the first night does not block it.
        {"102", "10/01/2024", "12/01/2024", 1, 1},
        {"102", "09/01/2024", "10/01/2024", 1, 0},
        {"103", "05/01/2024", "06/01/2024", 1, 1},  // departed
        {"109", "05/01/2024", "06/01/2024", 1, 0},  // Partito without a value: in house
        // A reservation line for the nights of the 15th and 16th; a one-night period tests one night.
        {"104", "14/01/2024", "15/01/2024", 1, 1},
        {"104", "16/01/2024", "17/01/2024", 1, 0},
        {"104", "17/01/2024", "18/01/2024", 1, 1},
        {"104", "01/01/2024", "31/01/2024", 1, 0},
        {"105", "15/01/2024", "17/01/2024", 1, 1},  // waiting list
        {"106", "15/01/2024", "17/01/2024", 1, 1},  // no persons
        {"107", "15/01/2024", "17/01/2024", 1, 0},  // an allotment
        {"111", "15/01/2024", "17/01/2024", 1, 0},
        {"112", "15/01/2024", "17/01/2024", 1, 0},
        {"113", "15/01/2024", "17/01/2024", 1, 1},  // taken up at check-in: the guest cards count
        {"114", "15/01/2024", "17/01/2024", 1, 1},  // no reservation number
        {"108", "15/01/2024", "17/01/2024", 1, 1},  // another hotel's
        {"108", "15/01/2024", "17/01/2024", 2, 0},
        {"110", "05/01/2024", "06/01/2024", 1, 1},  // assigned by name only
        // Searched as typed, an apostrophe too.
        {"10'A", "15/01/2024", "17/01/2024", 1, 0},
        {"10A", "15/01/2024", "17/01/2024", 1, 1},
        {"10'A' OR ''='", "15/01/2024", "17/01/2024", 1, 1},
    };
    for (const Caso& c : casi) {
        // The hotel is part of the trace because the same room and dates appear for two hotels
        // with opposite results.
        SCOPED_TRACE(std::string(c.camera) + " " + c.dal + " " + c.al + " hotel " + std::to_string(c.hotel));
        EXPECT_EQ(CameraLibera(c.camera, c.dal, c.al, c.hotel, folder.path()), c.libera);
    }
}

// Index 0 is Monday, so Saturday and Sunday are the two left out.
std::array<bool, 7> lunVen() { return {true, true, true, true, true, false, false}; }

// Three rooms can be taken for hotel 1 and type DBL: 101, 104 and 203, whose blank Agibile counts
// as in service. 201 is marked "I", 301 is another type and 401 is in another hotel.
class AutomaticAssignment : public testing_support::InArchivesFolder {
protected:
    void SetUp() override {
        archives.add("NumeriCamere.mdb", "NumeriCamere", {"NumeroHotel", "NumeroCamera", "TipoCamera", "Agibile"},
                     {{1, "201", "DBL", "I"},
                      {1, "101", "DBL", "A"},
                      {1, "104", "DBL", "A"},
                      {1, "301", "SGL", "A"},
                      {2, "401", "DBL", "A"},
                      {1, "203", "DBL", " "}});
        // Holds 104 on the nights of the 15th and 16th, so it is lost to a period that reaches the
        // 16th but not to one ending on the 14th.
        archives.add("Camere_Prenotazione.mdb", "Camere_Prenotazione",
                     {"NumeroHotel", "NumeroPrenotazione", "NumeroCamera", "NumeroPersone", "TipoPrenotazione",
                      "DataArrivo", "DataPartenza"},
                     {{1, 5, "104", 2, "C", "20240115", "20240117"}});
        archives.create("Generico.mdb").close();
        archives.create("Scheda_Cliente.mdb").close();
    }
    std::vector<std::string> linee() {
        std::vector<std::string> out;
        for (int i = 0; i < box.count(); ++i) out.push_back(box.item(i));
        return out;
    }
    // Returns the number of rooms still missing: 0 means that all were found, and asking for 4
    // with one free gives 3.
    int assegna(int quante, const std::string& dal, const std::string& al, const std::array<bool, 7>& giorni) {
        return AssegnaCamere(quante, "DBL", dal, al, righe, giorni, 1, mesi, folder.path());
    }
    ui::ListBox box;
    // Built on `box`, so it must stay declared after it: members are initialised in the order of
    // declaration.
    RigheLista<RigaPeriodo> righe{box};
    framework::MonthTable mesi;
};

TEST_F(AutomaticAssignment, EachTakenRoomGetsOneLinePerRunOfTickedWeekdays) {
    // Monday to Friday from the 1st to the 14th gives the nights 1 to 5 and 8 to 12. Each line
    // ends the morning after, on the 6th and the 13th, and both carry the same room, since one was
    // asked for.
    EXPECT_EQ(assegna(1, "01/01/2024", "14/01/2024", lunVen()), 0);
    EXPECT_EQ(linee(), (std::vector<std::string>{"01/01/2024 06/01/2024 DBL      1 101",
                                                 "08/01/2024 13/01/2024 DBL      1 101"}));
    // The values kept beside the box follow the order of its lines, so index 1 is the second line.
    EXPECT_EQ(righe.righe()[1], (RigaPeriodo{"08/01/2024", "13/01/2024", "DBL", 1, "101"}));
}

TEST_F(AutomaticAssignment, ARoomOutOfServiceBusyOrAlreadyOnTheListIsNeverTaken) {
    // 101 is held on the desk up to the first night (an end on the first day still meets it);
    // 104 has a reservation on the 15th; 201 is out of service; 301 is of another type.
    const RigaPeriodo tenuta{"28/12/2023", "01/01/2024", "DBL", 1, "101"};
    // Adds the values and their text together; the search for free rooms has to see this line
    // although no archive holds it.
    righe.aggiungi(tenuta, lineaPeriodo(tenuta));
    // Of the four rooms asked for just 203 is free, so three are missing. It gets three runs, 1 to
    // 6, 8 to 13 and 15 to 16, the last being the single night of the 15th. With the held line
    // that makes four.
    EXPECT_EQ(assegna(4, "01/01/2024", "16/01/2024", lunVen()), 3);
    const auto l = linee();
    ASSERT_EQ(l.size(), 4u);
    EXPECT_EQ(l[1], "01/01/2024 06/01/2024 DBL      1 203");
    EXPECT_EQ(l[3], "15/01/2024 16/01/2024 DBL      1 203");

    // Asked again, 203 is now on the list for that period, and nothing else is free.
    EXPECT_EQ(assegna(1, "01/01/2024", "16/01/2024", lunVen()), 1);
    EXPECT_EQ(linee().size(), 4u);
}

TEST_F(AutomaticAssignment, WithNoWeekdayTickedTheRoomsCountAsTakenAndNoLineIsAdded) {
    // An empty initialiser leaves all seven days unticked. The result counts rooms and not lines,
    // so it is 0 even though no run exists to write.
    EXPECT_EQ(assegna(2, "01/01/2024", "14/01/2024", {}), 0);
    EXPECT_TRUE(linee().empty());
    // The day "to" is never a night: a run reaching it ends there, and a period of no night adds nothing.
    EXPECT_EQ(assegna(1, "06/01/2024", "06/01/2024", lunVen()), 0);
    EXPECT_TRUE(linee().empty());
}

// The whole text is compared, so one trailing blank makes a different line. The return value tells
// whether the line was added.
TEST(AddIfMissing, ALineIsAddedOnlyWhenNoLineOfThatTextIsThere) {
    ui::ListBox box;
    EXPECT_TRUE(AggiungiSeAssente(box, "   101 01/01/2024"));
    EXPECT_FALSE(AggiungiSeAssente(box, "   101 01/01/2024"));
    EXPECT_TRUE(AggiungiSeAssente(box, "   101 01/01/2024 "));
    EXPECT_EQ(box.count(), 2);
}

// The file gives name, type, room, arrival, departure; the line gives room, arrival, departure,
// type, name. The room is trimmed and right-aligned to six characters, the other fields are not
// padded, and a sixth field is dropped. So ",,7,," becomes the room and the four separating
// blanks.
TEST(RoomListFile, FiveCommaFieldsMakeTheListLineWithTheDatesInPlace) {
    struct Caso {
        const char* riga;
        std::optional<std::string> attesa;
    };
    const Caso casi[] = {
        {"ROSSI MARIO,DBL, 101 ,01/01/2024,05/01/2024", "   101 01/01/2024 05/01/2024 DBL ROSSI MARIO"},
        {"A,B,12,01/02/2024,03/02/2024,resto", "    12 01/02/2024 03/02/2024 B A"},
        {",,7,,", "     7    "},
        {"A,B,12,01/02/2024", std::nullopt},
        {"senza virgole", std::nullopt},
        {"\xC8\x80\xFF,\x81,9,01/01/2024,02/01/2024", "     9 01/01/2024 02/01/2024 \x81 \xC8\x80\xFF"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.riga);
        EXPECT_EQ(rigaListaCamere(c.riga), c.attesa);
    }
    // Six characters of room and a blank put the arrival at offset 7, and the departure follows at
    // 18. The line of an assigned room has two blanks between the dates, so there it is at 19.
    // Cutting both kinds of line at the same offset would spoil one of the dates.
    const std::string l = *rigaListaCamere("X,Y,101,01/01/2024,05/01/2024");
    EXPECT_EQ(l.substr(7, 10), "01/01/2024");
    EXPECT_EQ(l.substr(18, 10), "05/01/2024");
    EXPECT_EQ(rigaAssegnata("101", "01/01/2024", "05/01/2024").substr(19, 10), "05/01/2024");
}

TEST(RoomListFile, IsReadToTheEndSkippingTheLinesWithTooFewCommas) {
    testing_support::TempFolder folder;
    testing_support::ScopedEnv workstation{"PCLocal", "3"};
    EXPECT_EQ(fileListaCamere(), "book3.pss");
    // No file gives an empty result, which is different from a file without usable lines.
    EXPECT_FALSE(leggiListaCamere(folder.path()));
    // The name is written in capitals and must still be found. The content mixes both line endings
    // and has no newline at its end, so the last line has to be read all the same.
    files::appendBytes(folder.path() / "BOOK3.PSS",
                       "A,B,101,01/01/2024,05/01/2024\r\nrotta,101\n\nA,B,101,01/01/2024,05/01/2024\nC,D,102,"
                       "02/01/2024,04/01/2024\r\nultima,senza");
    const auto l = leggiListaCamere(folder.path());
    ASSERT_TRUE(l);
    // Repeated lines are kept at this stage; dropping them is left to whoever fills the list.
    EXPECT_EQ(l->righe, (std::vector<std::string>{"   101 01/01/2024 05/01/2024 B A", "   101 01/01/2024 05/01/2024 B A",
                                                  "   102 02/01/2024 04/01/2024 D C"}));
    // Counts "rotta,101" and "ultima,senza". The empty line is passed over without being counted.
    EXPECT_EQ(l->scartate, 2);
}

} // namespace
} // namespace davurivadu

/*
 * Checks the cursor arithmetic and the loading of the occupancy series from small archives. The
 * cursor test needs no archives; the others share a fixture that writes room types, rooms and a
 * store of daily figures before each test. They compare capacity, counted types and day vectors
 * with figures worked out from those rows, and add or remove archives where a case needs it.
 */
#include "programs/occupancy_common/occupazione.h"

#include "archives/definitions.h"
#include "testing/archives/archive_folder.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace occupancy;
using text::Currency;

Currency n(int v) { return Currency::fromUnits(v); }

// The buttons by caption.
int tasto(const std::string& caption) {
    // A button's code is kPrimoTastoCursore plus its position in kTastiCursore, so the cases can
    // name buttons by caption. An unknown caption fails the test, and the 0 only ends the
    // function.
    for (size_t i = 0; i < kTastiCursore.size(); ++i)
        if (caption == kTastiCursore[i]) return kPrimoTastoCursore + static_cast<int>(i);
    ADD_FAILURE() << caption;
    return 0;
}

TEST(Cursore, MovesOnlyWhileItStaysInsideATwelveDayWindow) {
    struct Caso {
        const char* tasto;
        int da;
        std::optional<int> a;
    };
    // Days count from 1. The longer forward steps give none when they would land on the last day,
    // as 10> from 2 and 5> from 7 would, while 1> from 11 does reach 12; backward steps may land
    // on day 1.
    const Caso casi[] = {
        {"10>", 1, 11}, {"10>", 2, std::nullopt}, {"5>", 1, 6},   {"5>", 6, 11},  {"5>", 7, std::nullopt},
        {"1>", 11, 12}, {"1>", 12, std::nullopt}, {"<1", 2, 1},   {"<1", 1, std::nullopt},
        {"<5", 6, 1},   {"<5", 5, std::nullopt},  {"<10", 11, 1}, {"<10", 12, 2}, {"<10", 10, std::nullopt},
        {"<10", 1, std::nullopt},
    };
    for (const Caso& c : casi) EXPECT_EQ(nuovoCursore(tasto(c.tasto), c.da, 12), c.a) << c.tasto << " from " << c.da;
    EXPECT_EQ(nuovoCursore(3, 1, 12), std::nullopt) << "no cursor button";
}

class Carica : public testing_support::InArchivesFolder {
protected:
    // Hotel 1 counts DOP and SIN; SUI is "F"; XXX has no type row; hotel 2 is not read.
    void SetUp() override {
        archives.add(archives::file::TipiCamere, "TipiCamere", {"NumeroHotel", "Sigla", "Tipologia"},
                     {{1, "DOP", "C"}, {1, "SUI", "F"}, {1, "SIN", "C"}, {2, "TRI", "C"}});
        // Room 103 has its type as dop, so the 5 beds expected below come out only when types
        // match regardless of case.
        archives.add(archives::file::NumeriCamere, "NumeriCamere",
                     {"NumeroHotel", "NumeroCamera", "TipoCamera", "PostiLetto", "Agibile"},
                     {{1, "101", "DOP", 2, "A"}, {1, "102", "DOP", 3, "R"}, {1, "103", "dop", 2, "A"},
                      {1, "201", "SUI", 4, "A"}, {1, "301", "SIN", 1, "A"}, {1, "401", "XXX", 5, "A"},
                      {2, "101", "TRI", 9, "A"}});
        store(archives, 3);
    }
    // The store of `a`: `generale` presences on the window's first day, and the other rows.
    static void store(const testing_support::ArchivesFolder& a, int generale) {
        // Beside the rows a series picks up stand rows it must pass over: another kind, another
        // hotel, the type SUI and a date past the window.
        a.add(archives::file::Dettaglio, "Dettaglio", {"NumeroHotel", "Tipo", "Dettaglio", "DataInserimento", "Valore"},
              {{1, "Presenze", "Generale", "20250301", generale}, {1, "Presenze", "Singoli", "20250301", 1},
               {1, "Presenze", "Generale", "20250303", 2}, {1, "Arrivi", "Generale", "20250301", 2},
               {1, "Partenze", "Generale", "20250302", 1}, {1, "PresenzeNC", "DOP", "20250301", 1},
               {1, "PresenzeNC", "SIN", "20250301", 1}, {1, "PresenzeNC", "SUI", "20250301", 1},
               {1, "PresenzeNC", "sin", "20250303", 1}, {2, "Presenze", "Generale", "20250301", 99},
               // The end date (start + 3 days) is read but holds no day of the series.
               {1, "Presenze", "Generale", "20250304", 50}});
    }
    text::Date primo = *text::parseYyyymmdd("20250301");
};

TEST_F(Carica, OnlyRoomsInUseOfACountedTypeAddBeds) {
    // Rooms 101 and 103 give 2 beds each and 301 gives 1. Room 102 is out for its R, 201 for the F
    // of its type and 401 for want of a type row.
    EXPECT_EQ(CapacitaLetti(folder.path(), 1), 2 + 2 + 1) << "not R, not F, not a missing type, not hotel 2";
    EXPECT_EQ(TipiContati(folder.path(), 1), (std::vector<std::string>{"DOP", "SIN"}));
    EXPECT_EQ(CapacitaLetti(folder.path(), 3), 0);
}

TEST_F(Carica, TheDaySeriesOfAKindAndTheRoomsPerCountedType) {
    const SerieOccupazione g = CaricaVeviruvizar(folder.path(), 1, "Generale", primo, 3, false);
    EXPECT_EQ(g.capacita, 5);
    // Index 0 is 1 March. A day without a row stays in the vector as 0, so the vector is as long
    // as the window, and the 50 of 4 March appears nowhere.
    EXPECT_EQ(g.presenze, (std::vector<Currency>{n(3), n(0), n(2)}));
    EXPECT_EQ(g.arrivi, (std::vector<Currency>{n(2), n(0), n(0)}));
    EXPECT_EQ(g.partenze, (std::vector<Currency>{n(0), n(1), n(0)}));
    ASSERT_EQ(g.camere.size(), 2u);
    EXPECT_EQ(g.camere[0], (std::vector<Currency>{n(1), n(0), n(0)})) << "DOP";
    EXPECT_EQ(g.camere[1], (std::vector<Currency>{n(1), n(0), n(1)})) << "SIN, its code in any case; SUI adds nothing";

    const SerieOccupazione s = CaricaVeviruvizar(folder.path(), 1, "Singoli", primo, 3, false);
    EXPECT_EQ(s.presenze, (std::vector<Currency>{n(1), n(0), n(0)}));
    EXPECT_EQ(s.arrivi, (std::vector<Currency>{n(0), n(0), n(0)}));
}

TEST_F(Carica, TheKindTheFamiliesAndTheCountedTypesMatchWithoutRegardToCase) {
    // These rows join those of SetUp, which is why 1 and 3 March keep their 3 and 2 presences
    // while 2 March goes from 0 to 4.
    archives.add(archives::file::TipiCamere, "TipiCamere", {"NumeroHotel", "Sigla", "Tipologia"}, {{1, "TWN", "c"}});
    archives.add(archives::file::Dettaglio, "Dettaglio",
                 {"NumeroHotel", "Tipo", "Dettaglio", "DataInserimento", "Valore"},
                 {{1, "presenze", "GENERALE", "20250302", 4}, {1, "Arrivi", "Singoli", "20250302", 6},
                  {1, "PRESENZENC", "twn", "20250302", 2}});
    const SerieOccupazione g = CaricaVeviruvizar(folder.path(), 1, "generale", primo, 3, false);
    EXPECT_EQ(g.presenze, (std::vector<Currency>{n(3), n(4), n(2)}));
    EXPECT_EQ(g.arrivi, (std::vector<Currency>{n(2), n(0), n(0)})) << "another kind's arrivals";
    EXPECT_EQ(g.tipiCamera, (std::vector<std::string>{"DOP", "SIN", "TWN"}));
    ASSERT_EQ(g.camere.size(), 3u);
    EXPECT_EQ(g.camere[2], (std::vector<Currency>{n(0), n(2), n(0)})) << "TWN";
    EXPECT_EQ(g.capacita, 5) << "TWN has no room";
}

TEST_F(Carica, WithDirovTheStoreIsReadThereEvenWhenTheFolderHoldsOne) {
    testing_support::TempFolder altrove;
    // The second folder gets only the Dettaglio store, with 7 in place of 3 to tell the two apart.
    // It has no room archives, so the capacity of 5 must come from the first folder.
    store(testing_support::ArchivesFolder(altrove.path()), 7);
    testing_support::ScopedEnv dirov("DIROV", altrove.path().c_str());
    EXPECT_EQ(CaricaVeviruvizar(folder.path(), 1, "Generale", primo, 2, true).presenze[0], n(7));
    EXPECT_EQ(CaricaVeviruvizar(folder.path(), 1, "Generale", primo, 2, false).presenze[0], n(3));
    EXPECT_EQ(CaricaVeviruvizar(folder.path(), 1, "Generale", primo, 2, true).capacita, 5)
        << "the rooms stay the folder's";
}

TEST_F(Carica, AMissingStoreOrDirovFolderIsAnErrorThatSaysSo) {
    testing_support::ScopedEnv dirov("DIROV", (folder.path() / "nessuna").c_str());
    // The folder's own store still exists here, so the throw shows that a missing DIROV folder
    // does not fall back on it. The removal has to come after this check.
    EXPECT_THROW(CaricaVeviruvizar(folder.path(), 1, "Generale", primo, 2, true), std::runtime_error);
    std::filesystem::remove(folder.path() / archives::file::Dettaglio);
    try {
        CaricaVeviruvizar(folder.path(), 1, "Generale", primo, 2, false);
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("Dettaglio.mdb"), std::string::npos) << e.what();
    }
}

} // namespace

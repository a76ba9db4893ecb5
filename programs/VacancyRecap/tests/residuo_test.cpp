/*
 * Checks the residual counts against small archives that the fixture rebuilds for each test: hotel
 * 1 owns 10 KING'S and 5 DBL, next to rows that must not count. The counting tests add bookings,
 * guests or closed rooms and compare a whole table, whose rows are the days 1 to 3 March 2024 and
 * whose columns are DBL, then KING'S. An untouched day therefore reads {5, 10}. The last two tests
 * cover the printed lines and an archive that cannot be read.
 */
#include "programs/VacancyRecap/residuo.h"

#include "archives/definitions.h"
#include "testing/archives/archive_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace F = archives::file;
using vacancyrecap::Intervallo;

class Residuo : public testing_support::InArchivesFolder {
protected:
    void SetUp() override {
        // A table left empty takes no rooms away, but its archive must exist all the same: a
        // missing one is an error, as the last test shows.
        for (const char* f : {F::TipiCamere, F::NumeriCamere, F::CamerePrenotazione, F::Davurivadu, F::SchedaCliente,
                              F::SchedaStoricoClienti, F::Generico})
            archives.create(f);
        archives.add(F::AnagraficaHotels, "AnagraficaHotels", {"Numero", "NumeroHotel", "RagioneSociale"},
                     {{1, 1, "HOTEL DEMO"}});
        // {hotel, Sigla, Quantita, Tipologia, Descrizione}
        archives.add(F::TipiCamere, "TipiCamere", {"NumeroHotel", "Sigla", "Quantita", "Tipologia", "Descrizione"},
                     {{1, "KING'S", 10, "C", "Camera King's"},
                      {1, "DBL", 5, "C", "Doppia"},
                      {1, "SALA", 2, "F", "Sala riunioni"},
                      {2, "TPL", 7, "C", "Tripla altrove"}});
        // Guests and closed rooms carry only a room number, so this table leads from them to a
        // type: 101 to KING'S, 102 to DBL. S1 leads to SALA, whose Tipologia F keeps it out of the
        // count.
        archives.add(F::NumeriCamere, "NumeriCamere", {"NumeroHotel", "NumeroCamera", "TipoCamera"},
                     {{1, "101", "KING'S"}, {1, "102", "DBL"}, {1, "S1", "SALA"}, {2, "201", "DBL"}});
    }
    // {kind, type, rooms, arrival, departure}
    void lines(const testing_support::Rows& rows) {
        archives.add(F::CamerePrenotazione, "Camere_Prenotazione",
                     {"TipoPrenotazione", "TipoCamera", "QuantitàCamere", "DataArrivo", "DataPartenza"}, rows);
    }
    // The residual of KING'S and DBL on the days from 01/03/2024 to 03/03/2024.
    std::vector<std::vector<std::int32_t>> residui() {
        const auto tipi = vacancyrecap::tipiContati(folder.path());
        return vacancyrecap::residui("20240301", "20240303", tipi, folder.path());
    }
};

TEST_F(Residuo, TheCountedTypesOfHotelOneInCodeOrder) {
    const auto tipi = vacancyrecap::tipiContati(folder.path());
    ASSERT_EQ(tipi.size(), 2u);
    EXPECT_EQ(tipi[0].Sigla, "DBL");
    EXPECT_EQ(tipi[1].Sigla, "KING'S");
    EXPECT_EQ(tipi[1].Quantita, 10);
    EXPECT_EQ(tipi[1].Descrizione, "Camera King's");
}

TEST_F(Residuo, ReservationsOfKindsCOAndDTakeTheNightsTheyOccupy) {
    // DBL loses 3 of 5 on the nights of the 1st and 2nd, giving 2, 2, 5. KING'S loses 2 of 10 on
    // the 1st, then 1 on the 2nd and 3rd, giving 8, 9, 9; the lower-case "king's" must match for
    // that.
    lines({{"C", "KING'S", 2, "20240301", "20240302"},   // leaves on the 2nd: not that night
           {"O", "king's", 1, "20240302", "20240304"},
           {"D", "DBL", 3, "20240228", "20240303"},
           {"A", "DBL", 1, "20240301", "20240304"},
           {"W", "DBL", 1, "20240301", "20240304"},
           {"R", "DBL", 1, "20240301", "20240304"},
           {"C", "SALA", 1, "20240301", "20240304"},      // not a counted type
           {"C", "TPL", 1, "20240301", "20240304"}});
    // If hotel 2 were counted, its 4 rooms would bring DBL on the 1st from 2 down to -2.
    archives.add(F::CamerePrenotazione, "Camere_Prenotazione",
                 {"NumeroHotel", "TipoPrenotazione", "TipoCamera", "QuantitàCamere", "DataArrivo", "DataPartenza"},
                 {{2, "C", "DBL", 4, "20240301", "20240304"}});
    EXPECT_EQ(residui(), (std::vector<std::vector<std::int32_t>>{{2, 8}, {2, 9}, {5, 9}}));
}

TEST_F(Residuo, AllotmentsTakeTheirUnsoldRoomsEvenWhenExpired) {
    // DBL loses 2 on the 1st and 1 on the 2nd, although that row is marked S; KING'S loses 4 on
    // the 3rd under the mark *.
    archives.add(F::Davurivadu, "Riserva", {"DataAllotments", "TipoCamere", "CamereNonUtilizzate", "Scaduto"},
                 {{"20240301", "DBL", 2, "N"}, {"20240302", "DBL", 1, "S"}, {"20240302", "SALA", 1, "N"},
                  {"20240303", "KING'S", 4, "*"}});
    EXPECT_EQ(residui(), (std::vector<std::vector<std::int32_t>>{{3, 10}, {4, 10}, {5, 6}}));
}

TEST_F(Residuo, GuestsAndOutOfOrderRoomsTakeOneRoomOfTheirRoomsType) {
    // Departed guests by their real departure, first guests of a room only.
    archives.add(F::SchedaStoricoClienti, "Scheda_Cliente",
                 {"NumeroCamera", "NumeroComponente", "DataArrivo", "DataPartenzaReale"},
                 {{"101", 1, "20240228", "20240302"}, {"101", 2, "20240228", "20240302"},
                  {"999", 1, "20240301", "20240303"}, {"S1", 1, "20240301", "20240303"}});
    // A D line and its in-house guest both take a room.
    lines({{"D", "DBL", 1, "20240303", "20240305"}});
    // Room 102 is a DBL, so on the 3rd the line and the guest leave 5 - 2 = 3.
    archives.add(F::SchedaCliente, "Scheda_Cliente", {"NumeroCamera", "NumeroComponente", "DataArrivo", "DataPartenza"},
                 {{"102", 1, "20240303", "20240305"}});
    // Back in service on DataFine.
    archives.add(F::Generico, "Camere_Inagibili", {"NumeroCamera", "DataInizio", "DataFine"},
                 {{"101", "20240302", "20240303"}});
    // KING'S stands at 9 on the 1st through the departed guest of 101 and at 9 on the 2nd through
    // the closure of 101. Room 999 has no type and S1 no counted one, so neither shows.
    EXPECT_EQ(residui(), (std::vector<std::vector<std::int32_t>>{{5, 9}, {5, 9}, {3, 10}}));
}

TEST_F(Residuo, TheReportListsTheResidualsInTheRangeBoundsIncluded) {
    // Seven DBL booked against 5 owned: a residual may fall below zero, and is printed as -2.
    lines({{"C", "DBL", 7, "20240301", "20240302"}, {"C", "KING'S", 4, "20240302", "20240303"}});
    int contati = 0;
    std::vector<std::string> visti;
    const auto righe = [&](Intervallo in) {
        return vacancyrecap::righeDisponibilita("01/03/2024", "02/03/2024", in, *text::Date::fromParts(2024, 3, 5, 8, 4),
                                                folder.path(), [&](const std::string& g) {
                                                    ++contati;
                                                    visti.push_back(g);
                                                });
    };
    const std::vector<std::string> r = righe({});
    // Four heading lines, then 2 days by 2 types when no bound is given.
    ASSERT_EQ(r.size(), 8u);
    EXPECT_EQ(r[0], "HOTEL DEMO   05/03/2024 08:04");
    EXPECT_EQ(r[1], "RIEPILOGO DISPONIBILITA' RESIDUA NEL PERIODO DAL 01/03/2024");
    EXPECT_EQ(r[2], std::string(46, ' ') + "AL 02/03/2024");
    EXPECT_EQ(r[1].find("01/03"), r[2].find("02/03"));
    EXPECT_EQ(r[3], " Data      Descrizione                              Totale  ");
    EXPECT_EQ(r[4], "01/03/2024 Doppia                                         -2");
    EXPECT_EQ(r[5], "01/03/2024 Camera King's                                  10");
    EXPECT_EQ(r[6], "02/03/2024 Doppia                                          5");
    EXPECT_EQ(r[7], "02/03/2024 Camera King's                                   6");
    // Each day is told once, not once per type. The check comes before the loop below, whose runs
    // append to the same vector.
    EXPECT_EQ(visti, (std::vector<std::string>{"01/03/2024", "02/03/2024"}));

    // The residuals are -2, 10, 5 and 6, so a maximum of 5 keeps -2 and 5, and a minimum of 6
    // keeps 10 and 6. The headings remain even when nothing is in range.
    struct Caso {
        Intervallo in;
        size_t righe;
    } casi[] = {{{5, 6}, 2}, {{std::nullopt, 5}, 2}, {{6, std::nullopt}, 2}, {{-2, -2}, 1}, {{11, 20}, 0}};
    for (const Caso& c : casi) EXPECT_EQ(righe(c.in).size() - 4, c.righe);
}

TEST_F(Residuo, AMissingArchiveIsAnError) {
    std::filesystem::remove(folder.path() / "Generico.mdb");
    EXPECT_THROW(residui(), db::Error);
}

} // namespace

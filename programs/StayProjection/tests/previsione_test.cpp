#include "programs/StayProjection/previsione.h"

#include "archives/definitions.h"
#include "framework/work_database.h"
#include "platform/db/recordset.h"
#include "testing/archives/archive_folder.h"
#include "testing/drawn.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace stayprojection;
using testing_support::tableCells;
namespace F = archives::file;

// The counters of a day in SPj: TTPax BBPax HBPax FBPax TTCam ArCam PaCam TTPrd.
constexpr const char* kCampi[] = {"TTPax", "BBPax", "HBPax", "FBPax", "TTCam", "ArCam", "PaCam", "TTPrd"};

class Projection : public testing_support::InArchivesFolder {
protected:
    // Two counted rooms ("C"), a type out of the count; BB, HB (letters M and 1) and FB, RO
    // with a letter of no plan.
    void SetUp() override {
        archives.add(F::TipiCamere, "TipiCamere", {"Sigla", "Quantita", "Tipologia"},
                     {{"DBL", 1, "C"}, {"SGL", 1, "C"}, {"SUI", 5, "F"}});
        archives.add(F::Arrangiamenti, "NomiArrangiamenti", {"NumeroHotel", "Sigla", "Tipo"},
                     {{1, "BB", "C"}, {1, "HB", "M"}, {1, "HB1", "1"}, {1, "FB", "P"}, {1, "RO", "S"}, {2, "XB", "C"}});
        for (const char* f : {F::SchedaPrenotazione, F::CamerePrenotazione, F::SchedaCliente, F::Arrangiamento,
                              F::SchedaStoricoClienti, F::ArrangiamentoStoricoClienti})
            archives.create(f);
    }
    void prenotazione(int numero, const char* tipo) {
        archives.add(F::SchedaPrenotazione, "Scheda_Prenotazione", {"NumeroPrenotazione", "TipoPrenotazione"},
                     {{numero, tipo}});
    }
    void riga(int numero, const char* arrivo, const char* partenza, int persone, const char* trattamento,
              double prezzo = 100, int camere = 1) {
        archives.add(F::CamerePrenotazione, "Camere_Prenotazione",
                     {"NumeroPrenotazione", "DataArrivo", "DataPartenza", "NumeroPersone", "Trattamento", "Prezzo",
                      "QuantitàCamere"},
                     {{numero, arrivo, partenza, persone, trattamento, text::Currency::fromDouble(prezzo), camere}});
    }
    struct Carta {
        int progressivo;
        const char* camera;
        const char* arrivo;
        const char* partenza;
        int capoCamera = 0, capoFamiglia = 0, capoGruppo = 0;
    };
    void carte(const char* file, const std::vector<Carta>& elenco, const char* partenzaReale = nullptr) {
        testing_support::Rows rows;
        for (const Carta& c : elenco)
            rows.push_back({c.progressivo, c.camera, c.arrivo, c.partenza, partenzaReale ? partenzaReale : c.partenza,
                            c.capoCamera, c.capoFamiglia, c.capoGruppo});
        archives.add(file, "Scheda_Cliente",
                     {"NumeroProgressivo", "NumeroCamera", "DataArrivo", "DataPartenza", "DataPartenzaReale",
                      "CodiceCapoCamera", "CodiceCapoFamiglia", "CodiceCapoGruppo"},
                     rows);
    }
    void arrangiamento(const char* file, int cliente, const char* sigla, const char* inizio, const char* fine,
                       double importo) {
        archives.add(file, "Arrangiamento", {"CodiceCliente", "Arrangiamento", "DataInizio", "DataFine", "ImportoTotale"},
                     {{cliente, sigla, inizio, fine, text::Currency::fromDouble(importo)}});
    }
    std::vector<std::string> stampa(const char* dal, const char* al) {
        return StampaPresenzeProduzione(folder.path(), dal, al);
    }
    // Every SPj row of hotel 1: the day and its eight counters.
    std::vector<std::string> spj() {
        std::vector<std::string> campi{"DataRif"};
        campi.insert(campi.end(), std::begin(kCampi), std::end(kCampi));
        return archives.rowsAsText(kSPj, "SELECT * FROM SPj WHERE NumeroHotel = 1 ORDER BY DataRif", campi);
    }
    // The cells of the listed days, from the line after the first separator.
    static std::vector<std::vector<std::string>> giorni(const std::vector<std::string>& l) {
        std::vector<std::vector<std::string>> out;
        for (size_t i = 7; i + 3 < l.size(); ++i) out.push_back(tableCells(l[i]));
        return out;
    }
    static std::vector<std::string> totale(const std::vector<std::string>& l) { return tableCells(l.at(l.size() - 2)); }
};

TEST_F(Projection, ARangeWithoutRowsIsTheHeadingsAndATotalOfZeros) {
    const std::vector<std::string> l = stampa("01/03/2025", "31/03/2025");
    EXPECT_EQ(testing_support::filed(l), testing_support::goldenLines("programs/StayProjection/tests/golden_empty.txt"));
    for (size_t i = 4; i < l.size(); ++i) EXPECT_EQ(l[i].size(), 111u) << i;
    EXPECT_EQ(tableCells(l[5]), (std::vector<std::string>{" Data     ", "Totale Pax", "BB Pax    ", "HB Pax    ",
                                                          "FB Pax    ", "Totale Cam", "Arrivi Cam", "Part. Cam ",
                                                          "Produzione", " % Occup. "}));
    const std::string report = folder.read("fd1");
    EXPECT_EQ(report.substr(0, 35), "\r\n PREVISIONE PRESENZE/PRODUZIONE\r\n");
}

TEST_F(Projection, AReservationLineCountsItsNightsAndItsArrivalAndDepartureDays) {
    prenotazione(1, "C");
    riga(1, "20250310", "20250312", 2, "HB");
    // A line of an allotment reservation, with no persons: day rows only.
    prenotazione(2, "D");
    riga(2, "20250311", "20250313", 0, "BB");
    // Options, cancelled and waiting reservations add nothing, nor a line without its header.
    for (auto [n, tipo] : {std::pair{3, "O"}, {4, "A"}, {5, "W"}}) {
        prenotazione(n, tipo);
        riga(n, "20250310", "20250312", 3, "FB");
    }
    riga(6, "20250310", "20250312", 3, "FB");
    // A day use arrives and departs on the same day.
    prenotazione(7, "c");
    riga(7, "20250312", "20250312", 1, "FB", 40, 2);

    const std::vector<std::string> l = stampa("10/03/2025", "12/03/2025");
    EXPECT_EQ(spj(), (std::vector<std::string>{"20250310 2 0 2 0 1 1 0 100", "20250311 2 0 2 0 1 0 0 100",
                                               "20250312 0 0 0 0 0 2 3 0", "20250313 0 0 0 0 0 0 0 0"}));
    // The 13th is touched but outside the range: not listed.
    const auto g = giorni(l);
    ASSERT_EQ(g.size(), 3u);
    EXPECT_EQ(g[0], (std::vector<std::string>{"10/03/2025", "         2", "         0", "         2", "         0",
                                              "         1", "         1", "         0", "       100", "        50"}));
    EXPECT_EQ(g[2][6], "         2");
    EXPECT_EQ(g[2][7], "         3");
    EXPECT_EQ(g[2][9], "         0");
    // Two rooms of 2 for 3 days: the period divides by R times the three days listed.
    EXPECT_EQ(totale(l), (std::vector<std::string>{"          ", "         4", "         0", "         4", "         0",
                                                   "         2", "         3", "         3", "       200",
                                                   "     33.33"}));
}

TEST_F(Projection, OccupancyIsWrittenAsAPlainNumberAndIsZeroWithoutRooms) {
    archives.open(F::TipiCamere).execute("UPDATE TipiCamere SET Quantita = 100");  // R = 200
    prenotazione(1, "C");
    riga(1, "20250310", "20250311", 2, "BB", 12.5, 91);
    riga(1, "20250311", "20250312", 2, "BB", 12.5, 100);
    const std::vector<std::string> l = stampa("10/03/2025", "11/03/2025");
    const auto g = giorni(l);
    ASSERT_EQ(g.size(), 2u);
    EXPECT_EQ(g[0][9], "      45.5");
    EXPECT_EQ(g[1][9], "        50");
    EXPECT_EQ(g[0][8], "      12.5");
    EXPECT_EQ(totale(l)[9], "     47.75");

    archives.open(F::TipiCamere).execute("UPDATE TipiCamere SET Tipologia = 'F'");  // R = 0
    const std::vector<std::string> senza = stampa("10/03/2025", "11/03/2025");
    EXPECT_EQ(giorni(senza)[0][9], "         0");
    EXPECT_EQ(totale(senza)[9], "         0");
}

TEST_F(Projection, CardsCountARoomOnceForARunOfTheSameRoom) {
    // In arrival order: 101, 101 (one room), 102, 101 (counted again).
    carte(F::SchedaCliente, {{1, "101", "20250310", "20250312"},
                             {2, "101", "20250310", "20250312"},
                             {3, "102", "20250310", "20250312"},
                             {4, "101", "20250311", "20250312"}});
    stampa("10/03/2025", "12/03/2025");
    EXPECT_EQ(spj(), (std::vector<std::string>{"20250310 3 0 0 0 2 2 0 0", "20250311 4 0 0 0 3 1 0 0",
                                               "20250312 0 0 0 0 0 0 3 0"}));
}

TEST_F(Projection, AGuestCountsInItsHoldersBoardPlanAndOnlyItsOwnHolderProduces) {
    // 1 heads room 101 on half board; 2 lives on 1's line and has a line of its own that counts
    // nothing; 3 has a family head (5) before its group head (6); 4 only a group head (6).
    carte(F::SchedaCliente, {{1, "101", "20250310", "20250313"},
                             {2, "101", "20250310", "20250313", 1},
                             {3, "102", "20250310", "20250313", 0, 5, 6},
                             {4, "102", "20250310", "20250313", 0, 0, 6},
                             // The heads' lines are read only for cards of the period: day uses.
                             {5, "103", "20250313", "20250313"},
                             {6, "104", "20250313", "20250313"},
                             // Its own room head: its own line and its production.
                             {7, "105", "20250310", "20250311", 7}});
    const char* A = F::Arrangiamento;
    // Valid from the 10th to the 12th: the nights of the 10th and the 11th.
    arrangiamento(A, 1, "HB", "20250310", "20250312", 80);
    arrangiamento(A, 1, "BB", "20250312", "20250313", 30);
    arrangiamento(A, 1, "XX", "20250310", "20250311", 5);  // a second line of the same night adds its amount
    arrangiamento(A, 2, "FB", "20250310", "20250313", 999);
    arrangiamento(A, 5, "FB", "20250310", "20250313", 70);
    arrangiamento(A, 6, "HB1", "20250310", "20250313", 60);
    arrangiamento(A, 7, "BB", "20250310", "20250311", 20);
    stampa("10/03/2025", "13/03/2025");
    EXPECT_EQ(spj(), (std::vector<std::string>{"20250310 5 1 3 1 3 3 0 105", "20250311 4 0 3 1 2 0 1 80",
                                           "20250312 4 2 1 1 2 0 0 30", "20250313 0 0 0 0 0 2 4 0"}));
}

TEST_F(Projection, DepartedGuestsCountByTheirRealDepartureFromTheCurrentFolder) {
    const char* S = F::SchedaStoricoClienti;
    carte(S, {{1, "201", "20250310", "20250320"}}, "20250311");
    arrangiamento(F::ArrangiamentoStoricoClienti, 1, "FB", "20250310", "20250320", 150);
    // A guest in house of the same room right after: the room runs on within each source only.
    carte(F::SchedaCliente, {{2, "201", "20250311", "20250312"}});
    stampa("10/03/2025", "12/03/2025");
    EXPECT_EQ(spj(), (std::vector<std::string>{"20250310 1 0 0 1 1 1 0 150", "20250311 1 0 0 0 1 1 1 0",
                                               "20250312 0 0 0 0 0 0 1 0"}));
}

TEST_F(Projection, EachPrintRebuildsSPjAndLeavesOccupEmpty) {
    prenotazione(1, "C");
    riga(1, "20250310", "20250311", 1, "BB");
    stampa("10/03/2025", "10/03/2025");
    archives.open(F::CamerePrenotazione).execute("DELETE FROM Camere_Prenotazione");
    riga(1, "20250401", "20250402", 1, "BB");
    stampa("01/04/2025", "01/04/2025");
    EXPECT_EQ(spj(), (std::vector<std::string>{"20250401 1 1 0 0 1 1 0 100", "20250402 0 0 0 0 0 0 1 0"}));
    db::Database d = archives.open(kSPj);
    EXPECT_EQ(d.openRecordset("SELECT Occup FROM SPj WHERE Occup Is Not Null").recordCount(), 0);
    const db::TableDef* def = &SPjDef();
    EXPECT_EQ(def->fields.back().name, "Occup");
    EXPECT_EQ(def->fields.back().type, db::FieldType::Single);
}

TEST_F(Projection, AFailedRunKeepsTheLastWorkTableAndReport) {
    prenotazione(1, "C");
    riga(1, "20250310", "20250311", 1, "BB");
    const std::vector<std::string> prima = stampa("10/03/2025", "10/03/2025");
    const std::string report = folder.read("fd1");
    std::filesystem::remove(folder.path() / F::SchedaStoricoClienti);
    EXPECT_THROW(stampa("10/03/2025", "11/03/2025"), framework::RunError);
    EXPECT_EQ(folder.read("fd1"), report);
    EXPECT_EQ(spj().size(), 2u);
    EXPECT_THROW(stampa("", "11/03/2025"), std::invalid_argument);
}

TEST(PianoDaTipo, TheLettersOfTheThreePlans) {
    EXPECT_EQ(occupancy::pianoDaTipo("C"), 0u);
    EXPECT_EQ(occupancy::pianoDaTipo("M"), 1u);
    EXPECT_EQ(occupancy::pianoDaTipo("1"), 1u);
    EXPECT_EQ(occupancy::pianoDaTipo("P"), 2u);
    for (const char* altra : {"S", "A", "", "c"}) EXPECT_FALSE(occupancy::pianoDaTipo(altra)) << altra;
}

} // namespace

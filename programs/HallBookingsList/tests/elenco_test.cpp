/*
 * Checks the report's lines and its file against a small planner archive whose periods sit on and
 * around the limits of the span 10 to 11 March 2025. RigheElenco is called directly for the
 * content, and ElencoPrenotazioniSale for the file it writes and for its refusals. The full layout
 * is held in a golden file, which the content, heading and file tests share, so a change of layout
 * must be made there too. The printing date is passed in, because the title shows it.
 */
#include "programs/HallBookingsList/elenco.h"

#include "archives/hall_planner.h"
#include "framework/work_database.h"
#include "testing/archives/archive_folder.h"
#include "testing/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace hallbookingslist;
using db::Value;
using testing_support::Rows;

constexpr size_t kTesta = 7;  // the lines before the first period

// A moment of 2025 as a date value; the parts must form a real date, since the result is
// dereferenced unchecked.
Value at(int d, int m, int h, int n = 0, int s = 0) {
    return Value::date(text::Date::fromParts(2025, m, d, h, n, s)->serial());
}

// The amount is written with a decimal comma and must parse, as the result is dereferenced
// unchecked.
Value soldi(const char* importo) { return Value::currency(*text::Currency::parse(importo)); }

const text::Date kOggi = *text::Date::fromParts(2025, 3, 15, 10, 30);

class Elenco : public testing_support::InArchivesFolder {
protected:
    // Booking 1 has periods on both days of the span and one later, whose services count in
    // its total too; booking 2 is closed, has no services, a closed period at midnight, a
    // crowd too wide for its column and a name and note of 35 characters; booking 3 has no
    // name, note, room or people and starts at the span's last second; booking 4 starts the
    // evening before and runs into the span, booking 5 starts the day after.
    void SetUp() override {
        archives.add(H, "Prenotazioni", {"Progr", "Denominazione", "Note", "Chiusa"},
                     {{1, "CITTÀ CONGRESSI SRL", "Coffee break, CAFFÈ alle 11", false},
                      {2, "ASSOCIAZIONE NAZIONALE CONVEGNI SPA", "Allestimento a platea con 200 sedie", true},
                      {3, Value(), Value(), false},
                      {4, "PRIMA DEL PERIODO", "", false},
                      {5, "DOPO IL PERIODO", "", false}});
        // The blank stored after VERDE must not shift the people figure: the one-day test expects
        // the same columns as for the other rooms.
        archives.add(H, "Periodi", {"Progr", "NP", "Da", "A", "Sala", "Persone", "Chiuso"},
                     {{1, 1, at(10, 3, 9), at(10, 3, 13), "BLU", 90, false},
                      {1, 2, at(11, 3, 14), at(11, 3, 18), "VERDE ", 40, false},
                      {1, 3, at(20, 3, 9), at(20, 3, 18), "BLU", 90, false},
                      {2, 1, at(10, 3, 0), at(10, 3, 8), "ROSSA", 12345, true},
                      {3, 1, at(11, 3, 23, 59, 59), at(12, 3, 1), Value(), Value(), false},
                      {4, 1, at(9, 3, 20), at(10, 3, 12), "BLU", 10, false},
                      {5, 1, at(12, 3, 0), at(12, 3, 9), "BLU", 10, false}});
        // Booking 1 comes to 2 x 25,50 + 40 x 3,25 + 1 x 100 = 281,00, and the last 100 belongs to
        // its period of 20 March, outside the span. Booking 2 has no row here, and booking 3 has a
        // price with four decimals.
        archives.add(H, "Servizi", {"Progr", "NP", "Voce", "Quantità", "Prezzo"},
                     {{1, 1, 7, 2, soldi("25,50")},
                      {1, 2, 8, 40, soldi("3,25")},
                      {1, 3, 7, 1, soldi("100")},
                      {3, 1, 7, 1, soldi("1234,5678")},
                      {4, 1, 7, 1, soldi("5")},
                      {5, 1, 7, 1, soldi("6")}});
    }
    static constexpr const char* H = archives::SaleCongressi::kFile;
};

// The comparison covers every line, title included, so both the span's texts and kOggi must match
// what the golden file was made with.
TEST_F(Elenco, TheSpanListsThePeriodsThatStartInItWithTheirBookingsWholeTotal) {
    EXPECT_EQ(RigheElenco(folder.path(), "10/03/2025", "11/03/2025", kOggi),
              testing_support::goldenLines("programs/HallBookingsList/tests/golden_elenco.txt"));
}

TEST_F(Elenco, OneDayListsThePeriodsStartingAtAnyTimeOfIt) {
    const std::vector<std::string> righe = RigheElenco(folder.path(), "11/03/2025", "11/03/2025", kOggi);
    // The two rows are the period at 14:00 and the one at 23:59:59. Booking 5 starts one second
    // later, at midnight of the 12th, and stays out, as does booking 1's period of the 10th.
    ASSERT_EQ(righe.size(), kTesta + 2);
    EXPECT_EQ(righe[1], "15/03/2025  ELENCO PRENOTAZIONI SALE DAL 11/03/2025 AL 11/03/2025");
    EXPECT_TRUE(righe[kTesta].starts_with("11/03/25 11/03/25 VERDE    40 ")) << righe[kTesta];
    // A period without a room, people or booking name still gets its line, and its end may lie
    // beyond the span.
    EXPECT_TRUE(righe[kTesta + 1].starts_with("11/03/25 12/03/25 ")) << righe[kTesta + 1];
}

TEST_F(Elenco, ASpanWithoutPeriodsIsTheTitleAndHeadingOnly) {
    const std::vector<std::string> righe = RigheElenco(folder.path(), "01/04/2025", "30/04/2025", kOggi);
    const std::vector<std::string> golden =
        testing_support::goldenLines("programs/HallBookingsList/tests/golden_elenco.txt");
    ASSERT_EQ(righe.size(), kTesta);
    for (size_t i = 2; i < kTesta; ++i) EXPECT_EQ(righe[i], golden[i]) << i;
}

TEST_F(Elenco, AFigureWiderThanItsColumnFillsIt) {
    // The new booking lies in April, so the fixture's March periods stay out of the result and one
    // row is expected.
    archives.add(H, "Prenotazioni", {"Progr", "Denominazione"}, {{6, "GRANDE EVENTO"}});
    archives.add(H, "Periodi", {"Progr", "NP", "Da", "A", "Sala", "Persone"},
                 {{6, 1, at(1, 4, 9), at(1, 4, 18), "BLU", 9999}});
    archives.add(H, "Servizi", {"Progr", "NP", "Voce", "Quantità", "Prezzo"},
                 {{6, 1, 7, 1000, soldi("99999,99")}});
    const std::vector<std::string> righe = RigheElenco(folder.path(), "01/04/2025", "01/04/2025", kOggi);
    ASSERT_EQ(righe.size(), kTesta + 1);
    // Each of the two dates takes eight characters and a blank, so the room starts at position 18.
    // Four digits are the most that the people column holds.
    EXPECT_EQ(righe[kTesta].substr(18, 11), "BLU    9999");
    // 1000 x 99999,99 gives 99999990,00, one character more than the ten of the column, which is
    // then filled with asterisks instead of being cut to a wrong amount.
    EXPECT_EQ(righe[kTesta].substr(61, 10), std::string(10, '*')) << "99999990,00 needs eleven";
}

TEST_F(Elenco, TheReportIsTheFileThePrintMenuReads) {
    testing_support::ScopedEnv workstation{"PCLocal", "01"};
    ElencoPrenotazioniSale("10/03/2025", "11/03/2025", folder.path(), kOggi);
    // The file is the same lines with a CR LF after each, the last one included.
    std::string atteso;
    for (const std::string& r : testing_support::goldenLines("programs/HallBookingsList/tests/golden_elenco.txt"))
        atteso += r + "\r\n";
    EXPECT_EQ(folder.read("FD1"), atteso);
    // The workstation number loses its leading zero in the name: "01" leads to FD1.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "fd01"));
}

// One refused call: the two date texts, whether the archive exists, and the beginning of the
// expected message.
struct Guasto {
    const char* dal;
    const char* al;
    bool archivio;
    const char* messaggio;
};

class Rifiuto : public testing_support::InArchivesFolder, public ::testing::WithParamInterface<Guasto> {};

TEST_P(Rifiuto, NothingIsWrittenAndThePreviousReportStays) {
    testing_support::ScopedEnv workstation{"PCLocal", "1"};
    // The archive is created without rows, which is enough for the date cases: their error must
    // come before any period matters.
    if (GetParam().archivio) archives.create(archives::SaleCongressi::kFile);
    folder.write("FD1", "prima\r\n");
    try {
        ElencoPrenotazioniSale(GetParam().dal, GetParam().al, folder.path(), kOggi);
        // Reaching this line means that nothing was thrown; the failure is recorded and the file
        // is still checked below.
        ADD_FAILURE() << "no error";
    } catch (const framework::RunError& e) {
        // Only as much of the message as the case gives is compared, because the one for the
        // missing archive goes on with the folder.
        EXPECT_EQ(std::string(e.what()).substr(0, std::string(GetParam().messaggio).size()), GetParam().messaggio);
    }
    EXPECT_EQ(folder.read("FD1"), "prima\r\n");
}

// The first case has good dates and no archive; the others have the archive and one bad span each:
// a day that does not exist, an empty text, and a start after the end.
INSTANTIATE_TEST_SUITE_P(
    Casi, Rifiuto,
    ::testing::Values(Guasto{"10/03/2025", "11/03/2025", false, "Archivio HallPlanner.mdb non trovato nella cartella "},
                      Guasto{"31/02/2025", "11/03/2025", true, "Dalla data non valida: '31/02/2025'."},
                      Guasto{"10/03/2025", "", true, "Alla data non valida: ''."},
                      Guasto{"12/03/2025", "11/03/2025", true,
                             "La prima data del periodo è successiva all'ultima."}));

} // namespace

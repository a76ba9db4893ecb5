/*
 * Runs AggiornaDisponibilita on guest cards in a test archives folder and reads back the room
 * chart and the free counts it writes. The fixture prepares one room, 201 of type APP, with a
 * quantity of 12. Each test adds its cards, runs the update by card number and compares single
 * days cut out of the month-long strings.
 */
#include "programs/availability_common/aggiornamenti.h"
#include "programs/availability_common/righe.h"

#include "archives/definitions.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "testing/archives/archive_folder.h"

#include <gtest/gtest.h>

#include <optional>

using namespace disponibilita;
namespace F = archives::file;

namespace {

// An in-house card's stay painted on its own: the chart and the counters of its nights.
class Soggiorno : public testing_support::InArchivesFolder {
protected:
    Contesto c;
    void SetUp() override {
        // The type has a trailing blank here and none in TipiCamere, so the update has to match
        // the two regardless of it.
        archives.add(F::NumeriCamere, "NumeriCamere", {"NumeroCamera", "TipoCamera"}, {{"201", "APP "}});
        archives.add(F::TipiCamere, "TipiCamere", {"Sigla", "Quantita"}, {{"APP", 12}});
        archives.create(F::DittaIntestataria);
        archives.create(F::Colori);
        c.cartella = folder.path();
        c.attesa = std::chrono::milliseconds(0);
    }
    void scheda(int n, const char* nome, const char* arrivo, const char* partenza, int hotel = 1) {
        archives.add(F::SchedaCliente, "Scheda_Cliente",
                     {"NumeroHotel", "NumeroProgressivo", "NumeroCamera", "NomeCliente", "DataArrivo", "DataPartenza"},
                     {{hotel, n, "201", nome, arrivo, partenza}});
    }
    std::optional<std::string> campo(const std::string& sql, const char* nome) {
        // SetUp does not create this archive, so a missing file counts like a missing row and a
        // test may ask for a cell before anything is painted.
        if (!files::exists(folder.path() / F::Disponibilita)) return std::nullopt;
        db::Database d = db::Database::open(F::Disponibilita, folder.path(), true);
        db::Recordset rs = d.openRecordset(sql, db::RecordsetType::Snapshot);
        if (rs.eof()) return std::nullopt;
        return rs.value(nome).toText();
    }
    // Day g's Uso, Codice and Cliente joined by "|"; none without a row.
    std::optional<std::string> cella(const std::string& amc, int g) {
        const std::string sql = "SELECT * FROM Monitor WHERE AMC = '" + amc + "'";
        auto u = campo(sql, "Uso");
        if (!u) return std::nullopt;
        // A month row holds its days end to end: one character a day in Uso, five in Codice, three
        // in Cliente. Day 10 therefore starts at offsets 9, 45 and 27.
        return u->substr(g - 1, 1) + "|" + campo(sql, "Codice")->substr(5 * (g - 1), 5) + "|" +
               campo(sql, "Cliente")->substr(3 * (g - 1), 3);
    }
    std::optional<std::string> libere(const std::string& amt, int g) {
        // The accented letter is written as one byte, so the table name does not depend on the
        // encoding of this source.
        auto l = campo("SELECT * FROM [Disponibilit\xE0Tipi] WHERE AMT = '" + amt + "'", "Libere");
        if (!l) return std::nullopt;
        return l->substr(5 * (g - 1), 5);
    }
};

TEST_F(Soggiorno, TheNightsOverMonthAndYearEndsAndFebruaryAreWalked) {
    struct Caso {
        long numero;
        const char* arrivo;
        const char* partenza;
        std::vector<std::pair<std::string, int>> dipinti;  // month row and day painted and counted
        std::vector<std::pair<std::string, int>> liberi;   // left free (a missing row included)
    };
    // 2028 is a leap year and 2029 is not. The stays share no month, so no card alters the counts
    // expected for another.
    const std::vector<Caso> casi = {
        {1, "20261228", "20270101", {{"202612", 28}, {"202612", 31}}, {{"202701", 1}}},
        {2, "20280228", "20280302", {{"202802", 28}, {"202802", 29}, {"202803", 1}}, {{"202803", 2}}},
        {3, "20290228", "20290302", {{"202902", 28}, {"202903", 1}}, {{"202902", 29}, {"202903", 2}}},
    };
    for (const Caso& k : casi) scheda(k.numero, "BIANCHI", k.arrivo, k.partenza);
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.arrivo);
        ASSERT_TRUE(AggiornaDisponibilita(c, k.numero).ok());
        // Four blanks fill the five-character code only while the card numbers have one digit.
        const std::string codice = std::to_string(k.numero) + "    ";
        for (const auto& [mese, g] : k.dipinti) {
            // Seven characters take in the use, the bar and the code; the letters of the name vary
            // with the night and are left out.
            EXPECT_EQ(cella(mese + "201", g).value_or("none").substr(0, 7), "O|" + codice) << mese << " " << g;
            EXPECT_EQ(libere(mese + "APP", g), "   11") << mese << " " << g;
        }
        for (const auto& [mese, g] : k.liberi) {
            // 29 February 2029 falls in a row that exists, because the 28th is painted. Its
            // position must be there and blank, although the month has no such day.
            const auto u = cella(mese + "201", g);
            if (u) {
                EXPECT_EQ(u->substr(0, 1), " ") << mese << " " << g;
            }
            const auto l = libere(mese + "APP", g);
            if (l) {
                EXPECT_EQ(*l, "   12") << mese << " " << g;
            }
        }
    }
    EXPECT_FALSE(cella("202701201", 1));  // a stay ending on the 1st adds no row for that month
    EXPECT_FALSE(libere("202701APP", 1));
    EXPECT_FALSE(files::exists(folder.path() / "wait"));
}

TEST_F(Soggiorno, TheNameRunsOnThreeLettersANightAndAnUnknownCardPaintsNothing) {
    scheda(12, "VERDI", "20270101", "20270106");
    scheda(13, "NERI", "20270101", "20270106", 2);
    // A card of hotel 2 and a number without a card both end in success and leave no row.
    ASSERT_TRUE(AggiornaDisponibilita(c, 13).ok());  // another hotel's card
    ASSERT_TRUE(AggiornaDisponibilita(c, 14).ok());
    EXPECT_FALSE(cella("202701201", 1));
    ASSERT_TRUE(AggiornaDisponibilita(c, 12).ok());
    // VERDI is followed by dashes and a blank up to nine characters, so the fourth night starts
    // again at VER. The 6th is the departure day and stays empty.
    EXPECT_EQ(*cella("202701201", 1), "O|12   |VER");
    EXPECT_EQ(*cella("202701201", 2), "O|12   |DI-");
    EXPECT_EQ(*cella("202701201", 3), "O|12   |-- ");
    EXPECT_EQ(*cella("202701201", 4), "O|12   |VER");
    EXPECT_EQ(*cella("202701201", 6), " |     |   ");
}

// The stay takes its nights whatever they held, and a free count may go below zero.
TEST_F(Soggiorno, AnotherBookingsCellsAreOverwrittenAndTheFreeCountGoesBelowZero) {
    scheda(12, "VERDI", "20270110", "20270111");
    {
        // The block closes this session before the update opens the same folder.
        Sessione s(folder.path());
        RigaMonitor chart(s.db(), 1, 2027, 1, "201");
        chart.metti(10, {uso::kConfermata, "    7", "BIA", kNero});
        chart.scrivi();
        // The new row starts with 0 free rooms, so the one night takes the 10th to -1 while the
        // 11th, the departure day, stays at 0.
        RigaTipi tipi(s.db(), 1, 2027, 1, "APP", [] { return 0L; });
        tipi.scrivi();
        s.conferma();
    }
    ASSERT_TRUE(AggiornaDisponibilita(c, 12).ok());
    EXPECT_EQ(*cella("202701201", 10), "O|12   |VER");
    EXPECT_EQ(*libere("202701APP", 10), "   -1");
    EXPECT_EQ(*libere("202701APP", 11), "    0");
}

} // namespace

/*
 * Checks the fixed-width text cells of the availability charts and the date arithmetic behind
 * them: counters, codes, colour components, label slices, month keys, and stays split into runs of
 * days within one month. Many cases sit in tables walked by a loop. The tests do not depend on one
 * another; only the colour lookup needs an archive, which its fixture provides.
 */
#include "programs/availability_common/celle.h"

#include "archives/definitions.h"
#include "testing/archives/archive_folder.h"

#include <gtest/gtest.h>

using namespace disponibilita;

TEST(Celle, CountersAreFiveCharactersRightAlignedAndRefusedBeyondThem) {
    const struct {
        long valore;
        const char* cella;
    } casi[] = {{3, "    3"}, {-2, "   -2"}, {0, "    0"}, {12, "   12"}, {99999, "99999"}, {-9999, "-9999"}};
    // Each row is checked both ways, so a written cell must read back as the same number.
    for (const auto& c : casi) {
        EXPECT_EQ(cellaContatore(c.valore), c.cella) << c.valore;
        EXPECT_EQ(leggiContatore(c.cella), c.valore) << c.cella;
    }
    // The minus sign takes one of the five places, so the range is lopsided: 99999 and -9999 still
    // fit, while these two need six characters and give no cell rather than a cut one.
    EXPECT_FALSE(cellaContatore(100000));
    EXPECT_FALSE(cellaContatore(-10000));
    EXPECT_EQ(leggiContatore("     "), 0);
}

TEST(Celle, NumbersColoursAndKeys) {
    EXPECT_EQ(codiceDestra(12), "   12");
    EXPECT_EQ(codiceSinistra(12), "12   ");
    EXPECT_EQ(codiceDestra(99999), "99999");
    EXPECT_FALSE(codiceDestra(100000));
    EXPECT_FALSE(codiceSinistra(-1));
    EXPECT_EQ(componente(5), "005");
    EXPECT_EQ(componente(255), "255");
    // The month is padded to two digits and the suffix trimmed; a blank suffix leaves the six
    // digits of year and month.
    EXPECT_EQ(chiaveMese(2024, 1, " DBL "), "202401DBL");
    EXPECT_EQ(chiaveMese(2023, 12, " "), "202312");
}

TEST(Celle, LabelSlicesArePaddedToThreeAndStartAgainOrGoOnWithTheFollowOn) {
    // A label's last slice is padded to three. With a follow-on, the fifth row of slices shows the
    // order: once "Allotment" has run out it starts again at "All", not at "FIR".
    const struct {
        Etichetta etichetta;
        std::vector<std::string> fette;
    } casi[] = {
        {Etichetta("ABCD  "), {"ABC", "D  ", "ABC", "D  "}},
        {Etichetta("ROSSI---"), {"ROS", "SI-", "-- ", "ROS"}},
        {Etichetta("FIRM  ", std::string("Allotment  ")), {"FIR", "M  ", "All", "otm", "ent", "   ", "All"}},
        {Etichetta("  "), {"   ", "   "}},
    };
    // The row is copied because each prossima() moves the label on and the table is const.
    for (auto c : casi) {
        std::vector<std::string> fette;
        for (size_t i = 0; i < c.fette.size(); ++i) fette.push_back(c.etichetta.prossima());
        EXPECT_EQ(fette, c.fette);
    }
}

TEST(Celle, ArchiveDatesAreRealDaysOnly) {
    EXPECT_EQ(giornoArchivio("20240229"), (Giorno{2024, 2, 29}));
    for (const char* bad : {"20230229", "20240230", "2024013", "abcdefgh", " ", "20241301", "202401011"})
        EXPECT_FALSE(giornoArchivio(bad)) << bad;
    EXPECT_EQ(testoArchivio({2024, 3, 1}), "20240301");
}

TEST(Celle, NightsRunOverMonthsAndYearsWithFebruaryByBisestile) {
    auto g = [](const char* s) { return *giornoArchivio(s); };
    // The departure day is no night: 30 January to 2 February gives 30-31 January and 1 February.
    // An equal or earlier departure gives no run.
    const struct {
        const char *arrivo, *partenza;
        std::vector<Tratto> attesi;
    } casi[] = {
        {"20240130", "20240202", {{2024, 1, 30, 31}, {2024, 2, 1, 1}}},
        {"20230228", "20230301", {{2023, 2, 28, 28}}},
        {"20240228", "20240301", {{2024, 2, 28, 29}}},
        {"20231230", "20240102", {{2023, 12, 30, 31}, {2024, 1, 1, 1}}},
        {"20231228", "20240101", {{2023, 12, 28, 31}}},
        {"20240228", "20240302", {{2024, 2, 28, 29}, {2024, 3, 1, 1}}},
        {"20240110", "20240110", {}},
        {"20240112", "20240110", {}},
    };
    for (const auto& c : casi) EXPECT_EQ(notti(g(c.arrivo), g(c.partenza)), c.attesi) << c.arrivo << "-" << c.partenza;
    // Both ends included, as an assigned room is painted.
    EXPECT_EQ(tratti(g("20240110"), g("20240112")), (std::vector<Tratto>{{2024, 1, 10, 12}}));
    EXPECT_EQ(tratti(g("20231230"), g("20240102")), (std::vector<Tratto>{{2023, 12, 30, 31}, {2024, 1, 1, 2}}));
    // The same day twice is one painted day here, where notti() gives none.
    EXPECT_EQ(tratti(g("20240110"), g("20240110")).size(), 1u);
    EXPECT_TRUE(tratti(g("20240111"), g("20240110")).empty());
}

using Colori = testing_support::InArchivesFolder;

TEST_F(Colori, TheCompanysRowThenTheDefaultRowThenTheFixedColour) {
    // A blank Utente with Codice 0 marks the hotel's default row, used when the holder has no row
    // of its own, as code 8 below.
    archives.add(archives::file::Colori, "Colori", {"NumeroHotel", "Tipo", "Utente", "Codice", "Rosso", "Verde", "Blu"},
                 {{1, "CONFE", "D", 7, 0, 128, 255},
                  {1, "CONFE", " ", 0, 10, 20, 30},
                  {2, "OPZIO", " ", 0, 1, 2, 3},
                  {1, "ALLOT", "A", 7, 4, 5, 6}});
    db::Database c = archives.open(archives::file::Colori);
    EXPECT_EQ(cercaColore(c, 1, "CONFE", Titolare{"D", 7}, kBianco), (Colore{0, 128, 255}));
    EXPECT_EQ(cercaColore(c, 1, "CONFE", Titolare{"D", 8}, kBianco), (Colore{10, 20, 30}));
    EXPECT_EQ(cercaColore(c, 1, "CONFE", std::nullopt, kBianco), (Colore{10, 20, 30}));
    EXPECT_EQ(cercaColore(c, 1, "OPZIO", Titolare{"D", 7}, kBianco), kBianco);  // another hotel's default
    EXPECT_EQ(cercaColore(c, 1, "ALLOT", Titolare{"A", 7}, kNero), (Colore{4, 5, 6}));
    EXPECT_EQ(cercaColore(c, 1, "ALLOT", Titolare{"D", 7}, kNero), kNero);  // an agency's code is not a company's
}

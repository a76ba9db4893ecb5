/*
 * Checks how the settings are read from and written to a text file with one value per line, the
 * destination folder first and eight numbers after it. Reading accepts missing, malformed and
 * oversized lines, so the tests look at what each kind of line turns into and then feed in random
 * text.
 */
#include "programs/ledger_common/impostazioni.h"

#include "platform/files/files.h"
#include "testing/temp_folder.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

using namespace ledger;
using Strings = std::vector<std::string>;

TEST(Impostazioni, EachLineIsTakenByItsNumericValue) {
    struct Caso {
        std::string riga;
        int16_t atteso;
    };
    // Text without a number counts as 0, not as the default of 1. Reading stops at the first
    // character that does not fit, so "1,5" gives 1, and halves go to the even number: 2.5 gives 2
    // and 3.5 gives 4.
    const std::vector<Caso> casi = {
        {"410", 410}, {"   12", 12}, {"-3", -3}, {"", 0},          {"abc", 0},         {"12abc", 12},
        {"1,5", 1},   {"2.5", 2},    {"3.5", 4}, {"32767", 32767}, {"-32768", -32768}, {"&H10", 16},
        // Beyond 16 bits, or beyond a Double: the line's default.
        {"32768", 1}, {"99999999999", 1}, {"1e999", 1}, {"-40000", 1},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.riga);
        EXPECT_EQ(leggiImpostazioni(Strings{"X:\\y", c.riga}).NumeroGiornale, c.atteso);
    }
    // Missing lines keep their defaults; Riepilogato is held to 0..1.
    const Impostazioni s = leggiImpostazioni(Strings{"D:\\export", "3", "4"});
    EXPECT_EQ(s.CartellaDestinazione, "D:\\export");
    EXPECT_EQ(s.NumeroGiornale, 3);
    EXPECT_EQ(s.RegistroVendite, 4);
    EXPECT_EQ(s.ClientiCorrispettivi, 1);
    EXPECT_EQ(s.Riepilogato, 1);
    // Riepilogato is the ninth line. A 7 is brought down to 1 and a -7 up to 0.
    EXPECT_EQ(leggiImpostazioni(Strings{"", "1", "1", "1", "1", "1", "1", "1", "7"}).Riepilogato, 1);
    EXPECT_EQ(leggiImpostazioni(Strings{"", "1", "1", "1", "1", "1", "1", "1", "-7"}).Riepilogato, 0);
    EXPECT_EQ(leggiImpostazioni(Strings{}), Impostazioni{});
}

TEST(Impostazioni, WrittenAndReadBackTheyAreTheSame) {
    testing_support::TempFolder folder;
    EXPECT_EQ(leggiImpostazioni(folder.path()), Impostazioni{}) << "no file: the defaults";
    Impostazioni s;
    s.CartellaDestinazione = "\\\\server\\dazuza dati";
    s.ContoIva = -12;
    s.Riepilogato = 0;
    scriviImpostazioni(folder.path(), s);
    EXPECT_EQ(files::readFile(folder.path() / kFileImpostazioni),
              "\\\\server\\dazuza dati\r\n1\r\n1\r\n1\r\n-12\r\n1\r\n1\r\n1\r\n0\r\n");
    EXPECT_EQ(leggiImpostazioni(folder.path()), s);
}

TEST(Impostazioni, AnyBytesReadWithoutFailing) {
    // The fixed seed repeats the same texts in every run, so a failure can be reproduced.
    std::mt19937 rnd(85);
    const std::string alfabeto = "0123456789-+.,eEdD&HhOo \t\r\nx\xe0";
    for (int n = 0; n < 5000; ++n) {
        std::string testo(rnd() % 40, ' ');
        // Three characters in four come from signs, digits, exponents and prefixes that look like
        // numbers; the others can be any byte.
        for (char& c : testo) c = rnd() % 4 ? alfabeto[rnd() % alfabeto.size()] : static_cast<char>(rnd() % 256);
        Strings righe;
        // The start may equal the length, which gives an empty line and keeps substr within its
        // range.
        for (size_t i = 0; i < rnd() % 12; ++i) righe.push_back(testo.substr(rnd() % (testo.size() + 1)));
        const Impostazioni s = leggiImpostazioni(righe);
        EXPECT_TRUE(s.Riepilogato == 0 || s.Riepilogato == 1) << testo;
        (void)valore16(testo, 1);
    }
}

} // namespace

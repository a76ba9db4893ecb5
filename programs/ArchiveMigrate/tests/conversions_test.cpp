// The conversions of old fields, case by case, and fuzzed.
#include "programs/ArchiveMigrate/frame.h"

#include "platform/text/casefold.h"
#include "platform/text/errors.h"

#include <gtest/gtest.h>

#include <random>

using namespace archivemigrate;

namespace {

struct Caso {
    const char* riga;
    Conv conv;
    int p, w;
    db::Value atteso;
};

const Caso kCasi[] = {
    // Text: trimmed, upper case, apostrophes dropped, empty is one blank.
    {"  rossi d'amico  ", Conv::Text, 1, 17, "ROSSI DAMICO"},
    {"xxcittà", Conv::Text, 3, 5, "CITTÀ"},
    {"ab      ", Conv::Text, 3, 6, " "},
    {"ab", Conv::Text, 5, 10, " "},        // past the end of a short line
    {"abcdef", Conv::Text, 4, 10, "DEF"},  // the line ends inside the field
    // Number: the old parser's reading.
    {"  12.5", Conv::Number, 1, 6, 12.5},
    {"12abc", Conv::Number, 1, 5, 12.0},
    {"abc", Conv::Number, 1, 3, 0.0},
    {"1 2 3", Conv::Number, 1, 5, 123.0},
    {"-0007", Conv::Number, 1, 5, -7.0},
    {"1E3", Conv::Number, 1, 3, 1000.0},
    {"1,5", Conv::Number, 1, 3, 1.0},
    {"12", Conv::Number, 4, 6, 0.0},
    // Room: the number as plain text.
    {"00101", Conv::Room, 1, 5, "101"},
    {"     ", Conv::Room, 1, 5, "0"},
    // Dates: years below 10 are 20yy, others 19yy; a blank date is the empty " ".
    {"030512", Conv::DateYmd, 1, 0, "20030512"},
    {"980101", Conv::DateYmd, 1, 0, "19980101"},
    {"091231", Conv::DateYmd, 1, 0, "20091231"},
    {"100101", Conv::DateYmd, 1, 0, "19100101"},
    {"      ", Conv::DateYmd, 1, 0, " "},
    {"x", Conv::DateYmd, 2, 0, " "},
    {"120540", Conv::DateDmy, 1, 0, "19400512"},
    {"010203", Conv::DateDmy, 1, 0, "20030201"},
    // Digits: only digits, commas and minus signs, then Number.
    {"1.234,50", Conv::Digits, 1, 8, 1234.0},
    {" 1 2 ", Conv::Digits, 1, 5, 12.0},
    {"abc", Conv::Digits, 1, 3, 0.0},
    {"-5", Conv::Digits, 1, 2, -5.0},
    // Document kind and series.
    {"F", Conv::DocumentKind, 1, 0, "Fattura n."},
    {"R", Conv::DocumentKind, 1, 0, "Ricevuta n."},
    {"f", Conv::DocumentKind, 1, 0, "Ricevuta n."},
    {"", Conv::DocumentKind, 1, 0, "Ricevuta n."},
    {"0", Conv::Series, 1, 0, 1.0},
    {" ", Conv::Series, 1, 0, 1.0},
    {"3", Conv::Series, 1, 0, 3.0},
};

} // namespace

TEST(Conversions, TableOfCases) {
    const Impostazioni s;
    for (const Caso& c : kCasi) {
        const Riga r(c.riga, 1);
        EXPECT_EQ(converti(c.conv, r, c.p, c.w, s), c.atteso) << "'" << c.riga << "' " << static_cast<int>(c.conv);
    }
}

TEST(Conversions, CenturyRuleIsASetting) {
    Impostazioni s;
    s.sogliaSecolo = 30;
    EXPECT_EQ(asDateYmd(Riga("250101", 1), 1, s), "20250101");
    EXPECT_EQ(asDateYmd(Riga("300101", 1), 1, s), "19300101");
    EXPECT_EQ(fullYear("29", s), "2029");
    EXPECT_EQ(fullYear("03", Impostazioni{}), "2003");
    EXPECT_EQ(fullYear("98", Impostazioni{}), "1998");
}

TEST(Conversions, AFieldThatFailsIsNamed) {
    try {
        valore({"Importo", Conv::Number, 1, 6}, Riga("9E999", 1), Impostazioni{});
        FAIL() << "no overflow";
    } catch (const ErroreCampo& e) {
        EXPECT_EQ(e.campo(), "Importo");
    }
}

// Random lines through every conversion: each gives what its field can take or, for the
// numbers, the overflow the frame reports; nothing else.
TEST(Conversions, Fuzz) {
    std::mt19937 rng(29);
    const Impostazioni s;
    const std::string alfabeto = "0123456789 ,.-+eEdD&HhO'abcXYZàÈ\x1A\t";
    for (int round = 0; round < 100000; ++round) {
        std::string line(rng() % 40, ' ');
        const bool qualsiasi = rng() % 3 == 0;
        for (char& c : line) c = qualsiasi ? static_cast<char>(rng() & 0xFF) : alfabeto[rng() % alfabeto.size()];
        const Riga r(line, 1);
        const int p = static_cast<int>(rng() % 45) + 1, w = static_cast<int>(rng() % 12) + 1;
        const std::string t = asText(r, p, w);
        ASSERT_FALSE(t.empty());
        ASSERT_LE(t.size(), static_cast<size_t>(w));
        ASSERT_EQ(t, text::upper(t));
        ASSERT_EQ(t.find('\''), std::string::npos);
        for (const std::string& d : {asDateYmd(r, p, s), asDateDmy(r, p, s)})
            ASSERT_TRUE(d == " " || d.size() <= 8u) << line;
        ASSERT_TRUE(asDocumentKind(r, p) == "Fattura n." || asDocumentKind(r, p) == "Ricevuta n.");
        try {
            ASSERT_FALSE(asRoom(r, p, w).empty());
            ASSERT_NE(asSeries(r, p), 0.0);
            (void)asNumber(r, p, w);
            (void)asDigits(r, p, w);
        } catch (const text::OverflowError&) {
            // the import stops there, naming the field
        }
    }
}

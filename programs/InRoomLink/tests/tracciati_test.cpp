// The in-room records by field, and the received lines read by position (fuzzed too).
#include "programs/InRoomLink/idea.h"
#include "programs/InRoomLink/tracciati.h"

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>

namespace inroomlink {
namespace {

// The parts must form a real date: the optional is dereferenced without a check.
text::Date at(int y, int m, int d, int h, int n, int s) { return *text::Date::fromParts(y, m, d, h, n, s); }

std::string blanks(size_t n) { return std::string(n, ' '); }

// A width of 4 turns "ab" into "ab  " or, with Lato::Sinistra, "  ab"; "abcdef" loses its last two
// letters unless taglia is false.
TEST(Tracciati, FieldsArePaddedCutOrKeptWhole) {
    struct Caso {
        Formato f;
        const char* valore;
        const char* atteso;
    } casi[] = {
        {{4}, "ab", "ab  "},
        {{4, Lato::Sinistra}, "ab", "  ab"},
        {{4}, "abcdef", "abcd"},
        {{4, Lato::Destra, false}, "abcdef", "abcdef"},
        {{3}, "", "   "},
    };
    for (const Caso& c : casi) EXPECT_EQ(campo(c.f, c.valore), c.atteso) << c.valore;
}

// With a guest, the day comes from the guest's own dates and the hour is fixed, 18:00:00 in and
// 11:00:00 out; without one, both come from `ora`. The day of `ora` differs from both guest dates,
// so a mix-up shows. "ITAL" also proves the cut to three letters.
TEST(Tracciati, EachOutputRecord) {
    Ospite o;
    o.NomeCliente = "ALFA BETA";
    o.DataArrivo = "20030301";
    o.DataPartenzaReale = "20030305";
    o.Sesso = "F";
    o.Nazione = "ITAL";
    const text::Date ora = at(2003, 3, 2, 9, 5, 7);
    struct Caso {
        std::string ottenuto, atteso;
    } casi[] = {
        {recordIngresso("12", o, ora),
         "0112" + blanks(10) + "2003/03/0118:00:00ALFA" + blanks(16) + "BETA" + blanks(16) + "FITA"},
        {recordIngresso("12", std::nullopt, ora), "0112" + blanks(10) + "2003/03/0209:05:07OSPITE" + blanks(34) + "MI  "},
        {recordUscita("12", o, ora), "0212" + blanks(10) + "2003/03/0511:00:00"},
        {recordUscita("12", std::nullopt, ora), "0212" + blanks(10) + "2003/03/0209:05:07"},
        {recordMessaggio("12", "CIAO", ora), "0412" + blanks(10) + "2003/03/0209:05:07CIAO"},
        {recordSveglia("212", "04/03/2003", "07:30"), "05212" + blanks(9) + blanks(18) + "2003/03/0407:30:00"},
    };
    for (const Caso& c : casi) EXPECT_EQ(c.ottenuto, c.atteso);
}

// A received purchase laid out as the in-room system writes it.
std::string acquisto(const std::string& camera, const std::string& titolo, const std::string& importo) {
    // The time has seven characters here, not eight: 2 + 12 + 10 + 10 + 1 + 7 = 42, so the title
    // starts at character 43 and the amount at 73.
    std::string r = "03" + campo(kCamera, camera) + campo({10}, "0000000001") + "2003/03/02" + " " + "21:30:0";
    r += campo({30}, titolo) + campo({7}, importo);
    return r;
}

TEST(Tracciati, APurchaseKeepsEveryFieldInPlace) {
    const std::string r = acquisto("12", "FILM, UNO", "7.50");
    ASSERT_EQ(r.size(), 79u);
    const Acquisto a = leggiAcquisto(r);
    EXPECT_EQ(a.data, "030302");
    EXPECT_EQ(a.ora, "2130");
    EXPECT_EQ(rigaPayTv(a), "1,12,030302,2130,FILM  UNO" + blanks(21) + ",7.50");
    EXPECT_EQ(leggiRicevuto(r).camera, "12");
    // The comma of "7,50" becomes a blank and "7 50" is no number; an empty amount has no digit;
    // 72 characters stop just before the amount.
    EXPECT_THROW(leggiAcquisto(acquisto("12", "FILM", "7,50")), std::runtime_error);
    EXPECT_THROW(leggiAcquisto(acquisto("12", "FILM", "")), std::runtime_error);
    EXPECT_THROW(leggiAcquisto(r.substr(0, 72)), std::runtime_error);
}

TEST(Tracciati, AMessageByPosition) {
    // The lengths 2 + 12 + 18 put the text at character 33, and its 255 characters end at 287, so
    // "0021" splits into code "002" and flag "1".
    std::string r = "04" + campo(kCamera, "12") + campo({18}, "") + campo({255}, "BUONGIORNO") + "0021";
    const Messaggio m = leggiMessaggio(r);
    EXPECT_EQ(m.codice, "002");
    EXPECT_EQ(m.flag, "1");
    EXPECT_EQ(m.testo, "BUONGIORNO");
    EXPECT_THROW(leggiMessaggio(r.substr(0, 290)), std::runtime_error);
    EXPECT_THROW(leggiRicevuto(""), std::runtime_error);
    EXPECT_THROW(leggiRicevuto("04          "), std::runtime_error);
    // Fourteen characters are long enough, so this line fails for its blank room and not for its
    // length.
    EXPECT_THROW(leggiRicevuto("04" + blanks(12)), std::runtime_error);
}

TEST(Tracciati, FuzzedLinesGiveAnErrorOrAWholeLine) {
    // The fixed seed gives the same lines on every run, so a failure can be repeated.
    std::mt19937 rng(112);
    const std::string alfabeto = "0123456789 ,.-\r\nABC/:";
    for (int i = 0; i < 20000; ++i) {
        std::string r;
        // Lengths from 0 to 319 fall on both sides of the 73 and 291 character minimums.
        const size_t n = rng() % 320;
        for (size_t k = 0; k < n; ++k) r += static_cast<char>(rng() % 3 == 0 ? rng() % 256 : alfabeto[rng() % alfabeto.size()]);
        if (rng() % 2) r.replace(0, std::min<size_t>(2, r.size()), "03");
        // Only std::runtime_error is an accepted refusal; a std::out_of_range from a bad position
        // would escape and fail the test.
        try {
            (void)leggiRicevuto(r);
            (void)leggiMessaggio(r);
        } catch (const std::runtime_error&) {
        }
        try {
            const std::string linea = rigaPayTv(leggiAcquisto(r));
            // Exactly six fields, no line break inside.
            EXPECT_EQ(std::count(linea.begin(), linea.end(), ','), 5) << linea;
            EXPECT_EQ(linea.find_first_of("\r\n"), std::string::npos);
        } catch (const std::runtime_error&) {
        }
    }
}

} // namespace
} // namespace inroomlink

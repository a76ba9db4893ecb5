#include "framework/filtered/criteria.h"
#include "framework/filtered/layout.h"
#include "framework/filtered/tests/fixture.h"

#include <gtest/gtest.h>

#include <random>

namespace framework::filtered {
namespace {

std::string messageOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const FileError& e) {
        return e.what();
    }
    return "(accepted)";
}

TEST(LayoutFile, ReadsHeaderAndColumnsUpToTheFirstEmptyTitle) {
    const Layout l = parseLayout(testing::kLayout, "Prova.stp");
    EXPECT_EQ(l.header.Titolo, "MOVIMENTI DI PROVA");
    EXPECT_EQ(l.header.Database, "Prova.mdb");
    EXPECT_EQ(l.header.Tabella, "Movimenti");
    ASSERT_EQ(l.columns.size(), 6u);
    EXPECT_TRUE(l.columns[2].lookup());
    EXPECT_EQ(l.columns[2].Chiave, "Cognome");
    EXPECT_EQ(l.columns[2].line, 4);
    EXPECT_TRUE(l.columns[3].date());
    EXPECT_TRUE(l.columns[4].totalled());
    EXPECT_TRUE(l.columns[1].suppressRepeats());
    EXPECT_FALSE(l.columns[0].suppressRepeats());
    EXPECT_EQ(l.rowWidth(), 1 + 13 + 5 + 7 + 11 + 6 + 11);
}

TEST(LayoutFile, MalformedFilesAreRefusedNamingTheLine) {
    const std::string head = "0,T,Prova.mdb,Movimenti,,0,N,N,,\r\n";
    struct Case { std::string bytes; const char* message; };
    const Case cases[] = {
        {"", "Prova.stp: il file è vuoto"},
        {"0,T,Prova.mdb,Movimenti,,0,N,N,", "Prova.stp, riga 1: 9 campi invece di 10 (riga incompleta)"},
        {head + "1,Cognome,,,Cog", "Prova.stp, riga 2: 5 campi invece di 10 (riga incompleta)"},
        {head + "1,Cognome,,,Cognome,8,N,S,,,x\r\n", "Prova.stp, riga 2: 11 campi invece di 10"},
        {head + "1,Cognome,,,Cognome,8x,N,S,,\r\n", "Prova.stp, riga 2: la larghezza (campo 6) non è un numero intero: \"8x\""},
        {head + "a,Cognome,,,Cognome,8,N,S,,\r\n", "Prova.stp, riga 2: il campo 1 non è un numero intero: \"a\""},
        {head + "1,Cognome,,,Cognome,99999,N,S,,\r\n", "Prova.stp, riga 2: la larghezza (campo 6) non è un numero intero: \"99999\""},
        {head + "1,Cognome,,,Cognome,0,N,S,,\r\n", "Prova.stp, riga 2: larghezza 0 fuori dai limiti (1-250)"},
        {head + "1,Cognome,,,,8,N,S,,\r\n", "Prova.stp, riga 2: manca il campo da stampare (campo 5)"},
        {head + "1,Lire,,,EURO,8,N,S,,\r\n", "Prova.stp, riga 2: manca il campo da stampare (campo 5)"},
        {head + "1,Nota,Note.mdb,,Nota,8,N,S,Cognome,Cognome\r\n",
         "Prova.stp, riga 2: colonna collegata senza archivio, tabella o campo collegato (campi 3, 4, 10)"},
        {"0,T,,Movimenti,,0,N,N,,\r\n1,C,,,C,8,N,S,,\r\n", "Prova.stp, riga 1: manca l'archivio da stampare (campo 3)"},
        {"0,T,Prova.mdb,,,0,N,N,,\r\n1,C,,,C,8,N,S,,\r\n", "Prova.stp, riga 1: manca la tabella da stampare (campo 4)"},
        {head, "Prova.stp, riga 2: il file non descrive alcuna colonna"},
        {head + ",,,,,0,N,N,,\r\n", "Prova.stp, riga 2: il file non descrive alcuna colonna"},
    };
    for (const auto& c : cases) EXPECT_EQ(messageOf([&] { parseLayout(c.bytes, "Prova.stp"); }), c.message) << c.bytes;
    // A last line without its line end is read when it is whole.
    EXPECT_EQ(parseLayout(head + "1,C,,,C,8,N,S,,", "Prova.stp").columns.size(), 1u);
}

TEST(SavedFilterFile, MalformedFilesAreRefusedNamingTheLine) {
    const std::vector<std::string> fields{"Cognome", "Notti"};
    const std::string top = "Compresso = S\r\nIn Ordine di Cognome\r\n";
    struct Case { std::string bytes; const char* message; };
    const Case cases[] = {
        {"", "Prova.fil: il file è vuoto"},
        {"Compresso S\r\n", "Prova.fil, riga 1: attesa \"Compresso = S\" o \"Compresso = N\""},
        {"Compresso = S\r\n", "Prova.fil, riga 2: manca la riga \"In Ordine di\" (file incompleto)"},
        {"Compresso = S\r\nIn Ordine Cognome\r\n", "Prova.fil, riga 2: attesa \"In Ordine di\" seguita da un campo"},
        {"Compresso = S\r\nIn Ordine di \r\n", "Prova.fil, riga 2: manca il campo d'ordine"},
        {"Compresso = S\r\nIn Ordine di Manca\r\n", "Prova.fil, riga 2: il campo \"Manca\" non esiste nella tabella"},
        {top + "Cognome=ROSSI\r\n", "Prova.fil, riga 3: attesi campo, operatore e valore separati da spazi"},
        {top + "Cognome ~ ROSSI\r\n", "Prova.fil, riga 3: operatore \"~\" sconosciuto"},
        {top + "Cognome = \r\n", "Prova.fil, riga 3: manca il valore"},
        {top + "Notti > 1\r\nManca = X\r\n", "Prova.fil, riga 4: il campo \"Manca\" non esiste nella tabella"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(messageOf([&] { parseSavedFilter(c.bytes, "Prova.fil", &fields); }), c.message) << c.bytes;
    std::string nine = top;
    for (int i = 0; i < 9; ++i) nine += "Notti > " + std::to_string(i) + "\r\n";
    EXPECT_EQ(messageOf([&] { parseSavedFilter(nine, "Prova.fil", &fields); }), "Prova.fil, riga 11: più di 8 criteri");
}

TEST(SavedFilterFile, WrittenRowsComeBackClosedUp) {
    SavedFilter f;
    f.Compresso = false;
    f.Ordine = "Cognome";
    f.rows = {{"Cognome", Operatore::Uguale, "", 0},
              {"Cognome", Operatore::Include, "ROSSI DI SERA", 0},
              {"Notti", Operatore::Uguale, "  ", 0},
              {"Notti", Operatore::NonInclude, "Param2", 0}};
    const auto lines = savedFilterLines(f, "Prova.fil");
    EXPECT_EQ(lines, (std::vector<std::string>{"Compresso = N", "In Ordine di Cognome", "Cognome In ROSSI DI SERA",
                                               "Notti Non Param2"}));
    std::string bytes;
    for (const auto& l : lines) bytes += l + "\r\n";
    const SavedFilter back = parseSavedFilter(bytes, "Prova.fil");
    EXPECT_FALSE(back.Compresso);
    ASSERT_EQ(back.rows.size(), 2u);
    EXPECT_EQ(back.rows[0].Valore, "ROSSI DI SERA");
    EXPECT_EQ(back.rows[1].op, Operatore::NonInclude);
    f.rows = {{"Nome Cliente", Operatore::Uguale, "X", 0}};
    EXPECT_EQ(messageOf([&] { savedFilterLines(f, "Prova.fil"); }),
              "Prova.fil, riga 3: il campo \"Nome Cliente\" contiene uno spazio e non si può salvare");
}

// Random and damaged inputs: each parser accepts or refuses with a FileError, nothing else.
TEST(Parsers, FuzzedInputsAreAcceptedOrRefusedCleanly) {
    std::mt19937 rng(20240315);
    std::string alphabet = "0123456789,,,,  SNabcDataEURO=<>In\r\n\r\n-+.\xB4\xFF";
    alphabet += '\0';
    const std::string validStp = testing::kLayout;
    const std::string validFil = "Compresso = S\r\nIn Ordine di Cognome\r\nCognome = ROSSI\r\nNotti >= 2\r\n";
    auto randomText = [&](size_t max) {
        std::string s(rng() % max, ' ');
        for (char& c : s) c = alphabet[rng() % alphabet.size()];
        return s;
    };
    auto damaged = [&](std::string s) {
        s.resize(rng() % (s.size() + 1));
        for (int k = rng() % 4; k > 0 && !s.empty(); --k) s[rng() % s.size()] = alphabet[rng() % alphabet.size()];
        return s;
    };
    int accepted = 0;
    for (int i = 0; i < 3000; ++i) {
        for (const std::string& in : {randomText(400), damaged(validStp)}) {
            try {
                const Layout l = parseLayout(in, "F.stp");
                EXPECT_FALSE(l.columns.empty());
                EXPECT_LE(l.columns.size(), size_t{kMaxColumns});
                ++accepted;
            } catch (const FileError&) {
            }
        }
        for (const std::string& in : {randomText(200), damaged(validFil)}) {
            try {
                const SavedFilter f = parseSavedFilter(in, "F.fil");
                EXPECT_LE(f.rows.size(), size_t{kCriteriaRows});
                ++accepted;
            } catch (const FileError&) {
            }
        }
    }
    EXPECT_GT(accepted, 0);
}

} // namespace
} // namespace framework::filtered

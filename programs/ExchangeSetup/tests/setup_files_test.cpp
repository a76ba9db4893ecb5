// The setup's routines with no window: folder, load and save, stamps and the log cleaning.
#include "programs/ExchangeSetup/setup_files.h"

#include "platform/files/line_file.h"
#include "testing/temp_folder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace exchange_setup {
namespace {

using testing_support::InTempFolder;

// The name must match in case, so `Hotel=C:\X` yields nothing. Extra equal signs and leading
// blanks are dropped: `HOTEL==  C:\H` gives `C:\H`. The first match wins over a later one.
TEST(Cartella, TheFirstUpperCaseHotelEntryGivesTheFolder) {
    // `cartella` keeps two outcomes apart: nullopt when no entry is found, and an empty string
    // when HOTEL is there with nothing after the sign.
    struct Caso {
        std::vector<std::string> voci;
        std::optional<std::string> cartella;
    };
    const Caso casi[] = {
        {{"PATH=/bin", "HOTEL= C:\\TEL"}, "C:\\TEL"},
        {{"Hotel=C:\\X"}, std::nullopt},
        {{"hotel=C:\\X", "HOTEL==  C:\\H"}, "C:\\H"},
        {{"PATH=/bin", "", "HOTEL=C:\\DOPO"}, std::nullopt},  // the walk stops at an empty entry
        {{"HOTEL=C:\\UNO", "HOTEL=C:\\DUE"}, "C:\\UNO"},
        {{"HOTEL="}, ""},
    };
    // The failure text takes the last entry of the case, so a new case needs at least one entry:
    // `back()` on an empty vector is undefined.
    for (const Caso& c : casi) EXPECT_EQ(cartellaDaAmbiente(c.voci), c.cartella) << c.voci.back();
}

// Position and length hold text that is not a plain number, which makes a save and reload differ
// from these values on purpose: `12abc` comes back as 12 and `abc` as 0.
Valori pieni() {
    Valori v;
    v.indici = {3, 8, 4, 1, 2, 3};
    v.presStringa = true, v.stringa = "T,", v.posizione = "12abc", v.lunghLinea = true, v.lunghezza = "abc";
    // Start and length follow different series, so from the second field on a swap of the two
    // lists shows: field 3 has start 4 and length 7.
    for (size_t i = 0; i < telefonia::kCampi; ++i) v.inizi[i] = std::to_string(i + 1), v.lunghezze[i] = std::to_string(2 * i + 1);
    v.righeDati = "1", v.fineRiga = true, v.codiciFine = "13 10", v.timeout = true, v.millisecondi = "400";
    v.buffer = "1024", v.registra = {true, false, true}, v.controllaData = true;
    return v;
}

TEST_F(InTempFolder, ASaveReadsBackAndLeavesTheStateOff) {
    const telefonia::Percorsi p = telefonia::percorsi(files::fromPath(folder.path()));
    folder.write("ZIDIRUROVO.CHK", "ON\r\n");
    // An empty string from `salva` means success; otherwise it returns the message to show.
    ASSERT_EQ(salva(p, pieni()), "");
    const std::string ini = folder.read("ZIDIRUROVO.INI");
    const auto righe = files::splitLines(ini);
    ASSERT_EQ(righe.size(), 71u);
    // The sum adds two bytes per line, so a bare line feed, or a last line without its CR LF,
    // makes the sizes differ.
    EXPECT_EQ(ini.size(), [&] { size_t n = 0; for (auto& r : righe) n += r.size() + 2; return n; }());
    EXPECT_EQ(righe[0], "\"COM4\"");
    EXPECT_EQ(righe[12], "\"Presenza stringa\"");
    EXPECT_EQ(righe[16], "12");  // "12abc"
    EXPECT_EQ(righe[19], "0");   // "abc"
    EXPECT_EQ(righe[20], "\"Numero Interno\"");
    EXPECT_EQ(righe[69], "\"Controlla correttezza data\"");
    EXPECT_EQ(folder.read("ZIDIRUROVO.CHK"), "\"OFF\"\r\n");

    Valori letti;
    ASSERT_EQ(carica(p.ini.percorso, letti), 0);
    Valori atteso = pieni();
    // What is read back are the numbers written to the file, not the text typed, so the expected
    // values are adjusted before the comparison.
    atteso.posizione = "12", atteso.lunghezza = "0";
    EXPECT_EQ(letti.indici, atteso.indici);
    // Both sides go through the same conversion to lines, which compares every saved setting at
    // once; the checks after it look at the texts the controls receive.
    EXPECT_EQ(telefonia::righeImpostazioni(impostazioni(letti)), telefonia::righeImpostazioni(impostazioni(atteso)));
    EXPECT_EQ(letti.posizione, "12");
    EXPECT_EQ(letti.codiciFine, "13 10");
    EXPECT_EQ(letti.inizi, atteso.inizi);
    EXPECT_EQ(letti.registra, atteso.registra);
}

// A file that cannot be written is named, and the other is left as it was.
TEST_F(InTempFolder, AFileThatCannotBeWrittenIsNamed) {
    const telefonia::Percorsi p = telefonia::percorsi(files::fromPath(folder.path()));
    // A directory under the file's name makes the opening for writing fail whatever the user's
    // rights, which permission bits would not do for root.
    fs::create_directory(folder.path() / "ZIDIRUROVO.INI");
    folder.write("ZIDIRUROVO.CHK", "ON\r\n");
    EXPECT_NE(salva(p, pieni()).find(p.ini.testo), std::string::npos);
    EXPECT_EQ(folder.read("ZIDIRUROVO.CHK"), "ON\r\n");  // no OFF for settings that were not saved

    fs::remove(folder.path() / "ZIDIRUROVO.INI");
    fs::remove(folder.path() / "ZIDIRUROVO.CHK");
    // Now the state file is the blocked one. The settings are still saved whole, and the message
    // names the file that failed.
    fs::create_directory(folder.path() / "ZIDIRUROVO.CHK");
    EXPECT_NE(salva(p, pieni()).find(p.chk.testo), std::string::npos);
    EXPECT_EQ(files::splitLines(folder.read("ZIDIRUROVO.INI")).size(), 71u);
}

// Short files, text where a number stands and extra items: what was read before stays.
TEST_F(InTempFolder, ABadSettingsFileLoadsWhatItCan) {
    const auto righe = telefonia::righeImpostazioni(impostazioni(pieni()));
    auto scrivi = [&](std::vector<std::string> r) {
        files::writeLines(folder.path() / "x.ini", r);
        Valori v;
        // The braces fix the order from left to right: `carica` fills `v` before `v` is copied
        // into the pair. A plain function call would not promise that.
        return std::pair{carica(folder.path() / "x.ini", v), v};
    };
    Valori v;
    EXPECT_EQ(carica(folder.path() / "manca.ini", v), 53);
    EXPECT_EQ(v.indici, kPredefiniti);

    // The cut falls between the third field's numbers and the fourth's start. Everything before it
    // is kept, and the early end is reported as 62.
    auto [e1, corto] = scrivi({righe.begin(), righe.begin() + 30});
    EXPECT_EQ(e1, 62);
    EXPECT_EQ(corto.indici, pieni().indici);
    EXPECT_TRUE(corto.presStringa);
    EXPECT_EQ(corto.inizi[2], "3");
    EXPECT_EQ(corto.inizi[3], "0");  // not reached: the default

    auto testo = righe;
    // Text in place of a number ends with 13: the port index read earlier stays 3, while the next
    // index keeps its default.
    testo[3] = "\"abc\"";
    auto [e2, misto] = scrivi(testo);
    EXPECT_EQ(e2, 13);
    EXPECT_EQ(misto.indici[0], 3);
    EXPECT_EQ(misto.indici[1], kPredefiniti[1]);

    auto fuori = righe;
    // A number outside the choices has its own code, 380, distinct from the 13 given for text.
    fuori[1] = "7";
    EXPECT_EQ(scrivi(fuori).first, 380);

    auto lungo = righe;
    lungo.push_back("\"in più\"");
    auto [e3, tutto] = scrivi(lungo);
    EXPECT_EQ(e3, 0);
    EXPECT_TRUE(tutto.controllaData);
}

TEST_F(InTempFolder, FuzzedSettingsFilesNeverThrowAndKeepIndicesInRange) {
    // The fixed seed repeats the same files at every run, so a failure can be reproduced.
    std::mt19937 g(110);
    const auto righe = telefonia::righeImpostazioni(impostazioni(pieni()));
    std::string base;
    for (const auto& r : righe) base += r + "\r\n";
    for (int k = 0; k < 400; ++k) {
        // Adding one to the size lets the cut give both an empty file and the whole one.
        std::string s = base.substr(0, g() % (base.size() + 1));
        // Up to seven bytes are overwritten. The check for an empty string comes first because the
        // modulo by its size would divide by zero.
        for (int m = g() % 8; m > 0 && !s.empty(); --m) s[g() % s.size()] = static_cast<char>(g() % 256);
        folder.write("f.ini", s);
        Valori v;
        ASSERT_NO_THROW(carica(folder.path() / "f.ini", v));
        for (int c = 0; c < kCaselle; ++c) {
            EXPECT_GE(v.indici[static_cast<size_t>(c)], 0);
            EXPECT_LT(v.indici[static_cast<size_t>(c)], static_cast<int>(scelte(c).size()));
        }
        // Whatever was loaded, even from a damaged file, must also convert back to settings, as a
        // later save needs.
        ASSERT_NO_THROW(impostazioni(v));
    }
}

// Two-digit years are completed, 99 to 1999 and 29 to 2029, and slash, dash and dot all separate.
// Impossible dates such as 29 February 1999 give nullopt rather than a corrected day.
TEST(Momenti, TypedDatesAndTimesAndTheirStamps) {
    EXPECT_EQ(dataBreve("1/3/99"), "01/03/1999");
    EXPECT_EQ(dataBreve("29-02-2000"), "29/02/2000");
    EXPECT_EQ(dataBreve("01/03/1999"), "01/03/1999");
    EXPECT_EQ(dataBreve("5.1.29"), "05/01/2029");
    EXPECT_EQ(dataBreve("29/02/99"), std::nullopt);
    EXPECT_EQ(dataBreve("12abc"), std::nullopt);
    EXPECT_EQ(dataBreve(""), std::nullopt);
    EXPECT_EQ(oraBreve("8:00"), "08:00:00");
    EXPECT_EQ(oraBreve("12.30.15"), "12:30:15");
    EXPECT_EQ(oraBreve("24:00"), std::nullopt);
    EXPECT_EQ(momento("01/03/99", "08:00:00"), "990301080000");
    // The stamp has a two-digit year, so both spellings of 1999 lead to the same twelve digits.
    EXPECT_EQ(momento("01/03/1999", "08:00:00"), "990301080000");
    EXPECT_EQ(momento("31/12/2026", "23:59:59"), "261231235959");
    EXPECT_EQ(giornoSettimana("01/03/99"), "Lunedì");
    EXPECT_EQ(giornoSettimana("01/03/1999"), "Lunedì");
    // The full year must be used here: 1 March 2100 is a Monday, but 1 March 2000 was a Wednesday.
    EXPECT_EQ(giornoSettimana("01/03/2100"), "Lunedì");
    EXPECT_EQ(giornoSettimana("27/12/26"), "Domenica");
    EXPECT_EQ(giornoSettimana("03/03/99"), "Mercoledì");
    EXPECT_EQ(dataOra("990301080000 x"), "01/03/99 ore 08.00.00");
}

// The stamps sit on and one second beside the limits used below, 08:00:00 on 1 March and 12:00:00
// on 3 March, so an excluded limit or a shifted comparison shows.
std::string registro() {
    std::string s;
    for (const char* e : {"\"990228235959 prima\"", "\"990301075959 fuori\"", "\"990301080000 dentro, con virgola\"",
                          "\"990302000000 dentro\"", "\"990302235959 dentro\"", "\"990303120000 dentro\"",
                          "\"990303120001 dopo\"", "990302 senza virgolette, tenuta", "\"T,201 dal monitor\"",
                          "breve"})
        s += std::string(e) + "\r\n";
    return s;
}

TEST_F(InTempFolder, TheRangeRemovesItsEntriesAndCountsTheirBytes) {
    folder.write("ZIDIRUROVO.LOG", registro());
    const fs::path log = folder.path() / "ZIDIRUROVO.LOG";
    // Both limits belong to the range. The unquoted entry starting with 990302 goes as well,
    // although it has no time.
    const EsitoPulizia e = pulisci(log, momento("01/03/99", "08:00:00"), momento("03/03/99", "12:00:00"));
    const std::string resta = "\"990228235959 prima\"\r\n\"990301075959 fuori\"\r\n\"990303120001 dopo\"\r\n"
                              "\"T,201 dal monitor\"\r\nbreve\r\n";
    EXPECT_EQ(folder.read("ZIDIRUROVO.LOG"), resta);
    EXPECT_EQ(e.dimensione, resta.size());
    // The freed bytes count the entries' text without quotes and line ends, while the size counts
    // the file. Here the file shrinks by 18 bytes more: four for each of four quoted entries and
    // two for the unquoted one.
    EXPECT_EQ(e.liberati, std::string("990301080000 dentro, con virgola990302000000 dentro990302235959 dentro"
                                      "990303120000 dentro990302 senza virgolette, tenuta")
                              .size());
    // An unquoted line outside the range stays byte for byte.
    folder.write("ZIDIRUROVO.LOG", "120000 a, \"b\" c\r\n");
    // The comma and the inner quotes would change if a kept line were rebuilt from its parsed text
    // instead of being written back as it was.
    pulisci(log, "990101000000", "991231235959");
    EXPECT_EQ(folder.read("ZIDIRUROVO.LOG"), "120000 a, \"b\" c\r\n");
}

TEST_F(InTempFolder, FuzzedLogsLoseNothingOutsideTheRange) {
    std::mt19937 g(1102);
    const fs::path log = folder.path() / "ZIDIRUROVO.LOG";
    for (int k = 0; k < 200; ++k) {
        std::string s = registro();
        for (int m = g() % 12; m > 0; --m) s[g() % s.size()] = static_cast<char>(g() % 256);
        folder.write("ZIDIRUROVO.LOG", s);
        // The entries are read before the cleaning rewrites the file, since the expected result is
        // built from them.
        const auto prima = leggiRegistro(log);
        const std::string da = "990301080000", a = "990303120000";
        EsitoPulizia e;
        ASSERT_NO_THROW(e = pulisci(log, da, a));
        std::vector<std::string> attese;
        unsigned long long liberati = 0;
        // The expectation uses the module's own `selezionata`, so this checks that the rewrite
        // agrees with the selection; the selection rule itself is pinned by the test above.
        for (const Voce& v : prima)
            if (selezionata(v, da, a)) liberati += v.testo.size();
            else attese.push_back(v.riga);
        EXPECT_EQ(files::splitLines(folder.read("ZIDIRUROVO.LOG")), attese);
        EXPECT_EQ(e.liberati, liberati);
    }
}

// A logger process appends while the setup cleans over and over: every entry it wrote is
// still there at the end.
TEST_F(InTempFolder, AnEntryALoggerAppendsDuringTheCleaningStays) {
    // If the two processes block each other, SIGALRM ends the run instead of leaving it hanging.
    alarm(240);
    const fs::path log = folder.path() / "ZIDIRUROVO.LOG";
    std::string vecchio;
    // All the old entries share one stamp. Their number makes the first cleaning long, which gives
    // the logger time to append in the middle of it.
    for (int i = 0; i < 20000; ++i) vecchio += "\"990302" + std::string(6, '0') + " vecchia " + std::to_string(i) + "\"\r\n";
    folder.write("ZIDIRUROVO.LOG", vecchio);
    constexpr int kNuove = 300;
    const pid_t figlio = fork();
    ASSERT_GE(figlio, 0);
    if (figlio == 0) {
        for (int i = 0; i < kNuove; ++i) {
            try {
                telefonia::scriviRegistro(log, {2026, 12, 27, 2, 0, 0}, "nuova " + std::to_string(i));
            } catch (...) {
                // An exception in the child cannot reach the parent's test, so it becomes an exit
                // code. `_exit` also skips the destructors and exit handlers copied from the
                // parent, which would otherwise run twice.
                _exit(2);
            }
        }
        _exit(0);
    }
    int stato = 0;
    bool finito = false;
    for (int giro = 0; !finito; ++giro) {
        // The range is the single old stamp, so the logger's entries, stamped 261227020000, lie
        // outside it.
        ASSERT_NO_THROW(pulisci(log, "990302000000", "990302000000"));
        // With WNOHANG the call returns 0 while the child is running, so the cleaning repeats
        // until the logger has ended.
        finito = waitpid(figlio, &stato, WNOHANG) == figlio;
    }
    ASSERT_TRUE(WIFEXITED(stato));
    EXPECT_EQ(WEXITSTATUS(stato), 0);
    // One more pass with no writer left, so that the count below sees the logger's entries alone.
    pulisci(log, "990302000000", "990302000000");
    const auto voci = leggiRegistro(log);
    ASSERT_EQ(voci.size(), static_cast<size_t>(kNuove));
    // Comparing by index also checks the order: entry 0 must be `nuova 0`, with none lost, doubled
    // or moved.
    for (int i = 0; i < kNuove; ++i) EXPECT_EQ(voci[static_cast<size_t>(i)].testo, "261227020000 nuova " + std::to_string(i));
    alarm(0);
}

} // namespace
} // namespace exchange_setup

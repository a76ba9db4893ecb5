/*
 * Feeds byte strings to two text readers, parseLayout for .stp files and parseSavedFilter for .fil
 * files, and compares what they return with the exact Italian messages. The readers differ in
 * strictness: a layout that cannot print throws FileError, while a saved filter gives whatever
 * rows it can, plus warnings. The larger tests run a table of cases through one loop, and
 * savedFilterLines covers the way back from rows to lines. The last test sends random and damaged
 * bytes to both readers and checks only limits on what comes back.
 */
#include "framework/filtered/criteria.h"
#include "framework/filtered/layout.h"
#include "framework/filtered/tests/fixture.h"

#include <gtest/gtest.h>

#include <random>

namespace framework::filtered {
namespace {

// Turns a refusal into text that can be compared with the expected message. When nothing is thrown
// the result is "(accepted)", which matches no expected message, so a missing refusal shows up as
// a failure. An exception other than FileError passes through and fails the test.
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
    // The layout has eight lines: the header, six columns and a closing line whose title is empty.
    // The check is an ASSERT because the lines below index into the columns.
    ASSERT_EQ(l.columns.size(), 6u);
    EXPECT_TRUE(l.columns[2].lookup());
    EXPECT_EQ(l.columns[2].Chiave, "Cognome");
    EXPECT_EQ(l.columns[2].line, 4);
    EXPECT_TRUE(l.columns[3].date());
    EXPECT_TRUE(l.columns[4].totalled());
    // Field 8 decides this: N on the Cod. column suppresses repeats, S on Cognome prints them.
    EXPECT_TRUE(l.columns[1].suppressRepeats());
    EXPECT_FALSE(l.columns[0].suppressRepeats());
    // One character opens the row and each column adds its width plus one separator. The widths
    // 12, 4, 6, 10, 5 and 10 thus give 13, 5, 7, 11, 6 and 11, in all 54.
    EXPECT_EQ(l.rowWidth(), 1 + 13 + 5 + 7 + 11 + 6 + 11);
}

TEST(LayoutFile, OnlyALayoutThatCannotPrintIsRefused) {
    const std::string head = "0,T,Prova.mdb,Movimenti,,0,N,N,,\r\n";
    struct Case { std::string bytes; const char* message; };
    const Case cases[] = {
        {"", "Prova.stp: il file è vuoto"},
        {"0,T,,Movimenti,,0,N,N,,\r\n1,C,,,C,8,N,S,,\r\n", "Prova.stp, riga 1: manca l'archivio da stampare (campo 3)"},
        {"0,T,Prova.mdb,,,0,N,N,,\r\n1,C,,,C,8,N,S,,\r\n", "Prova.stp, riga 1: manca la tabella da stampare (campo 4)"},
        // A short header puts the table into field 10, leaving field 4 empty.
        {"0,T,Prova.mdb,Movimenti\r\n1,C,,,C,8,N,S,,\r\n",
         "Prova.stp, riga 1: manca la tabella da stampare (campo 4) (la riga ha 4 campi invece di 10: i campi da 4 a 9 "
         "restano ai valori predefiniti e l'ultimo vale come campo 10)"},
        {head, "Prova.stp, riga 2: il file non descrive alcuna colonna"},
        {head + ",,,,,0,N,N,,\r\n", "Prova.stp, riga 2: il file non descrive alcuna colonna"},
        {head + "0\r\n", "Prova.stp, riga 2: il file non descrive alcuna colonna"},
        {head + "Cognome\r\n", "Prova.stp, riga 2: il file non descrive alcuna colonna"},  // one field is field 10
    };
    // The whole message is compared, so the line number and the field number in it are part of
    // what is tested. The input is printed on failure because the cases have no names.
    for (const auto& c : cases) EXPECT_EQ(messageOf([&] { parseLayout(c.bytes, "Prova.stp"); }), c.message) << c.bytes;
}

// The fields of a column as read, and what was said of its line.
std::string readBack(const LayoutRecord& r) {
    // Joins the ten fields in file order, so one string comparison covers a whole column. An empty
    // field shows as two bars side by side, which makes a value that landed in the wrong field
    // visible.
    return std::to_string(r.Numero) + "|" + r.Titolo + "|" + r.Database + "|" + r.Tabella + "|" + r.Campo + "|" +
           std::to_string(r.Larghezza) + "|" + r.Totale + "|" + r.Ripeti + "|" + r.Chiave + "|" + r.Collegato;
}

TEST(LayoutFile, ColumnLinesAreReadFieldByFieldWithDefaults) {
    const std::string head = "0,T,Prova.mdb,Movimenti,,0,N,N,,\r\n";
    const std::string more = "la riga ha 11 campi invece di 10: ";
    struct Case { const char* line; const char* fields; std::vector<std::string> warnings; };
    // Traced example: "1,Cognome,,,Cog" has five fields. The first four are read in place, and
    // Cog, being the last, becomes field 10. Fields 5 to 9 keep their defaults, so the width is 0
    // and both flags are N, and the missing width and the missing field to print each add a
    // warning. A width of 99999 does not fit 16 bits and is read as 0, not cut to the largest
    // value. Blanks around a number or a plus sign give no warning.
    const Case cases[] = {
        {"1,Cognome,,,Cognome,8,S,N,,", "1|Cognome|||Cognome|8|S|N||", {}},
        // Fields 1 to 9 at the commas, the text after the last comma field 10; between, the defaults.
        {"1,Cognome,,,Cognome,8,S,N,Chiave", "1|Cognome|||Cognome|8|S|N||Chiave",
         {"la riga ha 9 campi invece di 10: il campo 9 resta al valore predefinito e l'ultimo vale come campo 10"}},
        {"1,Cognome,,,Cog", "1|Cognome||||0|N|N||Cog",
         {"la riga ha 5 campi invece di 10: i campi da 5 a 9 restano ai valori predefiniti e l'ultimo vale come campo 10",
          "manca la larghezza (campo 6): la colonna resta vuota",
          "manca il campo da stampare (campo 5): la colonna resta vuota"}},
        {"1,Cognome,,,Cognome,8,N,S,,x,Cognome", "1|Cognome|||Cognome|8|N|S||Cognome",
         {more + "il campo 10 è ignorato e l'ultimo vale come campo 10"}},
        {"1,Cognome,,,Cognome,8,N,S,,x,y,z", "1|Cognome|||Cognome|8|N|S||z",
         {"la riga ha 12 campi invece di 10: i campi da 10 a 11 sono ignorati e l'ultimo vale come campo 10"}},
        // Fields 1 and 6: the number the leading characters spell, rounded half to even into 16 bits.
        {" 3 ,Cognome,,,Cognome, 8 ,N,S,,", "3|Cognome|||Cognome|8|N|S||", {}},
        {"a,Cognome,,,Cognome,+8,N,S,,", "0|Cognome|||Cognome|8|N|S||", {}},  // field 1 is never used
        {"7x,Cognome,,,Cognome,8x,N,S,,", "7|Cognome|||Cognome|8|N|S||",
         {"la larghezza (campo 6) \"8x\" non è un numero intero, letta come 8"}},
        {"1,Cognome,,,Cognome,8.5,N,S,,", "1|Cognome|||Cognome|8|N|S||",
         {"la larghezza (campo 6) \"8.5\" non è un numero intero, letta come 8"}},
        {"1,Cognome,,,Cognome,9.5,N,S,,", "1|Cognome|||Cognome|10|N|S||",
         {"la larghezza (campo 6) \"9.5\" non è un numero intero, letta come 10"}},
        {"1,Cognome,,,Cognome,1 2,N,S,,", "1|Cognome|||Cognome|12|N|S||",
         {"la larghezza (campo 6) \"1 2\" non è un numero intero, letta come 12"}},
        {"1,Cognome,,,Cognome,&H10,N,S,,", "1|Cognome|||Cognome|16|N|S||",
         {"la larghezza (campo 6) \"&H10\" non è un numero intero, letta come 16"}},
        {"1,Cognome,,,Cognome,1e1,N,S,,", "1|Cognome|||Cognome|10|N|S||",
         {"la larghezza (campo 6) \"1e1\" non è un numero intero, letta come 10"}},
        {"1,Cognome,,,Cognome,otto,N,S,,", "1|Cognome|||Cognome|0|N|S||",
         {"la larghezza (campo 6) \"otto\" non è un numero intero, letta come 0: la colonna resta vuota"}},
        {"1,Cognome,,,Cognome,99999,N,S,,", "1|Cognome|||Cognome|0|N|S||",
         {"la larghezza (campo 6) \"99999\" non è un numero intero, letta come 0: la colonna resta vuota"}},
        {"1,Cognome,,,Cognome,-3,N,S,,", "1|Cognome|||Cognome|0|N|S||", {"larghezza -3 letta come 0: la colonna resta vuota"}},
        {"1,Cognome,,,Cognome,0,N,S,,", "1|Cognome|||Cognome|0|N|S||", {"larghezza 0: la colonna resta vuota"}},
        // A column without a field to show, or a look-up without its names, prints blank.
        {"1,Cognome,,,,8,N,S,,", "1|Cognome||||8|N|S||", {"manca il campo da stampare (campo 5): la colonna resta vuota"}},
        {"1,Lire,,,EURO,8,N,S,,", "1|Lire|||EURO|8|N|S||", {"manca il campo da stampare (campo 5): la colonna resta vuota"}},
        {"1,Nota,Note.mdb,,Nota,8,N,S,Cognome,Cognome", "1|Nota|Note.mdb||Nota|8|N|S|Cognome|Cognome",
         {"colonna collegata senza archivio, tabella o campo collegato (campi 3, 4, 10): la colonna resta vuota"}},
    };
    for (const auto& c : cases) {
        // A closing line of one field ends the columns before anything else is asked of it.
        const Layout l = parseLayout(head + c.line + "\r\n0\r\n", "Prova.stp");
        // Exactly one column must come back before the first one is read below; the lone 0 on the
        // next line counts as field 10, leaves the title empty and so ends the columns.
        ASSERT_EQ(l.columns.size(), 1u) << c.line;
        EXPECT_EQ(readBack(l.columns[0]), c.fields) << c.line;
        std::vector<std::string> expected;
        for (const auto& w : c.warnings) expected.push_back("Prova.stp, riga 2: " + w);
        // The vectors are compared whole, so an extra warning, a lost one or a change in their
        // order fails the case.
        EXPECT_EQ(l.warnings, expected) << c.line;
    }
    // A short header that still names what to print is read, and said so.
    const Layout l = parseLayout("0,T,Prova.mdb,Movimenti,x\r\n1,C,,,C,8,N,S,,", "Prova.stp");
    // With five fields the table is still field 4 and only x moves to field 10. With four fields
    // the table itself would be the last one, and the layout would be refused.
    EXPECT_EQ(l.header.Tabella, "Movimenti");
    EXPECT_EQ(l.warnings, (std::vector<std::string>{"Prova.stp, riga 1: la riga ha 5 campi invece di 10: i campi da 5 a 9 "
                                                    "restano ai valori predefiniti e l'ultimo vale come campo 10"}));
    // The last line without its line end is read; columns end at the first empty title.
    EXPECT_EQ(parseLayout(head + "1,C,,,C,8,N,S,,\r\n,\r\n2,D,,,D,8,N,S,,", "Prova.stp").columns.size(), 1u);
}

TEST(SavedFilterFile, EachLineIsReadOnItsOwn) {
    // The names the table is taken to have. Manca is not among them, so it draws a warning, yet
    // the name stays in the order or in the row that was read.
    const std::vector<std::string> fields{"Cognome", "Notti"};
    const std::string top = "Compresso = S\r\nIn Ordine di Cognome\r\n";
    // The rows are written as row number, colon, field, blank, symbol and value, joined by
    // semicolons. For example, "1:Notti >1" is the second row, and a question mark stands for an
    // unknown operator.
    struct Case { std::string bytes; bool compresso; const char* ordine; const char* rows; std::vector<std::string> warnings; };
    // The 13th character explains the odd results. In "Compresso = S" it is the S, but in
    // "Compresso: S" the S is the 12th, so the answer is not compressed. In "In Ordine Cognome"
    // the first 13 characters end with Cog, which leaves "nome" as the field. An empty file gives
    // compressed.
    const Case cases[] = {
        {"", true, "", "", {"Prova.fil: il file è vuoto"}},
        // Only the 13th character of line 1 counts.
        {"Compresso S\r\n", false, "", "",
         {"Prova.fil, riga 1: attesa \"Compresso = S\" o \"Compresso = N\": letta come \"Non Compresso\"",
          "Prova.fil, riga 2: manca la riga \"In Ordine di\""}},
        {"Compresso: S\r\nIn Ordine di Notti\r\n", false, "Notti", "",
         {"Prova.fil, riga 1: attesa \"Compresso = S\" o \"Compresso = N\": letta come \"Non Compresso\""}},
        {"Compresso = SI\r\nIn Ordine di Notti\r\n", true, "Notti", "",
         {"Prova.fil, riga 1: attesa \"Compresso = S\" o \"Compresso = N\": letta come \"Compresso\""}},
        // Of line 2 the text after its 13th character.
        {"Compresso = N\r\nIn Ordine Cognome\r\n", false, "nome", "",
         {"Prova.fil, riga 2: attesa \"In Ordine di\" seguita da un campo",
          "Prova.fil, riga 2: il campo \"nome\" non esiste nella tabella: l'ordine resta com'era"}},
        {"Compresso = N\r\nIn Ordine di  \r\n", false, "", "",
         {"Prova.fil, riga 2: manca il campo d'ordine: l'ordine resta com'era"}},
        {"Compresso = S\r\nIn Ordine di Manca\r\n", true, "Manca", "",
         {"Prova.fil, riga 2: il campo \"Manca\" non esiste nella tabella: l'ordine resta com'era"}},
        // A criteria line fills the row of its line; one that cannot be cut leaves its row out.
        {top + "Cognome=ROSSI\r\nNotti > 1\r\n", true, "Cognome", "1:Notti >1",
         {"Prova.fil, riga 3: attesi campo, operatore e valore separati da spazi: il criterio resta com'era"}},
        {top + "Cognome ~ ROSSI\r\nNotti <= 2\r\n", true, "Cognome", "0:Cognome ?ROSSI;1:Notti <=2",
         {"Prova.fil, riga 3: operatore \"~\" sconosciuto: l'operatore del criterio resta com'era"}},
        {top + "Cognome = \r\n", true, "Cognome", "0:Cognome =", {"Prova.fil, riga 3: manca il valore"}},
        {top + "Notti > 1\r\nManca = X Y\r\n", true, "Cognome", "0:Notti >1;1:Manca =X Y",
         {"Prova.fil, riga 4: il campo \"Manca\" non esiste nella tabella: il campo del criterio resta com'era"}},
        {top + "  Notti\r\n", true, "Cognome", "0: ?Notti",
         {"Prova.fil, riga 3: manca il campo: il campo del criterio resta com'era",
          "Prova.fil, riga 3: operatore \"\" sconosciuto: l'operatore del criterio resta com'era"}},
    };
    for (const auto& c : cases) {
        const SavedFilter f = parseSavedFilter(c.bytes, "Prova.fil", &fields);
        EXPECT_EQ(f.Compresso, c.compresso) << c.bytes;
        EXPECT_EQ(f.Ordine, c.ordine) << c.bytes;
        std::string rows;
        for (const auto& r : f.rows) {
            if (!rows.empty()) rows += ';';
            rows += std::to_string(r.row());
            // The operator may be absent, so it is tested before it is dereferenced.
            rows += ':' + r.Campo + ' ' + (r.op ? infoOf(*r.op).symbol : "?") + r.Valore;
        }
        EXPECT_EQ(rows, c.rows) << c.bytes;
        EXPECT_EQ(f.warnings, c.warnings) << c.bytes;
    }
    std::string nine = top;
    for (int i = 0; i < 9; ++i) nine += "Notti > " + std::to_string(i) + "\r\n";
    const SavedFilter f = parseSavedFilter(nine, "Prova.fil", &fields);
    EXPECT_EQ(f.rows.size(), 8u);
    EXPECT_EQ(f.warnings, (std::vector<std::string>{"Prova.fil, riga 11: più di 8 criteri: le righe in più sono ignorate"}));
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
    // A blank inside a field name cannot be saved: "Nome Cliente = X" would be cut into the field
    // Nome and the operator Cliente when read again.
    f.rows = {{"Nome Cliente", Operatore::Uguale, "X", 0}};
    EXPECT_EQ(messageOf([&] { savedFilterLines(f, "Prova.fil"); }),
              "Prova.fil, riga 3: il campo \"Nome Cliente\" contiene uno spazio e non si può salvare");
}

// A line that begins with a blank is read as the form reads it: no field, the symbol and the
// value after it. Such a row, restored into a row without a field, is refused when saved for
// what it lacks, naming the criterion, never for a blank it does not hold.
TEST(SavedFilterFile, ALineBeginningWithABlankHasNoFieldAndIsNotSavedAsOne) {
    const SavedFilter f = parseSavedFilter("Compresso = S\r\nIn Ordine di Cognome\r\nCognome = ROSSI\r\n = BIANCHI\r\n",
                                           "Prova.fil");
    ASSERT_EQ(f.rows.size(), 2u);
    EXPECT_EQ(f.rows[1].Campo, "");
    EXPECT_EQ(f.rows[1].op, Operatore::Uguale);
    // In " = BIANCHI" the first blank ends an empty field and the second ends the symbol, so the
    // value is still found.
    EXPECT_EQ(f.rows[1].Valore, "BIANCHI");
    EXPECT_EQ(f.warnings, (std::vector<std::string>{"Prova.fil, riga 4: manca il campo: il campo del criterio resta com'era"}));
    // The message names the criterion by its place, 2, and the line it would have in the file, 4,
    // after the two heading lines.
    EXPECT_EQ(messageOf([&] { savedFilterLines(f, "Prova.fil"); }),
              "Prova.fil, riga 4: il criterio 2 ha il valore \"BIANCHI\" ma nessun campo: scegliere il campo o "
              "cancellare il valore");
}

// Random and damaged inputs: the layout reader accepts or refuses with a FileError, nothing else.
TEST(Parsers, FuzzedInputsAreAcceptedOrRefusedCleanly) {
    // The seed is fixed, so each run tries the same inputs and a failure can be repeated.
    std::mt19937 rng(20240315);
    // Commas, blanks and line ends occur several times, which makes them likelier picks and gives
    // the random text some structure to parse.
    std::string alphabet = "0123456789,,,,  SNabcDataEURO=<>In\r\n\r\n-+.\xB4\xFF";
    // The zero byte is appended separately because a string built from a literal stops at the
    // first one.
    alphabet += '\0';
    const std::string validStp = testing::kLayout;
    const std::string validFil = "Compresso = S\r\nIn Ordine di Cognome\r\nCognome = ROSSI\r\nNotti >= 2\r\n";
    auto randomText = [&](size_t max) {
        std::string s(rng() % max, ' ');
        for (char& c : s) c = alphabet[rng() % alphabet.size()];
        return s;
    };
    // Works on its own copy: cuts it to a random length, possibly zero or the full length, then
    // overwrites up to three bytes. The test for an empty string prevents a remainder by zero.
    auto damaged = [&](std::string s) {
        s.resize(rng() % (s.size() + 1));
        for (int k = rng() % 4; k > 0 && !s.empty(); --k) s[rng() % s.size()] = alphabet[rng() % alphabet.size()];
        return s;
    };
    int accepted = 0;
    for (int i = 0; i < 3000; ++i) {
        for (const std::string& in : {randomText(400), damaged(validStp)}) {
            // Only FileError counts as a refusal. Any other exception leaves the loop and fails
            // the test.
            try {
                const Layout l = parseLayout(in, "F.stp");
                EXPECT_FALSE(l.columns.empty());
                EXPECT_LE(l.columns.size(), size_t{kMaxColumns});
                // A negative width is read as 0, so an accepted layout never holds one.
                for (const auto& c : l.columns) EXPECT_GE(c.Larghezza, 0);
                ++accepted;
            } catch (const FileError&) {
            }
        }
        // A saved filter is never refused: whatever it holds fills only the eight rows.
        for (const std::string& in : {randomText(200), damaged(validFil)}) {
            // There is no try block here, so an exception of any kind fails the test.
            const SavedFilter f = parseSavedFilter(in, "F.fil");
            EXPECT_LE(f.rows.size(), size_t{kCriteriaRows});
            for (const auto& r : f.rows) {
                EXPECT_GE(r.row(), 0);
                EXPECT_LT(r.row(), kCriteriaRows);
            }
        }
    }
    // If every layout were refused, the checks on accepted ones would not run at all and the test
    // would prove nothing about them.
    EXPECT_GT(accepted, 0);
}

} // namespace
} // namespace framework::filtered

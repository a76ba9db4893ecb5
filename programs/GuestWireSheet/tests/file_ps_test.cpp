/*
 * Writes the two spreadsheet files into a temporary folder that plays the part of drive C and
 * checks them as golden files and line by line. The cards come from schede(), to which a test may
 * add its own through carta(). PreparaFilePS is always given a fixed sending date, so the results
 * do not depend on the day of the run. The cases cover quoting, a missing hotel, odd names and
 * dates, a day without arrivals and an output that cannot be replaced.
 */
#include "programs/GuestWireSheet/file_ps.h"

#include "programs/GuestWireSheet/tests/schede.h"
#include "platform/files/files.h"
#include "platform/files/line_file.h"
#include "platform/files/windows_path.h"
#include "testing/archives/archive_folder.h"
#include "testing/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace guestwiresheet;
namespace F = archives::file;

namespace {

// Differs from the arrival days used below, so a row with the two dates swapped would fail.
const text::Date kOggi = *text::Date::fromParts(2024, 3, 20);

// `drives` must stay declared before `root`, which takes its path; members are destroyed in
// reverse order, so the variable goes before the folder it points to.
class Sheet : public testing_support::InArchivesFolder {
protected:
    std::string leggi(const char* nome) { return files::readFile(files::driveFolder('c') / nome); }
    std::string golden(const char* nome) {
        const auto p = testing_support::sourceDir() / "programs/GuestWireSheet/tests/golden" / nome;
        // With the variable set, to any value, the stored file is overwritten by the one just
        // produced and the comparison then holds by itself. It is for renewing the golden files,
        // and PreparaFilePS must have run first.
        if (std::getenv("SUITE_WRITE_GOLDEN")) files::writeFile(p, leggi(nome));
        return files::readFile(p);
    }
    // The values follow the order of kColonne: progressive number, hotel, card, room, name,
    // arrival, birth and so on.
    void carta(std::vector<db::Value> riga) {
        archives.add(F::SchedaCliente, "Scheda_Cliente", guestwiresheet_test::kColonne, {std::move(riga)});
    }
    testing_support::TempFolder drives;
    testing_support::ScopedEnv root{"SUITE_DRIVE_ROOT", drives.path().c_str()};
};

TEST_F(Sheet, TheGoldenFilesOfOneDay) {
    // Four cards go in and two come out: card 3 belongs to hotel 2 and card 5 arrived on the 14th.
    // Card 7 is added after card 12 but must be written before it.
    guestwiresheet_test::schede(archives);
    EXPECT_EQ(PreparaFilePS(folder.path(), "15/03/2024", kOggi), 2);
    EXPECT_EQ(leggi(kFileTxt), golden(kFileTxt));
    EXPECT_EQ(leggi(kFileCsv), golden(kFileCsv));

    const std::vector<std::string> txt = files::readLines(files::driveFolder('c') / kFileTxt);
    const std::vector<std::string> csv = files::readLines(files::driveFolder('c') / kFileCsv);
    EXPECT_EQ(txt[0],
              "ID\tmittente\tdata invia schedina a questura\tnr schedina alloggiato\tnr camera assegnata\t"
              "data arrivo\tcognome\tnome\tdata di nascita\tcomune o stato estero di nascita\t"
              "comune o stato estero di residenza\ttipo documento\tnr documento personale\t"
              "ente rilascio tessera riconoscimento");
    EXPECT_EQ(csv[0],
              "nr schedina;nr camera;data arrivo;cognome;nome;data di nascita;comune o stato estero di nascita;"
              "comune o stato estero di residenza;tipo documento;nr documento;"
              "ente rilascio tessera di riconoscimento");
    // By card number, without zeros or blanks; the sending date is today, not the arrival day;
    // the foreign state by its code in the .txt, by its name in the .csv; no birth date: "// ".
    EXPECT_EQ(txt[1], " \tHOTEL LAGO\t20/03/2024\t7\t5\t15/03/2024\tMEIER\tHANS\t// \tBERLINO\tD\tPASS\tX1234567\tBRD\t");
    EXPECT_EQ(csv[1], "7;5;15/03/2024;MEIER;HANS;// ;BERLINO;GERMANIA;PASS;X1234567;BRD");
    EXPECT_EQ(txt[2], " \tHOTEL LAGO\t20/03/2024\t12\t101\t15/03/2024\tROSSI\tMARIO\t01/01/1970\tCOMO\tCANTU'\tCI\t"
                      "AB1234567\tCOMUNE DI CANTU'\t");
    EXPECT_EQ(csv[2], "12;101;15/03/2024;ROSSI;MARIO;01/01/1970;COMO;CANTU';CI;AB1234567;COMUNE DI CANTU'");
    // Another hotel's card and another day's never appear.
    EXPECT_EQ(txt.size(), 3u);
    EXPECT_EQ(csv.size(), 3u);
}

TEST_F(Sheet, NoHotelRowNoArrivalsAndUnknownStates) {
    guestwiresheet_test::schede(archives, false);
    archives.add(F::AnagraficaHotels, "AnagraficaHotels", {"Numero", "NumeroHotel", "RagioneSociale"},
                 {{2, 2, "ALTRO"}});
    // The birth date has seven characters: taken by place, 2024, 03 and 1 give "1/03/2024". State
    // "zz" is in no row of CodiciVari.
    carta({5, 1, 20, "7", "SOLO", "20240316", "2024031", "X", "zz", "R", "T", "N", "D", "A", "I"});
    // "d" finds the row stored as "D". The state is not "I", so the residence "R" must not appear
    // in the output; the name splits before its last word.
    carta({6, 1, 21, "8", "DE LUCA ANNA", "20240316", "19800101", "X", "d", "R", "T", "N", "D", "A", "I"});
    EXPECT_EQ(PreparaFilePS(folder.path(), "16/03/2024", kOggi), 2);
    const std::vector<std::string> txt = files::readLines(files::driveFolder('c') / kFileTxt);
    const std::vector<std::string> csv = files::readLines(files::driveFolder('c') / kFileCsv);
    ASSERT_EQ(csv.size(), 3u);
    // A one-word name: the parts as the splitter gives them; a date rebuilt by place, unchecked;
    // an unknown state is one blank in the .csv, its code in the .txt; the code compared without case.
    EXPECT_EQ(csv[1], "20;7;16/03/2024;;SOLO;1/03/2024;X; ;T;N;A");
    EXPECT_EQ(txt[1], " \t???\t20/03/2024\t20\t7\t16/03/2024\t\tSOLO\t1/03/2024\tX\tzz\tT\tN\tA\t");
    EXPECT_EQ(csv[2], "21;8;16/03/2024;DE LUCA;ANNA;01/01/1980;X;GERMANIA;T;N;A");
    // A day with no arrivals: the title lines alone.
    EXPECT_EQ(PreparaFilePS(folder.path(), "01/01/2020", kOggi), 0);
    // The run before left three lines in each file, so a single line also shows that the files are
    // replaced, not appended to.
    EXPECT_EQ(files::readLines(files::driveFolder('c') / kFileTxt).size(), 1u);
    EXPECT_EQ(files::readLines(files::driveFolder('c') / kFileCsv).size(), 1u);
}

TEST_F(Sheet, OnlyValuesWithTheSeparatorOrAQuoteAreQuoted) {
    // The same texts are tried with both separators, to show that a separator calls for quotes
    // just in its own file, while a double quote does in both.
    struct Caso {
        const char* v;
        char sep;
        const char* atteso;
    } casi[] = {
        {"VIA A; B", ';', "\"VIA A; B\""},   {"VIA A; B", '\t', "VIA A; B"},
        {"A\tB", '\t', "\"A\tB\""},          {"A\tB", ';', "A\tB"},
        {"DE \"TOTO\"", ';', "\"DE \"\"TOTO\"\"\""}, {"DE \"TOTO\"", '\t', "\"DE \"\"TOTO\"\"\""},
        {"RIGA\r\nDUE", ';', "\"RIGA\r\nDUE\""}, {"CANTU'", ';', "CANTU'"}, {" ", ';', " "}, {"", ';', ""},
    };
    for (const Caso& c : casi) EXPECT_EQ(valore(c.v, c.sep), c.atteso) << c.v;

    guestwiresheet_test::schede(archives);
    // The surname keeps all but the last word, quotes included, so it is quoted in both files.
    // State "I" makes the residence "VIA A; B" appear, quoted in the .csv alone. Number 30 puts
    // the card after 7 and 12, at index 3.
    carta({9, 1, 30, "9", "D'ANGELO \"TOTO\" PIO", "20240315", "19800101", "X", "I", "VIA A; B", "T", "N", "D", "A",
           "I"});
    PreparaFilePS(folder.path(), "15/03/2024", kOggi);
    const std::vector<std::string> csv = files::readLines(files::driveFolder('c') / kFileCsv);
    ASSERT_EQ(csv.size(), 4u);
    EXPECT_EQ(csv[3], "30;9;15/03/2024;\"D'ANGELO \"\"TOTO\"\"\";PIO;01/01/1980;X;\"VIA A; B\";T;N;A");
    const std::vector<std::string> txt = files::readLines(files::driveFolder('c') / kFileTxt);
    EXPECT_EQ(txt[3], " \tHOTEL LAGO\t20/03/2024\t30\t9\t15/03/2024\t\"D'ANGELO \"\"TOTO\"\"\"\tPIO\t01/01/1980\tX\tVIA A; B\t"
                      "T\tN\tA\t");
}

TEST_F(Sheet, AFileThatCannotBeReplacedKeepsBothEarlierFiles) {
    guestwiresheet_test::schede(archives);
    files::writeFile(files::driveFolder('c') / kFileCsv, "vecchio");
    // A folder with the file's name cannot be replaced by a file. It blocks the .txt, while the
    // .csv beside it could have been written, so the test shows that one failure holds back both.
    std::filesystem::create_directory(files::driveFolder('c') / kFileTxt);
    EXPECT_ANY_THROW(PreparaFilePS(folder.path(), "15/03/2024", kOggi));
    EXPECT_EQ(leggi(kFileCsv), "vecchio");
    // No swap file left beside them.
    const std::filesystem::directory_iterator voci(files::driveFolder('c'));
    // The two entries are the folder made above and the old .csv.
    EXPECT_EQ(std::distance(begin(voci), end(voci)), 2);
}

} // namespace

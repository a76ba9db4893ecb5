/*
 * Checks how the settings are read, written and validated, without any form. The first test feeds
 * lists of lines that are too short, too long or empty, then takes a full set through the file and
 * back. The second starts from settings that pass, changes one box at a time and compares the
 * whole Italian message.
 */
#include "programs/LedgerFeedE/parametri.h"

#include "programs/LedgerFeedE/tests/fixture.h"

#include "framework/work_database.h"
#include "platform/files/files.h"
#include "platform/files/line_file.h"
#include "testing/archives/archive_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace esa;
using Strings = std::vector<std::string>;
namespace fs = std::filesystem;

class Impostazioni : public testing_support::InArchivesFolder {};

TEST_F(Impostazioni, TheFileIsReadBoxByBoxWhateverItsLength) {
    // Short: the boxes after the last line stay empty.
    Parametri corto = leggiParametri(Strings{"C:\\esa", "t.txt", "r.txt"});
    EXPECT_EQ(corto.Text1[2], "r.txt");
    EXPECT_EQ(corto.Text1[3], "");
    EXPECT_EQ(corto.Text1[48], "");
    // Long, letters and over-long texts where codes go: each box takes its line, cut to the box.
    Strings lunghe(60, "ABCDEFGHIJKL");
    const Parametri lungo = leggiParametri(lunghe);
    EXPECT_EQ(lungo.Text1[0], "ABCDEFGHIJKL") << "the folder and names have no limit";
    EXPECT_EQ(lungo.Text1[4], "ABCDEFGH") << "a causal holds 8";
    EXPECT_EQ(lungo.Text1[casellaReparto(0)], "ABCDEF") << "a department code holds 6";
    // Row 7 is the last of each group: its account is box 24, its payment code 26 and its second
    // code 48, the final box. A slip in the index formulas would show here as a wrong length.
    EXPECT_EQ(lungo.Text1[casellaConto(7)], "ABCDEFGH");
    EXPECT_EQ(lungo.Text1[casellaPagamento(7)], "ABCDEF");
    EXPECT_EQ(lungo.Text1[casellaSecondo(7)], "ABCDEFGH");
    EXPECT_EQ(leggiParametri(Strings{}), Parametri{});

    // Every box on a line of its own, index 0 first; a missing file is none.
    EXPECT_FALSE(leggiParametri(folder.path()).has_value());
    const Parametri p = esa_test::parametri(folder.path());
    scriviParametri(folder.path(), p);
    const Strings righe = files::readLines(folder.path() / kFileParametri);
    ASSERT_EQ(righe.size(), 49u);
    EXPECT_EQ(righe[1], "testata.txt");
    EXPECT_EQ(righe[40], "CAR");
    EXPECT_EQ(righe[41], "CC");
    // Reads the raw file because readLines hands back lines without their ends; the 2 added to the
    // length covers CR LF.
    EXPECT_EQ(files::readFile(folder.path() / kFileParametri).substr(0, folder.path().string().size() + 2),
              folder.path().string() + "\r\n");
    // The round trip is exact because no fixture text is longer than its box.
    EXPECT_EQ(leggiParametri(folder.path()), p);
}

TEST_F(Impostazioni, TheFolderAndTheNamesArePathTextsChecked) {
    fs::create_directory(folder.path() / "esa");
    const Parametri buoni = esa_test::parametri(folder.path() / "esa");
    const Destinazione d = controllaParametri(buoni, folder.path());
    EXPECT_EQ(d.cartella, folder.path() / "esa");
    EXPECT_EQ(d.nomi[2], "iva.txt");
    Parametri relativa = buoni;
    relativa.Text1[0] = "esa";
    EXPECT_EQ(controllaParametri(relativa, folder.path()).cartella, folder.path() / "esa") << "from the archives folder";

    struct Caso {
        int casella;
        const char* valore;
        const char* messaggio;
    };
    // Box 0 cases fail on the folder, 1 to 3 on the names. The " " is trimmed first, so its
    // message quotes an empty name, and "TESTATA.txt" is a valid name that fails only against box
    // 1. Box 7 shows that the | is refused in a code as well.
    const Caso casi[] = {
        {0, "manca", "La cartella di destinazione manca non esiste."},
        {0, "", "La cartella di destinazione  non esiste."},
        {0, "LPT1", "La cartella di destinazione LPT1 non esiste."},
        {1, "..\\testata.txt",
         "Nome file testata: Nome di file non valido \"..\\testata.txt\": contiene caratteri non ammessi. Indicare solo "
         "il nome del file, senza cartella."},
        {2, "sub/righe.txt",
         "Nome file righe contabili: Nome di file non valido \"sub/righe.txt\": contiene caratteri non ammessi. "
         "Indicare solo il nome del file, senza cartella."},
        {3, "..",
         "Nome file righe iva: Nome di file non valido \"..\": non è un nome di file. Indicare solo il nome del file, "
         "senza cartella."},
        {3, " ",
         "Nome file righe iva: Nome di file non valido \"\": nome vuoto. Indicare solo il nome del file, senza "
         "cartella."},
        {3, "TESTATA.txt",
         "Nome file righe iva \"TESTATA.txt\" uguale a Nome file testata: i tre file devono avere nomi diversi."},
        {7, "C|9", "Il parametro 7 (C|9) contiene il carattere |, che separa i campi dei file."},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.valore);
        // A fresh copy for each case leaves one fault at a time, so the message cannot come from
        // an earlier change.
        Parametri p = buoni;
        p.Text1[static_cast<size_t>(c.casella)] = c.valore;
        try {
            controllaParametri(p, folder.path());
            ADD_FAILURE() << "accepted";
        } catch (const framework::RunError& e) {
            EXPECT_EQ(std::string(e.what()), c.messaggio);
        }
    }
}

} // namespace

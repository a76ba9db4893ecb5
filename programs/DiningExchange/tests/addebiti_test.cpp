// The transfer of the input file's charges and the in-house list, without the window.
#include "programs/DiningExchange/tests/hotel.h"

#include "programs/DiningExchange/addebiti.h"
#include "programs/DiningExchange/clienti_casa.h"

#include "platform/files/files.h"
#include "testing/temp_folder.h"

#include <sqlite3.h>

namespace diningexchange::testing {
namespace {

using Transfer = Hotel;
using V = std::vector<std::string>;

// Runs a transfer on the fixed input name with 11 as the generic item, and counts in domande how
// often the question to the clerk would be asked.
Esito trasferisci(const fs::path& f, std::int16_t codice = 11, int* domande = nullptr) {
    return TrasferisciAddebiti(f, "Hotel-Out.dat", codice, [domande] {
        if (domande) ++*domande;
    });
}

TEST(ReadLine, TakesItsFieldsByPositionAndSaysWhyALineCannotBePosted) {
    const std::string buona = linea("19980503", "101", "PIZZA dell'orto", "2", "4500");
    Riga r = leggiRiga(buona);
    EXPECT_EQ(r.errore, "");
    EXPECT_EQ(r.data, "03/05/1998");
    EXPECT_EQ(r.camera, "101");
    // The description comes back in upper case, with its apostrophe turned into the acute accent
    // B4.
    EXPECT_EQ(r.descrizione, "PIZZA DELL\xB4ORTO");
    EXPECT_EQ(r.importo, text::Currency::fromUnits(9000));
    // Factors may have decimals and a sign: 1.5 times -10 gives -15.
    EXPECT_EQ(leggiRiga(linea("19980503", "7", "X", "1.5", "-10")).importo, text::Currency::fromUnits(-15));
    // At 105 characters the second factor is missing altogether, while one digit more is enough.
    // An empty factor, a comma or a stray letter is not numeric, 32 May and a date with blanks are
    // not dates, and 99999 times 9999999999, nearly 10 to the 15th, is too large an amount.
    const struct {
        std::string linea;
        const char* errore;
    } cases[] = {
        {buona.substr(0, 105), "riga troppo corta"},
        {buona.substr(0, 105) + "4", ""},  // the second factor may stop at its last digit
        {linea("19980503", "101", "PIZZA", "2X", "4500"), "fattori dell'importo non numerici"},
        {linea("19980503", "101", "PIZZA", "", "4500"), "fattori dell'importo non numerici"},
        {linea("19980503", "101", "PIZZA", "2", "45,00"), "fattori dell'importo non numerici"},
        {linea("19980532", "101", "PIZZA", "2", "4500"), "data non leggibile"},
        {linea("1998 5 3", "101", "PIZZA", "2", "4500"), "data non leggibile"},
        {linea("19980503", "101", "PIZZA", "99999", "9999999999"), "importo fuori misura"},
    };
    for (const auto& c : cases) EXPECT_EQ(leggiRiga(c.linea).errore, c.errore) << c.linea;
    // The second factor is cut to its first digit, so the amount is 2 times 4 and not 2 times
    // 4500.
    EXPECT_EQ(leggiRiga(buona.substr(0, 105) + "4").importo, text::Currency::fromUnits(2 * 4));
}

TEST_F(Transfer, ChargesOfOneDayAndDescriptionAddUpOnTheExtrasAccount) {
    input({linea("19980503", "101", "PIZZA", "2", "4500")});
    Esito e = trasferisci(folder.path());
    EXPECT_EQ(e.righe, 1);
    EXPECT_EQ(e.addebitate, 1);
    // The last three numbers of a row are the running total, the number of charges in it and the
    // amount of the latest one.
    EXPECT_EQ(linee(), (V{"1001 2 11 100 19980503 PIZZA 9000 1 9000"}));
    EXPECT_FALSE(fs::exists(folder.path() / "Hotel-Out.dat"));
    EXPECT_FALSE(fs::exists(folder.path() / "Hotel-Out.dat.presa"));

    // The first line repeats the day and description already posted, so it joins that row: 9000 +
    // 9000 = 18000 in 2 charges. Another description or another day opens a row of its own.
    input({linea("19980503", "101", "PIZZA", "2", "4500"), linea("19980503", "101", "VINO", "1", "1200"),
           linea("19980504", "101", "PIZZA", "1", "4500")});
    trasferisci(folder.path());
    EXPECT_EQ(linee(), (V{"1001 2 11 100 19980503 PIZZA 18000 2 9000", "1001 2 11 100 19980504 PIZZA 4500 1 4500",
                          "1001 2 11 100 19980503 VINO 1200 1 1200"}));
    EXPECT_EQ(righe("Conto_Cliente.mdb", "SELECT * FROM Conto_Cliente", {"NumeroCamera", "Fatturato", "DataFattura"})[0],
              "101 N  ");
}

TEST_F(Transfer, AnOutsideCustomerIsChargedOnAccountOne) {
    // The room is given once as e01 and once as E01, and both reach the same customer. 3 times
    // 1000 plus 500 makes 3500 in 2 charges, and the final 500 is the latest charge, not an
    // average.
    input({linea("19980503", "e01", "CENA SOCI", "3", "1000"), linea("19980503", "E01", "CENA SOCI", "1", "500")});
    trasferisci(folder.path());
    EXPECT_EQ(linee("ContoEsterni.mdb"), (V{"501 1 11 100 19980503 CENA SOCI 3500 2 500"}));
    // The guests' own account must stay untouched by an outside customer's charge.
    EXPECT_TRUE(linee().empty());
}

// The lines that cannot be posted are kept beside the input and listed; the others are posted
// and the file goes all the same.
TEST_F(Transfer, WhatCannotBePostedIsKeptAndListed) {
    testing_support::ScopedEnv pc("PCLocal", "1");
    const V righeFile{linea("19980503", "101", "PIZZA", "2", "4500"), linea("19980503", "103", "PIZZA", "1", "4500"),
                      linea("19980503", "E02", "PIZZA", "1", "4500"), linea("19980503", "102", "PIZZA", "x", "1"),
                      "0000001199805030000001", ""};
    input(righeFile);
    int domande = 0;
    Esito e = trasferisci(folder.path(), 11, &domande);
    // The empty sixth line is not counted.
    EXPECT_EQ(e.righe, 5);
    EXPECT_EQ(e.addebitate, 1);
    // The question is asked once for the file, not once for each of its four errors.
    EXPECT_EQ(domande, 1);
    // Numbers are positions in the input file, so they start at 2 here. A line that could be read
    // is reported with its date, description and amount, the others with the reason alone.
    const V errori{"Riga 2 del 03/05/1998 PIZZA L. 4500 non addebitata su camera 103",
                   "Riga 3 del 03/05/1998 PIZZA L. 4500 non addebitata su camera E02",
                   "Riga 4 non addebitata: fattori dell'importo non numerici",
                   "Riga 5 non addebitata: riga troppo corta"};
    EXPECT_EQ(e.errori, errori);
    EXPECT_EQ(files::readLines(files::resolve(folder.path(), "fd1")), errori);
    // Rejects are kept exactly as they came in, without the posted first line and the empty last
    // one.
    EXPECT_EQ(files::readLines(folder.path() / "Hotel-Out.dat.scarti"), V(righeFile.begin() + 1, righeFile.end() - 1));
    EXPECT_EQ(linee().size(), 1u);
    EXPECT_FALSE(fs::exists(folder.path() / "Hotel-Out.dat"));

    // A later file's rejects are added to the earlier ones.
    input({linea("19980503", "999", "PIZZA", "2", "4500")});
    // The rejects file grows from 4 lines to 5, while the report is replaced and holds only this
    // file's error, numbered from 1 again.
    trasferisci(folder.path());
    EXPECT_EQ(files::readLines(folder.path() / "Hotel-Out.dat.scarti").size(), 5u);
    EXPECT_EQ(files::readLines(files::resolve(folder.path(), "fd1")), (V{"Riga 1 del 03/05/1998 PIZZA L. 9000 non addebitata su camera 999"}));
}

TEST_F(Transfer, WithoutTheGenericItemNothingIsPosted) {
    testing_support::ScopedEnv pc("PCLocal", "1");
    input({linea("19980503", "101", "PIZZA", "2", "4500")});
    // Room 101 can be charged with item 11, so the missing item 44 is the sole reason for the
    // refusal. The line still goes to the rejects and is not lost.
    Esito e = trasferisci(folder.path(), 44);
    EXPECT_EQ(e.errori, (V{"Riga 1 del 03/05/1998 PIZZA L. 9000 non addebitata: manca la voce di addebito 44 in VociFattura"}));
    EXPECT_TRUE(linee().empty());
    EXPECT_EQ(files::readLines(folder.path() / "Hotel-Out.dat.scarti").size(), 1u);
}

// The states a stopped transfer can leave, and what the next transfer makes of each.
TEST_F(Transfer, AStoppedTransferIsFinishedOnceByTheNext) {
    testing_support::ScopedEnv pc("PCLocal", "1");
    CreaAddebitiPresi(folder.path());
    const std::string riga = linea("19980503", "101", "PIZZA", "2", "4500");
    // The record knows a taken-over file by its full resolved path, so the test must build the
    // name the same way.
    const std::string nome = files::fromPath(presaDi(percorso("Hotel-Out.dat", folder.path())));
    // Puts in the row that a committed transfer leaves behind, without posting anything.
    // `lunghezza` is the size in bytes of the rejects file before this transfer's rejects.
    auto registra = [&](const std::string& scarti, long lunghezza) {
        db::Database r = db::Database::open(kAddebitiPresi, folder.path());
        r.execute("INSERT INTO FilePresi (Nome, Errori, Scarti, LunghezzaScarti) VALUES (?, ?, ?, ?)",
                  {db::Value::memo(nome), db::Value::memo(scarti.empty() ? "" : "Riga 2 non addebitata: riga troppo corta\r\n"),
                   db::Value::memo(scarti), db::Value::longValue(lunghezza)});
    };
    auto presi = [&] { return righe(kAddebitiPresi, "SELECT * FROM FilePresi", {"Nome"}).size(); };

    // Taken over, not committed: posted now, with a new input file left for the next transfer.
    folder.write("Hotel-Out.dat.presa", riga + "\r\n");
    input({linea("19980503", "101", "VINO", "1", "1000")});
    EXPECT_TRUE(presaInSospeso(folder.path(), "Hotel-Out.dat"));
    // One call finishes the taken-over file only; the VINO line waits for the second call.
    trasferisci(folder.path());
    EXPECT_EQ(linee(), (V{"1001 2 11 100 19980503 PIZZA 9000 1 9000"}));
    EXPECT_TRUE(fs::exists(folder.path() / "Hotel-Out.dat"));
    trasferisci(folder.path());
    EXPECT_EQ(linee().size(), 2u);
    // No row may outlive its file, or the record would keep growing with finished transfers.
    EXPECT_EQ(presi(), 0u);

    // Committed, its rejects not yet written: only the rest is done.
    folder.write("Hotel-Out.dat.presa", riga + "\r\nxx\r\n");
    // Length 0 stands for a rejects file that did not exist before this transfer.
    registra("xx\r\n", 0);
    int domande = 0;
    trasferisci(folder.path(), 11, &domande);
    EXPECT_EQ(linee().size(), 2u);
    EXPECT_EQ(folder.read("Hotel-Out.dat.scarti"), "xx\r\n");
    // The errors come from the record, so the clerk is still asked although nothing is posted in
    // this run.
    EXPECT_EQ(domande, 1);
    EXPECT_FALSE(fs::exists(folder.path() / "Hotel-Out.dat.presa"));
    EXPECT_EQ(presi(), 0u);

    // Committed, its rejects written in part or whole: nothing of them is written twice.
    for (const char* prima : {"xx\r\n", "xx\r\nyy", "xx\r\nyy\r\n"}) {
        folder.write("Hotel-Out.dat.scarti", prima);
        folder.write("Hotel-Out.dat.presa", riga + "\r\nyy\r\n");
        registra("yy\r\n", 4);
        trasferisci(folder.path());
        EXPECT_EQ(folder.read("Hotel-Out.dat.scarti"), "xx\r\nyy\r\n") << prima;
    }
    EXPECT_EQ(linee().size(), 2u);

    // Deleted but not forgotten: a new file of the same lines is posted all the same.
    registra("", 0);
    input({riga});
    EXPECT_FALSE(presaInSospeso(folder.path(), "Hotel-Out.dat"));
    trasferisci(folder.path());
    // Equal charges add up in one row, so this total also proves that the recoveries above posted
    // nothing again: 9000 from the first PIZZA plus 9000 from this one.
    EXPECT_EQ(linee()[0], "1001 2 11 100 19980503 PIZZA 18000 2 9000");
    EXPECT_EQ(presi(), 0u);
}

// A failure while posting rolls every line of the file back and keeps the file for the next.
TEST_F(Transfer, AFailureMidFilePostsNothingAndKeepsTheFile) {
    input({linea("19980503", "101", "PIZZA", "2", "4500"), linea("19980503", "102", "PIZZA", "2", "4500")});
    // Opens the archive just for one statement, so that no connection of the test is left open
    // during the transfer. A failed ASSERT leaves only the lambda, not the test.
    auto sql = [&](const char* s) {
        db::Database c = db::Database::open("Conto_Cliente.mdb", folder.path());
        ASSERT_EQ(sqlite3_exec(c.connection(), s, nullptr, nullptr, nullptr), SQLITE_OK);
    };
    // The trigger refuses guest 1003 of room 102, the second line, so the charge of room 101 is
    // already written in the transaction when the failure comes.
    sql("CREATE TRIGGER rifiuta BEFORE INSERT ON Conto_Cliente WHEN NEW.CodiceCliente = 1003 "
        "BEGIN SELECT RAISE(ABORT, 'rifiutato'); END");
    // The failure reaches the caller, and the file keeps its taken-over name, by which the next
    // transfer finds it.
    EXPECT_ANY_THROW(trasferisci(folder.path()));
    EXPECT_TRUE(linee().empty());
    EXPECT_TRUE(fs::exists(folder.path() / "Hotel-Out.dat.presa"));
    sql("DROP TRIGGER rifiuta");
    trasferisci(folder.path());
    // Both lines are posted from the start, one row for each guest.
    EXPECT_EQ(linee().size(), 2u);
    EXPECT_FALSE(fs::exists(folder.path() / "Hotel-Out.dat.presa"));
}

TEST(GuestLine, SeventyTwoCharactersOfFixedFields) {
    // ROSSI has 5 characters and 29 blanks fill its field of 34.
    EXPECT_EQ(rigaCliente({"105", 123, "ROSSI", 456, "20240301", "20240305", "DE"}),
              "105 000000123ROSSI" + std::string(29, ' ') + "000004562024030120240305" + "2");
    const std::string lungo = rigaCliente({"7", 1, std::string(40, 'N'), 0, "20240301", "20240305", "X"});
    EXPECT_EQ(lungo.size(), 72u);
    EXPECT_EQ(lungo.substr(0, 13), "7   000000001");
    // The name starts at 13, after 4 characters of room and 9 of number; of its 40 letters 34
    // remain.
    EXPECT_EQ(lungo.substr(13, 34), std::string(34, 'N'));
    // A room of five characters loses its last one, and the blanks before A are trimmed away, so
    // the name starts right after the number.
    EXPECT_EQ(rigaCliente({"12345", 1, "  A", 0, "", "", ""}).substr(0, 14), "1234000000001A");
    const struct {
        const char* lingua;
        char cifra;
    } cases[] = {{"", '1'}, {" ", '1'}, {"I", '1'}, {"D", '2'}, {"DE", '2'}, {"F", '4'}, {"FR", '4'},
                 {"E", '5'}, {"ES", '5'}, {"GB", '3'}, {"it", '3'}};
    for (const auto& c : cases) EXPECT_EQ(cifraLingua(c.lingua), c.cifra) << c.lingua;
}

TEST_F(Transfer, TheInHouseListHasEachCountedRoomsFirstGuestAndIsNeverReplaced) {
    EXPECT_TRUE(EsportaClientiCasa("Hotel-In.dat", folder.path()));
    // Rooms come in order and 103 has no line. Each name is padded to 34, and a guest without a
    // booking number gets eight zeros.
    const std::string atteso = "101 000001001ROSSI MARIO" + std::string(23, ' ') + "00000456" "19980501" "19980505" "1\r\n" +
                               "102 000001003MÜLLER HANS" + std::string(23, ' ') + "00000457" "19980502" "19980509" "2\r\n" +
                               "104 000001004DUPONT" + std::string(28, ' ') + "00000000" "19980503" "19980504" "4\r\n";
    EXPECT_EQ(folder.read("Hotel-In.dat"), atteso);
    // The old content differs from the list, so a replacement would show.
    folder.write("Hotel-In.dat", "vecchio\r\n");
    EXPECT_FALSE(EsportaClientiCasa("Hotel-In.dat", folder.path()));
    EXPECT_EQ(folder.read("Hotel-In.dat"), "vecchio\r\n");
    // The settings' path texts are Windows ones.
    fs::create_directory(folder.path() / "Scambio");
    // Backslashes and the lower-case scambio must still lead to the folder Scambio, even where
    // file names are case-sensitive.
    EXPECT_TRUE(EsportaClientiCasa(".\\scambio\\Hotel-In.dat", folder.path()));
    EXPECT_EQ(files::readFile(folder.path() / "Scambio" / "Hotel-In.dat"), atteso);
}

} // namespace
} // namespace diningexchange::testing

/*
 * Drives the hand-over of a room's charges to the outside accounts, in a test folder with three
 * archives and the counter file esterni.txt. A call takes the next number from the second line of
 * that file, writes card, charge lines and note under it, and starts the billing program, a start
 * that the shell recorder logs. A call without an account only takes a number and starts the
 * program. Counter, archives and recorder are the shared state that the tests compare after
 * success, refusal and failure.
 */
#include "archives/outside_handover.h"

#include "platform/files/files.h"
#include "testing/archives/archive_folder.h"
#include "testing/ui/shell_recorder.h"

#include <gtest/gtest.h>

namespace {

using archives::HandOverResult;
using archives::OutsideHandOver;

class HandOver : public testing_support::InArchivesFolder {
protected:
    testing_ui::ShellRecorder shell;
    void SetUp() override {
        for (const char* a : {"ClientiEsterni.mdb", "ContoEsterni.mdb", "NoteEsterni.mdb"}) archives.create(a);
        // The counter stands on the second line with a blank on either side: from 41 the first
        // hand-over gets 42.
        contatore("X\r\n 41 \r\nZ\r\n");
    }
    void contatore(const std::string& bytes) { files::writeFile(folder.path() / "esterni.txt", bytes); }
    std::string contatore() { return files::readFile(folder.path() / "esterni.txt"); }
    // The second charge is 2 pieces at 10, so amount 20 and unit price 10 differ and swapped
    // columns would show. Its description is one blank, which has to reach the row unchanged. The
    // room is given bare; the archives hold it with a minus sign in front.
    static OutsideHandOver mese(std::string room = "12") {
        OutsideHandOver h{room, "ROSSI ANNA", "20250301", {}, "AFFITTO"};
        h.charges.push_back({"20250401", 3, "AFFITTO", text::Currency::fromDouble(850), text::Currency::fromDouble(850), 1});
        h.charges.push_back({"20250415", 9, " ", text::Currency::fromDouble(20), text::Currency::fromDouble(10), 2});
        return h;
    }
    std::vector<std::string> schede() {
        return archives.rowsAsText("ClientiEsterni.mdb", "SELECT * FROM Scheda_Cliente ORDER BY NumeroProgressivo",
                                   {"NumeroHotel", "NumeroProgressivo", "NumeroCamera", "NomeCliente", "Partito",
                                    "DataArrivo", "DataPartenza", "CameraHotel"});
    }
    // Without ORDER BY the rows come as the archive returns them; the expected lists count on the
    // order of the charges.
    std::vector<std::string> righe() {
        return archives.rowsAsText("ContoEsterni.mdb", "SELECT * FROM Conto_Cliente",
                                   {"CodiceCliente", "NumeroCamera", "DataAddebito", "NumeroConto", "VoceFattura",
                                    "VoceAddebito", "Descrizione", "Importo", "Unitario", "Quantità", "Fatturato",
                                    "DataFattura"});
    }
    std::vector<std::string> note() {
        return archives.rowsAsText("NoteEsterni.mdb", "SELECT * FROM NoteEsterni",
                                   {"NumeroHotel", "NumeroProgressivo", "NumeroCamera", "Nota", "NumeroConto"});
    }
    std::string avvio() { return "start Corvano.exe in " + files::fromPath(folder.path()); }
};

TEST_F(HandOver, TakesTheNextNumberKeepingEveryOtherLineThenWritesCardLinesAndNote) {
    const HandOverResult r = archives::handOverToOutsideAccounts(mese(), folder.path());
    EXPECT_EQ(r.kind, HandOverResult::Kind::Opened);
    EXPECT_EQ(r.number, 42);
    EXPECT_EQ(contatore(), "X\r\n 42 \r\nZ\r\n");
    // Departure date and hotel room hold one blank each, which with the separators makes the four
    // blanks at the end.
    EXPECT_EQ(schede(), (std::vector<std::string>{"1 42 -12 ROSSI ANNA N 20250301    "}));
    // The item code fills both VoceFattura and VoceAddebito, and the lines start as not invoiced:
    // N with a blank date.
    EXPECT_EQ(righe(), (std::vector<std::string>{"42 -12 20250401 1 3 3 AFFITTO 850 850 1 N  ",
                                                 "42 -12 20250415 1 9 9   20 10 2 N  "}));
    EXPECT_EQ(note(), (std::vector<std::string>{"1 42 -12 AFFITTO 1"}));
    EXPECT_EQ(shell.lines(), (std::vector<std::string>{avvio()}));
    EXPECT_EQ(archives::lastOutsideNumber(folder.path()), 42);
}

TEST_F(HandOver, OtherLineEndsAndShortFilesKeepTheirBytes) {
    struct Caso {
        const char* prima;
        const char* dopo;
    };
    // The second line is rewritten with CR LF whatever its end was, while the other lines keep
    // theirs: in the first case only the 7 and its line end change. A lone CR also ends a line. A
    // missing or empty second line counts as 0, so the number is 1.
    for (const Caso& c : std::initializer_list<Caso>{{"A\n7\nB\nC", "A\n 8 \r\nB\nC"},
                                                     {"A\r 7", "A\r 8 \r\n"},
                                                     {"A", "A\r\n 1 \r\n"},
                                                     {"", "\r\n 1 \r\n"},
                                                     {"A\r\n\r\n\r\n", "A\r\n 1 \r\n\r\n"}}) {
        contatore(c.prima);
        archives::handOverToOutsideAccounts(std::nullopt, folder.path());
        EXPECT_EQ(contatore(), c.dopo) << c.prima;
    }
    EXPECT_TRUE(schede().empty());
    EXPECT_EQ(shell.lines().size(), 5u);
}

TEST_F(HandOver, AnOpenCardOfTheRoomGetsNothingAndTheBillingProgramStillStarts) {
    // Card 8 begins with the same room number. The last call below gets 42 although -121 is still
    // open, so the whole number has to match.
    archives.add("ClientiEsterni.mdb", "Scheda_Cliente", {"NumeroProgressivo", "NumeroCamera", "Partito"},
                 {{7, "-12", "N"}, {8, "-121", "N"}});
    const std::string prima = contatore();
    const HandOverResult r = archives::handOverToOutsideAccounts(mese(), folder.path());
    EXPECT_EQ(r.kind, HandOverResult::Kind::AlreadyOpen);
    EXPECT_EQ(contatore(), prima);
    EXPECT_EQ(schede().size(), 2u);
    EXPECT_TRUE(righe().empty());
    EXPECT_TRUE(note().empty());
    EXPECT_EQ(shell.lines(), (std::vector<std::string>{avvio()}));
    // A departed card is no open account.
    archives.open("ClientiEsterni.mdb").execute("UPDATE Scheda_Cliente SET Partito = 'S' WHERE NumeroProgressivo = 7");
    EXPECT_EQ(archives::handOverToOutsideAccounts(mese(), folder.path()).number, 42);
}

TEST_F(HandOver, NothingIsWrittenOrStartedWhenAFileOrArchiveIsMissingOrTheRoomDoesNotFit) {
    const std::string prima = contatore();
    std::filesystem::remove(folder.path() / "NoteEsterni.mdb");
    EXPECT_ANY_THROW(archives::handOverToOutsideAccounts(mese(), folder.path()));
    archives.create("NoteEsterni.mdb");
    try {
        // The minus sign counts towards the 6 characters, so this room becomes 8 long.
        archives::handOverToOutsideAccounts(mese("1234567"), folder.path());
        ADD_FAILURE();
    } catch (const archives::HandOverError& e) {
        EXPECT_TRUE(std::string(e.what()).starts_with("Il numero \"-1234567\" supera i 6 caratteri")) << e.what();
    }
    std::filesystem::remove(folder.path() / "esterni.txt");
    try {
        archives::handOverToOutsideAccounts(std::nullopt, folder.path());
        ADD_FAILURE();
    } catch (const archives::HandOverError& e) {
        EXPECT_TRUE(std::string(e.what()).starts_with("Manca il file esterni.txt")) << e.what();
    }
    EXPECT_THROW(archives::lastOutsideNumber(folder.path()), archives::HandOverError);
    contatore(prima);
    EXPECT_EQ(contatore(), prima);
    EXPECT_TRUE(schede().empty());
    EXPECT_TRUE(shell.lines().empty());
}

TEST_F(HandOver, AFailedWriteSpendsTheNumberAndSaysSoAndTheNextGetsTheOneAfter) {
    // The archive still opens but lacks the table for the charges, so the failure comes after the
    // number was taken.
    archives.open("ContoEsterni.mdb").execute("DROP TABLE Conto_Cliente");
    try {
        archives::handOverToOutsideAccounts(mese(), folder.path());
        ADD_FAILURE();
    } catch (const archives::HandOverError& e) {
        EXPECT_TRUE(std::string(e.what()).starts_with("Il conto esterno n. 42 non è stato scritto")) << e.what();
    }
    EXPECT_EQ(contatore(), "X\r\n 42 \r\nZ\r\n");
    // Card and note share the fate of the charge lines: no half-written account stays behind.
    EXPECT_TRUE(schede().empty());
    EXPECT_TRUE(note().empty());
    EXPECT_TRUE(shell.lines().empty());
    std::filesystem::remove(folder.path() / "ContoEsterni.mdb");
    archives.create("ContoEsterni.mdb");
    // 43, not 42: a spent number is not given again, even though its account was never written.
    EXPECT_EQ(archives::handOverToOutsideAccounts(mese(), folder.path()).number, 43);
}

TEST_F(HandOver, ACounterThatIsNoNumberOrAtItsLimitGivesNoNumber) {
    // A negative counter is refused, and 2147483647 is the largest signed 32-bit value, so adding
    // 1 would overflow. In both cases the file keeps its bytes.
    for (const char* riga : {"-3", "2147483647"}) {
        contatore(std::string("X\r\n") + riga + "\r\n");
        EXPECT_THROW(archives::handOverToOutsideAccounts(std::nullopt, folder.path()), archives::HandOverError) << riga;
        EXPECT_EQ(contatore(), std::string("X\r\n") + riga + "\r\n");
    }
    // Val reads letters as 0.
    contatore("X\r\nabc\r\n");
    EXPECT_EQ(archives::handOverToOutsideAccounts(std::nullopt, folder.path()).number, 1);
}

} // namespace

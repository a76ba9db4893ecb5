/*
 * Checks the count per arrangement, the work table and report made from it, and the desk that
 * starts them, on small archives filled by each test. Some tests call ContaArrangiamenti through
 * conta and compare its rows; others run RiepilogoArrangiamenti, then read back BoardSummary.mdb
 * and fd1. Board lines belong to a card by its number, and charges to a line by card and line
 * number, so these numbers must agree among the calls of one test.
 */
#include "programs/BoardSummary1/arrangiamenti.h"
#include "programs/BoardSummary1/desk.h"

#include "programs/boardsummary_common/tests/fixture.h"

#include "archives/definitions.h"
#include "platform/text/dates.h"
#include "platform/text/vb.h"
#include "platform/ui/text.h"
#include "testing/archives/archive_folder.h"
#include "testing/temp_folder.h"
#include "testing/ui/keys.h"
#include "testing/ui/screenshot.h"
#include "testing/ui/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace F = archives::file;
using testing_support::tableCells;
using boardsummary_test::euro;

// SetUp creates the archives before a test adds rows to them. conta takes yyyymmdd dates and stops
// at the counted rows, while RiepilogoArrangiamenti takes dd/mm/yyyy and goes on to write the
// files.
class Arrangiamenti : public testing_support::InArchivesFolder {
protected:
    void SetUp() override {
        boardsummary_test::archiviOspiti(archives);
        archives.create(F::AnagraficaHotels);
    }
    void scheda(const std::filesystem::path& dove, const char* file, int n, const char* camera, const char* arrivo,
                const char* partenza) {
        // The history archive keeps the departure in another column and its cards are marked S as
        // departed, those in house N. The guest's name comes from the number: card 4 is OSPITE 4.
        const bool storico = std::string(file) == F::SchedaStoricoClienti;
        testing_support::ArchivesFolder(dove).add(
            file, "Scheda_Cliente",
            {"NumeroProgressivo", "NumeroCamera", "DataArrivo", storico ? "DataPartenzaReale" : "DataPartenza",
             "Partito", "NomeCliente"},
            {{n, camera, arrivo, partenza, storico ? "S" : "N", "OSPITE " + std::to_string(n)}});
    }
    void scheda(const char* file, int n, const char* camera, const char* arrivo, const char* partenza) {
        scheda(folder.path(), file, n, camera, arrivo, partenza);
    }
    template <typename... A>
    void riga(A... a) { boardsummary_test::riga(archives, a...); }
    template <typename... A>
    void addebito(A... a) { boardsummary_test::addebito(archives, a...); }
    std::vector<boardsummary::RigaArrangiamenti> conta(const char* dal, const char* al, const std::string& lettere = "") {
        return boardsummary::ContaArrangiamenti(folder.path(), dal, al, lettere);
    }
    // Gives the report the name fd1, which the tests read back; the variable stays set as long as
    // the fixture lives.
    testing_support::ScopedEnv pc{"PCLocal", "1"};
};

TEST_F(Arrangiamenti, TheFirstCardOfARoomDecidesItsArrangementsEachDay) {
    // Room 101: three guests on half board for two days (the third day is the departure).
    for (int n : {1, 2, 3}) scheda(F::SchedaCliente, n, "101", "20260310", "20260312");
    riga(F::Arrangiamento, 1, "HB", 10, "20260301", "20260331");
    // The same arrangement and start again, straight after: the room counts once.
    riga(F::Arrangiamento, 1, "HB", 11, "20260301", "20260331");
    addebito(F::ContoCliente, 1, "20260310", 10, 90);
    addebito(F::ContoCliente, 1, "20260310", 11, 5);
    addebito(F::ContoCliente, 2, "20260310", 10, 90);
    // Room 102: the first card has no line valid on the day, the second has one: not counted.
    scheda(F::SchedaCliente, 4, "102", "20260310", "20260311");
    scheda(F::SchedaCliente, 5, "102", "20260310", "20260311");
    riga(F::Arrangiamento, 4, "FB", 10, "20260201", "20260210");
    riga(F::Arrangiamento, 5, "FB", 10, "20260301", "20260331");
    // Room 103: two arrangements valid on the same day, and a code without a name.
    scheda(F::SchedaCliente, 6, "103", "20260311", "20260312");
    scheda(F::SchedaCliente, 7, "103", "20260311", "20260312");
    riga(F::Arrangiamento, 6, "FB", 12, "20260311", "20260312");
    riga(F::Arrangiamento, 6, "XX", 13, "20260311", "20260312");
    // Room 101 also holds a departed guest on the 10th: counted in the departed pass too.
    scheda(F::SchedaStoricoClienti, 8, "101", "20260309", "20260311");
    riga(F::ArrangiamentoStoricoClienti, 8, "HB", 10, "20260301", "20260331");
    const std::vector<boardsummary::RigaArrangiamenti> r = conta("20260310", "20260312");
    ASSERT_EQ(r.size(), 3u);
    // In house, room 101 counts on the 10th and 11th with three guests: 2 rooms and 6 presences.
    // The departed guest adds 1 and 1 for the 10th, as the 9th lies before the range and the 11th
    // is the departure.
    EXPECT_EQ(r[0], (boardsummary::RigaArrangiamenti{"HB", "Mezza pensione", 2 + 1, 6 + 1, euro(90)}));
    // Room 103 on the 11th alone, with two guests and no charge. Room 102 adds nothing, because
    // the line of its first card ended in February and the second card is not asked instead.
    EXPECT_EQ(r[1], (boardsummary::RigaArrangiamenti{"FB", "Pensione completa", 1, 2, euro(0)}));
    // The same room and guests as the FB row: a room with two valid arrangements counts in full
    // under both, so adding up the rows can exceed the rooms really occupied.
    EXPECT_EQ(r[2], (boardsummary::RigaArrangiamenti{"XX", "???", 1, 2, euro(0)}));
}

TEST_F(Arrangiamenti, EachDayTakesTheCardsPresentThatDayAsTheArchiveOrdersThem) {
    // Room 201: card 21 from the 10th to the 14th on full board; card 20, first in the room's
    // order, from the 12th to the 15th on half board: it decides the room once it is there.
    scheda(F::SchedaCliente, 21, "201", "20260310", "20260314");
    // Added after card 21 on purpose: the order of the cards within the room must decide, not the
    // order in which they were written.
    scheda(F::SchedaCliente, 20, "201", "20260312", "20260315");
    riga(F::Arrangiamento, 21, "FB", 10, "20260301", "20260331");
    riga(F::Arrangiamento, 20, "HB", 10, "20260301", "20260331");
    addebito(F::ContoCliente, 20, "20260313", 10, 40);
    addebito(F::ContoCliente, 21, "20260313", 10, 70);
    // Room 202: a card gone before the range and one arrived before it, still there on the 10th.
    scheda(F::SchedaCliente, 30, "202", "20260301", "20260305");
    scheda(F::SchedaCliente, 31, "202", "20260305", "20260311");
    riga(F::Arrangiamento, 30, "BB", 10, "20260301", "20260331");
    riga(F::Arrangiamento, 31, "AI", 10, "20260301", "20260331");
    // Room 201 gives FB on the 10th and 11th with one guest, HB on the 12th and 13th with two, and
    // HB on the 14th with one, when card 21 has left. FB and AI are met on the 10th and HB on the
    // 12th, which fixes the order of the rows. BB has no row, its card having left on the 5th.
    const std::vector<boardsummary::RigaArrangiamenti> r = conta("20260310", "20260314");
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].arrangiamento, "FB");
    EXPECT_EQ(r[0].camere, 2);
    EXPECT_EQ(r[0].presenze, 2);
    EXPECT_EQ(r[1].arrangiamento, "AI");
    EXPECT_EQ(r[1].camere, 1);
    EXPECT_EQ(r[2].arrangiamento, "HB");
    EXPECT_EQ(r[2].camere, 3);
    EXPECT_EQ(r[2].presenze, 2 + 2 + 1);
    EXPECT_EQ(r[2].produzione, euro(40)) << "the deciding card's charge alone";
}

TEST_F(Arrangiamenti, ARangeWithoutRoomsPrintsTheFramesAndZeroTotals) {
    boardsummary::RiepilogoArrangiamenti(folder.path(), "10/03/2026", "12/03/2026", "");
    // The expected lines are joined with CR LF, the last one included, since the report is
    // compared byte for byte.
    const std::vector<std::string> l = testing_support::goldenLines("programs/BoardSummary1/tests/golden_empty.txt");
    std::string atteso;
    for (const std::string& s : l) atteso += s + "\r\n";
    EXPECT_EQ(folder.read("fd1"), atteso);
    // From the fourth line on, all lines share the width of 111 characters, so the frames join up
    // even with no rows between them.
    for (size_t i = 3; i < l.size(); ++i) EXPECT_EQ(l[i].size(), 111u) << i;
    EXPECT_TRUE(archives.rowsAsText(boardsummary::kBoardSummary, "SELECT * FROM BoardSummary", {"Arrangiamento"}).empty());
}

TEST_F(Arrangiamenti, TheWorkTableHoldsTheRowsAndTheReportTheirAverages) {
    scheda(F::SchedaCliente, 1, "101", "20260310", "20260312");
    scheda(F::SchedaCliente, 2, "101", "20260310", "20260312");
    riga(F::Arrangiamento, 1, "HB", 10, "20260301", "20260331");
    addebito(F::ContoCliente, 1, "20260310", 10, 90);
    addebito(F::ContoCliente, 1, "20260311", 10, 110);
    // The range ends on the departure day, which adds nothing: two nights of one room with two
    // guests make 2 rooms, 4 presences and 90 + 110 = 200.
    boardsummary::RiepilogoArrangiamenti(folder.path(), "10/03/2026", "12/03/2026", "");
    EXPECT_EQ(archives.rowsAsText(boardsummary::kBoardSummary, "SELECT * FROM BoardSummary",
                                  {"NumeroHotel", "Arrangiamento", "Codice", "Camere", "Presenze", "Produzione"}),
              std::vector<std::string>{"1 HB 0 2 4 200"});
    const std::string fd = folder.read("fd1");
    // B3 is the vertical bar of the DOS code pages. Searching for it around the padded code finds
    // the table row itself, and 111 characters from there are exactly one line.
    const size_t da = fd.find("\xB3HB    \xB3");
    ASSERT_NE(da, std::string::npos);
    const std::vector<std::string> c = tableCells(fd.substr(da, 111));
    ASSERT_EQ(c.size(), 8u);
    EXPECT_EQ(c[1], "     0");
    EXPECT_EQ(text::Trim(c[2]), "Mezza pensione");
    EXPECT_EQ(c[3], "         2");
    EXPECT_EQ(c[4], "         4");
    EXPECT_EQ(c[5], "    200,00");
    // The averages per room and per presence: 200 / 2 = 100 and 200 / 4 = 50.
    EXPECT_EQ(c[6], "    100,00");
    EXPECT_EQ(c[7], "     50,00");
}

TEST_F(Arrangiamenti, RoomDaysBeyondSixteenBitsAreCountedWhole) {
    // One room for 33,000 days: past the 16-bit range, in the work table and in the report.
    scheda(F::SchedaCliente, 1, "101", "19000101", "20900101");
    scheda(F::SchedaCliente, 2, "101", "19000101", "20900101");
    riga(F::Arrangiamento, 1, "HB", 10, "19000101", "20900101");
    const text::Date dal = *text::Date::fromParts(1950, 1, 1);
    // Both ends of the range count, so 32,999 days are added to reach 33,000. With two guests the
    // presences come to 66,000, past the unsigned 16-bit limit of 65,535 too.
    const std::string al = text::toDdmmyyyy(dal.addDays(32999));
    boardsummary::RiepilogoArrangiamenti(folder.path(), text::toDdmmyyyy(dal), al, "");
    EXPECT_EQ(archives.rowsAsText(boardsummary::kBoardSummary, "SELECT * FROM BoardSummary", {"Camere", "Presenze"}),
              std::vector<std::string>{"33000 66000"});
    const std::string fd = folder.read("fd1");
    EXPECT_NE(fd.find("\xB3    33.000\xB3    66.000\xB3"), std::string::npos);
}

TEST_F(Arrangiamenti, WithTheAmpersandTheDepartedGuestsComeOnlyFromDirov) {
    testing_support::TempFolder dirov;
    testing_support::ArchivesFolder storico(dirov.path());
    for (const char* f : {F::SchedaStoricoClienti, F::ArrangiamentoStoricoClienti, F::ContoStoricoClienti})
        storico.create(f);
    scheda(dirov.path(), F::SchedaStoricoClienti, 1, "201", "20260310", "20260311");
    // Written through storico, because the fixture's own riga would put the line in the archives
    // folder and the guest in DIROV would have no arrangement.
    boardsummary_test::riga(storico, F::ArrangiamentoStoricoClienti, 1, "FB", 10, "20260301", "20260331");
    // The archives folder's own history holds another guest, read only without "&".
    scheda(F::SchedaStoricoClienti, 2, "202", "20260310", "20260311");
    riga(F::ArrangiamentoStoricoClienti, 2, "HB", 10, "20260301", "20260331");
    // Stays set for both counts below, so the second one proves that the letter and not the
    // variable alone chooses the folder.
    testing_support::ScopedEnv env{"DIROV", dirov.path().c_str()};
    const auto con = conta("20260310", "20260310", "AB&");
    ASSERT_EQ(con.size(), 1u);
    EXPECT_EQ(con[0].arrangiamento, "FB");
    const auto senza = conta("20260310", "20260310", "AB");
    ASSERT_EQ(senza.size(), 1u);
    EXPECT_EQ(senza[0].arrangiamento, "HB");
}

TEST_F(Arrangiamenti, TheDeskShowsTheCardInHandAndPrints) {
    testing_ui::ScriptedDialogs dialogs;
    framework::ProgramState state;
    int menus = 0;
    // The menu is replaced by a counter, which shows whether a print went through to its end.
    auto banco = boardsummary::bancoArrangiamenti(state, [&] { ++menus; }, folder.path());
    testing_ui::showActive(*banco);
    testing_ui::settle();
    EXPECT_EQ(banco->objectName(), "BS1DeskTop");
    EXPECT_EQ(banco->caption(), "Riepilogo Camere/Presenze per Arrangiamento");
    EXPECT_FALSE(banco->Text1(2).isEnabled());
    banco->mostra("ROSSI MARIO");
    EXPECT_EQ(banco->Text1(2).value(), "ROSSI MARIO");
    // Enter through the pair as the desks do: a valid pair moves on to "&Stampa".
    testing_ui::enter(*banco, banco->Text1(0), "100326");
    EXPECT_TRUE(banco->Text1(1).hasFocus());
    testing_ui::enter(*banco, banco->Text1(1), "120326");
    EXPECT_TRUE(banco->T(0).hasFocus());
    testing_ui::saveScreenshot(*banco, "BoardSummary1_BS1DeskTop");
    boardsummary::stampaArrangiamenti(*banco);
    EXPECT_EQ(menus, 1);
    EXPECT_TRUE(dialogs.asked().empty());
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "fd1"));
    // A wrong date is refused with a message; nothing runs.
    banco->Text1(1).setValue("32/03/2026");
    // The one dialog is the refusal of the date, and the counter still at 1 shows that no menu
    // followed. This comes last because fd1 already exists from the good run and could prove
    // nothing here.
    boardsummary::stampaArrangiamenti(*banco);
    EXPECT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(menus, 1);
}

} // namespace

/*
 * Prints the detailed statement from small archives in a test folder and checks the lines it
 * gives: whole statements against golden files first, then one option, archive or page rule at a
 * time. A test takes the fixture's args() and context(), changes fields or adds rows, and hands
 * both to print(). The folder lasts for the whole test, so a file written or removed there still
 * counts for the later prints of that test. Direct indexes into the lines rely on the opening
 * empty line and the four address lines. The voucher test stands apart and calls its parser alone.
 */
#include "programs/billsheet_common/tests/fixture.h"

#include "programs/billsheet_common/conto_dettagliato.h"
#include "programs/billsheet_common/statement_data.h"
#include "programs/billsheet_common/statement_lines.h"

#include "platform/files/files.h"
#include "testing/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace billsheet_test;
using billsheet::StatementError;

// The call inside must stay qualified: unqualified, the name would find this one-argument function
// first and the two-argument one from the using directive would stay hidden.
std::vector<std::string> golden(const std::string& name) {
    return billsheet_test::golden("programs/billsheet_common/tests/golden", name);
}

class DetailedStatement : public StatementHotel {};

// Every line of the statement of one account and of all accounts, against files checked by hand.
TEST_F(DetailedStatement, TheGoldenStatements) {
    auto a = args(1);
    a.IntestazioneDitta = true;
    auto lines = print(a, context());
    keep("account1.txt", lines);
    EXPECT_EQ(testing_support::filed(lines), golden("account1.txt"));
    a.NumeroConto = 0;
    lines = print(a, context());
    keep("all_accounts.txt", lines);
    EXPECT_EQ(testing_support::filed(lines), golden("all_accounts.txt"));
    // One menu for each successful print, not for each statement: the family test further down
    // gets three statements from one print and still expects 1.
    EXPECT_EQ(menus, 2);
}

TEST_F(DetailedStatement, TheRoomCountsTheGuestsOfTheChosenHotelOnly) {
    const auto lines = print(args(), context());
    // Index 5 is the room line, after one empty line and the four address lines. A copy is 80
    // columns wide, so the right copy starts at offset 80 of the same line.
    EXPECT_EQ(lines[5].substr(0, 28), "N. Camera ....: 12 (1 Pax)  ");
    // The right copy shows no count.
    EXPECT_EQ(lines[5].substr(80), "N. Camera ....: 12" + std::string(22, ' ') + "Data, 05/03/2024");
    // These rows are added to the fixture's cards: the guest already counted plus two more of
    // hotel 2 in room 12 make 3.
    cards({{2, 347, "12", "SECONDO OSPITE", " ", " ", " ", " ", " ", "20240302", "20240307", "I", " ", "N", "U", 2},
           {2, 348, "12", "TERZO OSPITE", " ", " ", " ", " ", " ", "20240302", "20240307", "I", " ", " ", "U", 3}});
    EXPECT_EQ(print(args(), context())[5].substr(0, 28), "N. Camera ....: 12 (3 Pax)  ");
}

TEST_F(DetailedStatement, TheBoardLineInForceToday) {
    auto a = args(2);
    // Both copies stand on one line, so a heading text appears twice there and is still expected
    // once: count() goes by lines that contain the text, not by occurrences.
    auto lines = print(a, context());
    // Account 2 still shows the board of account 1, which ends today and so is in force.
    EXPECT_EQ(count(lines, "Arrangiamento : HB \x80 100,00"), 1u);
    a.Arrangiamento = false;
    EXPECT_EQ(count(print(a, context()), "Arrangiamento :"), 0u);
    auto c = context();
    c.oggi = *text::Date::fromParts(2024, 3, 6);
    a.Arrangiamento = true;
    // From tomorrow the first row in force is another one, and today's has ended.
    EXPECT_EQ(count(print(a, c), "Arrangiamento : SUP \x80 29,00"), 1u);
    // The option is still on here, but no board is in force on 8 March, so the line is left out
    // rather than printed empty.
    c.oggi = *text::Date::fromParts(2024, 3, 8);
    EXPECT_EQ(count(print(a, c), "Arrangiamento :"), 0u);
}

TEST_F(DetailedStatement, TheInvoicedSwitch) {
    auto a = args(1);
    a.Fatturato = "S";
    auto lines = print(a, context());
    // Only the invoiced line, and the department totals follow it.
    EXPECT_EQ(count(lines, "IMPOSTA DI SOGGIORNO"), 1u);
    EXPECT_EQ(count(lines, "PERNOTTAMENTO"), 0u);
    EXPECT_EQ(count(lines, "Tot VARIE"), 1u);
    EXPECT_EQ(count(lines, "Tot ALLOGGIO"), 0u);
    a.Fatturato = "N";
    lines = print(a, context());
    // "N", "A" and a blank are all open lines.
    EXPECT_EQ(count(lines, "RISTORANTE   "), 1u);
    EXPECT_EQ(count(lines, "IMPOSTA DI SOGGIORNO"), 0u);
    EXPECT_EQ(count(lines, "Tot VARIE"), 0u);
}

TEST_F(DetailedStatement, AnAccountWhoseFirstLineIsNotListedStillGetsItsEmptyBox) {
    // An invoiced line ("S") on account 3, which the default switch does not list. It is the only
    // line of that account, so its box opens with nothing to show and totals of zero.
    charges({{2, 345, 3, "20240304", 10, "BAR", "1", 1, "1", "S"}});
    auto a = args(0);
    const auto lines = print(a, context());
    // The bare true converts to the in-house table with the unit price, 67 columns wide. The left
    // copy is therefore followed by 80 - 67 = 13 blanks before the right one begins; {} is a zero
    // amount.
    const std::string empty = billsheet::rigaTotali(true, 0, {});
    EXPECT_EQ(count(lines, empty + std::string(80 - 67, ' ') + empty), 1u);
    EXPECT_EQ(count(lines, billsheet::bordoAlto(true)), 3u);
    EXPECT_EQ(count(lines, billsheet::chiusura(true)), 3u);
    EXPECT_EQ(count(lines, "N.Conto ......: 0"), 1u);
}

TEST_F(DetailedStatement, TranslationsOnlyWithTheOptionLetter) {
    EXPECT_EQ(count(print(args(), context(" ")), "OVERNIGHT STAY"), 0u);
    const auto lines = print(args(), context("KT"));
    EXPECT_EQ(count(lines, "OVERNIGHT STAY"), 2u);
    EXPECT_EQ(count(lines, "SECOND ROW"), 0u);
    // The literal is split because a hex escape takes in every hex digit that follows: the B and A
    // of BAR would become part of \x10. The same holds for the dates after \x10 below.
    EXPECT_EQ(count(lines, "\x10" "BAR    "), 1u);  // no English text: its own
    // Without TraduzioneVoci.mdb every description is its own.
    std::filesystem::remove(folder.path() / "TraduzioneVoci.mdb");
    EXPECT_EQ(count(print(args(), context("T")), "PERNOTTAMENTO"), 2u);
}

TEST_F(DetailedStatement, WithoutTheStatementArchivesNoDepositsAndNoDepartments) {
    // These three archives are optional: without them their lines are dropped and the statement is
    // still printed, down to the net total.
    for (const char* f : {"Caparre_Prenotazione.mdb", "Reparti.mdb", "TraduzioneVoci.mdb"})
        std::filesystem::remove(folder.path() / f);
    const auto lines = print(args(), context());
    EXPECT_EQ(count(lines, "caparre"), 0u);
    EXPECT_EQ(count(lines, " Tot "), 0u);
    EXPECT_EQ(count(lines, "Totale Netto a Pagare "), 1u);
}

TEST_F(DetailedStatement, ThePageSetUpMakesPageBreaks) {
    // 20 listed lines on account 1.
    std::vector<std::vector<db::Value>> many;
    // Eighteen lines of quantity 1 and amount 1 join the two the account already has. Those two
    // bring quantity 7 and 200,00, hence the totals of 25 and 218 expected below.
    for (int i = 0; i < 18; ++i) many.push_back({2, 345, 1, "20240304", 13, "TELEFONO", "1", 1, "1", "N"});
    charges(many);
    // F = 1, P = 30, copy width 80, margin 0. R starts at 30 - 1 = 29, the 12 heading lines after
    // the empty one leave 17, and 17 charges bring it to 0. With F = 1 the empty line of the new
    // page ends the form feed's line, so the form feed stands alone at index 30.
    folder.write("estratto.txt", "1\r\n30\r\n80\r\n0\r\n");
    auto a = args(1);
    a.Commento = false;
    a.Arrangiamento = false;
    a.Layout = 0;
    const auto lines = print(a, context());
    // The heading takes 13 lines, so the form feed follows the 17th data line.
    ASSERT_GT(lines.size(), 31u);
    EXPECT_EQ(lines[12].substr(0, 1), "\x1C");  // the heading separator
    for (size_t i = 13; i < 30; ++i) EXPECT_EQ(lines[i].substr(0, 2), "\x10" "0") << i;
    EXPECT_EQ(lines[30], "\x0C");
    // Then the whole heading again, and the box goes on: no closing line before the break.
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 31, lines.begin() + 43),
              std::vector<std::string>(lines.begin() + 1, lines.begin() + 13));
    EXPECT_EQ(lines[43].substr(0, 11), "\x10" "04/03/2024");
    EXPECT_EQ(count(std::vector<std::string>(lines.begin(), lines.begin() + 31), billsheet::chiusura(true)), 0u);
    EXPECT_EQ(count(lines, billsheet::rigaTotali(true, 25, billsheet_test::euro("218"))), 1u);
    // The three charges left over fit on the second page, so no other form feed follows.
    EXPECT_EQ(count(lines, "\x0C"), 1u);

    // With F = 0 the form feed opens the first heading line of the new page.
    folder.write("estratto.txt", "0\r\n20\r\n80\r\n0\r\n");
    const auto tight = print(a, context());
    // l[0] may be read on an empty line too: a std::string gives its terminating null at that
    // position.
    const auto ff = std::find_if(tight.begin(), tight.end(), [](const std::string& l) { return l[0] == '\x0C'; });
    // Must be fatal, since the next check dereferences ff.
    ASSERT_NE(ff, tight.end());
    EXPECT_EQ(ff->substr(1), tight[0]);
}

TEST_F(DetailedStatement, WithoutPageSetUpNoPageBreakHoweverLong) {
    std::vector<std::vector<db::Value>> many;
    for (int i = 0; i < 80; ++i) many.push_back({2, 345, 1, "20240304", 13, "TELEFONO", "1", 1, "1", "N"});
    charges(many);
    const auto lines = print(args(), context());
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1].substr(0, 40), std::string(40, ' '));
    EXPECT_EQ(count(lines, "\x0C"), 0u);
}

TEST_F(DetailedStatement, TheFigureColumnsOfTheTrailer) {
    for (bool u : {true, false}) {
        auto a = args(1);
        a.ImportoUnitario = u;
        // The unit-price column decides where the labels end, and with it the offset of every
        // trailer figure in the copy.
        const size_t at = u ? 54 : 65;
        const auto lines = print(a, context());
        EXPECT_EQ(count(lines, billsheet::bordoAlto(u)), 1u);
        size_t figures = 0;
        for (const std::string& l : lines) {
            if (l.find("Totale") == std::string::npos && l.find(" Tot ") == std::string::npos &&
                l.find("Acconto") == std::string::npos && l.find("Caparra") == std::string::npos)
                continue;
            // Counted so that the test cannot pass by matching no line at all once the label texts
            // change.
            ++figures;
            const std::string figure = l.substr(at, 12);
            // Together these checks pin a right-aligned cell of 12: only figure characters inside,
            // no blank at its end and one blank just before it.
            EXPECT_EQ(figure.find_first_not_of(" -0123456789.,"), std::string::npos) << l;
            EXPECT_NE(figure.back(), ' ') << l;
            EXPECT_EQ(l[at - 1], ' ') << l;
            EXPECT_EQ(l.substr(80 + at, 12), figure) << l;  // the right copy, 80 columns on
        }
        EXPECT_EQ(figures, 8u);  // advance, three departments, total, voucher, deposits, net
    }
}

TEST_F(DetailedStatement, AFamilyHeadBringsTheOtherRoomsOfTheFamily) {
    // Room 20 holds the head and a second guest, room 21 two members, room 22 one, and 430 belongs
    // to hotel 1. One statement per room of hotel 2 is expected, for the first component of each,
    // so 401, 411 and 430 must not appear.
    cards({{2, 400, "20", "VERDI PAPA", " ", " ", " ", " ", " ", "20240302", "20240307", "I", " ", "N", "S", 1},
           {2, 401, "20", "VERDI MAMMA", " ", " ", " ", " ", " ", "20240302", "20240307", "I", " ", "N", " ", 2},
           {2, 410, "21", "VERDI FIGLIO", " ", " ", " ", " ", " ", "20240302", "20240307", "I", " ", "N", " ", 1},
           {2, 411, "21", "VERDI FIGLIA", " ", " ", " ", " ", " ", "20240302", "20240307", "I", " ", "N", " ", 2},
           {2, 420, "22", "VERDI NONNO", " ", " ", " ", " ", " ", "20240302", "20240307", "I", " ", "N", " ", 1},
           {1, 430, "23", "ALTRO HOTEL", " ", " ", " ", " ", " ", "20240302", "20240307", "I", " ", "N", " ", 1}});
    {
        // The block ends the database object's life before print() reads the same archive.
        db::Database d = archives.open("Scheda_Cliente.mdb");
        d.execute("UPDATE Scheda_Cliente SET CodiceCapoFamiglia = 400 WHERE NumeroProgressivo IN (400, 401, 410, 411, "
                  "420, 430)");
    }
    auto a = args(1);
    a.CodiceCliente = 400;
    a.ComplGrpFam = true;
    auto lines = print(a, context());
    EXPECT_EQ(menus, 1);
    EXPECT_EQ(count(lines, "Totale Netto a Pagare"), 3u);
    EXPECT_EQ(count(lines, "VERDI PAPA"), 1u);
    EXPECT_EQ(count(lines, "VERDI FIGLIO"), 1u);
    EXPECT_EQ(count(lines, "VERDI NONNO"), 1u);
    EXPECT_EQ(count(lines, "VERDI MAMMA"), 0u);
    EXPECT_EQ(count(lines, "ALTRO HOTEL"), 0u);
    // Each member begins with its own empty line and address block.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), std::string()), 3 * 3);
    // Without the box, or for a member on its own, one statement.
    a.ComplGrpFam = false;
    EXPECT_EQ(count(print(a, context()), "Totale Netto a Pagare"), 1u);
    a.ComplGrpFam = true;
    a.CodiceCliente = 410;
    EXPECT_EQ(count(print(a, context()), "Totale Netto a Pagare"), 1u);
}

TEST_F(DetailedStatement, AMissingArchiveOrCardLeavesTheOldReportAndShowsNoMenu) {
    // A marker in the report file: both failures must come before the report is rewritten, or this
    // text would be gone at the end.
    folder.write("fd1", "VECCHIO\r\n");
    auto a = args(1);
    a.CodiceCliente = 999;
    try {
        print(a, context());
        FAIL() << "printed";
    } catch (const StatementError& e) {
        EXPECT_STREQ(e.what(), "Nessuna scheda del cliente n. 999 nell'hotel 2: l'estratto conto non \xE8 stato stampato.");
    }
    // Removed only after the first case, which needs its archive in place so as to fail on the
    // card alone.
    std::filesystem::remove(folder.path() / "Conto_Cliente.mdb");
    try {
        print(args(1), context());
        FAIL() << "printed";
    } catch (const StatementError& e) {
        EXPECT_STREQ(e.what(), "Archivio Conto_Cliente.mdb non trovato: l'estratto conto non \xE8 stato stampato.");
    }
    EXPECT_EQ(report(), "VECCHIO\r\n");
    EXPECT_EQ(menus, 0);
}

TEST_F(DetailedStatement, ArchivesTheOptionsDoNotNeedMayBeMissing) {
    for (const char* f : {"Ditta_Intestataria.mdb", "Arrangiamento.mdb", "Registro_Acconti.mdb", "VociFattura.mdb"})
        std::filesystem::remove(folder.path() / f);
    auto a = args(2);
    a.Arrangiamento = false;
    auto c = context();
    c.TotaliReparto = false;
    EXPECT_NO_THROW(print(a, c));
    // Only the account changes, yet the same options now need one of the removed archives: what is
    // required depends on the account as well as on the switches.
    a.NumeroConto = 1;
    EXPECT_THROW(print(a, c), StatementError);
}

// The prefix is exactly a capital V and a colon, and the amount takes a decimal comma: "V:15,5" is
// 15.5. A missing colon, a small v, letters for the amount or a blank field give no deposit
// instead of an error.
TEST(StatementData, VoucherDeposits) {
    using billsheet::caparraVoucher;
    EXPECT_EQ(caparraVoucher("V:150"), billsheet_test::euro("150"));
    EXPECT_EQ(caparraVoucher("V:15,5"), billsheet_test::euro("15.5"));
    EXPECT_EQ(caparraVoucher("V123456"), std::nullopt);
    EXPECT_EQ(caparraVoucher("v:150"), std::nullopt);
    EXPECT_EQ(caparraVoucher("V:abc"), std::nullopt);
    EXPECT_EQ(caparraVoucher(" "), std::nullopt);
}

} // namespace

#include "programs/billsheet_common/tests/fixture.h"

#include "programs/billsheet_common/estratto.h"
#include "programs/billsheet_common/riepilogo_conto.h"
#include "programs/billsheet_common/statement_data.h"
#include "programs/billsheet_common/statement_lines.h"

#include <gtest/gtest.h>

namespace {

using namespace billsheet_test;
using billsheet::RiepilogoConto;

class Summary : public StatementHotel {
protected:
    billsheet::ArgomentiConto args(int conto, int layout) {
        auto a = StatementHotel::args(conto);
        a.Layout = static_cast<int16_t>(layout);
        return a;
    }
    std::vector<std::string> summary(const billsheet::ArgomentiConto& a, const billsheet::ContestoConto& c) {
        return print(a, c, RiepilogoConto);
    }
    // The data rows of the table: from the line after the heading separator to the closing line.
    static std::vector<std::string> rows(const std::vector<std::string>& lines) {
        std::vector<std::string> out;
        bool in = false;
        for (const std::string& l : lines) {
            if (l.starts_with("\x1C")) in = true;
            else if (l.starts_with("\x16")) in = false;
            else if (in && l.starts_with("\x10")) out.push_back(l.substr(0, 67));
        }
        return out;
    }
};

std::string row(const char* date, const char* description, const char* unit, long qty, const char* amount) {
    return billsheet::rigaAddebito(true, date, description, euro(unit), qty, euro(amount));
}

// Three lines of one billing group on one day and one on the next: the layouts' rows.
TEST_F(Summary, ByDateAndGroupByGroupAndByItem) {
    charges({{2, 500, 1, "20240304", 10, "BAR", "2", 1, "2", "N", 10},
             {2, 500, 1, "20240304", 12, "MINIBAR", "5", 2, "10", "N", 10},
             {2, 500, 1, "20240304", 10, "BAR", "3", 1, "3", "N", 10},
             {2, 500, 1, "20240305", 10, "BAR", "4", 1, "4", "N", 10}});
    auto a = args(1, 1);
    a.CodiceCliente = 500;
    cards({{2, 500, "14", "NERI LUCA", " ", " ", " ", " ", " ", "20240303", "20240306", "I", " ", "N", "U", 1}});
    EXPECT_EQ(rows(summary(a, context())),
              (std::vector<std::string>{row("20240304", "BAR", "2", 4, "15"), row("20240305", "BAR", "4", 1, "4")}));
    a.Layout = 2;
    EXPECT_EQ(rows(summary(a, context())), (std::vector<std::string>{row("00000000", "BAR", "2", 5, "19")}));
    a.Layout = 3;
    EXPECT_EQ(rows(summary(a, context())),
              (std::vector<std::string>{row("00000000", "BAR", "2", 3, "9"), row("00000000", "MINIBAR", "5", 2, "10")}));
    EXPECT_EQ(menus, 3);
}

// All the rows of a statement, however many; a code of 0 or below is a row like any other.
TEST_F(Summary, EveryRowIsPrintedHoweverMany) {
    std::vector<std::vector<db::Value>> many;
    for (int i = 0; i < 120; ++i) many.push_back({2, 345, 1, "20240304", 100 + i, "VOCE", "1", 1, "1", "N"});
    many.push_back({2, 345, 1, "20240304", 0, "SENZA CODICE", "7", 1, "7", "N"});
    many.push_back({2, 345, 1, "20240305", -3, "NEGATIVO", "8", 1, "8", "N"});
    many.push_back({2, 345, 1, "20240305", 0, "SENZA CODICE", "7", 1, "7", "N"});
    charges(many);
    const auto lines = rows(summary(args(1, 3), context(" ")));
    // The fixture's three items, code 0 (first met on the 4th), the 120 items and code -3.
    ASSERT_EQ(lines.size(), 3u + 1u + 120u + 1u);
    EXPECT_EQ(lines[3], row("00000000", "0", "7", 2, "14"));
    EXPECT_EQ(lines[4], row("00000000", "100", "1", 1, "1"));  // no VociFattura row: its number
    EXPECT_EQ(lines[123], row("00000000", "219", "1", 1, "1"));
    EXPECT_EQ(lines[124], row("00000000", "-3", "8", 1, "8"));
}

TEST_F(Summary, TheInvoicedSwitch) {
    charges({{2, 345, 1, "20240304", 13, "TELEFONO", "1", 1, "1", ""}});
    auto a = args(0, 3);
    a.Fatturato = "S";
    auto lines = rows(summary(a, context(" ")));
    EXPECT_EQ(lines, (std::vector<std::string>{row("00000000", "IMPOSTA DI SOGGIORNO", "2", 2, "4")}));
    a.Fatturato = "N";
    lines = rows(summary(a, context(" ")));
    // "N", "A", a blank and an empty Fatturato are all open; the item without VociFattura row shows 13.
    EXPECT_EQ(count(lines, "RISTORANTE"), 1u);
    EXPECT_EQ(count(lines, "MINIBAR"), 1u);
    EXPECT_EQ(count(lines, "\x10" "13  "), 1u);
    EXPECT_EQ(count(lines, "IMPOSTA"), 0u);
}

TEST_F(Summary, TranslationsFollowTheRowsCode) {
    auto a = args(1, 2);
    // Layout 2 groups by VoceFattura: code 1 has an English text, 10 has none.
    const auto lines = rows(summary(a, context("T")));
    EXPECT_EQ(lines, (std::vector<std::string>{row("00000000", "OVERNIGHT STAY", "40", 4, "160"),
                                               row("00000000", "BAR", "2.5", 2, "5"),
                                               row("00000000", "RISTORANTE", "35", 1, "35")}));
}

// The trailer of the summaries: advances and the voucher on any account, the reservation
// deposits of every account on account 1 only, the department totals whatever the desk says.
TEST_F(Summary, TheTrailerOnEachAccount) {
    auto c = context();
    c.TotaliReparto = false;
    auto lines = summary(args(2, 2), c);
    EXPECT_EQ(count(lines, "Acconto R n. 7 del 20/02/2024"), 1u);
    EXPECT_EQ(count(lines, " Caparra versata "), 1u);
    EXPECT_EQ(count(lines, "Totale caparre"), 0u);
    // The department sums the table's lines: account 2's bar and minibar, not account 1's bar.
    EXPECT_EQ(count(lines, billsheet::rigaCifra(true, "        Tot BAR E MINIBAR" + std::string(29, ' '), "18,00")), 1u);
    // Account 2: 12 + 6 = 18 listed, less the advance 50 and the voucher 15,50.
    EXPECT_EQ(count(lines, billsheet::rigaCifra(true, std::string(40, ' ') + "       Totale ", "-32,00")), 1u);
    EXPECT_EQ(count(lines, billsheet::rigaCifra(true, std::string(30, ' ') + "  Totale Netto a Pagare ", "-47,50")), 1u);

    lines = summary(args(1, 2), c);
    // Account 1: the deposits of accounts 1 and 2.
    EXPECT_EQ(count(lines, billsheet::rigaCifra(true, std::string(30, ' ') + " Totale caparre versate ", "120,00", "-")),
              1u);
    lines = summary(args(0, 2), c);
    EXPECT_EQ(count(lines, "Totale caparre"), 0u);
    EXPECT_EQ(count(lines, " Caparra versata "), 1u);
    EXPECT_EQ(count(lines, "N.Conto ......: 0"), 1u);
    // The board line comes from account 1 and is in force today, the day its row ends.
    EXPECT_EQ(count(lines, "Arrangiamento : HB \x80 100,00"), 1u);
}

TEST_F(Summary, PageBreaksMakeNoNewHead) {
    std::vector<std::vector<db::Value>> many;
    for (int i = 0; i < 20; ++i) many.push_back({2, 345, 1, "20240305", 100 + i, "VOCE", "1", 1, "1", "N"});
    charges(many);
    auto a = args(1, 3);
    a.Commento = false;
    a.Arrangiamento = false;
    // Line 4 of the set-up is not read: no margin.
    folder.write("estratto.txt", "1\r\n30\r\n80\r\n9\r\n");
    auto lines = summary(a, context(" "));
    // The heading takes 13 lines: the 17th row brings the counter to 0.
    EXPECT_EQ(lines[12].substr(0, 1), "\x1C");
    EXPECT_EQ(lines[29].substr(0, 1), "\x10");
    EXPECT_EQ(lines[30], "\x0C");
    EXPECT_EQ(lines[31].substr(0, 1), "\x10");
    EXPECT_EQ(count(lines, "\x0C"), 1u);
    EXPECT_EQ(count(lines, billsheet::intestazioneColonne(true)), 1u);
    EXPECT_EQ(lines[31].substr(67 + 13, 1), "\x10");  // the right copy 80 columns on, no margin

    folder.write("estratto.txt", "1\r\n66\r\n80\r\n");
    for (int i = 0; i < 60; ++i) many.push_back({2, 345, 1, "20240306", 200 + i, "VOCE", "1", 1, "1", "N"});
    charges(many);
    EXPECT_EQ(count(summary(a, context(" ")), "\x0C"), 0u);
}

TEST_F(Summary, AFamilyHeadBringsItsRoomsInTheSameLayout) {
    cards({{2, 400, "20", "VERDI PAPA", " ", " ", " ", " ", " ", "20240302", "20240307", "I", " ", "N", "S", 1},
           {2, 410, "21", "VERDI FIGLIO", " ", " ", " ", " ", " ", "20240302", "20240307", "I", " ", "N", " ", 1},
           {2, 420, "22", "VERDI NONNO", " ", " ", " ", " ", " ", "20240302", "20240307", "I", " ", "N", " ", 1}});
    {
        db::Database d = archives.open("Scheda_Cliente.mdb");
        d.execute("UPDATE Scheda_Cliente SET CodiceCapoFamiglia = 400 WHERE NumeroProgressivo IN (410, 420)");
    }
    charges({{2, 410, 1, "20240303", 10, "BAR", "3", 1, "3", "N"}});
    auto a = args(1, 2);
    a.CodiceCliente = 400;
    a.ComplGrpFam = true;
    const auto lines = summary(a, context());
    EXPECT_EQ(menus, 1);
    EXPECT_EQ(count(lines, "Totale Netto a Pagare"), 3u);
    EXPECT_EQ(count(lines, row("00000000", "BAR", "3", 1, "3")), 1u);
}

TEST_F(Summary, WithoutTheItemsArchiveNothingIsPrinted) {
    folder.write("fd1", "VECCHIO\r\n");
    std::filesystem::remove(folder.path() / "VociFattura.mdb");
    try {
        summary(args(1, 1), context());
        FAIL() << "printed";
    } catch (const billsheet::StatementError& e) {
        EXPECT_STREQ(e.what(), "Archivio VociFattura.mdb non trovato: l'estratto conto non \xE8 stato stampato.");
    }
    EXPECT_EQ(report(), "VECCHIO\r\n");
    EXPECT_EQ(menus, 0);
}

} // namespace

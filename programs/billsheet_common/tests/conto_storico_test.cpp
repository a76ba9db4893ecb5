/*
 * Prints departed guests' statements through StampaContoStorico and checks what sets them apart: a
 * single copy of at most 80 columns, history archives, invoiced lines only and an optional lire
 * column. Tests fill in departed() arguments and call storico() for the lines, or expectMessage()
 * when the outcome is a refusal. Expected boxes and most trailer lines are built with billsheet's
 * own line functions, so those checks cover the figures and the table variant, while the lire
 * checks spell the text out. Files and variables set in a test act on its later prints.
 */
#include "programs/billsheet_common/tests/fixture.h"

#include "programs/billsheet_common/conto_storico.h"
#include "programs/billsheet_common/statement_data.h"
#include "programs/billsheet_common/statement_lines.h"

#include "platform/text/layout.h"

#include <gtest/gtest.h>

namespace {

using namespace billsheet_test;
using billsheet::StampaContoStorico;
using billsheet::StatementError;
using billsheet::Tabella;

// A trailer line of the plain table.
std::string trailer(const char* label, const char* figure, const char* sign = "") {
    // The 30 blanks belong to the label: with a 24-character text such as " Totale caparre versate
    // " it reaches 54 columns, and rigaImporto() fills whatever is left up to the figure.
    return billsheet::rigaImporto(Tabella::storico(std::nullopt), std::string(30, ' ') + label, euro(figure), sign);
}

class DepartedStatement : public DepartedHotel {
protected:
    std::vector<std::string> storico(const billsheet::ArgomentiConto& a, const char* letters = " ") {
        return print(a, context(letters), StampaContoStorico);
    }
    // The LIRE cells of the data rows (columns 68 to 79 of the lire table).
    static std::vector<std::string> lire(const std::vector<std::string>& lines) {
        // Data rows are told from other lines by \x10 followed by a digit, the first of the date.
        // The size is tested first, so both characters exist when they are read; it also drops the
        // 78-column rows of the plain table, for which the result is empty.
        std::vector<std::string> out;
        for (const std::string& l : lines)
            if (l.size() == 80 && l[0] == '\x10' && l[1] >= '0' && l[1] <= '9') out.push_back(l.substr(67, 12));
        return out;
    }
    // Gives the error's text, or "printed" when nothing was thrown, so that success and refusal
    // can be compared in the same way. Any other exception passes through and fails the test.
    std::string expectMessage(const billsheet::ArgomentiConto& a, const char* letters = " ") {
        try {
            storico(a, letters);
        } catch (const StatementError& e) {
            return e.what();
        }
        return "printed";
    }
};

TEST_F(DepartedStatement, OneCopyOfTheDepartedGuestFromTheHistory) {
    // F = 3, P = 20, width 120 and margin 5 would each show: empty lines on top, a form feed, a
    // second copy or an indent. The address at index 0, the room at index 4 and the limit of 80
    // columns prove them unused.
    folder.write("estratto.txt", "3\r\n20\r\n120\r\n5\r\n");  // not read
    auto a = departed(1, 0);
    a.IntestazioneDitta = true;
    a.Arrangiamento = true;
    const auto lines = storico(a);
    EXPECT_EQ(lines[0], "VIAGGI SERENI S.N.C." + std::string(20, ' ') + text::padRight("VERDI GIULIA", 40));
    EXPECT_EQ(lines[3], std::string(80, ' '));
    // No guest count; the board in force today; no voucher, advance or department lines.
    EXPECT_EQ(lines[4], text::padRight("N. Camera ....: 12", 40) + "Data, 05/03/2024");
    EXPECT_EQ(count(lines, "Arrangiamento : BB \x80 90,00"), 1u);
    for (const char* absent : {"Caparra versata", "Acconto", " Tot ", "\x0C", "ROSSI"}) EXPECT_EQ(count(lines, absent), 0u);
    for (const std::string& l : lines) EXPECT_LE(l.size(), 80u) << l;
    // Invoiced lines only, whatever the switch; every account's deposits taken off.
    EXPECT_EQ(count(lines, "CENA DI GALA"), 0u);
    EXPECT_EQ(count(lines, trailer(" Totale caparre versate ", "120", "-")), 1u);
    EXPECT_EQ(count(lines, trailer("  Totale Netto a Pagare ", "45")), 1u);  // 165 - 120
}

TEST_F(DepartedStatement, AccountZeroBoxesPerAccountOrOneSummary) {
    const Tabella plain = Tabella::storico(std::nullopt);
    auto lines = storico(departed(0, 0));
    // Accounts 1, 2 and 3: the open line of account 3 still opens its (empty) box.
    EXPECT_EQ(count(lines, billsheet::bordoAlto(plain)), 3u);
    // Account 1 comes to 165,00 and account 2 to 10,00; account 3 has only an open line, so its
    // totals are zero.
    EXPECT_EQ(count(lines, billsheet::rigaTotali(plain, 7, euro("165"))), 1u);
    EXPECT_EQ(count(lines, billsheet::rigaTotali(plain, 1, euro("10"))), 1u);
    EXPECT_EQ(count(lines, billsheet::rigaTotali(plain, 0, {})), 1u);
    EXPECT_EQ(count(lines, "CENA DI GALA CON MUSICA DAL VIVO E \x10"), 1u);  // cut to 35
    // Layout 2 joins the accounts in one box: 7 + 1 = 8 pieces and 165,00 + 10,00 = 175,00. Its
    // rows gather charges by item and have no date of their own, which is why they carry zeros.
    lines = storico(departed(0, 2));
    EXPECT_EQ(count(lines, billsheet::bordoAlto(plain)), 1u);
    EXPECT_EQ(count(lines, billsheet::rigaTotali(plain, 8, euro("175"))), 1u);
    // The amount of a summary row is not price times quantity: 2,50 times 3 would be 7,50, and the
    // row shows 5,00.
    EXPECT_EQ(count(lines, billsheet::rigaAddebito(plain, "00000000", "BAR", euro("2.5"), 3, euro("5"))), 1u);
    EXPECT_EQ(count(lines, billsheet::rigaAddebito(plain, "00000000", "RISTORANTE", euro("10"), 1, euro("10"))), 1u);
    EXPECT_EQ(count(lines, "00/00/0000"), 3u);
}

TEST_F(DepartedStatement, TheLireColumn) {
    folder.write("Euro.txt", "1936,27\r\n");
    auto a = departed(0, 0, true);
    auto lines = storico(a);
    // Lire are rounded to whole units row by row: 80,00 x 1936,27 = 154.901,6 gives 154.902, 5,00
    // gives 9.681,35 and so 9.681, 10,00 gives 19.362,7 and so 19.363. The row with a zero amount
    // has a blank cell.
    EXPECT_EQ(lire(lines), (std::vector<std::string>{"     154.902", "       9.681", "     154.902", "            ",
                                                     "      19.363"}));
    EXPECT_EQ(count(lines, "CENA DI GALA CON MUSICA \x10"), 1u);  // cut to 24
    // The minus sign takes the character between the two amounts and then also ends the line.
    EXPECT_EQ(count(lines, std::string(30, ' ') + " Totale caparre versate       120,00-     232.352-"), 1u);
    // The net amount is converted by itself: 175 - 120 = 55,00, times 1936,27 is 106.494,85, shown
    // as 106.495.
    EXPECT_EQ(count(lines, std::string(30, ' ') + "  Totale Netto a Pagare        55,00      106.495"), 1u);
    // An empty or non-numeric rate, like the missing file below, blanks the cells but keeps the
    // column: lire() finds the five rows only because they are still 80 wide.
    for (const char* content : {"\r\n", "EURO\r\n"}) {
        folder.write("Euro.txt", content);
        lines = storico(a);
        EXPECT_EQ(lire(lines), std::vector<std::string>(5, std::string(12, ' '))) << content;
    }
    std::filesystem::remove(folder.path() / "Euro.txt");
    EXPECT_EQ(lire(storico(a)), std::vector<std::string>(5, std::string(12, ' ')));
}

TEST_F(DepartedStatement, NoDepositsNoDepositLine) {
    std::filesystem::remove(folder.path() / "Caparre_Prenotazione.mdb");
    const auto lines = storico(departed(2, 3));
    EXPECT_EQ(count(lines, "caparre"), 0u);
    EXPECT_EQ(lines[lines.size() - 3], "");
    // With nothing taken off, the net is the 10,00 of account 2.
    EXPECT_EQ(count(lines, trailer("  Totale Netto a Pagare ", "10")), 1u);
}

TEST_F(DepartedStatement, AFamilyHeadBringsItsRooms) {
    cards({{2, 400, "20", "NERI PAPA", " ", " ", " ", " ", " ", "20240301", "20240304", "I", " ", "S", "S", 1},
           {2, 410, "21", "NERI FIGLIO", " ", " ", " ", " ", " ", "20240301", "20240304", "I", " ", "S", " ", 1},
           {2, 420, "22", "NERI NONNO", " ", " ", " ", " ", " ", "20240301", "20240304", "I", " ", "S", " ", 1}},
          "SchedaStoricoClienti.mdb");
    {
        db::Database d = archives.open("SchedaStoricoClienti.mdb");
        // The history archive has its own file name, but the table in it is still called
        // Scheda_Cliente. The head's row is not updated here, so the head must be recognised
        // without a family code pointing to itself.
        d.execute("UPDATE Scheda_Cliente SET CodiceCapoFamiglia = 400 WHERE NumeroProgressivo IN (410, 420)");
    }
    auto a = departed(1, 1);
    a.CodiceCliente = 400;
    a.ComplGrpFam = true;
    const auto lines = storico(a);
    EXPECT_EQ(menus, 1);
    EXPECT_EQ(count(lines, "Totale Netto a Pagare"), 3u);
    EXPECT_EQ(count(lines, "NERI NONNO"), 1u);
}

TEST_F(DepartedStatement, TheHistoryFromDirovTheRestFromHere) {
    // The four history archives move to the DIROV folder; decoys of the others lie there too.
    const std::filesystem::path dirov = historyInto("Storico");
    // Each decoy would leave a trace: the item and the translation contain the word DIROV, and
    // deposits of 999 would replace the expected 120.
    testing_support::ArchivesFolder there(dirov);
    there.add("VociFattura.mdb", "VociFattura", {"NumeroHotel", "Codice", "Descrizione"},
              {{small(2), small(1), "VOCE DI DIROV"}});
    there.add("TraduzioneVoci.mdb", "TraduzioneVoci", {"NumeroHotel", "Lingua", "Codice", "Descrizione"},
              {{small(2), "EN", small(10), "DIROV DRINKS"}});
    there.add("Caparre_Prenotazione.mdb", "Caparre_Prenotazione", {"NumeroHotel", "CodiceCliente", "ImportoRicevuto"},
              {{small(2), 345, money("999")}});
    // The folder was made as "Storico" and is named here in small letters, so the case of the
    // variable's value must not matter.
    testing_support::ScopedEnv env("DIROV", "storico");
    auto a = departed(1, 2);
    a.IntestazioneDitta = true;
    // "&" sends the history archives to the DIROV folder, while "T" asks for the translations,
    // which still come from the program's own folder.
    const auto lines = storico(a, "&T");
    EXPECT_EQ(count(lines, "VERDI GIULIA"), 1u);
    EXPECT_EQ(count(lines, "VIAGGI SERENI"), 1u);
    EXPECT_EQ(count(lines, "OVERNIGHT STAY"), 1u);
    EXPECT_EQ(count(lines, "\x10" "BAR "), 1u);
    EXPECT_EQ(count(lines, "DIROV"), 0u);
    EXPECT_EQ(count(lines, trailer(" Totale caparre versate ", "120", "-")), 1u);
    // Without the letter the history is sought here, and is not there.
    EXPECT_EQ(expectMessage(a, "T"),
              "Archivio SchedaStoricoClienti.mdb non trovato: l'estratto conto non \xE8 stato stampato.");
}

TEST_F(DepartedStatement, WhatCannotBeReadIsToldAndTheOldReportStays) {
    folder.write("fd1", "VECCHIO\r\n");
    auto a = departed(1, 1);
    {
        // The refusals go from the variable to the folder, the archive and then the card, each
        // with its own message.
        testing_support::ScopedEnv env("DIROV", nullptr);
        EXPECT_EQ(expectMessage(a, "&"), "La variabile DIROV \xE8 vuota: non so in quale cartella si trovano gli archivi "
                                         "storici e statistici. L'estratto conto non \xE8 stato stampato.");
    }
    {
        testing_support::ScopedEnv env("DIROV", "manca");
        EXPECT_NE(expectMessage(a, "&").find("DIROV (manca) non esiste"), std::string::npos);
        std::filesystem::create_directory(folder.path() / "vuota");
        testing_support::ScopedEnv there("DIROV", "vuota");
        // 87 is the length of the expected text; what the message says after it is not compared.
        EXPECT_EQ(expectMessage(a, "&").substr(0, 87),
                  "Archivio storico SchedaStoricoClienti.mdb non trovato nella cartella indicata da DIROV ");
    }
    a.CodiceCliente = 999;
    EXPECT_EQ(expectMessage(a),
              "Nessuna scheda del cliente n. 999 nell'hotel 2: l'estratto conto non \xE8 stato stampato.");
    std::filesystem::remove(folder.path() / "ContoStoricoClienti.mdb");
    EXPECT_EQ(expectMessage(a), "Archivio ContoStoricoClienti.mdb non trovato: l'estratto conto non \xE8 stato stampato.");
    EXPECT_EQ(report(), "VECCHIO\r\n");
    EXPECT_EQ(menus, 0);
}

TEST_F(DepartedStatement, TheSummariesNeedTheItems) {
    std::filesystem::remove(folder.path() / "VociFattura.mdb");
    // Layout 3 cannot be printed without the item archive, while layout 0, which lists the charges
    // one by one, does without it.
    EXPECT_EQ(expectMessage(departed(1, 3)), "Archivio VociFattura.mdb non trovato: l'estratto conto non \xE8 stato stampato.");
    EXPECT_EQ(expectMessage(departed(1, 0)), "printed");
}

} // namespace

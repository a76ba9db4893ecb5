/*
 * Pins down the printed statement character by character: first the functions that build single
 * lines of the table, trailer and heading, then the Foglio that puts those lines on paper. The
 * line builders return plain strings with fixed columns, so widths and offsets are compared
 * directly. Foglio adds the margin, the second copy beside the first, the line count and the form
 * feeds, and its output is read back from a real report file.
 */
#include "programs/billsheet_common/statement_lines.h"

#include "platform/files/files.h"
#include "testing/temp_folder.h"

#include <gtest/gtest.h>

namespace {

using namespace billsheet;
using text::Currency;

// The text has to be a valid amount, because the parse result is dereferenced without a check.
Currency euro(const char* s) { return *Currency::parse(s); }

TEST(StatementTable, BothVariantsKeepTheirWidthsAndColumns) {
    for (bool u : {true, false}) {
        // With the unit price the cells are 10, 24, 10, 5 and 12 wide, 61 in all, and six borders
        // make 67. Without it the description is 46 wide: 10 + 46 + 5 + 12 and five borders make
        // 78.
        const size_t width = u ? 67 : 78;
        for (const std::string& line : {bordoAlto(u), intestazioneColonne(u), separatore(u), chiusura(u),
                                        rigaAddebito(u, "20240305", "una descrizione molto lunga oltre la colonna "
                                                                    "delle descrizioni", euro("12.5"), 3, euro("37.5"))})
            EXPECT_EQ(line.size(), width) << u;
        // The totals stand under the quantity and amount columns.
        const std::string totals = rigaTotali(u, 5, euro("1234.5"));
        const std::string data = rigaAddebito(u, "20240305", "x", euro("1"), 5, euro("1234.5"));
        EXPECT_EQ(totals.size(), width);
        // The quantity cell's left border is at 47 (1 + 10 + 1 + 24 + 1 + 10) or at 58 (1 + 10 + 1
        // + 46). From there on, a totals line and a charge line with the same figures must be
        // identical.
        EXPECT_EQ(totals.substr(u ? 47 : 58), data.substr(u ? 47 : 58));
        EXPECT_EQ(totals.find_first_not_of(' '), u ? 47u : 58u);
        EXPECT_EQ(bordoBasso(u).size(), width);
    }
    EXPECT_EQ(rigaAddebito(true, "20240305", "BAR", euro("2.5"), 2, euro("5")),
              "\x10" "05/03/2024\x10" "BAR                     \x10      2,50\x10    2\x10        5,00\x10");
    // The closing line closes date, description and unit price, and leaves the totals open.
    EXPECT_EQ(chiusura(true), "\x16" + std::string(10, '\x11') + "\x19" + std::string(24, '\x11') + "\x19" +
                                  std::string(10, '\x11') + "\x1E" + std::string(5, '\x11') + "\x1E" +
                                  std::string(12, '\x11') + "\x1D");
    EXPECT_EQ(intestazioneColonne(false),
              "\x10" "Data Add. \x10 Descrizione Addebito" + std::string(25, ' ') + "\x10Qnt. \x10 Importo    \x10");
}

// The departed guests' table: the unit price always, as plain text; the LIRE column or a wider
// description; the trailer's figures under the amounts, the lire under the lire.
TEST(StatementTable, TheDepartedGuestsVariants) {
    // A rate adds the lire column. Without one, the room goes to the description.
    for (auto cambio : {std::optional<Currency>(euro("1936.27")), std::optional<Currency>()}) {
        const Tabella t = Tabella::storico(cambio);
        // 80 is the 67 of the table with unit price plus 12 for the lire and one border. Without a
        // rate the description grows by 11, from 24 to 35, which gives 78.
        const size_t width = cambio ? 80 : 78;
        const std::string data = rigaAddebito(t, "20240305", "una descrizione molto lunga oltre la colonna", euro("12.5"),
                                               3, euro("10"));
        for (const std::string& line : {bordoAlto(t), intestazioneColonne(t), separatore(t), chiusura(t), data,
                                        rigaTotali(t, 3, euro("10")), bordoBasso(t)})
            EXPECT_EQ(line.size(), width) << line;
        // The unit price keeps the decimals it has, "12,5" and not "12,50". Its left border is at
        // 36, or 11 further right beside the wider description.
        EXPECT_EQ(data.substr(36 + (cambio ? 0 : 11), 11), "\x10      12,5");
        EXPECT_EQ(rigaTotali(t, 3, euro("10")).substr(47 + (cambio ? 0 : 11)), data.substr(47 + (cambio ? 0 : 11)));
    }
    const Tabella lire = Tabella::storico(euro("1936.27"));
    EXPECT_EQ(intestazioneColonne(lire).substr(66), "\x10 LIRE       \x10");
    EXPECT_EQ(intestazioneColonne(Tabella::storico(std::nullopt)).substr(11, 37), "\x10 Descrizione Addebito              \x10");
    // A zero amount leaves the lire cell blank instead of printing a 0.
    EXPECT_EQ(rigaAddebito(lire, "20240305", "X", euro("0"), 1, euro("0")).substr(66), "\x10" + std::string(12, ' ') + "\x10");
    // The label is padded to 54, where the amount cell begins, and the amount takes 12 places. One
    // place follows for the sign, then 12 for the lire: 10 x 1936.27 = 19362.7, printed rounded as
    // 19.363.
    EXPECT_EQ(rigaImporto(lire, std::string(40, ' ') + "       Totale ", euro("10")),
              std::string(54, ' ').replace(40, 14, "       Totale ") + "       10,00       19.363");
    // The sign is repeated after both figures. Without the lire column the label is padded to 65
    // instead of 54.
    EXPECT_EQ(rigaImporto(lire, "X", euro("10"), "-"), "X" + std::string(53, ' ') + "       10,00-      19.363-");
    EXPECT_EQ(rigaImporto(Tabella::storico(std::nullopt), "X", euro("10"), "-"), "X" + std::string(64, ' ') + "       10,00-");
}

TEST(StatementTable, FiguresThatDoNotFitAreStarsNotSmallerFigures) {
    // Six digits do not fit the quantity's 5 places, and "1234567890,50" needs 13 where the amount
    // has 12. Each cell is starred as a whole, so a cut figure can't pass for a real one.
    EXPECT_EQ(rigaTotali(true, 123456, euro("1234567890.5")).substr(47),
              "\x10*****\x10************\x10");
    // Grouped it does not fit, its digits do.
    EXPECT_EQ(rigaTotali(true, 12345, euro("123456789.5")).substr(47), "\x10" "12345\x10" "123456789,50\x10");
    EXPECT_EQ(importo(euro("1234.5")), "1.234,50");
    EXPECT_EQ(importo(euro("-0.5")), "-0,50");
    EXPECT_EQ(unitario(Currency()), "0,00");
}

TEST(StatementTrailer, FiguresUnderTheAmountColumn) {
    // The label's 17 characters and 37 blanks reach column 54, then the figure stands
    // right-aligned in 12 places with the sign after it.
    EXPECT_EQ(rigaCifra(true, " Caparra versata ", "150,00", "-"), std::string(" Caparra versata ") +
                                                                     std::string(37, ' ') + "      150,00-");
    for (bool u : {true, false}) {
        const std::string line = rigaCifra(u, std::string(40, ' ') + "       Totale ", "1.234,50");
        // Without a sign the line ends at the figure, 54 + 12 = 66 or 65 + 12 = 77, with no blank
        // in the sign's place.
        EXPECT_EQ(line.size(), u ? 66u : 77u);
        EXPECT_EQ(line.substr(u ? 54 : 65), "    1.234,50");
    }
}

TEST(StatementHeading, AddressBlockRoomAndStayLines) {
    const Recapito guest{"ROSSI MARIO", "VIA ROMA 1", "22100", "COMO", "CO"};
    // The firm takes the left 40 characters and the guest the right 40; without a firm the left
    // half is blank, so the guest stays in the same place.
    auto block = bloccoIndirizzo(std::nullopt, guest);
    EXPECT_EQ(block[0], std::string(40, ' ') + "ROSSI MARIO");
    // Within a half, the postcode takes 9 places, the town 26 and the province in brackets 5,
    // together 40.
    EXPECT_EQ(block[2], std::string(40, ' ') + "22100    COMO" + std::string(22, ' ') + " (CO)");
    EXPECT_EQ(block[2].size(), 80u);
    EXPECT_EQ(block[3], std::string(80, ' '));
    const Recapito firm{"ACME S.P.A. CON UN NOME PIU LUNGO DI QUARANTA", "VIA PO 2", "20100", "MILANO", " "};
    block = bloccoIndirizzo(firm, {"MULLER HANS", " ", " ", "MUENCHEN", " "});
    // A name longer than 40 is cut, so that it can't push the guest's half to the right; no blank
    // is kept between the two.
    EXPECT_EQ(block[0], "ACME S.P.A. CON UN NOME PIU LUNGO DI QUA" "MULLER HANS");
    EXPECT_EQ(block[1], "VIA PO 2" + std::string(32, ' ') + " ");
    // A blank province gives five blanks and no empty brackets, so the line keeps its length.
    EXPECT_EQ(block[2], "20100    MILANO                  " + std::string(7, ' ') + std::string(8, ' ') +
                            " MUENCHEN" + std::string(18, ' ') + "     ");

    // The left part is filled up to 40 in both versions, so the date starts in the same column
    // with or without the count of guests.
    EXPECT_EQ(rigaCameraSinistra("101", 3, "05/03/2024"),
              "N. Camera ....: 101 (3 Pax) " + std::string(12, ' ') + "Data, 05/03/2024");
    EXPECT_EQ(rigaCameraDestra("101", "05/03/2024"), "N. Camera ....: 101" + std::string(21, ' ') + "Data, 05/03/2024");
    EXPECT_EQ(rigaArrangiamento("HB", euro("150")), "Arrangiamento : HB \x80 150,00");
    EXPECT_EQ(rigaSoggiorno("20240301", "20240305"), "Soggiorno dal 01/03/2024 al 05/03/2024    N.Notti : 4");
    // A blank departure date prints only its slashes and counts no nights.
    EXPECT_EQ(rigaSoggiorno("20240301", " "), "Soggiorno dal 01/03/2024 al //     N.Notti : 0");
}

class StatementSheet : public testing_support::InTempFolder {
protected:
    // Runs body on a new sheet and returns the bytes written. The sheet has to be finished while
    // the writer is still open, and the file is read only after the writer is closed. Replace mode
    // lets one test call this several times, each time starting from an empty report.
    std::string write(const Impostazione& s, const std::function<void(Foglio&)>& body) {
        framework::print::ReportWriter fd(framework::print::ReportWriter::Mode::Replace, folder.path(), "fd1");
        Foglio f(fd, s);
        body(f);
        f.chiudi();
        fd.close();
        return folder.read("fd1");
    }
};

TEST_F(StatementSheet, PairedLinesMarginAndCopyWidth) {
    Impostazione s;
    const std::string conto = rigaConto(1);
    // The copy width runs from the start of one copy to the start of the next: the line has 17
    // characters, so 80 - 17 = 63 blanks follow.
    EXPECT_EQ(write(s, [&](Foglio& f) { f.doppia(conto); }), conto + std::string(63, ' ') + conto + "\r\n");
    s.M = 5;
    s.W = 70;
    // The margin goes before paired lines only, not before unaVolta() or vuota(). It does not
    // reduce the copy width: 70 - 17 = 53 blanks still separate the copies.
    EXPECT_EQ(write(s, [&](Foglio& f) {
                  f.doppia(conto);
                  f.unaVolta(" ");
                  f.vuota();
              }),
              std::string(5, ' ') + conto + std::string(53, ' ') + conto + "\r\n \r\n\r\n");
    // A copy wider than the copy width leaves no blank between the copies.
    s.M = 0;
    s.W = 10;
    EXPECT_EQ(write(s, [&](Foglio& f) { f.doppia(conto); }), conto + conto + "\r\n");
    // Only the room line has two different copies; the gap follows the right one.
    s.W = 80;
    // The gap is 80 less the 6 characters of the right copy, 74, although the left copy is longer.
    EXPECT_EQ(write(s, [&](Foglio& f) { f.doppia("SINISTRA LUNGA", "DESTRA"); }),
              "SINISTRA LUNGA" + std::string(74, ' ') + "DESTRA\r\n");
}

TEST_F(StatementSheet, APageBreakAndItsEmptyLines) {
    Impostazione s;
    s.P = 10;
    s.F = 2;
    std::string out = write(s, [&](Foglio& f) {
        f.righeIniziali();
        // R holds the lines left on the page: 10 less the 2 empty ones at the top.
        EXPECT_EQ(f.R, 8);
        f.doppia("A");
        f.saltoPagina();
        EXPECT_EQ(f.R, 8);
        f.doppia("B");
    });
    const std::string gap(79, ' ');
    // The form feed stands on the first of the two empty lines and adds no line of its own, so
    // each page has the same 8 lines left.
    EXPECT_EQ(out, "\r\n\r\nA" + gap + "A\r\n\x0C\r\n\r\nB" + gap + "B\r\n");
    // Without empty lines the form feed opens the next line.
    s.F = 0;
    out = write(s, [&](Foglio& f) {
        f.doppia("A");
        f.saltoPagina();
        EXPECT_EQ(f.R, 10);
        f.doppia("B");
        EXPECT_TRUE(!f.finePagina());
    });
    EXPECT_EQ(out, "A" + gap + "A\r\n\x0C" "B" + gap + "B\r\n");
}

TEST_F(StatementSheet, SixtySixLinesMakeNoPageBreak) {
    Impostazione s;
    write(s, [&](Foglio& f) {
        for (int i = 0; i < 70; ++i) f.vuota();
        // R goes on counting below zero, 66 - 70 = -4, and finePagina() still says no, because a
        // length of 66 means continuous printing. With 65 the page ends as soon as the lines are
        // used up.
        EXPECT_LT(f.R, 0);
        EXPECT_FALSE(f.finePagina());
    });
    s.P = 65;
    write(s, [&](Foglio& f) {
        for (int i = 0; i < 65; ++i) f.vuota();
        EXPECT_TRUE(f.finePagina());
    });
}

} // namespace

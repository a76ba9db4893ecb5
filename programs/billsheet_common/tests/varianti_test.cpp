// The routines as the outside-customer and in-house statement programs run them: the outside
// customers' archives, the cut-down headings and trailers, and the departed-guest routine on
// the guests in house.
#include "programs/billsheet_common/tests/fixture.h"

#include "programs/billsheet_common/conto_storico.h"
#include "programs/billsheet_common/riepilogo_conto.h"
#include "programs/billsheet_common/statement_data.h"
#include "programs/billsheet_common/statement_lines.h"

#include "platform/text/layout.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace billsheet_test;
using billsheet::Variante;
using C = Variante::Clienti;

const std::string kOggi = "Data, 05/03/2024";

class OutsideStatement : public OutsideHotel {
protected:
    // The detailed statement of BillSheet4, and the cut-down summaries of BillSheetE.
    static constexpr Variante kDettaglio{.clienti = C::Esterni, .ridotto = true};
    // With traduce off the descriptions stay in Italian, and with componenti off the junior
    // section is left out even when ComplGrpFam asks for it.
    static constexpr Variante kRidotto{.clienti = C::Esterni, .ridotto = true, .traduce = false, .componenti = false};

    // Switches the arrangement and the comment on, so that where they are absent from a print it
    // is the variant that has left them out, not the arguments.
    billsheet::ArgomentiConto esterno(int conto = 1, int layout = 0) {
        auto a = args(conto);
        a.Layout = static_cast<int16_t>(layout);
        a.Arrangiamento = true;
        a.Commento = true;
        return a;
    }
};

TEST_F(OutsideStatement, TheCutDownDetailedStatement) {
    auto a = esterno();
    a.ComplGrpFam = true;
    const auto lines = print(a, context(), billsheet::ContoDettagliato, kDettaglio);
    // The customer's name alone, from the outside customers' card of the code.
    EXPECT_EQ(lines[1], std::string(40, ' ') + "CIRCOLO VELICO" + std::string(26, ' ') + std::string(40, ' ') +
                            "CIRCOLO VELICO");
    // An empty address line is still printed twice: the first copy is filled up to the copy width
    // of 80 and the second adds its 40 blanks, 120 in all.
    EXPECT_EQ(lines[2], std::string(120, ' '));
    EXPECT_EQ(lines[3], std::string(120, ' '));
    // The number line, with no count, in both copies; then at once the table after a blank line.
    const std::string numero = text::padRight("N. Conto .....: E12", 40) + kOggi;
    // The number line has 56 characters, 40 for the label and 16 for the date, so 24 blanks bring
    // the second copy to column 80.
    EXPECT_EQ(lines[5], numero + std::string(80 - numero.size(), ' ') + numero);
    EXPECT_EQ(lines[6], " ");
    EXPECT_EQ(lines[7].substr(0, 1), "\x13");
    // The customer does have an address, a comment and a deposit, as the whole summary further
    // down prints them; here the variant has to suppress them.
    for (const char* absent : {"Pax", "N. Camera", "Commento", "Arrangiamento", "N.Conto", "Soggiorno", "Caparra versata",
                               "VIA DEL LAGO", "ROSSI"})
        EXPECT_EQ(count(lines, absent), 0u) << absent;
    EXPECT_EQ(count(lines, "MEETING ROOM"), 2u);
    EXPECT_EQ(count(lines, "Tot RISTORANTE E BANCHETTI"), 1u);   // the meeting room's department
    EXPECT_EQ(count(lines, " Acconto R n. 7"), 1u);
    // Deposits of every account: 100 + 20.
    EXPECT_EQ(count(lines, billsheet::rigaImporto(true, std::string(30, ' ') + " Totale caparre versate ",
                                                  euro("120"), "-")),
              1u);
    // The family stays: the junior section follows.
    EXPECT_EQ(count(lines, "SEZIONE JUNIORES"), 1u);
    // One net total belongs to the customer and one to the junior section; the cut-down summary,
    // which lacks that section, has a single one.
    EXPECT_EQ(count(lines, "Totale Netto a Pagare"), 2u);
    EXPECT_EQ(menus, 1);
}

TEST_F(OutsideStatement, AfterAPageBreakTheNumberLineComesAgain) {
    std::vector<std::vector<db::Value>> many;
    // Twenty charges can't fit on a page of 20 lines together with the heading, so a break is
    // certain.
    for (int i = 0; i < 20; ++i) many.push_back({2, 345, 1, "20240304", 10, "BAR", "1", 1, "1", "N"});
    charges(many, "ContoEsterni.mdb");
    folder.write("estratto.txt", "1\r\n20\r\n80\r\n0\r\n");
    const auto lines = print(esterno(), context(), billsheet::ContoDettagliato, kDettaglio);
    // With one empty line at the top, the form feed is a line by itself and can be searched for as
    // such.
    const auto ff = std::find(lines.begin(), lines.end(), std::string("\x0C"));
    ASSERT_NE(ff, lines.end());
    EXPECT_EQ(std::vector<std::string>(ff + 1, ff + 10), std::vector<std::string>(lines.begin() + 1, lines.begin() + 10));
    EXPECT_EQ((ff + 5)->substr(0, 19), "N. Conto .....: E12");
}

TEST_F(OutsideStatement, TheWholeSummaryCountsTheOutsideCustomersCards) {
    // Only the customers' archive is chosen here; the other settings keep their defaults, which
    // print the whole heading, translate and take the family in.
    const auto lines = print(esterno(1, 2), context(), billsheet::RiepilogoConto, {.clienti = C::Esterni});
    // 345 and 350 on E12; 352 has left.
    EXPECT_EQ(lines[5].substr(0, 28), "N. Camera ....: E12 (2 Pax) ");
    EXPECT_EQ(lines[2].substr(40, 14), "VIA DEL LAGO 3");
    for (const char* present : {"Commento .....: SOCIO SOSTENITORE", "N.Conto ......: 1", "Soggiorno dal 01/03/2024",
                                "Caparra versata", "MEETING ROOM"})
        EXPECT_EQ(count(lines, present), 1u) << present;
}

TEST_F(OutsideStatement, TheCutDownSummary) {
    auto a = esterno(1, 2);
    a.ComplGrpFam = true;
    const auto lines = print(a, context(), billsheet::RiepilogoConto, kRidotto);
    EXPECT_EQ(lines[2], std::string(120, ' '));
    // Unlike the cut-down detailed statement, this one keeps the count of guests, the comment and
    // the account number; the address and the stay are still left out.
    EXPECT_EQ(lines[5].substr(0, 28), "N. Camera ....: E12 (2 Pax) ");
    EXPECT_EQ(lines[6].substr(0, 33), "Commento .....: SOCIO SOSTENITORE");
    EXPECT_EQ(lines[7].substr(0, 17), "N.Conto ......: 1");
    EXPECT_EQ(lines[8], " ");
    EXPECT_EQ(lines[9].substr(0, 1), "\x13");
    for (const char* absent : {"Arrangiamento", "Soggiorno", "Caparra versata", "MEETING ROOM", "SEZIONE JUNIORES"})
        EXPECT_EQ(count(lines, absent), 0u) << absent;
    // The charge that the whole summary prints as MEETING ROOM appears here under its Italian
    // name, since this variant does not translate.
    EXPECT_EQ(count(lines, "SALA RIUNIONI"), 1u);
    EXPECT_EQ(count(lines, "Totale Netto a Pagare"), 1u);
}

TEST_F(OutsideStatement, AMissingOutsideArchiveStopsThePrint) {
    // An earlier report is put in place to prove that a refused print does not touch it.
    folder.write("fd1", "VECCHIO\r\n");
    // The files are removed one after another and not put back, so the order matters. Each message
    // has to name the file removed last although the earlier ones are missing too, which holds
    // only while the customers are looked for before the charges and the charges before the firms.
    for (const char* file : {"DittaEsterni.mdb", "ContoEsterni.mdb", "ClientiEsterni.mdb"}) {
        std::filesystem::remove(folder.path() / file);
        auto a = esterno();
        a.IntestazioneDitta = true;
        try {
            print(a, context(), billsheet::ContoDettagliato, kDettaglio);
            // Reached only when print() returns normally, that is, when the missing archive went
            // unnoticed.
            ADD_FAILURE() << file << " printed";
        } catch (const billsheet::StatementError& e) {
            EXPECT_EQ(std::string(e.what()),
                      "Archivio " + std::string(file) + " non trovato: l'estratto conto non \xE8 stato stampato.");
        }
    }
    // The archives therefore have to be checked before the report is opened for replacing, and the
    // print menu must not appear.
    EXPECT_EQ(report(), "VECCHIO\r\n");
    EXPECT_EQ(menus, 0);
}

class InHouseStatement : public StatementHotel {
protected:
    void SetUp() override {
        // The base set-up comes first, because it prepares the archives and the folder that the
        // next steps change.
        StatementHotel::SetUp();
        archives.add("Registro_Acconti.mdb", "Registro_Acconti",
                     {"NumeroHotel", "Codice", "TipoDocumento", "NDocumento", "DataEmissione", "Restante"},
                     {{small(2), "200345", "F", 9, "20240301", money("1234.56")}});
        // The in-house prints have to work without the departments' archive; this is also why no
        // department totals are expected below.
        std::filesystem::remove(folder.path() / "Reparti.mdb");
    }
    // Runs the departed guests' routine with only the customers' archive switched to the guests in
    // house.
    std::vector<std::string> inCasa(const billsheet::ArgomentiConto& a) {
        return print(a, context(), billsheet::StampaContoStorico, {.clienti = C::InCasa});
    }
};

TEST_F(InHouseStatement, TheDepartedGuestRoutineOnTheGuestsInHouse) {
    // Two empty lines at the top, 66 lines and so no breaks, copies 90 apart and a margin of 3.
    // The second empty line moves the room line from index 5 to index 6.
    folder.write("estratto.txt", "2\r\n66\r\n90\r\n3\r\n");
    auto a = args(2);
    a.ImportoUnitario = false;
    a.Fatturato = "N";
    const auto lines = inCasa(a);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], "");
    // The margin, two copies 90 apart, the card in house and no count.
    const std::string camera = text::padRight("N. Camera ....: 12", 40) + kOggi;
    EXPECT_EQ(lines[6], "   " + camera + std::string(90 - camera.size(), ' ') + camera);
    EXPECT_EQ(count(lines, "ROSSI MARIO"), 1u);
    // The table is printed once, after the margin; the room line and the advances are printed in
    // both copies.
    EXPECT_EQ(count(lines, "   " + billsheet::bordoAlto(false)), 1u);
    // The open lines of account 2, on every account the advances in whole units, taken off in full.
    EXPECT_EQ(count(lines, "MINIBAR"), 1u);
    // Only the printed figure is rounded: 1234.56 shows as 1.235, but the net total below takes
    // off the cents as well.
    const std::string intero = billsheet::rigaCifra(false, " Acconto F n. 9 del 01/03/2024", "1.235");
    EXPECT_EQ(count(lines, "   " + intero + std::string(90 - intero.size(), ' ') + intero), 1u);
    EXPECT_EQ(count(lines, billsheet::rigaCifra(false, " Acconto R n. 7 del 20/02/2024", "50")), 1u);
    // 18,00 less 50,00 and 1.234,56; then the deposits of every account, 120,00.
    EXPECT_EQ(count(lines, billsheet::rigaImporto(false, std::string(30, ' ') + "  Totale Netto a Pagare ",
                                                  euro("-1386.56"))),
              1u);
    EXPECT_EQ(count(lines, billsheet::rigaImporto(false, std::string(30, ' ') + " Totale caparre versate ",
                                                  euro("120"), "-")),
              1u);
    for (const char* absent : {"Pax", " Tot ", "Caparra versata", "LIRE"}) EXPECT_EQ(count(lines, absent), 0u) << absent;
}

TEST_F(InHouseStatement, InvoicedLinesSummariesAndPageBreaksWithTheHeading) {
    auto a = args(1);
    // "S" picks the lines already invoiced and "N" the open ones, so the city tax and the
    // overnight stay never appear in the same print.
    a.Fatturato = "S";
    auto lines = inCasa(a);
    EXPECT_EQ(count(lines, "IMPOSTA DI SOGGIORNO"), 1u);
    EXPECT_EQ(count(lines, "OVERNIGHT STAY"), 0u);
    a.Fatturato = "N";
    a.Layout = 2;
    lines = inCasa(a);
    // A summary line gathers charges of several days, so it carries a zero date; counting these
    // dates counts the groups.
    EXPECT_EQ(count(lines, "00/00/0000"), 3u);  // overnight stays, bar, restaurant
    EXPECT_EQ(count(lines, "OVERNIGHT STAY"), 1u);

    std::vector<std::vector<db::Value>> many;
    for (int i = 0; i < 20; ++i) many.push_back({2, 345, 1, "20240304", 13, "TELEFONO", "1", 1, "1", "N"});
    charges(many);
    folder.write("estratto.txt", "1\r\n25\r\n80\r\n0\r\n");
    // Back to the detailed layout, where each of the twenty calls takes a line of its own and
    // fills the 25-line page.
    a.Layout = 0;
    lines = inCasa(a);
    const auto ff = std::find(lines.begin(), lines.end(), std::string("\x0C"));
    ASSERT_NE(ff, lines.end());
    // Thirteen lines are compared, so the whole heading and the top of the table have to come
    // again after the break.
    EXPECT_EQ(std::vector<std::string>(ff + 1, ff + 14), std::vector<std::string>(lines.begin() + 1, lines.begin() + 14));
}

} // namespace

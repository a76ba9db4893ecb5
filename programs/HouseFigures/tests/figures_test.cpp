#include "programs/HouseFigures/figures.h"

#include "framework/column_settings/column_settings.h"

#include "archives/definitions.h"
#include "platform/db/database.h"
#include "platform/files/line_file.h"
#include "testing/archives/archive_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace housefigures;
using testing_support::tableCells;
namespace A = archives;

// Splits a spreadsheet line at the semicolons, each of which closes a field: "a;;b;" gives a, an
// empty field and b. Text after the last semicolon is not returned but fails the expectation, so a
// line that lacks its closing semicolon is noticed.
std::vector<std::string> campi(const std::string& riga) {
    std::vector<std::string> out;
    std::string c;
    for (char ch : riga) {
        if (ch == ';') {
            out.push_back(c);
            c.clear();
        } else {
            c += ch;
        }
    }
    EXPECT_TRUE(c.empty()) << "every field is followed by ;";
    return out;
}

class Figures : public testing_support::InArchivesFolder {
protected:
    void SetUp() override {
        // The table must exist before colonna() inserts into it. Columns 1 and 2 belong to the U
        // line, column 7 to the NU line, where it is printed in the second place.
        framework::column_settings::CreaColonneHF(folder.path());
        colonna(1, "BAR", 10);
        colonna(2, "RISTORANTE", 20);
        colonna(7, "BAR NU", 70);
        // The register is matched on number and series together: receipt 2 of series 1 is in it,
        // receipt 2 of series 2 is not and counts as a plain receipt. HOTEL on the U line is
        // therefore 50 + 12.5 = 62.5.
        archives.add(A::file::Fatture, "DatiFattura",
                     {"DataEmissione", "TipoDocumento", "NDocumento", "Contatore", "Annullato", "RiepAcc",
                      "CorrNonPagato", "Totale"},
                     {{"20250305", "Ricevuta n.", 1, 1, "N", " ", 5, 100},    // unpaid part: nowhere
                      {"20250305", "Ricevuta n.", 2, 1, "N", " ", 0, 80},     // registered: its register Totale
                      {"20250305", "Ricevuta n.", 3, 1, "N", " ", 0, 50},     // HOTEL
                      {"20250305", "Fattura n.", 4, 1, "N", " ", 0, 200},     // FATTURE
                      {"20250305", "Fatt.Accr.n.", 5, 1, "N", "N", 0, 40},    // lowers FATTURE
                      {"20250305", "Conto", 6, 1, "N", "N", 0, 15},           // still raises HOTEL
                      {"20250305", "Ricevuta n.", 7, 1, "S", " ", 0, 999},    // cancelled
                      {"20250305", "Ricevuta n.", 2, 2, "N", " ", 0, 12.5}}); // another series: not registered
        // Type "R" here answers to "Ricevuta n." in the invoices. The 30 goes under ACCONTI in
        // place of the receipt's own 80, which appears in no figure.
        archives.add(A::file::RegistroAcconti, "Registro_Acconti",
                     {"DataEmissione", "TipoDocumento", "NDocumento", "Contatore", "Totale"},
                     {{"20250305", "R", 2, 1, 30}});
        // The code is the number that opens Nota, so "10  bar" and "0010" both feed column 1, 7 +
        // 3 = 10. The ENTRATE row shares that code and must stay out, as must the row of 6 March
        // in a run for the 5th.
        archives.add(A::file::Fatture, "Incassi", {"DataEmissione", "TipoDocumento", "Nota", "Importo"},
                     {{"20250305", "ESTERNI", "10  bar", 7},
                      {"20250305", "ESTERNI", "0010", 3},  // the same code again: added too
                      {"20250305", "ESTERNI", "70", 4},
                      {"20250305", "ENTRATE", "10", 1000},
                      {"20250306", "ESTERNI", "20", 9}});
        // Tipo decides the board column: "1" counts as MP, "C" as CC, "P" as PC. RO, of type "S",
        // must not show up in the expected counts.
        archives.add(A::file::Arrangiamenti, "NomiArrangiamenti", {"Sigla", "Tipo"},
                     {{"HB1", "1"}, {"BB", "C"}, {"FB", "P"}, {"RO", "S"}});
        // Guest 2 has three different heads, so the BB he is counted on can come only from the
        // family head, guest 3; group head 4 would give FB. Guests 5 and 8 are in house but have
        // no board line for the day, and are not counted.
        archives.add(A::file::SchedaCliente, "Scheda_Cliente",
                     {"NumeroProgressivo", "NumeroCamera", "DataArrivo", "DataPartenza", "Lingua", "CodiceCapoFamiglia",
                      "CodiceCapoGruppo", "CodiceCapoCamera"},
                     {{1, "101", "20250304", "20250306", "*I", 0, 0, 0},
                      {2, "102", "20250304", "20250310", "I", 3, 4, 5},
                      {3, "102", "20250304", "20250310", "I", 0, 0, 0},
                      {4, "103", "20250305", "20250306", "I", 0, 0, 0},
                      {5, "104", "20250301", "20250310", "I", 0, 0, 0},    // no line, no head
                      {8, "105", "20250301", "20250310", "I", 0, 0, 9}});  // room head without a line
        // Guest 4 has two lines covering 5 March, and FB, the first, decides. Guest 5's line ended
        // on 2 March, so it does not help him on the 5th.
        archives.add(A::file::Arrangiamento, "Arrangiamento", {"CodiceCliente", "Arrangiamento", "DataInizio", "DataFine"},
                     {{1, "HB1", "20250304", "20250306"},
                      {3, "BB", "20250301", "20250310"},
                      {4, "FB", "20250305", "20250306"},
                      {4, "RO", "20250301", "20250320"},
                      {5, "RO", "20250301", "20250302"}});
        archives.add(A::file::DittaIntestataria, "Ditta_Intestataria", {"CodiceCliente"}, {{1}});
        // A departed guest still counts for the days he was in house: guest 6, there from 1 to 6
        // March on FB, makes the second PRIVATI PC beside guest 4.
        archives.add(A::file::SchedaStoricoClienti, "Scheda_Cliente",
                     {"NumeroProgressivo", "DataArrivo", "DataPartenzaReale", "Lingua"},
                     {{6, "20250301", "20250306", "I"}});
        archives.add(A::file::ArrangiamentoStoricoClienti, "Arrangiamento",
                     {"CodiceCliente", "Arrangiamento", "DataInizio", "DataFine"}, {{6, "FB", "20250301", "20250306"}});
        archives.create(A::file::DittaStoricoClienti);
    }
    // Adds one takings column for hotel 1: its position, its heading and the code whose takings it
    // gathers.
    void colonna(int n, const std::string& titolo, int codice) {
        db::Database d = db::Database::open("ColonneHF.mdb", folder.path());
        d.execute("INSERT INTO ColonneHF (NumeroHotel, NumeroColonna, Intestazione, CodiceVoce) VALUES (1, ?, ?, ?)",
                  {db::Value(static_cast<int32_t>(n)), db::Value(titolo), db::Value(static_cast<int32_t>(codice))});
    }
};

TEST_F(Figures, ADayCountsEachDocumentOnceAndItsGuestsByClassAndBoard) {
    const Riepilogo r = RiepilogoDatiHotel(folder.path(), "05/03/2025", "05/03/2025", "");
    // One day: 7 + 5 + 3 = 15 lines. The U line is at 7, NU at 8, the day line at 10 and the total
    // at 13.
    ASSERT_EQ(r.report.size(), 7u + 5u + 3u);
    EXPECT_EQ(r.report[0], "RIEPILOGO DATI HOTEL DAL 05/03/2025 AL 05/03/2025");
    for (size_t i = 2; i < r.report.size(); ++i) EXPECT_EQ(r.report[i].size(), 119u) << i;
    // Headings are cut or padded to nine characters, so RISTORANTE loses its last letter. Those of
    // columns 1 to 5 are printed; "BAR NU" of column 7 does not appear, though its takings do.
    EXPECT_EQ(tableCells(r.report[3]),
              (std::vector<std::string>{"  ", "  PRIVATI  ", "  AGENZIE  ", "  HOTEL  ", " FATTURE ", " ACCONTI ",
                                        "BAR      ", "RISTORANT", "         ", "         ", "         ", " TOT. INC."}));
    // U: receipt 3 and the unregistered series-2 receipt; the register's 30 for receipt 2;
    // invoice 200 less the credit note's 40; column 1 both rows of code 10. Guests: 2 takes
    // the family head's BB, 3 BB, 4 FB (the first line of the day), 6 departed on FB.
    EXPECT_EQ(tableCells(r.report[7]), (std::vector<std::string>{"U ", "  2", "  0", "  2", "  0", "  0", "  0",
                                                                 "     62.5", "      160", "       30", "       10",
                                                                 "        0", "        0", "        0", "        0",
                                                                 "     262.5"}));
    // NU: the bill with RiepAcc "N" still raises HOTEL; column 7 shows under column 2; guest 1
    // ("*" in Lingua, type "1", held by a company) under AGENZIE MP.
    EXPECT_EQ(tableCells(r.report[8]), (std::vector<std::string>{"NU", "  0", "  0", "  0", "  0", "  1", "  0",
                                                                 "       15", "         ", "         ", "        0",
                                                                 "        4", "        0", "        0", "        0",
                                                                 "        19"}));
    // The day line is U plus NU, cell by cell: HOTEL 62.5 + 15 = 77.5, the second takings column 0
    // + 4, the last cell 262.5 + 19 = 281.5.
    EXPECT_EQ(tableCells(r.report[10]), (std::vector<std::string>{" 5", "  2", "  0", "  2", "  0", "  1", "  0",
                                                                  "     77.5", "      160", "       30", "       10",
                                                                  "        4", "        0", "        0", "        0",
                                                                  "     281.5"}));
    EXPECT_EQ(tableCells(r.report[13]).front(), "T.");
    // With a single day the total must repeat the day line but for its first cell, so the expected
    // row is built from that line.
    EXPECT_EQ(tableCells(r.report[13]), [&] {
        auto v = tableCells(r.report[10]);
        v[0] = "T.";
        return v;
    }());

    ASSERT_EQ(r.csv.size(), 5u + 5u + 3u);
    EXPECT_EQ(r.csv[0], "");
    // PRIVATI and AGENZIE each stand over three board plans, hence two empty fields after each to
    // keep the 16 fields aligned with the figures.
    EXPECT_EQ(campi(r.csv[1]), (std::vector<std::string>{"  ", "  PRIVATI  ", "", "", "  AGENZIE  ", "", "", "  HOTEL  ",
                                                         " FATTURE ", " ACCONTI ", "BAR      ", "RISTORANT", "         ",
                                                         "         ", "         ", " TOT. INC."}));
    EXPECT_EQ(campi(r.csv[3]).size(), 16u);
    EXPECT_TRUE(r.csv[8].starts_with(" 5;")) << r.csv[8];
    // The NU line sits one place after the U line at 5. Fields 8 and 9, FATTURE and ACCONTI, are
    // blanks rather than zeros, because that line has no such takings.
    const std::vector<std::string> nu = campi(r.csv[6]);
    ASSERT_EQ(nu.size(), 16u);
    EXPECT_EQ(nu[0], "NU");
    EXPECT_EQ(nu[8], std::string(9, ' '));
    EXPECT_EQ(nu[9], std::string(9, ' '));
    EXPECT_EQ(r.csv[11].substr(0, 3), "T.;");
    EXPECT_EQ(r.csv[12], "");
}

TEST_F(Figures, AReversedPeriodGivesTheHeadingAndATotalOfZeros) {
    const Riepilogo r = RiepilogoDatiHotel(folder.path(), "06/03/2025", "05/03/2025", "");
    // No day block at all: the 7 heading lines are followed at once by the 3 of the total, whose
    // middle line is at 8.
    ASSERT_EQ(r.report.size(), 2u + 5u + 3u);
    EXPECT_EQ(r.report[6], r.report[7]) << "two separators follow each other";
    EXPECT_EQ(tableCells(r.report[8]), (std::vector<std::string>{"T.", "  0", "  0", "  0", "  0", "  0", "  0",
                                                                 "        0", "        0", "        0", "        0",
                                                                 "        0", "        0", "        0", "        0",
                                                                 "         0"}));
    ASSERT_EQ(r.csv.size(), 5u + 3u);
    EXPECT_EQ(r.csv[5], "");
    EXPECT_TRUE(r.csv[6].starts_with("T.;"));
}

TEST_F(Figures, AMonthEndPrintsTheDayOfTheMonthOnly) {
    std::vector<std::string> giorni;
    const Riepilogo r = RiepilogoDatiHotel(folder.path(), "30/03/2025", "01/04/2025", "",
                                           [&](const std::string& d) { giorni.push_back(d); });
    // The callback gets the full date of each day in order, while the first cell below holds just
    // the day number, padded to two places.
    EXPECT_EQ(giorni, (std::vector<std::string>{"30/03/2025", "31/03/2025", "01/04/2025"}));
    // Day lines come at 7 + 3 = 10 and then every five lines, one block for each day.
    EXPECT_EQ(tableCells(r.report[10])[0], "30");
    EXPECT_EQ(tableCells(r.report[15])[0], "31");
    EXPECT_EQ(tableCells(r.report[20])[0], " 1");
}

TEST_F(Figures, TheRunWritesTheSpreadsheetFileWithCrLfAndReadsDepartedGuestsFromDirovWithTheLetter) {
    const testing_support::TempFolder storico;
    // The departed guests' folder is reached through this variable once the option letter is read;
    // PCLocal gives the report its name, fd1.
    testing_support::ScopedEnv dirov("DIROV", storico.path().c_str());
    testing_support::ScopedEnv pc("PCLocal", "1");
    // The letter comes from this row alone: `lettere` goes in empty and must come back as "&".
    archives.add(A::file::AnagraficaHotels, "AnagraficaHotels", {"Numero", "NumeroHotel", "CodiceAssistenza"},
                 {{1, 1, "&"}});
    // In the DIROV folder the departed guest is on half board.
    testing_support::ArchivesFolder altrove(storico.path());
    altrove.add(A::file::SchedaStoricoClienti, "Scheda_Cliente", {"NumeroProgressivo", "DataArrivo", "DataPartenzaReale"},
                {{6, "20250301", "20250306"}});
    // Guest 6 is on HB1 here but on FB in the main folder. A count under MP therefore proves which
    // folder was read, and PC drops from 2 to 1.
    altrove.add(A::file::ArrangiamentoStoricoClienti, "Arrangiamento",
                {"CodiceCliente", "Arrangiamento", "DataInizio", "DataFine"}, {{6, "HB1", "20250301", "20250306"}});
    // With no company row here the guest stays under PRIVATI.
    altrove.create(A::file::DittaStoricoClienti);

    std::string lettere;
    StampaRiepilogo(folder.path(), "05/03/2025", "05/03/2025", lettere);
    EXPECT_EQ(lettere, "&");
    // Binary mode keeps the CR LF pairs as written; a text stream may turn them into a single LF
    // and hide a wrong line end.
    std::ifstream f(folder.path() / kFileCsv, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    const std::string csv = ss.str();
    // The first line of the spreadsheet file is empty, so the file opens with a bare CR LF.
    EXPECT_TRUE(csv.starts_with("\r\n  ;  PRIVATI  ;;;")) << csv.substr(0, 40);
    const size_t u = csv.find("\r\nU ;");
    ASSERT_NE(u, std::string::npos);
    // PRIVATI CC 2, MP 1 (the departed guest from DIROV), PC 1.
    EXPECT_EQ(csv.substr(u + 2, 19), "U ;  2;  1;  1;  0;");
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "fd1"));
}

} // namespace

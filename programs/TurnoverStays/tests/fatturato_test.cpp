/*
 * Builds small archives of invoices, lines, rooms and advances and checks the figures drawn from
 * them. The walk is tested first on its own, for which documents count, for whom and with how many
 * nights. Further tests take its rows on to the summary, the two work databases and fd1. The
 * detail is tested apart, since it reads the archives itself and follows other rules on hotels and
 * on the minimum. Expected totals are mostly written as sums, so that each term can be traced to a
 * document.
 */
#include "programs/TurnoverStays/fatturato.h"

#include "archives/definitions.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "testing/archives/archive_folder.h"
#include "testing/drawn.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace turnoverstays;
using testing_support::tableCells;
using text::Currency;
namespace F = archives::file;

// Shares the rooms and a selection that lets every holder through for March 2025; a test then
// narrows only the fields it is about. Room 101 and 102 are of type C and 900 of type F, which the
// walk treats differently.
class Fatturato : public testing_support::InArchivesFolder {
protected:
    void SetUp() override {
        archives.add(F::TipiCamere, "TipiCamere", {"NumeroHotel", "Sigla", "Tipologia"},
                     {{1, "DOP", "C"}, {1, "SAL", "F"}});
        archives.add(F::NumeriCamere, "NumeriCamere", {"NumeroHotel", "NumeroCamera", "TipoCamera"},
                     {{1, "101", "DOP"}, {1, "102", "DOP"}, {1, "900", "SAL"}});
        archives.create(F::RegistroAcconti);
        archives.create(F::Fatture);
        // A blank sorts before the names used here and \xFF after them, so the range shuts nobody
        // out until a test changes it.
        s.dallaDitta = " ";
        s.allaDitta = "\xFF";
        s.dal = "01/03/2025";
        s.al = "31/03/2025";
    }
    // A document of hotel 1 issued in March: type, number, day, company, guest, province,
    // room, arrival day, persons, total, RiepAcc.
    void documento(const std::string& tipo, int n, const std::string& giorno, const std::string& ditta,
                   const std::string& cliente, const std::string& prov, const std::string& camera,
                   const std::string& arrivo, int persone, const std::string& totale, const std::string& riepAcc = " ",
                   const std::string& annullato = "N", const std::string& daRiep = "N", int hotel = 1) {
        // The counter is fixed at 1 here and in righe(), so a document and its lines meet on
        // hotel, type, number and day. A test that gives the two different values for any of these
        // leaves the lines without their document.
        archives.add(F::Fatture, "DatiFattura",
                     {"NumeroHotel", "TipoDocumento", "NDocumento", "DataEmissione", "Contatore", "NomeDitta",
                      "NomeCliente", "Provincia", "NCamera", "DataArrivo", "NPersone", "Totale", "RiepAcc", "Annullato",
                      "AnnullatoDaRiep"},
                     {{hotel, tipo, n, "202503" + giorno, 1, ditta, cliente, prov, camera, "202503" + arrivo, persone,
                       totale, riepAcc, annullato, daRiep}});
    }
    // Each row of r holds only item code, description, amount and quantity; the five key fields
    // are put in front. The order of the rows is kept, and the tests on item order depend on it.
    void righe(const std::string& tipo, int n, const std::string& giorno, const testing_support::Rows& r,
               int hotel = 1) {
        testing_support::Rows piene;
        for (const auto& x : r) {
            std::vector<db::Value> y{hotel, tipo, n, "202503" + giorno, 1};
            y.insert(y.end(), x.begin(), x.end());
            piene.push_back(y);
        }
        archives.add(F::Fatture, "DettaglioFattura",
                     {"NumeroHotel", "TipoDocumento", "NDocumento", "DataEmissione", "Contatore", "CodiceVoce",
                      "Descrizione", "Importo", "Quantità"},
                     piene);
    }

    Selezione s;
};

// What Done asks of the walk, in one archive: every case leaves its own trace.
TEST_F(Fatturato, EachDocumentCountsWhereItShould) {
    // Three nights, 1 to 4 March, for 2 persons give 6 presences. Of its lines, "Acconto versato"
    // is left out while "ACC maiuscolo" stays, because the comparison looks at the case.
    documento("Fattura n.", 1, "04", "ROSSI SPA", "NERI LUCA", "CO", "101", "01", 2, "500");
    righe("Fattura n.", 1, "04",
          {{1, "PERNOTTAMENTO", 400, 3}, {2, "Acconto versato", 100, 1}, {3, "BAR", 200, 2}, {2, "ACC maiuscolo", 5, 1}});
    // The hall and the unknown room carry 1000 each, an amount large enough to show at once in any
    // total that wrongly took them in.
    documento("Fattura n.", 2, "04", "ROSSI SPA", "NERI LUCA", "CO", "900", "01", 2, "1000");  // a hall
    righe("Fattura n.", 2, "04", {{1, "PERNOTTAMENTO", 1000, 1}});
    documento("Fattura n.", 3, "04", "ROSSI SPA", "NERI LUCA", "CO", "999", "01", 2, "1000");  // no such room
    righe("Fattura n.", 3, "04", {{1, "PERNOTTAMENTO", 1000, 1}});
    // Same holder but another province: the walk opens a separate holder row for MI, and reports
    // it as a new holder.
    documento("Fattura n.", 4, "06", "ROSSI SPA", "BLU ANNA", "MI", "102", "06", 1, "100");  // second province
    righe("Fattura n.", 4, "06", {{1, "PERNOTTAMENTO", 100, 1}});
    // The registry row below makes this receipt an advance: its 300 enters the holder's turnover,
    // but it gives neither nights nor item amounts. The registry writes the type as R where the
    // document has "Ricevuta n.", so the two must be matched across that difference.
    documento("Ricevuta n.", 7, "02", "ROSSI SPA", "NERI LUCA", "CO", "101", "01", 2, "300");  // an advance
    righe("Ricevuta n.", 7, "02", {{1, "PERNOTTAMENTO", 300, 1}});
    archives.add(F::RegistroAcconti, "Registro_Acconti",
                 {"NumeroHotel", "TipoDocumento", "NDocumento", "DataEmissione", "Contatore"},
                 {{1, "R", 7, "20250302", 1}});
    documento("Fatt.Accr.n.", 1, "05", "ROSSI SPA", "NERI LUCA", "CO", "101", "01", 2, "50", "N");  // credit note
    righe("Fatt.Accr.n.", 1, "05", {{3, "BAR", 50, 1}});
    // A blank company makes the guest the holder, so the amounts go to VERDI MARIO.
    documento("Conto", 9, "08", " ", "VERDI MARIO", "VA", "101", "10", 2, "80");  // issued before arrival
    // Document 5 is marked R and document 6 is cancelled, and both stay out. Document 8 is
    // cancelled too, yet counts with its A and its last flag S: it brings 7 to the turnover and
    // one night.
    documento("Fattura n.", 5, "09", "ROSSI SPA", "NERI LUCA", "CO", "101", "01", 1, "999", "R");
    documento("Fattura n.", 6, "09", "ROSSI SPA", "NERI LUCA", "CO", "101", "01", 1, "999", " ", "S");
    documento("Fattura n.", 8, "09", "ROSSI SPA", "NERI LUCA", "CO", "101", "09", 1, "7", "A", "S", "S");
    // Same type, number and day as the first document, but of hotel 2. Its 5000 must not reach
    // hotel 1, although the document is among the 11 selected.
    documento("Fattura n.", 1, "04", "ROSSI SPA", "NERI LUCA", "CO", "101", "01", 2, "5000", " ", "N", "N", 2);
    righe("Fattura n.", 1, "04", {{1, "PERNOTTAMENTO", 5000, 1}}, 2);

    std::vector<std::pair<long, long>> conti;
    std::vector<std::string> nuove;
    // The callbacks only record what they are given, so the order and the number of calls can be
    // checked after the walk.
    Avanzamento a{[&](long n, long t) { conti.emplace_back(n, t); },
                  [&](const std::string& c, const std::string& d) { nuove.push_back(c + "|" + d); }};
    const Calcolo c = CalcolaFatturato(folder.path(), s, a);
    EXPECT_EQ(c.selezionati, 11) << "every hotel's documents";
    ASSERT_FALSE(conti.empty());
    // Of the 11 selected, five drop out: the hall, the unknown room, the R, the cancelled one and
    // that of hotel 2. The counter therefore ends at 6, below the total.
    EXPECT_EQ(conti.back(), (std::pair<long, long>{6, 11}));
    // One call per new pair of holder and province, not per document: the receipt, the credit note
    // and document 8 find the CO row already there and report nothing.
    EXPECT_EQ(nuove, (std::vector<std::string>{"NERI LUCA|Fattura n.1 04/03/2025 500", "BLU ANNA|Fattura n.4 06/03/2025 100",
                                               "VERDI MARIO|Conto9 08/03/2025 80"}));

    // Looks a row up by its whole key of name, province and code, where code 0 is the holder row.
    // The pointer leads into c.ditte and is null when there is no such row, hence the ASSERT_NE
    // before each use.
    auto riga = [&](const std::string& nome, const std::string& prov, int32_t codice) -> const RigaDitta* {
        for (const RigaDitta& r : c.ditte)
            if (r.RagioneSociale == nome && r.Provincia == prov && r.Codice == codice) return &r;
        return nullptr;
    };
    const RigaDitta* co = riga("ROSSI SPA", "CO", 0);
    ASSERT_NE(co, nullptr);
    EXPECT_EQ(co->Fatturato, Currency::fromUnits(500 + 300 - 50 + 7));
    // Six presences from the first document and one from document 8, whose arrival and issue fall
    // on the same day and still count as one night.
    EXPECT_EQ(co->Presenze, 3 * 2 + 1) << "the advance and the credit note add no nights";
    const RigaDitta* mi = riga("ROSSI SPA", "MI", 0);
    ASSERT_NE(mi, nullptr);
    EXPECT_EQ(mi->Fatturato, Currency::fromUnits(100));
    EXPECT_EQ(mi->Presenze, 1) << "issued on the arrival day: one night";
    const RigaDitta* ospite = riga("VERDI MARIO", " ", 0);
    ASSERT_NE(ospite, nullptr);
    EXPECT_EQ(ospite->Fatturato, Currency::fromUnits(80));
    EXPECT_EQ(ospite->Presenze, 0) << "an issue before the arrival adds no presences";

    const RigaDitta* notti = riga("ROSSI SPA", "CO", 1);
    ASSERT_NE(notti, nullptr);
    EXPECT_EQ(notti->Fatturato, Currency::fromUnits(400)) << "neither the advance's line nor the other rooms'";
    EXPECT_EQ(notti->Presenze, 3);
    const RigaDitta* bar = riga("ROSSI SPA", "CO", 3);
    ASSERT_NE(bar, nullptr);
    // The credit note takes off quantity as well as amount: 200 - 50 leaves 150, and 2 - 1 leaves
    // 1.
    EXPECT_EQ(bar->Fatturato, Currency::fromUnits(150));
    EXPECT_EQ(bar->Presenze, 1);
    const RigaDitta* maiuscolo = riga("ROSSI SPA", "CO", 2);
    ASSERT_NE(maiuscolo, nullptr) << "only \"Acc\" in that case is left out";
    EXPECT_EQ(maiuscolo->Fatturato, Currency::fromUnits(5));
    // Three holder rows (ROSSI in CO, ROSSI in MI, VERDI) and four item rows: codes 1, 3 and 2 for
    // CO and code 1 for MI.
    EXPECT_EQ(c.ditte.size(), 7u);

    // The items are summed over the holders: PERNOTTAMENTO is 400 of CO plus 100 of MI, with
    // quantity 3 + 1. Code 2 takes its description from the ACC line, as the advance line before
    // it was skipped.
    ASSERT_EQ(c.voci.size(), 3u);
    EXPECT_EQ(c.voci[0].Descrizione, "PERNOTTAMENTO");
    EXPECT_EQ(c.voci[0].Importo, Currency::fromUnits(500));
    EXPECT_EQ(c.voci[0].Quantita, 4);
    EXPECT_EQ(c.voci[1].Codice, 3);
    EXPECT_EQ(c.voci[1].Importo, Currency::fromUnits(150));
    EXPECT_EQ(c.voci[2].Descrizione, "ACC maiuscolo");
}

// A line belongs to the first document of its whole key, the type in any case; the items
// and the holders' item rows follow the documents and, within each, its lines as they stand.
TEST_F(Fatturato, LinesFollowTheFirstDocumentOfTheirKeyInAnyCase) {
    documento("Fattura n.", 1, "04", "ROSSI SPA", "NERI LUCA", "CO", "101", "01", 2, "100");
    documento("Fattura n.", 2, "04", "ALFA SRL", "BLU ANNA", "MI", "102", "03", 1, "50");
    // Differs from the first document's type only in case, so both have one key, and the single 80
    // line is found for each of them.
    documento("FATTURA N.", 1, "04", "BETA SNC", "NERI LUCA", "VA", "101", "01", 1, "10");  // the first one's key
    // This line stands first in the table but belongs to the second document. It has to come after
    // ROSSI's item, and before CAMERA although its code 5 is higher.
    righe("fattura n.", 2, "04", {{5, "MINIBAR", 20, 1}});
    righe("Fattura n.", 1, "04", {{1, "PERNOTTAMENTO", 80, 2}});
    righe("Fattura n.", 2, "04", {{1, "CAMERA", 30, 1}});
    const Calcolo c = CalcolaFatturato(folder.path(), s);
    struct Attesa {
        const char* nome;
        int32_t codice;
        int importo, quantita;
    };
    // The rows expected, in order: each holder row followed by its items. The last field is
    // presences for a holder row, written as nights times persons where that helps, and quantity
    // for an item row.
    const std::vector<Attesa> attese{{"ROSSI SPA", 0, 100, 3 * 2}, {"ROSSI SPA", 1, 80, 2}, {"ALFA SRL", 0, 50, 1},
                                     {"ALFA SRL", 5, 20, 1},       {"ALFA SRL", 1, 30, 1},  {"BETA SNC", 0, 10, 3},
                                     {"BETA SNC", 1, 80, 2}};
    ASSERT_EQ(c.ditte.size(), attese.size());
    for (size_t i = 0; i < attese.size(); ++i) {
        EXPECT_EQ(c.ditte[i].RagioneSociale, attese[i].nome) << i;
        EXPECT_EQ(c.ditte[i].Codice, attese[i].codice) << i;
        EXPECT_EQ(c.ditte[i].Fatturato, Currency::fromUnits(attese[i].importo)) << i;
        EXPECT_EQ(c.ditte[i].Presenze, attese[i].quantita) << i;
    }
    ASSERT_EQ(c.voci.size(), 2u);
    EXPECT_EQ(c.voci[0].Descrizione, "PERNOTTAMENTO") << "the first line met of the code names it";
    // The 80 counts twice, once for ROSSI and once for BETA, and CAMERA adds its 30 because it
    // shares code 1: 190 in all, with quantity 2 + 1 + 2.
    EXPECT_EQ(c.voci[0].Importo, Currency::fromUnits(80 + 30 + 80));
    EXPECT_EQ(c.voci[0].Quantita, 5);
    EXPECT_EQ(c.voci[1].Descrizione, "MINIBAR");
}

TEST_F(Fatturato, TheSummaryInItsOrderAboveTheMinimumAndTheWorkDatabases) {
    documento("Fattura n.", 1, "04", "ROSSI SPA", "NERI LUCA", "CO", "101", "01", 2, "1500");
    documento("Fattura n.", 2, "04", "ALFA SRL", "NERI LUCA", "MI", "101", "04", 5, "1500.01");
    documento("Conto", 3, "05", " ", "VERDI MARIO", "VA", "102", "02", 4, "-12.25");
    documento("Fatt.Accr.n.", 1, "05", "BETA SNC", "NERI LUCA", "CO", "101", "01", 2, "20", "N");
    righe("Fattura n.", 1, "04", {{1, "PERNOTTAMENTO", 1500, 3}});
    s.ordine = Ordine::Presenze;
    s.minimo = "";
    ::setenv("PCLocal", "1", 1);
    // Run for its files: it leaves fd1, named after the PCLocal set above, and both work
    // databases, which the end of the test opens again.
    ASSERT_TRUE(ElaboraFatturato(folder.path(), s));
    std::vector<std::string> r = testing_support::goldenLines("programs/TurnoverStays/tests/golden_riepilogo.txt");
    EXPECT_EQ(folder.read("fd1"), [&] {
        std::string t;
        for (const std::string& l : r) t += l + "\r\n";
        return t;
    }());
    // Every line after the first has the same width, so the columns of the table stay aligned; the
    // first line is exempt.
    for (size_t i = 1; i < r.size(); ++i) EXPECT_EQ(r[i].size(), 64u) << i;

    // The minimum through the older normaliser: 1.500 reads 1500, and 1500 itself stays out.
    s.minimo = "1.500";
    s.ordine = Ordine::RagioneSociale;
    // The minimum does not touch the walk, which still returns every holder; RigheRiepilogo drops
    // the rows when it builds the lines.
    const Calcolo c = CalcolaFatturato(folder.path(), s);
    r = RigheRiepilogo(c.ditte, s);
    ASSERT_EQ(r.size(), 8u);
    // ALFA SRL is the one holder left, its name filled with blanks to 40 characters. The amount
    // two lines further on is again 1500.01, so the 1500 held back is not added in.
    EXPECT_EQ(tableCells(r[4])[0], "ALFA SRL" + std::string(32, ' '));
    EXPECT_EQ(tableCells(r[6])[2], "    1500.01");
    // A lone minus sign is no amount, and the summary refuses it with an error where the detail
    // lets such a text pass.
    s.minimo = "-";
    EXPECT_THROW(RigheRiepilogo(c.ditte, s), framework::RunError);

    // These are the databases written by ElaboraFatturato above; the later calls only computed.
    // Fields are read by position, so the order in the SELECT matters.
    db::Database d = db::Database::open(kDitte, folder.path(), true);
    db::Recordset rs = d.openRecordset("SELECT NumeroHotel, RagioneSociale, Provincia, Fatturato, Presenze, Codice "
                                       "FROM TurnoverStays WHERE Codice = 1");
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs[1].value().toText(), "ROSSI SPA");
    EXPECT_EQ(rs[3].value().toCurrency(), Currency::fromUnits(1500));
    EXPECT_EQ(rs[4].value().toLong(), 3);
    db::Database v = db::Database::open(kFatturato, folder.path(), true);
    db::Recordset rv = v.openRecordset("SELECT Descrizione, Codice, Importo, Quantita FROM Fatturato");
    ASSERT_FALSE(rv.eof());
    EXPECT_EQ(rv[0].value().toText(), "PERNOTTAMENTO");
    // Only one document has a line, so the table must hold exactly one item.
    rv.moveNext();
    EXPECT_TRUE(rv.eof());
}

// ROSSI SPA sorts before S and falls out of the range. The old report must then stay as it was and
// neither work database may appear, so an empty run cannot destroy the last good print.
TEST_F(Fatturato, NoDocumentWritesNothing) {
    documento("Fattura n.", 1, "04", "ROSSI SPA", "NERI LUCA", "CO", "101", "01", 2, "1500");
    s.dallaDitta = "S";
    ::setenv("PCLocal", "1", 1);
    folder.write("fd1", "vecchio\r\n");
    EXPECT_FALSE(ElaboraFatturato(folder.path(), s));
    EXPECT_EQ(folder.read("fd1"), "vecchio\r\n");
    EXPECT_FALSE(std::filesystem::exists(folder.path() / kDitte));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / kFatturato));
}

TEST_F(Fatturato, TheDetailPerHolderAndDescription) {
    // The document totals are 0 on purpose: the detail takes its amounts from the lines, so a
    // figure read from the header would show.
    documento("Fattura n.", 1, "04", "ROSSI SPA", "NERI LUCA", "CO", "101", "01", 2, "0");
    righe("Fattura n.", 1, "04", {{1, "PERNOTTAMENTO", "1234.5", 3}, {3, "BAR", 40, 2}, {4, "NULLA", 0, 1}});
    documento("Fatt.Accr.n.", 1, "05", "ROSSI SPA", "NERI LUCA", "CO", "101", "01", 2, "0", "N");
    // The credit note brings ROSSI's BAR to 40 - 40 = 0, beside the NULLA line that is 0 from the
    // start.
    righe("Fatt.Accr.n.", 1, "05", {{3, "BAR", 40, 1}});
    // The document is of hotel 2, which the walk would pass over; the detail takes in every hotel.
    // Its 70 and the 30 of document 3 make up ALFA's 100.
    documento("Fattura n.", 2, "06", "ALFA SRL", "NERI LUCA", "MI", "900", "01", 2, "0", " ", "N", "N", 2);
    righe("Fattura n.", 2, "06", {{1, "PERNOTTAMENTO", 70, 1}}, 2);
    documento("Fattura n.", 3, "06", "ALFA SRL", "NERI LUCA", "MI", "900", "01", 2, "0", "A", "S");
    righe("Fattura n.", 3, "06", {{1, "PERNOTTAMENTO", 30, 1}});
    // The 9999 here and the 5000 of document 5 must stay out: either one would lift ALFA over the
    // minimum of 101 and bring it into the print.
    documento("Fattura n.", 4, "06", "ALFA SRL", "NERI LUCA", "MI", "900", "01", 2, "0", "R");
    righe("Fattura n.", 4, "06", {{1, "PERNOTTAMENTO", 9999, 1}});
    documento("Fattura n.", 5, "06", "ALFA SRL", "NERI LUCA", "MI", "900", "01", 2, "0", " ", "S");
    righe("Fattura n.", 5, "06", {{1, "PERNOTTAMENTO", 5000, 1}});
    s.minimo = "101";  // ALFA SRL's 100 stays out, and in the grand total

    const std::vector<std::string> r = RigheDettaglio(folder.path(), s);
    EXPECT_EQ(testing_support::filed(r), testing_support::goldenLines("programs/TurnoverStays/tests/golden_dettaglio.txt"));
    // The two opening lines are free in width; from the third on each has 63 characters.
    for (size_t i = 2; i < r.size(); ++i) EXPECT_EQ(r[i].size(), 63u) << i;

    // Unlike the summary, the detail does not throw on a minimum it cannot read: it goes on
    // without one, and ALFA appears with its province.
    s.minimo = "cento";
    const std::vector<std::string> tutte = RigheDettaglio(folder.path(), s);
    EXPECT_GT(tutte.size(), r.size()) << "a minimum that is no number holds nobody back";
    EXPECT_NE(std::find(tutte.begin(), tutte.end(), "|  ALFA SRL" + std::string(33, ' ') + "| Provincia: MI   |"),
              tutte.end());

    ::setenv("PCLocal", "1", 1);
    folder.write("fd1", "vecchio\r\n");
    // With nobody in range the function returns false before it touches fd1, so the old text is
    // still there.
    s.dallaDitta = "S";
    EXPECT_FALSE(StampaDettaglio(folder.path(), s));
    EXPECT_EQ(folder.read("fd1"), "vecchio\r\n");
}

} // namespace

/*
 * Checks how charge lines are selected, grouped and printed for the agency turnover report. The
 * fixture writes agencies, guest cards and charge lines into temporary archives, and the tests
 * adjust the shared limits in `dati` before collecting rows, which are flattened to text for
 * comparison. Two tests also run a full print and read back its work table, one of them the
 * printed file as well. The last test needs no archives: it feeds lines straight into the
 * collector and compares the resulting layout with a stored text.
 */
#include "programs/AgencyOutput/produzione.h"

#include "programs/turnover_common/turnover_common.h"

#include "archives/definitions.h"
#include "framework/work_database.h"
#include "platform/text/layout.h"
#include "platform/text/vb.h"
#include "testing/archives/archive_folder.h"
#include "testing/drawn.h"
#include "testing/temp_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace agencyoutput;
namespace F = archives::file;
using text::Currency;

// The starting limits let everything dated in March 2025 through, so a test narrows only the limit
// it is about. The limits are read at each collection, and a changed value stays in force until
// the test sets it back.
class Produzione : public testing_support::InArchivesFolder {
protected:
    void SetUp() override {
        // All five archives exist even when a test leaves some of them empty, so a collection that
        // reads both the in-house and the history files finds each one.
        for (const char* f : {F::ContoCliente, F::ContoStoricoClienti, F::SchedaCliente, F::SchedaStoricoClienti,
                              F::AgenzieAbituali})
            archives.create(f);
        dati.dallAgenzia = " ";
        dati.allAgenzia = "\xFF";  // every name
        dati.dalCodice = "0";
        dati.alCodice = 9999;
        dati.dal = "01/03/2025";
        dati.al = "31/03/2025";
    }
    void agenzia(int codice, const std::string& nome, int hotel = 1) {
        archives.add(F::AgenzieAbituali, "AgenzieAbituali", {"NumeroHotel", "Codice", "RagioneSociale"},
                     {{hotel, codice, nome}});
    }
    // A card in house (DataPartenza) or in the history (DataPartenzaReale).
    void scheda(const char* file, int cliente, int codiceAgenzia, const std::string& arrivo, const std::string& partenza,
                int hotel = 1) {
        // The conversion to std::string makes this a comparison of the text; two const char
        // pointers would be compared by address.
        const bool storico = std::string(file) == F::SchedaStoricoClienti;
        archives.add(file, "Scheda_Cliente",
                     {"NumeroHotel", "NumeroProgressivo", "CodiceAgenzia", "DataArrivo",
                      storico ? "DataPartenzaReale" : "DataPartenza"},
                     {{hotel, cliente, codiceAgenzia, arrivo, partenza}});
    }
    // Lines as hotel, guest, date, item, description, amount, quantity.
    void righe(const char* file, const testing_support::Rows& r) {
        archives.add(file, "Conto_Cliente",
                     {"NumeroHotel", "CodiceCliente", "DataAddebito", "VoceAddebito", "Descrizione", "Importo",
                      "Quantità"},
                     r);
    }
    // Each row as agency|name|item|description|lowest|average|highest|quantity|lines.
    std::vector<std::string> raccogli(Variante v) {
        std::vector<std::string> out;
        // QntTot is optional and is dereferenced only when set. A dash stands for a row without
        // it, which keeps a detailed row distinct from a summary that counted zero lines.
        for (const RigaProduzione& r : RaccogliProduzione(folder.path(), v, dati))
            out.push_back(std::to_string(r.CodiceAgenzia) + "|" + r.NomeAgenzia + "|" + std::to_string(r.CodiceVoce) +
                          "|" + r.Descrizione + "|" + r.Minimo.toPlainString() + "|" + r.Medio.toPlainString() + "|" +
                          r.Massimo.toPlainString() + "|" + std::to_string(r.Quantita) + "|" +
                          (r.QntTot ? std::to_string(*r.QntTot) : "-"));
        return out;
    }

    DatiProduzione dati;
};

TEST_F(Produzione, WhichAgenciesCardsAndLinesCount) {
    agenzia(1, "ALFA");
    agenzia(2, "BETA");  // above B as a whole name
    agenzia(3, "ANDROMEDA VIAGGI", 2);  // another hotel's agency counts
    // A card counts when the guest arrives no later than the last date and leaves after the first
    // one. Guest 10 leaves on 1 March itself and is out, although a line carries that date; guest
    // 11 arrives on 31 March and is in.
    scheda(F::SchedaCliente, 10, 1, "20250225", "20250301");  // leaves on the first date
    scheda(F::SchedaCliente, 11, 1, "20250331", "20250405");  // arrives on the last date
    scheda(F::SchedaCliente, 12, 2, "20250301", "20250310");  // BETA's
    scheda(F::SchedaCliente, 13, 3, "20250305", "20250310", 2);
    scheda(F::SchedaCliente, 14, 1, "20250401", "20250405");  // arrives after the period
    scheda(F::SchedaStoricoClienti, 20, 1, "20250228", "20250302");
    // The amount 99 marks the lines that must not come through, so a 99 in a result points at once
    // to a selection rule that has failed.
    righe(F::ContoCliente, {{1, 10, "20250301", 1, "CAMERA", 99, 1},
                            {1, 11, "20250331", 1, "CAMERA", 120, 1},   // the last date
                            {1, 11, "20250401", 1, "CAMERA", 99, 1},    // after the period
                            {1, 12, "20250305", 1, "CAMERA", 99, 1},
                            {2, 13, "20250306", 2, "BAR", 7, 2},        // hotel 2's line
                            {1, 14, "20250331", 1, "CAMERA", 99, 1},
                            {1, 99, "20250310", 1, "CAMERA", 99, 1},    // no card
                            {1, 20, "20250310", 1, "CAMERA", 99, 1}});  // its card is in the history, not in house
    // History lines are matched with history cards only. Guest 20 therefore yields rows from here,
    // but none from the in-house line with the same number.
    righe(F::ContoStoricoClienti, {{1, 20, "20250301", 1, "CAMERA", 80, 1},   // the first date
                                   {1, 20, "20250228", 1, "CAMERA", 99, 1},   // before the period
                                   {1, 20, "20250302", 5, "MINIBAR", 4, 1}});
    dati.dallAgenzia = "A";
    dati.allAgenzia = "B";
    // Rows run by agency code, then by item. For agency 1 and item 1 the in-house 120 precedes the
    // 80 from the history, and nothing is merged in this variant.
    EXPECT_EQ(raccogli(Variante::Dettagliata),
              (std::vector<std::string>{"1|ALFA|1|CAMERA|120|120|120|1|-", "1|ALFA|1|CAMERA|80|80|80|1|-",
                                        "1|ALFA|5|MINIBAR|4|4|4|1|-", "3|ANDROMEDA VIAGGI|2|BAR|7|7|7|2|-"}));

    // The range becomes 2 to 4, both ends included, and applies to the item: BAR with item 2
    // stays, while items 1 and 5 drop out.
    dati.dalCodice = "2x";  // its leading number
    dati.alCodice = 4;
    EXPECT_EQ(raccogli(Variante::Dettagliata), (std::vector<std::string>{"3|ANDROMEDA VIAGGI|2|BAR|7|7|7|2|-"}));
    // The code range is opened again so that the empty results below can come from the names
    // alone.
    dati.dalCodice = "0";
    dati.alCodice = 9999;

    dati.dallAgenzia = "' OR 1=1 OR '";
    dati.allAgenzia = "' OR 1=1 OR '";
    EXPECT_TRUE(raccogli(Variante::Dettagliata).empty()) << "a name is a value, never part of the selection";
    // Limits given in reverse order select nothing; they are not swapped.
    dati.dallAgenzia = "B";
    dati.allAgenzia = "A";
    EXPECT_TRUE(raccogli(Variante::Riepilogata).empty());
}

TEST_F(Produzione, TheSummaryAveragesLinesAndJoinsBothArchives) {
    agenzia(1, "ALFA");
    agenzia(2, "GAMMA");
    scheda(F::SchedaCliente, 10, 1, "20250301", "20250310");
    // Guest 10 belongs to ALFA in house and to GAMMA in the history. Each line must take its
    // agency from the card of its own archive, or COLAZIONE would be credited to ALFA.
    scheda(F::SchedaStoricoClienti, 10, 2, "20250301", "20250310");  // the same number in the history
    scheda(F::SchedaStoricoClienti, 30, 2, "20250301", "20250310");
    // Item 1 averages (100 + 200 + 300) / 3 = 200 over its 3 lines, with quantity 1 + 2 + 3 = 6.
    // Weighting by quantity would give 1400 / 6, about 233.33.
    righe(F::ContoCliente, {{1, 10, "20250302", 1, "CAMERA", 100, 1},
                            {1, 10, "20250303", 1, "CAMERA DOPPIA", 200, 2},
                            {1, 10, "20250304", 1, "CAMERA", 300, 3},
                            {1, 10, "20250304", 2, "BAR", "2.5", 1}});
    righe(F::ContoStoricoClienti, {{1, 10, "20250302", 3, "COLAZIONE", 100, 1},
                                   {1, 30, "20250302", 3, "COLAZIONE", 300, 3},
                                   {1, 30, "20250303", 2, "BAR", "1.25", 1}});
    EXPECT_EQ(raccogli(Variante::Riepilogata),
              (std::vector<std::string>{"1|ALFA|1|CAMERA|100|200|300|6|3", "1|ALFA|2|BAR|2.5|2.5|2.5|1|1",
                                        "2|GAMMA|2|BAR|1.25|1.25|1.25|1|1", "2|GAMMA|3|COLAZIONE|100|200|300|4|2"}))
        << "the average counts lines, not quantities";

    // ALFA's and GAMMA's item 2: in house and history alike form one row.
    scheda(F::SchedaStoricoClienti, 31, 1, "20250301", "20250310");
    // This history line joins the in-house BAR row: lowest 2.5, highest 3.5, average 6 / 2 = 3,
    // quantity 1 + 2 = 3, two lines. The row keeps BAR because the in-house line is gathered
    // first.
    righe(F::ContoStoricoClienti, {{1, 31, "20250305", 2, "BAR 2", "3.5", 2}});
    const std::vector<std::string> r = raccogli(Variante::Riepilogata);
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[1], "1|ALFA|2|BAR|2.5|3|3.5|3|2") << "the first line's description";

    testing_support::ScopedEnv pc("PCLocal", "1");
    // The print collects its rows again from the folder and the limits, so it sees the line added
    // above without being handed `r`.
    StampaRiepilogata(folder.path(), dati);
    EXPECT_EQ(archives.rowsAsText(kArchivioProduzione, "SELECT * FROM AgencyOutput ORDER BY CodiceAgenzia, CodiceVoce",
                                  {"NumeroHotel", "CodiceAgenzia", "NomeAgenzia", "CodiceVoce", "Descrizione", "Minimo",
                                   "Medio", "Massimo", "Quantita", "QntTot"}),
              (std::vector<std::string>{"1 1 ALFA 1 CAMERA 100 200 300 6 3", "1 1 ALFA 2 BAR 2.5 3 3.5 3 2",
                                        "1 2 GAMMA 2 BAR 1.25 1.25 1.25 1 1",
                                        "1 2 GAMMA 3 COLAZIONE 100 200 300 4 2"}));
    const std::string fd = folder.read("fd1");
    // Each text takes 31 positions, and the figures take 10, 11, 11 and 11, which makes the 105
    // characters that the layout test below also expects.
    const std::string attesa = text::padRight("ALFA", 31) + text::padRight("CAMERA", 31) + "    100,00     200,00" +
                               "     300,00          6\r\n";
    EXPECT_NE(fd.find(attesa), std::string::npos)
        << fd;
}

TEST_F(Produzione, DetailedRowsOfOneAgencyAndItemKeepTheLinesOrder) {
    agenzia(1, "ALFA");
    scheda(F::SchedaCliente, 10, 1, "20250301", "20250310");
    scheda(F::SchedaStoricoClienti, 11, 1, "20250301", "20250310");
    // The history line is added before the in-house ones and still has to come last, so the order
    // in which archives are filled cannot explain the result. PRIMA also bears a later date than
    // SECONDA, which shows that dates do not sort the rows.
    righe(F::ContoStoricoClienti, {{1, 11, "20250302", 1, "STORICO", 1, 1}});
    righe(F::ContoCliente, {{1, 10, "20250309", 1, "PRIMA", 3, 1},
                            {1, 10, "20250302", 1, "SECONDA", 2, 1},
                            {1, 10, "20250305", 0, "ZERO", 5, 1}});
    std::vector<std::string> descrizioni;
    for (const RigaProduzione& r : RaccogliProduzione(folder.path(), Variante::Dettagliata, dati))
        descrizioni.push_back(r.Descrizione);
    EXPECT_EQ(descrizioni, (std::vector<std::string>{"ZERO", "PRIMA", "SECONDA", "STORICO"}))
        << "by item; then in house before the history, each in table order";

    testing_support::ScopedEnv pc("PCLocal", "1");
    StampaDettagliata(folder.path(), dati);
    // The blank after each description is the separator before an empty QntTot.
    EXPECT_EQ(archives.rowsAsText(kArchivioProduzione, "SELECT * FROM AgencyOutput", {"Descrizione", "QntTot"}),
              (std::vector<std::string>{"ZERO ", "PRIMA ", "SECONDA ", "STORICO "}))
        << "a detailed row leaves QntTot empty";
    // A folder that is not there must raise an error; an empty list would look like a period
    // without turnover.
    EXPECT_THROW(RaccogliProduzione(folder.path() / "assente", Variante::Dettagliata, dati), framework::RunError);
}

// The report from the rows alone: the agency never registered, two agencies sharing a
// description, figures too wide for their columns.
TEST(Stampa, TheLayoutWithItsBlankedRepeats) {
    DatiProduzione d;
    d.dalCodice = "1x";
    d.alCodice = 250;
    d.dal = "01/03/2025";
    d.al = "31/03/2025";
    auto riga = [](int16_t voce, const std::string& descrizione, const char* importo, int16_t quantita) {
        turnover::RigaDescritta r;
        r.VoceAddebito = voce;
        r.Descrizione = descrizione;
        r.Importo = Currency::parse(importo).value();
        r.Quantita = quantita;
        return r;
    };
    const std::string alfa = "ALFA VIAGGI E TURISMO DI ROSSI MARIO & C.";  // 40: 30 of it printed
    const std::string beta = "BETA TOUR";
    Raccolta dettaglio(Variante::Dettagliata);
    // Agency 2 goes in before agency 1, so the order of the rows has to come from the codes and
    // not from the calls.
    dettaglio.aggiungi(2, &beta, riga(3, "COLAZIONE", "12.5", 1));
    dettaglio.aggiungi(1, &alfa, riga(3, "COLAZIONE", "1234.5", 2));
    dettaglio.aggiungi(1, &alfa, riga(1, "PERNOTTAMENTO IN CAMERA DOPPIA USO SINGOLA", "90", 1));
    // A null name marks an agency that is not registered, and its code 7 is replaced by 0. Its row
    // then stands directly before agency 1's row with the same description, a repeat that crosses
    // from one agency to the next.
    dettaglio.aggiungi(7, nullptr, riga(1, "PERNOTTAMENTO IN CAMERA DOPPIA USO SINGOLA", "95", 1));
    dettaglio.aggiungi(1, &alfa, riga(3, "COLAZIONE", "99999999", 32000));
    const std::vector<RigaProduzione> righe = dettaglio.righe();
    ASSERT_EQ(righe.size(), 5u);
    EXPECT_EQ(righe[0].CodiceAgenzia, 0) << "an agency not registered gathers under 0, printed first";
    EXPECT_EQ(righe[0].NomeAgenzia, kNonRegistrata);
    const std::vector<std::string> l = RigheProduzione(d, righe);
    EXPECT_EQ(testing_support::filed(l), testing_support::goldenLines("programs/AgencyOutput/tests/golden_dettaglio.txt"));
    // The 14 lines are the 9 printed even without rows, as checked at the end of this test, plus
    // one for each of the 5 rows.
    ASSERT_EQ(l.size(), 14u);
    // The width must hold from the sixth line to the last, including the row whose amount and
    // quantity are too large for their columns.
    for (size_t i = 5; i < l.size(); ++i) EXPECT_EQ(l[i].size(), 105u) << i;

    Raccolta riepilogo(Variante::Riepilogata);
    riepilogo.aggiungi(1, &alfa, riga(3, "COLAZIONE", "10", 1));
    riepilogo.aggiungi(1, &alfa, riga(3, "COLAZIONE", "10", 1));
    riepilogo.aggiungi(1, &alfa, riga(3, "COLAZIONE", "11", 1));
    const std::vector<RigaProduzione> media = riepilogo.righe();
    ASSERT_EQ(media.size(), 1u);
    // Three lines of one agency and item form a single row, and 31 / 3 is cut to four decimals.
    EXPECT_EQ(media[0].Medio.toPlainString(), "10.3333") << "four decimals in the work table";
    EXPECT_EQ(RigheProduzione(d, {}).size(), 9u) << "no row: the headings and the closing line";
}

} // namespace

// The commission check over a small hotel: one company, one agency, one agent, two payment
// forms and their documents of March 2025.
#include "programs/Dadizedazod/elenco.h"

#include "archives/definitions.h"
#include "framework/print/report_file.h"
#include "platform/files/line_file.h"
#include "platform/text/currency.h"
#include "platform/text/vb.h"
#include "testing/archives/archive_folder.h"
#include "testing/drawn.h"
#include "testing/temp_folder.h"

#include <gtest/gtest.h>

namespace dadizedazod {
namespace {

namespace F = archives::file;
using testing_support::Rows;

// The parsed value is used without a check, so s must be text that Currency accepts. Amounts are
// written here with a point, as in 3.33, while the report prints them with a comma.
text::Currency euro(const char* s) { return *text::Currency::parse(s); }

framework::filtered::Clock orologio() { return {"15/04/2025", "09:30"}; }

// SetUp writes the registers that the tests share. A test then adds its own documents, and item
// lines or payments as it needs them, before it calls elenco, which works from the files in the
// folder. The static helpers cut the printed lines into cells, so the tests compare amounts as
// printed text.
class Elenco : public testing_support::InArchivesFolder {
protected:
    void SetUp() override {
        archives.add(F::DitteAbituali, "DitteAbituali", {"NumeroHotel", "Codice", "RagioneSociale"},
                     {{1, 7, "ROSSI FORNITURE SRL"}, {2, 8, "ALTRO HOTEL SRL"}});
        archives.add(F::AgenzieAbituali, "AgenzieAbituali", {"NumeroHotel", "Codice", "RagioneSociale"},
                     {{1, 3, "VIAGGI SOLE"}, {1, 4, "BIANCHI AGENTE"}});
        // VISA stands under Tipo 4 and again under Tipo 7 with the same Sigla, so a search by name
        // alone would meet two rows.
        archives.add(F::CodiciVari, "CodiciVari", {"NumeroHotel", "Tipo", "Sigla", "Descrizione", "CAP"},
                     {{1, 4, "VI", "VISA", "3"}, {1, 4, "AMX", "AMERICAN EXPRESS", "4,5"}, {1, 7, "VI", "VISA", ""}});
    }

    // type, number, date, RiepAcc, Annullato, AnnullatoDaRiep, company, agency, agent, holder, guest
    struct Doc {
        const char* tipo;
        int numero;
        const char* data;
        const char *riepAcc, *annullato, *daRiep;
        int ditta, agenzia, agente;
        const char *nomeDitta, *cliente;
    };
    // Only position ties a value to its column, so each row must keep the order of the column
    // names below; the 0 is Contatore. An empty list still adds the table, without rows.
    void documenti(const std::vector<Doc>& docs) {
        Rows rows;
        for (const Doc& d : docs)
            rows.push_back({d.tipo, d.numero, d.data, 0, d.riepAcc, d.annullato, d.daRiep, d.ditta, d.agenzia, d.agente,
                            d.nomeDitta, d.cliente});
        archives.add(F::Fatture, "DatiFattura",
                     {"TipoDocumento", "NDocumento", "DataEmissione", "Contatore", "RiepAcc", "Annullato",
                      "AnnullatoDaRiep", "CodiceDitta", "CodiceAgenzia", "CodiceAgente", "NomeDitta", "NomeCliente"},
                     rows);
    }
    // type, number, date, item, amount, VAT
    void righe(const Rows& rows) {
        // A line belongs to its document by type, number and date together, so these three must
        // repeat what was given to documenti.
        archives.add(F::Fatture, "DettaglioFattura",
                     {"TipoDocumento", "NDocumento", "DataEmissione", "CodiceVoce", "Importo", "Iva"}, rows);
    }
    void incassi(const Rows& rows) {
        archives.add(F::Fatture, "Incassi", {"TipoDocumento", "NDocumento", "DataEmissione", "Sigla", "Importo"}, rows);
    }

    // The 1 is the hotel, matching the NumeroHotel of the rows in SetUp that the tests look up.
    std::vector<std::string> elenco(const DatiElenco& d, bool calcoloNetto = true) {
        return ElencoDadizedazod(folder.path(), d, 1, calcoloNetto, orologio);
    }
    // Company 7, all of March and items 1 to 99. Tests that need another reference or document
    // type change the returned copy.
    static DatiElenco ditta(const char* base, float perc = 10, float iva = 22) {
        DatiElenco d;
        d.tipo = Riferimento::Ditta;
        d.codice = 7;
        d.dal = "01/03/2025";
        d.al = "31/03/2025";
        d.primaVoce = 1;
        d.ultimaVoce = 99;
        d.base = base;
        d.percentuale = perc;
        d.iva = iva;
        return d;
    }
    // Leaves the reference type and code at their defaults: the payment form is picked by its
    // name.
    static DatiElenco carta(const char* nome, float perc) {
        DatiElenco d;
        d.nome = nome;
        d.dal = "01/03/2025";
        d.al = "31/03/2025";
        d.percentuale = perc;
        return d;
    }

    // The detail lines' cells, trimmed, and the totals.
    static std::vector<std::vector<std::string>> dettaglio(const std::vector<std::string>& out) {
        std::vector<std::vector<std::string>> r;
        // Skips the 20 lines of heading and the last three lines. With 24 lines only index 20
        // passes, as 20 + 3 < 24 but 21 + 3 is not; with 23 there is no detail. Adding to i,
        // rather than subtracting from the unsigned size, keeps a short output from wrapping
        // round.
        for (size_t i = 20; i + 3 < out.size(); ++i) {
            std::vector<std::string> c;
            for (const std::string& cell : testing_support::tableCells(out[i])) c.push_back(text::Trim(cell));
            r.push_back(c);
        }
        return r;
    }
    static std::vector<std::string> totali(const std::vector<std::string>& out) {
        std::vector<std::string> c;
        // The totals stand on the last line but one, so the output must have at least two lines.
        for (const std::string& cell : testing_support::tableCells(out[out.size() - 2])) c.push_back(text::Trim(cell));
        return c;
    }
    // The last three cells are the amount, the commission and the net. Fewer than three cells
    // would put the first iterator before the start of the vector.
    static std::vector<std::string> importi(const std::vector<std::string>& cells) {
        return {cells.end() - 3, cells.end()};
    }
};

constexpr const char* kF = archives::DatiFattura::kFattura;
constexpr const char* kR = archives::DatiFattura::kRicevuta;

TEST_F(Elenco, CompanyNetOfVatAddsVatToTheCommissionAndGrossDoesNot) {
    // 122.00 with 22% VAT holds a net of exactly 100.00, so the two bases are easy to tell apart
    // by hand.
    documenti({{kF, 12, "20250310", " ", "N", " ", 7, 0, 0, "ROSSI FORNITURE SRL MILANO", "VERDI LUIGI ANTONIO"}});
    righe({{kF, 12, "20250310", 1, euro("122"), 22}});
    const std::vector<std::string> out = elenco(ditta(kNetto));
    EXPECT_EQ(testing_support::filed(out), testing_support::goldenLines("programs/Dadizedazod/tests/golden_ditta_netto.txt"));
    for (const std::string& l : std::vector<std::string>(out.begin() + 16, out.end())) EXPECT_EQ(l.size(), 126u) << l;

    const std::vector<std::string> lordo = elenco(ditta(kLordo));
    ASSERT_EQ(dettaglio(lordo).size(), 1u);
    // On the gross base the commission is 10% of the full 122.00, which is 12.20, and the net is
    // 122.00 - 12.20 = 109.80.
    EXPECT_EQ(importi(dettaglio(lordo)[0]), (std::vector<std::string>{"122,00", "12,20", "109,80"}));
    EXPECT_EQ(totali(lordo), (std::vector<std::string>{"122,00", "12,20", "109,80"}));
}

TEST_F(Elenco, PaymentFormListsEachOfItsPaymentsOnDocumentsThatCount) {
    // Each document tries one rule. Those marked R in RiepAcc are left out, and so are cancelled
    // ones, unless AnnullatoDaRiep is also S, as on number 5. Number 6 falls on the last day and
    // counts; number 7 is a day late.
    documenti({{kF, 1, "20250301", " ", "N", " ", 0, 0, 0, " ", "PRIMO"},
               {kR, 2, "20250305", "N", "N", " ", 0, 0, 0, " ", "ACCREDITO"},
               {kR, 3, "20250306", "R", "N", " ", 0, 0, 0, " ", "NON PAGATA"},
               {kF, 4, "20250307", " ", "S", " ", 0, 0, 0, " ", "ANNULLATA"},
               {kF, 5, "20250308", " ", "S", "S", 0, 0, 0, " ", "ANNULLATA RIEP"},
               {kF, 6, "20250331", " ", "N", " ", 0, 0, 0, " ", "ULTIMO GIORNO"},
               {kF, 7, "20250401", " ", "N", " ", 0, 0, 0, " ", "DOPO"}});
    incassi({{kF, 1, "20250301", "VI", euro("200")},
             {kF, 1, "20250301", "VI", euro("50")},       // paid twice with the card: two lines
             {kF, 1, "20250301", "AMX", euro("70")},      // another card
             {kR, 2, "20250305", "VI ", euro("-100")},    // credit note, Sigla with a trailing blank
             {kR, 3, "20250306", "VI", euro("40")},
             {kF, 4, "20250307", "VI", euro("40")},
             {kF, 5, "20250308", "VI", euro("10")},
             {kF, 99, "20250309", "VI", euro("30")},      // a cash movement: no document
             {kF, 6, "20250331", "VI", euro("20")},
             {kF, 6, "20250331", "vi", euro("20")},       // the code in another case is another card
             {kF, 7, "20250401", "VI", euro("20")}});
    const std::vector<std::string> out = elenco(carta("VISA", 3));
    // A whole percentage is printed without decimals. The first ten characters come from the
    // clock, not from the period.
    EXPECT_EQ(out[16].substr(0, 77), "15/04/2025   Elenco Dadizedazod su VISA dal 01/03/2025 al 31/03/2025 Comm: 3%");
    const auto d = dettaglio(out);
    // Stops the test here if the count is wrong, since the checks below index into d. The five
    // lines are 200, 50, -100, 10 and 20.
    ASSERT_EQ(d.size(), 5u);
    // The third cell is the company name, a single blank in the data and so empty once trimmed.
    EXPECT_EQ(d[0], (std::vector<std::string>{"01/03/2025", "Fattura n.          1", "", "PRIMO", "200,00", "6,00",
                                              "194,00"}));
    EXPECT_EQ(importi(d[1]), (std::vector<std::string>{"50,00", "1,50", "48,50"}));
    // The payment is already stored as -100, and its sign is kept, not turned round again.
    EXPECT_EQ(importi(d[2]), (std::vector<std::string>{"-100,00", "-3,00", "-97,00"}));
    EXPECT_EQ(d[3][3], "ANNULLATA RIEP");
    EXPECT_EQ(d[4][0], "31/03/2025");
    // 200 + 50 - 100 + 10 + 20 = 180.00; the commissions 6.00 + 1.50 - 3.00 + 0.30 + 0.60 make
    // 5.40, and 180.00 - 5.40 = 174.60.
    EXPECT_EQ(totali(out), (std::vector<std::string>{"180,00", "5,40", "174,60"}));

    // Without the net on each line, the total keeps the real nets.
    const std::vector<std::string> senza = elenco(carta("VISA", 3), false);
    for (const auto& riga : dettaglio(senza)) EXPECT_EQ(riga.back(), "0,00");
    EXPECT_EQ(totali(senza), totali(out));

    // The name is found whatever its case.
    EXPECT_EQ(totali(elenco(carta("visa", 3))), totali(out));

    // An unknown payment form: "Generico", nothing listed.
    const std::vector<std::string> ignota = elenco(carta("DINERS", 3));
    EXPECT_NE(ignota[16].find("su Generico dal"), std::string::npos);
    EXPECT_TRUE(dettaglio(ignota).empty());
    EXPECT_EQ(totali(ignota), (std::vector<std::string>{"0,00", "0,00", "0,00"}));
}

TEST_F(Elenco, DocumentsOfTheReferenceOverTheItemRange) {
    // Document 10 carries a company, an agency and an agent, so it can be found through each of
    // them. Number 14 belongs to another company and number 15 is marked R.
    documenti({{kF, 10, "20250302", " ", "N", " ", 7, 3, 4, "ROSSI", "UNO"},
               {kR, 11, "20250303", "N", "N", " ", 7, 0, 0, "ROSSI", "ACCREDITO"},
               {kR, 12, "20250304", " ", "N", " ", 7, 0, 0, "ROSSI", "FUORI RANGE"},
               {kF, 13, "20250305", " ", "N", " ", 7, 0, 0, "ROSSI", "TRE RIGHE"},
               {kF, 14, "20250306", " ", "N", " ", 8, 0, 0, "ALTRA", "ALTRA DITTA"},
               {kF, 15, "20250307", "R", "N", " ", 7, 0, 0, "ROSSI", "NON PAGATA"}});
    righe({{kF, 10, "20250302", 1, euro("100"), 10},
           {kF, 10, "20250302", 120, euro("999"), 10},  // outside the item range
           {kR, 11, "20250303", 2, euro("30"), 10},
           {kR, 11, "20250303", 3, euro("20"), 10},
           {kR, 12, "20250304", 100, euro("80"), 10},
           {kF, 13, "20250305", 1, euro("3.33"), 0},
           {kF, 13, "20250305", 1, euro("3.33"), 0},
           {kF, 13, "20250305", 1, euro("3.33"), 0},
           {kF, 14, "20250306", 1, euro("500"), 10},
           {kF, 15, "20250307", 1, euro("500"), 10}});
    const std::vector<std::string> out = elenco(ditta(kLordo));
    EXPECT_NE(out[16].find("su ROSSI FORNITURE SRL dal"), std::string::npos);
    const auto d = dettaglio(out);
    ASSERT_EQ(d.size(), 4u);
    EXPECT_EQ(importi(d[0]), (std::vector<std::string>{"100,00", "10,00", "90,00"}));
    // Unlike payments, item lines of a credit note are stored as positive amounts: 30 + 20 is
    // listed as -50.00.
    EXPECT_EQ(importi(d[1]), (std::vector<std::string>{"-50,00", "-5,00", "-45,00"}));
    // Item 100 is just past the range, yet its document is still listed, with zero amounts.
    EXPECT_EQ(importi(d[2]), (std::vector<std::string>{"0,00", "0,00", "0,00"}));
    // The commission is rounded on the document's sum: 10% of 9.99 is 0.999, printed as 1.00.
    // Rounding each 3.33 line by itself would give 0.33 three times, or 0.99.
    EXPECT_EQ(importi(d[3]), (std::vector<std::string>{"9,99", "1,00", "8,99"}));
    EXPECT_EQ(totali(out), (std::vector<std::string>{"59,99", "6,00", "53,99"}));

    // Only receipts; the agency and the agent find their own document; code 0 finds none.
    DatiElenco ricevute = ditta(kLordo);
    ricevute.documento = kR;
    // Receipts 11 and 12; the second counts although its amount is zero.
    EXPECT_EQ(dettaglio(elenco(ricevute)).size(), 2u);
    // Both tuples must deduce to the same type to share one list, so the code stays an int here
    // and is narrowed to int16_t inside the loop.
    for (auto [tipo, codice, nome] : {std::tuple{Riferimento::Agenzia, 3, "VIAGGI SOLE"},
                                      std::tuple{Riferimento::Agente, 4, "BIANCHI AGENTE"}}) {
        DatiElenco a = ditta(kLordo);
        a.tipo = tipo;
        a.codice = static_cast<int16_t>(codice);
        const std::vector<std::string> r = elenco(a);
        EXPECT_NE(r[16].find(std::string("su ") + nome + " dal"), std::string::npos);
        ASSERT_EQ(dettaglio(r).size(), 1u);
        EXPECT_EQ(dettaglio(r)[0][3], "UNO");
    }
    DatiElenco nessuno = ditta(kLordo);
    nessuno.codice = 0;
    const std::vector<std::string> vuoto = elenco(nessuno);
    EXPECT_NE(vuoto[16].find("su Generico dal"), std::string::npos);
    EXPECT_TRUE(dettaglio(vuoto).empty());
    EXPECT_EQ(totali(vuoto), (std::vector<std::string>{"0,00", "0,00", "0,00"}));
}

TEST_F(Elenco, WritesTheWorkstationsReportFile) {
    documenti({});
    // The report's file name ends in the value of PCLocal, so 3 gives fd3. It must be set before
    // the report is printed.
    testing_support::ScopedEnv pc("PCLocal", "3");
    StampaDadizedazod(folder.path(), carta("VISA", 12.5f), 1, true, orologio);
    const std::vector<std::string> out = files::readLines(folder.path() / "fd3");
    // Without this check a missing or short file would make the next line read past the end.
    ASSERT_GE(out.size(), 17u);
    EXPECT_NE(out[16].find("Comm: 12,5%"), std::string::npos);
}

} // namespace
} // namespace dadizedazod

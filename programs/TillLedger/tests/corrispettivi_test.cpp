/*
 * Checks the takings against small archives written by each test: the totals read, the rows
 * printed and the question asked. The Corrispettivi fixture fills the tables; leggi() returns the
 * totals alone, while stampa() queues an answer, writes a report to fd1 and reads it back. Golden
 * adds a ready set of documents for two of the comparisons with stored reports. The last tests go
 * through StampaRiepilogo, where the takings follow the five sections and come before the menu.
 */
#include "programs/TillLedger/corrispettivi.h"

#include "archives/definitions.h"
#include "platform/files/line_file.h"
#include "platform/text/cp1252.h"
#include "testing/archives/archive_folder.h"
#include "testing/ui/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using text::Currency;
namespace A = archives;
using tillledger::TotaliCorrispettivi;

// The text has to be one that parses, because the result is dereferenced at once. Decimals take a
// point here, unlike the comma of the printed rows.
Currency euro(const char* s) { return *Currency::parse(s); }

// The first five values of every document row follow this order; the helpers below append their
// own columns after it.
const std::vector<std::string> kChiave = {"NumeroHotel", "DataEmissione", "TipoDocumento", "NDocumento", "Contatore"};
// `a` is taken by value, so appending to it leaves kChiave as it is for the next call.
std::vector<std::string> con(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A credit note's text begins with the same letter as the document it is a note on, F or R. In the
// rows of these tests the notes are also the ones with "N" in RiepAcc.
const char* F = "Fattura n.";
const char* R = "Ricevuta n.";
const char* NF = "Fatt.Accr.n.";
const char* NR = "Ric.Accr.n.";
const std::string V = "\x10";

// Positions in TotaliCorrispettivi::tipi, so the order has to match the one in which the takings
// keep their four types.
enum { kFatture, kRicevute, kNoteSuF, kNoteSuR };

class Corrispettivi : public testing_support::InArchivesFolder {
protected:
    // These two archives are enough to read the takings. A test that runs the whole summary also
    // creates CodiciVari and Sospesi.
    void SetUp() override {
        archives.create(A::file::Fatture);
        archives.create(A::file::CodiciIva);
    }

    // Headers: key, RiepAcc, Annullato, CorrNonPagato.
    void testate(const testing_support::Rows& rows) {
        archives.add(A::file::Fatture, "DatiFattura", con(kChiave, {"RiepAcc", "Annullato", "CorrNonPagato"}), rows);
    }
    // Lines: key, CodiceVoce, Descrizione, Quantità, Importo, Iva.
    void righe(const testing_support::Rows& rows) {
        archives.add(A::file::Fatture, "DettaglioFattura",
                     con(kChiave, {"CodiceVoce", "Descrizione", "Quantità", "Importo", "Iva"}), rows);
    }
    // Invoices take their VAT slots from these stored splits, while receipts have theirs worked
    // out from the gross amounts of the lines. A test on an invoice's slots therefore needs rows
    // here, and one on a receipt's slots needs righe().
    void scorpori(const testing_support::Rows& rows) {
        archives.add(A::file::Fatture, "ScorporoFattura", con(kChiave, {"CodiceIva", "Imponibile", "Imposta"}), rows);
    }
    void codici(const testing_support::Rows& rows) {
        archives.add(A::file::CodiciIva, "CodiciIva", {"NumeroHotel", "Codice", "Descrizione", "Valore"}, rows);
    }
    // The hotel's usual codes, numbered by their rates.
    void codiciUsuali() {
        // Each code equals its rate here, so these rows cannot show which of the two a computation
        // used; the departments test writes codes where they differ.
        codici({{1, 10, "IVA AL 10%", 10}, {1, 22, "IVA AL 22%", 22}, {1, 0, "ESENTE ART.10", 0}, {1, 20, "IVA AL 20%", 20}});
    }

    // The period is fixed to March 2024, so a row has to be dated within it to be read. The
    // default of one blank stands for no option letter.
    TotaliCorrispettivi leggi(const std::string& lettere = " ") {
        return tillledger::leggiCorrispettivi(folder.path(), tillledger::Periodo::di("01/03/2024", "31/03/2024"), lettere);
    }
    // The takings as the report holds them, answering the question.
    std::vector<std::string> stampa(ui::Answer risposta) {
        // Queued before the printing starts, because the question comes up in the middle of
        // StampaCorrispettivi.
        dialogs.answer(risposta);
        {
            // The inner braces end the writer's life before fd1 is read back, so the lines
            // compared are those of a finished file.
            framework::print::ReportWriter fd(framework::print::ReportWriter::Mode::Replace, folder.path(), "fd1");
            tillledger::StampaCorrispettivi(fd, folder.path(), tillledger::Periodo::di("01/03/2024", "31/03/2024"), " ");
            fd.close();
        }
        return files::readLines(folder.path() / "fd1");
    }

    // Answers are queued with answer() and the questions met are kept in asked(), which lets a
    // test also prove that nothing was asked.
    testing_ui::ScriptedDialogs dialogs;
};

// The expected report, written with the box characters a reader sees, as the report's bytes.
std::vector<std::string> golden(const std::string& name) {
    // The UTF-8 of each box character, and its byte in the report.
    static const std::pair<const char*, unsigned char> kBox[] = {
        {"\xE2\x94\x82", 179}, {"\xE2\x94\xA4", 180}, {"\xE2\x94\x90", 191}, {"\xE2\x94\x94", 192},
        {"\xE2\x94\xB4", 193}, {"\xE2\x94\xAC", 194}, {"\xE2\x94\x9C", 195}, {"\xE2\x94\x80", 196},
        {"\xE2\x94\xBC", 197}, {"\xE2\x94\x98", 217}, {"\xE2\x94\x8C", 218}};
    std::vector<std::string> lines;
    // Each line is a copy, since the replacements below change it in place.
    for (std::string utf8 : files::readLines(testing_support::sourceDir() / "programs/TillLedger/tests" / name)) {
        for (const auto& [box, code] : kBox) {
            // Windows-1252 has no box characters, so each is first swapped for the character that
            // owns the report's byte. The upright bar becomes byte 179, which is a superscript
            // three in that code page; the conversion of the whole line at the end then turns it
            // back into the single byte 179.
            const std::string drawn(box), byte = text::cp1252ToUtf8(std::string(1, char(code)));
            // The search restarts from the beginning after each replacement and still ends, as the
            // text put in never contains the sequence looked for.
            for (size_t at; (at = utf8.find(drawn)) != std::string::npos;) utf8.replace(at, drawn.size(), byte);
        }
        lines.push_back(text::utf8ToCp1252(utf8));
    }
    return lines;
}

// An invoice at 10 and 22, a cancelled one, a receipt with an exempt line and a line that is no
// takings, and a credit note on a receipt.
class Golden : public Corrispettivi {
protected:
    void SetUp() override {
        // The base goes first: it creates the archives that the rows are added to.
        Corrispettivi::SetUp();
        codiciUsuali();
        testate({{1, "20240305", F, 5, 1, " ", "N", euro("0")},
                 {1, "20240306", F, 7, 1, " ", "S", euro("0")},
                 {1, "20240307", R, 3, 1, " ", "N", euro("0")},
                 {1, "20240308", NR, 1, 1, "N", "N", euro("0")}});
        scorpori({{1, "20240305", F, 5, 1, 10, euro("100"), euro("10")},
                  {1, "20240305", F, 5, 1, 22, euro("50"), euro("11")},
                  {1, "20240306", F, 7, 1, 10, euro("1000"), euro("100")}});
        // The lines of invoice 5 agree with its splits: 110 is 100 + 10 and 61 is 50 + 11. The
        // types' table and the departments' table therefore start from the same gross, though they
        // read different tables.
        righe({{1, "20240305", F, 5, 1, 1, "CAMERA", 2, euro("110"), 10},
               {1, "20240305", F, 5, 1, 10, "BAR", 1, euro("61"), 22},
               {1, "20240306", F, 7, 1, 1, "CAMERA", 10, euro("1100"), 10},
               {1, "20240307", R, 3, 1, 1, "CAMERA", 1, euro("55"), 10},
               {1, "20240307", R, 3, 1, 20, "TASSA SOGGIORNO", 2, euro("4"), 0},
               {1, "20240307", R, 3, 1, 0, "NOTA", 1, euro("10"), 10},
               {1, "20240308", NR, 1, 1, 1, "CAMERA", 1, euro("22"), 10}});
    }
};

TEST_F(Golden, AnsweringNoLeavesOutTheDepartmentsButNotTheVatCodes) {
    EXPECT_EQ(stampa(ui::Answer::No), golden("corrispettivi_no.txt"));
    // Stops the test here if nothing was asked, as the next line takes the first element.
    ASSERT_EQ(dialogs.asked().size(), 1u);
    const testing_ui::Asked& q = dialogs.asked()[0];
    EXPECT_EQ(q.text, "Completo la stampa?");
    EXPECT_EQ(q.title, "Totali per Reparto");
    EXPECT_EQ(q.buttons, ui::Buttons::YesNo);
    EXPECT_EQ(q.icon, ui::Icon::Question);
    EXPECT_EQ(q.defaultButton, 2) << "No answers Enter";
}

TEST_F(Golden, AnsweringYesAddsTheThreeDepartmentTables) {
    const std::vector<std::string> lines = stampa(ui::Answer::Yes);
    EXPECT_EQ(lines, golden("corrispettivi_si.txt"));
    // The widths follow from the cells. A row of types or VAT codes has cells of 20, 6, 6, 4, 10,
    // 10 and 10 with eight separators, 74 in all; a department row has 34, 4, 10, 10, 10 and 6
    // with seven, 81 in all.
    for (const std::string& l : lines)
        EXPECT_TRUE(l.empty() || l.size() == 74 || l.size() == 81 || l.starts_with("Corrispettivi per Reparto")) << l;
}

TEST_F(Corrispettivi, APeriodWithoutDocumentsPrintsTheFramesAndZeroTotals) {
    // No VAT codes are written either, so this also covers an empty CodiciIva table.
    EXPECT_EQ(stampa(ui::Answer::No), golden("corrispettivi_vuoti.txt"));
}

TEST_F(Corrispettivi, AReceiptIsSplitAtEachCodesRateAndItsCreditNoteLowersTheTotal) {
    codiciUsuali();
    testate({{1, "20240310", R, 8, 1, " ", "N", euro("0")}, {1, "20240311", NR, 2, 1, "N", "N", euro("0")}});
    // The same three lines go to the receipt and to its credit note, with positive amounts in
    // both; the minus signs expected below come from the document type alone.
    for (const char* tipo : {R, NR}) {
        const bool nota = tipo == NR;
        righe({{1, nota ? "20240311" : "20240310", tipo, nota ? 2 : 8, 1, 1, "CAMERA", 1, euro("100"), 10},
               {1, nota ? "20240311" : "20240310", tipo, nota ? 2 : 8, 1, 10, "BAR", 1, euro("100"), 20},
               {1, nota ? "20240311" : "20240310", tipo, nota ? 2 : 8, 1, 12, "MINIBAR", 1, euro("33.33"), 10}});
    }
    const TotaliCorrispettivi t = leggi();
    ASSERT_EQ(t.tipi[kRicevute].slot.size(), 2u);
    // 133,33 x 100 / 110 = 121,2090..., to three decimals; the tax is what remains.
    EXPECT_EQ(t.tipi[kRicevute].slot[0].codice, 10);
    EXPECT_EQ(t.tipi[kRicevute].slot[0].imponibile, euro("121.209"));
    EXPECT_EQ(t.tipi[kRicevute].slot[0].imposta, euro("12.121"));
    EXPECT_EQ(t.tipi[kRicevute].slot[0].totale, euro("133.33"));
    EXPECT_EQ(t.tipi[kRicevute].slot[1].codice, 20);
    EXPECT_EQ(t.tipi[kRicevute].slot[1].imponibile, euro("83.333"));
    EXPECT_EQ(t.tipi[kRicevute].slot[1].imposta, euro("16.667"));
    ASSERT_EQ(t.tipi[kNoteSuR].slot.size(), 2u);
    EXPECT_EQ(t.tipi[kNoteSuR].slot[0].imponibile, euro("-121.209"));
    EXPECT_EQ(t.tipi[kNoteSuR].slot[1].imposta, euro("-16.667"));
    EXPECT_EQ(t.tipi[kNoteSuR].slot[1].totale, euro("-100"));
    EXPECT_EQ(t.totale, Currency()) << "the credit note takes back what the receipt took";

    const std::vector<std::string> lines = tillledger::righeCorrispettivi(t);
    // Gives the n-th row, from 0, whose label starts right after the leading separator, or an
    // empty string when there are fewer. The counter moves only on rows that match the label.
    const auto riga = [&](const std::string& etichetta, size_t n) {
        size_t visto = 0;
        for (const std::string& l : lines)
            if (l.find(etichetta) == 1 && visto++ == n) return l;
        return std::string();
    };
    EXPECT_EQ(riga("Ricevute", 0), V + "Ricevute            " + V + "     8" + V + "     8" + V + "  10" + V +
                                       "    121,21" + V + "     12,12" + V + "    133,33" + V);
    // The first and last numbers stand on the type's first row only; the rows of its further codes
    // show 0 in both cells.
    EXPECT_EQ(riga("Ricevute", 1), V + "Ricevute            " + V + "     0" + V + "     0" + V + "  20" + V +
                                       "     83,33" + V + "     16,67" + V + "    100,00" + V);
    // 35 characters are the leading separator, the label of 20 and two number cells of 6 with a
    // separator before each, so the comparison starts at the separator before the code.
    EXPECT_EQ(riga("Note Credito su R", 1).substr(35), V + "  20" + V + "    -83,33" + V + "    -16,67" + V + "   -100,00" + V);
}

TEST_F(Corrispettivi, WhichDocumentsCountInTheTakingsAndWhichOnlyInTheNumbering) {
    codiciUsuali();
    // One document and whether it counts: `conta` without the letter R among the options,
    // `contaConR` with it. `perche` is only the text shown when the case fails.
    struct Caso {
        const char* tipo;
        std::int32_t numero;
        db::Value RiepAcc, Annullato, CorrNonPagato;
        bool conta, contaConR;
        const char* perche;
    };
    // A default-built value stands for a null field, which the cases keep apart from a blank or a
    // zero.
    const db::Value nulla;
    const Caso casi[] = {
        {F, 10, " ", "N", euro("0"), true, true, "an invoice"},
        {F, 11, " ", "S", euro("0"), false, false, "cancelled: in the range only"},
        {F, 12, "A", "N", euro("0"), false, false, "left out of the takings"},
        {F, 13, " ", "N", euro("50"), true, true, "an invoice counts whatever is unpaid"},
        {R, 20, " ", "N", euro("0"), true, true, "a paid receipt"},
        {R, 21, " ", "N", euro("5"), false, true, "an unpaid part: only with the letter R"},
        {R, 22, "R", "N", euro("5"), true, true, "an unpaid part counted by its mark"},
        {R, 23, " ", "N", nulla, false, true, "no unpaid amount is as good as one"},
        {R, 24, " ", nulla, euro("0"), false, false, "no cancel mark"},
        {R, 25, nulla, "N", euro("0"), false, false, "no takings mark"},
        {R, 26, "A", "N", euro("0"), false, false, "a receipt left out of the takings"},
        {"Conto", 30, " ", "N", euro("0"), false, false, "an account document"},
        {"fattura n.", 31, " ", "N", euro("0"), false, false, "the first letter is compared with case"},
    };
    // Headers, splits and lines, gathered for all cases so that each table is filled once.
    // Receipts get a split too, although their slots come from the lines: if both were used, each
    // receipt would weigh 2 euros and the totals below would double.
    testing_support::Rows h, s, l;
    for (const Caso& c : casi) {
        h.push_back({1, "20240315", c.tipo, c.numero, 1, c.RiepAcc, c.Annullato, c.CorrNonPagato});
        // One euro at code 10 on its own line and its own split: each document shows in the slot's total.
        s.push_back({1, "20240315", c.tipo, c.numero, 1, 10, euro("0.9091"), euro("0.0909")});
        l.push_back({1, "20240315", c.tipo, c.numero, 1, 1, "CAMERA " + std::to_string(c.numero), 1, euro("1"), 10});
    }
    testate(h);
    scorpori(s);
    righe(l);
    // The option is looked for among other letters: K alone must change nothing, and KR must bring
    // in the receipts with an unpaid part.
    for (const bool conR : {false, true}) {
        const TotaliCorrispettivi t = leggi(conR ? "KR" : "K");
        std::vector<std::string> contati;
        // Group 2 holds the departments of all documents. As each case has a description of its
        // own, a department found there proves that its document was counted.
        for (const tillledger::Reparto& r : t.reparti[2].reparti) contati.push_back(r.descrizione);
        for (const Caso& c : casi) {
            const bool atteso = conR ? c.contaConR : c.conta;
            const bool trovato =
                std::find(contati.begin(), contati.end(), "CAMERA " + std::to_string(c.numero)) != contati.end();
            EXPECT_EQ(trovato, atteso) << c.numero << (conR ? " with R: " : ": ") << c.perche;
        }
        // The numbering covers every number issued, counted or not.
        EXPECT_EQ(t.tipi[kFatture].dal, 10);
        // 11 and 12 lie inside the range without counting. The account document 30 and the
        // lower-case type 31 extend neither range.
        EXPECT_EQ(t.tipi[kFatture].al, 13);
        EXPECT_EQ(t.tipi[kRicevute].dal, 20);
        EXPECT_EQ(t.tipi[kRicevute].al, 26);
        EXPECT_EQ(t.tipi[kFatture].slot.at(0).totale, euro("2")) << "invoices 10 and 13";
        // Without R the receipts 20 and 22 count, 1 euro each; with R, 21 and 23 join them and
        // make 4.
        EXPECT_EQ(t.tipi[kRicevute].slot.at(0).totale, euro(conR ? "4" : "2"));
    }
}

TEST_F(Corrispettivi, TheLinesThatCountAndTheSlotsOfAType) {
    codiciUsuali();
    testate({{1, "20240301", R, 1, 1, " ", "N", euro("0")}, {1, "20240302", F, 1, 1, " ", "N", euro("0")}});
    // Ten codes on one invoice, the first totalling zero; receipt lines with and without an item.
    testing_support::Rows s;
    for (int codice = 1; codice <= 10; ++codice)
        s.push_back({1, "20240302", F, 1, 1, codice, codice == 1 ? euro("0") : euro("10"), codice == 1 ? euro("0") : euro("1")});
    scorpori(s);
    // The amounts double from line to line, so the total tells which lines were taken: 30 can only
    // be 10 + 20. The code 0 line with another description, the negative code and the line without
    // a VAT code stay out.
    righe({{1, "20240301", R, 1, 1, 0, "ACCONTO SOGGIORNO", 1, euro("10"), 10},
           {1, "20240301", R, 1, 1, 0, "Ricevuta precedente", 1, euro("20"), 10},
           {1, "20240301", R, 1, 1, 0, "ALTRO", 1, euro("40"), 10},
           {1, "20240301", R, 1, 1, -3, "NEGATIVO", 1, euro("80"), 10},
           {1, "20240301", R, 1, 1, 5, "SENZA IVA", 1, euro("160"), db::Value()}});
    const TotaliCorrispettivi t = leggi();
    ASSERT_EQ(t.tipi[kRicevute].slot.size(), 1u);
    EXPECT_EQ(t.tipi[kRicevute].slot[0].totale, euro("30")) << "a down payment and a receipt line, nothing else";
    ASSERT_EQ(t.tipi[kFatture].slot.size(), 9u) << "a tenth code is left out";
    // Codes take slots in the order they are met, so the ninth slot holds code 9. Code 1 uses up a
    // slot even at zero, and the 11 euros of code 10 enter no total: the sum is 118 and not 129.
    EXPECT_EQ(t.tipi[kFatture].slot[8].codice, 9);
    // The grand total holds every slot, printed or not: 8 x 11 and the receipt's 30.
    EXPECT_EQ(t.totale, euro("118"));

    const std::vector<std::string> lines = tillledger::righeCorrispettivi(t);
    const auto n = std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.find("Fatture") == 1; });
    EXPECT_EQ(n, 0) << "a type whose first code totals zero prints none of its codes";
    // The total row still carries the invoice that printed no row: 80 + 27.273 taxable and 8 +
    // 2.727 tax, shown as 107,27 and 10,73.
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        std::string(40, ' ') + V + "    107,27" + V + "     10,73" + V + "    118,00" + V),
              lines.end());
}

TEST_F(Corrispettivi, DepartmentsAreADescriptionAtACode) {
    // Code 4 has rate 0 and code 5 has rate 10, to tell a code's number from its rate. Code 7
    // exists for hotel 2 only, so for hotel 1 it has to be treated as missing.
    codici({{1, 10, "IVA AL 10%", 10}, {1, 20, "IVA AL 20%", 20}, {1, 4, "FUORI CAMPO", 0}, {1, 5, "AGEVOLATA", 10},
            {1, 0, "ESENTE", 0}, {2, 7, "ALTRO HOTEL", 7}});
    testate({{1, "20240301", F, 1, 1, " ", "N", euro("0")},
             {1, "20240302", R, 1, 1, " ", "N", euro("0")},
             {1, "20240303", NF, 1, 1, "N", "N", euro("0")}});
    // 39 characters, so the digit added below is the 40th: the two descriptions differ in the data
    // but not in the 34 characters printed.
    const std::string lunga = "PERNOTTAMENTO CON PRIMA COLAZIONE SUITE";
    // Importo is the amount of the whole line and is not multiplied by the quantity: the 2 rooms
    // at 220 enter as 220.
    righe({{1, "20240301", F, 1, 1, 1, "CAMERA", 2, euro("220"), 10},
           {1, "20240301", F, 1, 1, 10, "BAR", 1, euro("120"), 20},
           {1, "20240301", F, 1, 1, 10, "BAR", 1, euro("110"), 10},
           {1, "20240301", F, 1, 1, 20, "TASSA", 3, euro("6"), 0},
           {1, "20240301", F, 1, 1, 21, "NOLEGGIO", 1, euro("50"), 4},
           {1, "20240301", F, 1, 1, 22, "SALA", 1, euro("110"), 5},
           {1, "20240301", F, 1, 1, 23, "PARCHEGGIO", 1, euro("107"), 7},
           {1, "20240301", F, 1, 1, 24, "LAVANDERIA", 1, euro("10"), 7},
           {1, "20240301", F, 1, 1, 25, "   ", 1, euro("999"), 10},
           {1, "20240301", F, 1, 1, 26, lunga + "1", 1, euro("11"), 10},
           {1, "20240301", F, 1, 1, 26, lunga + "2", 1, euro("11"), 10},
           {1, "20240302", R, 1, 1, 1, "CAMERA", 1, euro("110"), 10},
           {1, "20240303", NF, 1, 1, 1, "CAMERA", 1, euro("100"), 10}});
    const TotaliCorrispettivi t = leggi();
    // Looks up a department by group (0 invoices, 1 receipts, 2 all documents), description and
    // code. The pointer goes into `t`, and is null when there is none, hence the ASSERT before a
    // department is dereferenced for the first time.
    const auto reparto = [&](size_t g, const std::string& d, int codice) -> const tillledger::Reparto* {
        for (const tillledger::Reparto& r : t.reparti[g].reparti)
            if (r.descrizione == d && r.codice == codice) return &r;
        return nullptr;
    };
    ASSERT_TRUE(reparto(0, "CAMERA", 10) && reparto(1, "CAMERA", 10) && reparto(2, "CAMERA", 10));
    // The credit note lowers the gross and adds its quantity.
    EXPECT_EQ(reparto(0, "CAMERA", 10)->lordo, euro("120"));
    // Gross 220 - 100 = 120, but quantity 2 + 1 = 3: the note's sign applies to the money only.
    EXPECT_EQ(reparto(0, "CAMERA", 10)->quantita, 3);
    EXPECT_EQ(reparto(1, "CAMERA", 10)->lordo, euro("110"));
    EXPECT_EQ(reparto(2, "CAMERA", 10)->lordo, euro("230"));
    EXPECT_EQ(reparto(2, "CAMERA", 10)->imponibile, euro("209.091"));
    EXPECT_EQ(reparto(2, "CAMERA", 10)->imposta, euro("20.909"));
    // One description at two codes makes two departments, each split at its own rate.
    ASSERT_TRUE(reparto(0, "BAR", 20) && reparto(0, "BAR", 10));
    EXPECT_EQ(reparto(0, "BAR", 20)->imponibile, euro("100"));
    EXPECT_EQ(reparto(0, "BAR", 10)->imponibile, euro("100"));
    // Code 0 opens an untaxed department of its own.
    ASSERT_TRUE(reparto(0, "TASSA", 0));
    EXPECT_EQ(reparto(0, "TASSA", 0)->imponibile, euro("6"));
    EXPECT_EQ(reparto(0, "TASSA", 0)->imposta, Currency());
    // Valore 0: untaxed, whatever the code's number; Valore 10 on code 5: split at 10.
    EXPECT_EQ(reparto(0, "NOLEGGIO", 4)->imponibile, euro("50"));
    EXPECT_EQ(reparto(0, "NOLEGGIO", 4)->imposta, Currency());
    EXPECT_EQ(reparto(0, "SALA", 5)->imponibile, euro("100"));
    // A code hotel 1 lacks: its own number is the rate.
    EXPECT_EQ(reparto(0, "PARCHEGGIO", 7)->imponibile, euro("100"));
    EXPECT_FALSE(reparto(0, "", 10)) << "a blank description has no department";
    // CAMERA, BAR at two codes, TASSA, NOLEGGIO, SALA, PARCHEGGIO, LAVANDERIA and the two long
    // ones; the blank description would have been the eleventh.
    EXPECT_EQ(t.reparti[0].reparti.size(), 10u);

    const std::vector<std::string> lines = tillledger::righeReparti(t);
    // Returns the first match, and the invoices' table is printed first, which is why CAMERA below
    // shows 120 and not the 230 of all documents.
    const auto riga = [&](const std::string& inizio) {
        for (const std::string& l : lines)
            if (l.find(inizio) == 1) return l;
        return std::string();
    };
    EXPECT_EQ(riga("NOLEGGIO"), V + "NOLEGGIO" + std::string(26, ' ') + V + "   4" + V + "     50,00" + V + "      0,00" + V +
                                    "     50,00" + V + "     1" + V);
    EXPECT_EQ(riga("CAMERA"), V + "CAMERA" + std::string(28, ' ') + V + "  10" + V + "    109,09" + V + "     10,91" + V +
                                  "    120,00" + V + "     3" + V);
    // Cut to 34, two descriptions look alike.
    const auto uguali = std::count(lines.begin(), lines.end(), riga(lunga.substr(0, 34)));
    // Each table has two such rows with equal code and amounts, so all four lines are identical;
    // the receipts' table has none.
    EXPECT_EQ(uguali, 2 * 2) << "in the invoices' table and in the whole documents'";

    // The VAT codes of the departments of all documents: one row per code, in order of first appearance.
    std::vector<std::string> descrizioni;
    for (const tillledger::Aliquota& a : t.aliquote.slot) descrizioni.push_back(a.descrizione);
    EXPECT_EQ(descrizioni, (std::vector<std::string>{"IVA AL 10%", "IVA AL 20%", "ESENTE", "FUORI CAMPO", "AGEVOLATA",
                                                     "CODICE IVA NON ESISTENTE!"}));
    const tillledger::Aliquota& manca = t.aliquote.slot[5];
    EXPECT_EQ(manca.codice, 7);
    EXPECT_EQ(manca.totale, euro("117")) << "a second department of the missing code adds to its row";
    // 107 and 10 at rate 7 give 100 and 9.346.
    EXPECT_EQ(manca.imponibile, euro("109.346"));
    // The VAT table sums the departments of group 2, so both come to the same 765 gross.
    EXPECT_EQ(t.aliquote.totale, t.reparti[2].lordo);
    EXPECT_EQ(t.aliquote.imponibile, t.reparti[2].imponibile);
}

TEST_F(Corrispettivi, ATenthVatCodeHasNoRowButCountsInTheTotal) {
    testate({{1, "20240301", R, 1, 1, " ", "N", euro("0")}});
    testing_support::Rows l;
    // CodiciIva is left empty, so every code is missing and its own number, 1 to 10, serves as the
    // rate.
    for (int codice = 1; codice <= 10; ++codice)
        l.push_back({1, "20240301", R, 1, 1, codice, "VOCE " + std::to_string(codice), 1, euro("10"), codice});
    righe(l);
    const TotaliCorrispettivi t = leggi();
    ASSERT_EQ(t.aliquote.slot.size(), 9u);
    // All ten codes are in, unlike the receipts' slots below, where the tenth is dropped.
    EXPECT_EQ(t.aliquote.totale, euro("100"));
    EXPECT_EQ(t.reparti[2].reparti.size(), 10u);
    EXPECT_EQ(t.tipi[kRicevute].slot.size(), 9u);
    const std::vector<std::string> lines = tillledger::righeCorrispettivi(t);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.find("CODICE IVA NON") == 1; }),
              9);
    // The ten taxable amounts, from 9.901 at 1 to 9.091 at 10, add up to 94.857 and leave 5.143 of
    // tax.
    EXPECT_NE(std::find(lines.begin(), lines.end(), std::string(40, ' ') + V + "     94,86" + V + "      5,14" + V +
                                                        "    100,00" + V),
              lines.end());
}

TEST_F(Corrispettivi, AValueWiderThanItsCellFillsItWithStars) {
    codiciUsuali();
    testate({{1, "20240301", F, 1234567, 1, " ", "N", euro("0")}});
    // Seven digits do not fit the number cells of 6, five do not fit the code cell of 4, and
    // 12345678,00 takes 11 characters in a cell of 10. The tax of 1 fits, which shows that each
    // cell is judged separately.
    scorpori({{1, "20240301", F, 1234567, 1, 12345, euro("12345678"), euro("1")}});
    const std::vector<std::string> lines = tillledger::righeCorrispettivi(leggi());
    EXPECT_EQ(lines[4], V + "Fatture             " + V + "******" + V + "******" + V + "****" + V + "**********" + V +
                            "      1,00" + V + "**********" + V);
}

TEST_F(Corrispettivi, AMissingArchiveOrFieldIsNamed) {
    std::filesystem::remove(folder.path() / A::file::CodiciIva);
    try {
        leggi();
        ADD_FAILURE() << "no error";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("CodiciIva.mdb"), std::string::npos) << e.what();
    }
    {
        // The archive is made again with a CodiciIva table that lacks only Valore. The block ends
        // the handle's life before leggi() opens the same file.
        db::Database d = archives.create(A::file::CodiciIva);
        d.dropTable("CodiciIva");
        db::TableDef senzaValore{"CodiciIva", {}};
        for (const db::FieldDef& f : A::CodiciIva::def().fields)
            if (f.name != "Valore") senzaValore.fields.push_back(f);
        d.createTable(senzaValore);
    }
    try {
        leggi();
        ADD_FAILURE() << "no error";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("CodiciIva.mdb"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("Valore"), std::string::npos) << e.what();
    }
    // Reading the totals asks nothing, whether it succeeds or fails.
    EXPECT_TRUE(dialogs.asked().empty());
}

TEST_F(Corrispettivi, TheSummaryRunClosesWithTheTakingsBeforeTheMenu) {
    codiciUsuali();
    for (const char* f : {A::file::CodiciVari, A::file::Sospesi}) archives.create(f);
    testate({{1, "20240305", R, 1, 1, " ", "N", euro("0")}});
    righe({{1, "20240305", R, 1, 1, 1, "CAMERA", 1, euro("110"), 10}});
    // The report is read back as fd1, so the variable is set here rather than left to the
    // machine's environment.
    testing_support::ScopedEnv workstation{"PCLocal", "1"};
    int menus = 0;
    dialogs.answer(ui::Answer::Yes);
    tillledger::StampaRiepilogo(folder.path(), "01/03/2024", "31/03/2024", " ", [&] {
        ++menus;
        // Checked inside the callback, because after the run the count could not tell which of the
        // two came first.
        EXPECT_EQ(dialogs.asked().size(), 1u) << "the question comes before the menu";
    }, tillledger::StampaCorrispettivi);
    EXPECT_EQ(menus, 1);
    const std::vector<std::string> lines = files::readLines(folder.path() / "fd1");
    ASSERT_GT(lines.size(), 40u);
    EXPECT_EQ(lines[0], "RIEPILOGO CONTABILE DAL 01/03/2024 AL 31/03/2024");
    // The takings stand under the five sections, after an empty line of their own.
    auto takings = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.size() == 74; });
    // The first line of 74 characters is the top of the takings, as the sections above are 132
    // wide. Two lines have to stand before it for the look back below to stay inside the vector.
    ASSERT_TRUE(takings != lines.end() && takings - lines.begin() >= 2);
    EXPECT_EQ(*(takings - 1), "");
    EXPECT_EQ((takings - 2)->size(), 132u);
    // The answer was Yes, so the departments' table of all documents is there, once.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Corrispettivi per Reparto su Totale Documenti"), 1);
}

TEST_F(Corrispettivi, AFailingTakingsKeepThePreviousReportAndAskNothing) {
    for (const char* f : {A::file::CodiciVari, A::file::Sospesi}) archives.create(f);
    // The five sections do not need this archive, so the run gets past them and the failure comes
    // up in the takings, with the report writer already handed over.
    std::filesystem::remove(folder.path() / A::file::CodiciIva);
    folder.write("fd1", "vecchio\r\n");
    testing_support::ScopedEnv workstation{"PCLocal", "1"};
    int menus = 0;
    EXPECT_THROW(tillledger::StampaRiepilogo(folder.path(), "01/03/2024", "31/03/2024", " ", [&] { ++menus; },
                                             tillledger::StampaCorrispettivi),
                 std::exception);
    // The old bytes have to be intact, line end included, although a new report had been started.
    EXPECT_EQ(folder.read("fd1"), "vecchio\r\n");
    EXPECT_EQ(menus, 0);
    // The archives are read before the question is put, so a run that cannot finish never bothers
    // the desk with it.
    EXPECT_TRUE(dialogs.asked().empty());
}

} // namespace

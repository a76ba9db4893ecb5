/*
 * Runs the contract list, the search for issued invoices, the month's charges and the form that
 * joins them against real archive files in the fixture's folder. Elenco fills the archives and
 * calls the functions directly; Modulo derives from it and drives them through the form's box,
 * list and buttons. A hand-over involves the date search, the chosen line, the question about
 * issued invoices, the counter in esterni.txt, the card and charge rows, and the start of the
 * billing program. The form tests check how far each case gets, reading dialogs and starts from
 * the two recorders.
 */
#include "programs/ZARUZODOR/fatture.h"

#include "programs/zaruzodor_common/contratti.h"

#include "platform/files/files.h"
#include "platform/files/line_file.h"
#include "platform/text/format.h"
#include "testing/archives/archive_folder.h"
#include "testing/ui/keys.h"
#include "testing/ui/screenshot.h"
#include "testing/ui/scripted_dialogs.h"
#include "testing/ui/shell_recorder.h"

#include <gtest/gtest.h>

using namespace zaruzodor;

namespace {

// One row for the Zaruzodor table, with dates as yyyymmdd text. The defaults give a plain contract
// of hotel 1 without a box (a single blank) and with item 3, which SetUp puts in VociFattura, so a
// test spells out just the fields it is about.
struct Contr {
    long numero;
    std::string nome, camera, arrivo, partenza;
    std::string ditta = "DITTA SRL";
    std::string box = " ";
    int hotel = 1;
    double mensile = 850;
    long voce = 3;
};

class Elenco : public testing_support::InArchivesFolder {
protected:
    testing_ui::ScriptedDialogs dialogs;
    testing_ui::ShellRecorder shell;
    void SetUp() override {
        // schede() and conti() read two of these archives even where a test expects no rows, so
        // they must exist although empty.
        for (const char* a : {"ClientiEsterni.mdb", "ContoEsterni.mdb", "NoteEsterni.mdb", "Fatture.mdb", "Scheda_Cliente.mdb"})
            archives.create(a);
        // Item 99, which one contract below uses, is not among these and shows what a missing item
        // gives.
        archives.add("VociFattura.mdb", "VociFattura", {"Codice", "Descrizione", "Reparto"},
                     {{3, "AFFITTO MENSILE", "ARR"}, {7, "POSTO AUTO", "ARR"}, {8, "PULIZIE", "VAR"}});
        // contratti() opens this archive without creating it, so it has to be made here first.
        CreaArchivioZaruzodor(folder.path());
        // The counter is the second line, blanks included. With 41 stored the next number is 42,
        // and the X and Z lines show that a rewrite leaves its neighbours alone.
        files::writeFile(folder.path() / "esterni.txt", "X\r\n 41 \r\nZ\r\n");
    }
    // Appends to what is already there, so a second call in one test adds to the first. Hotel,
    // number and item are narrowed to 16 and 32 bits and must fit.
    void contratti(const std::vector<Contr>& righe) {
        db::Database d = db::Database::open(kArchivio, folder.path());
        for (const Contr& r : righe)
            d.execute("INSERT INTO Zaruzodor (NumeroHotel, NumeroProgressivo, NomeCliente, RagioneSociale, NumeroCamera, "
                      "NumeroBox, DataArrivo, DataPartenza, ImportoMensile, Cauzione, CodiceVoce, Registrato) "
                      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?, 0)",
                      {db::Value::integer(static_cast<int16_t>(r.hotel)), db::Value::longValue(static_cast<int32_t>(r.numero)),
                       db::Value(r.nome), db::Value(r.ditta), db::Value(r.camera), db::Value(r.box), db::Value(r.arrivo),
                       db::Value(r.partenza), db::Value(text::Currency::fromDouble(r.mensile)),
                       db::Value::longValue(static_cast<int32_t>(r.voce))});
    }
    // Writes the bytes as given, so a test decides the line ends and can leave a group unfinished.
    void extra(const char* nome, const std::string& bytes) { files::writeFile(folder.path() / nome, bytes); }
    std::string contatore() { return files::readFile(folder.path() / "esterni.txt"); }
    // Flattens each charge to date, item, description, quantity, unit price and amount, so one
    // comparison covers them all. h is dereferenced without a check: the caller must know that it
    // holds a value.
    std::vector<std::string> righe(const std::optional<archives::OutsideHandOver>& h) {
        std::vector<std::string> out;
        for (const auto& c : h->charges)
            out.push_back(c.DataAddebito + " " + std::to_string(c.Voce) + " " + c.Descrizione + " " +
                          std::to_string(c.Quantità) + " " + text::Format(c.Unitario, "0.00") + " " +
                          text::Format(c.Importo, "0.00"));
        return out;
    }
    std::vector<std::string> conti() {
        return archives.rowsAsText("ContoEsterni.mdb", "SELECT * FROM Conto_Cliente",
                                   {"CodiceCliente", "NumeroCamera", "VoceAddebito", "Quantità", "Importo"});
    }
    std::vector<std::string> schede() {
        return archives.rowsAsText("ClientiEsterni.mdb", "SELECT * FROM Scheda_Cliente ORDER BY NumeroProgressivo",
                                   {"NumeroProgressivo", "NumeroCamera", "NomeCliente"});
    }
    std::string avvio() { return "start Corvano.exe in " + files::fromPath(folder.path()); }
};

// A contract counts from its arrival day up to the day before its departure. On 05/04/2025 number
// 2 leaves and is out, 3 arrives and is in, 5 starts a day later and 4 belongs to hotel 2, which
// leaves 3 and 1.
TEST_F(Elenco, TheContractsInForceOnTheDayInApartmentOrderWithTheirNumbersBehind) {
    contratti({{1, "ROSSI ANNA MARIA LUIGIA", "9", "20250101", "20251231", "IMPRESA COSTRUZIONI SPA"},
               {2, "PARTE OGGI", "11", "20250101", "20250405"},
               {3, "ARRIVA OGGI", "10", "20250405", "20250505"},
               {4, "ALTRO HOTEL", "12", "20250101", "20251231", "X", " ", 2},
               {5, "NON ANCORA", "13", "20250406", "20251231"}});
    ElencoFatture e = CercaFatture("05/04/2025", folder.path());
    ASSERT_EQ(e.righe.size(), 2u);
    EXPECT_EQ(e.numeri, (std::vector<long>{3, 1}));  // "10" before "9": compared as text
    // The name is cut to 20 characters and the company to 18. Number 4, name 20, two dates of 10
    // and company 18, with a blank between each, make 66; the apartment takes the last 8 of the
    // 74.
    EXPECT_EQ(e.righe[1], "   1 ROSSI ANNA MARIA LUI 01/01/2025 31/12/2025 IMPRESA COSTRUZION      9 ");
    EXPECT_EQ(e.righe[1].size(), 74u);

    // A longer number widens its column on every line, and the headings move with it.
    contratti({{123456, "GRANDE", "10A", "20250101", "20251231"}});
    e = CercaFatture("05/04/2025", folder.path());
    EXPECT_EQ(e.cifre, 6u);
    // The rows of the first call are still there. As text "10" comes before "10A" and "10A" before
    // "9", so the new contract lands in the middle.
    EXPECT_EQ(e.numeri, (std::vector<long>{3, 123456, 1}));
    EXPECT_EQ(e.righe[1].substr(0, 14), "123456 GRANDE ");
    EXPECT_EQ(e.righe[2].substr(0, 14), "     1 ROSSI A");
    const std::vector<std::string> r = rapportoFatture("05/04/2025", e);
    // The headings depend on cifre alone, so an empty list is enough to test them. With 4 digits
    // the name starts at 5, after the number and a blank; with 6 digits this and each later
    // heading moves right by 2.
    for (size_t base : {size_t(0), size_t(2)}) {
        ElencoFatture quattro;
        quattro.cifre = 4 + base;
        const std::string h = rapportoFatture("x", quattro)[2];
        EXPECT_EQ(h.find("NOME CLIENTE"), 5 + base);
        EXPECT_EQ(h.find("ARRIVO"), 26 + base);
        EXPECT_EQ(h.find("PARTENZA"), 37 + base);
        EXPECT_EQ(h.find("DITTA"), 48 + base);
        EXPECT_EQ(h.find("APPART"), 67 + base);
    }
    // The rows begin at the fifth line, after the title, a blank line, the headings and another
    // blank line.
    EXPECT_EQ(r[4], e.righe[0]);
}

// Of the five invoices two remain. One dated 20241231 precedes the arrival, one is marked "S" as
// cancelled, and ROSSI ANNAMARIA is another tenant because the name is compared whole. A blank
// Annullato counts as not cancelled.
TEST_F(Elenco, TheIssuedInvoicesOfTheTenantByNameFromTheArrivalOnWithoutTheCancelled) {
    contratti({{1, "ROSSI ANNA", "9", "20250101", "20251231"}});
    archives.add("Fatture.mdb", "DatiFattura",
                 {"NomeCliente", "DataEmissione", "Annullato", "TipoDocumento", "NDocumento", "Totale"},
                 {{"ROSSI ANNA", "20250301", "N", "FATTURA", 12, text::Currency::fromDouble(1234.5)},
                  {"ROSSI ANNA", "20250201", " ", "RICEVUTA", 123456, text::Currency::fromDouble(5)},
                  {"ROSSI ANNA", "20241231", "N", "FATTURA", 3, text::Currency::fromDouble(1)},
                  {"ROSSI ANNA", "20250401", "S", "FATTURA", 4, text::Currency::fromDouble(1)},
                  {"ROSSI ANNAMARIA", "20250401", "N", "FATTURA", 5, text::Currency::fromDouble(1)}});
    FattureEmesse f = InfoFatture(1, folder.path());
    EXPECT_EQ(f.esito, 1);
    // Sorted by date, not in the order inserted. The type is cut to three letters, the number is
    // right-aligned in five places but a sixth digit is kept, and the total is shown without
    // decimals: 1234.5 becomes 1.235, the half going up.
    EXPECT_EQ(f.elenco.righe, (std::vector<std::string>{"01/02/2025 RIC 123456 per totale di 5",
                                                        "01/03/2025 FAT    12 per totale di 1.235"}));
    EXPECT_EQ(f.TestoFattureEmesse, "Elenco Fatture emesse per ROSSI ANNA\r\n\r\n" + f.elenco.righe[0] + "\r\n" +
                                        f.elenco.righe[1] + "\r\n");
    EXPECT_EQ(InfoFatture(0, folder.path()).esito, 0);
    EXPECT_FALSE(InfoFatture(9, folder.path()).contratto);
    // An unknown contract has no contratto, while a known one without invoices has it and still
    // gives esito 0, so a caller needs both to tell the cases apart.
    contratti({{2, "BIANCHI UGO", "8", "20250101", "20251231"}});
    FattureEmesse nessuna = InfoFatture(2, folder.path());
    EXPECT_EQ(nessuna.esito, 0);
    EXPECT_TRUE(nessuna.contratto);
    EXPECT_EQ(nessuna.TestoFattureEmesse, "Elenco Fatture emesse per BIANCHI UGO\r\n\r\n");
}

TEST_F(Elenco, TheMonthsLinesFromTheContractAndTheThreeFiles) {
    contratti({{1, "ROSSI ANNA", "9", "20250101", "20251231"}, {2, "CON BOX", "8", "20250101", "20251231", "D", "B1", 1, 100, 99}});
    // A group is three lines: item code, quantity, amount. Here the amount stands as written,
    // 10,00 with quantity 3, whereas for RifContr.txt it is multiplied, 2 x 10,00 = 20,00.
    extra(kExtraCodici, "8\r\n3\r\n10\r\n");
    // Bare line feeds and a decimal comma are read as well.
    extra(kExtraBox, "7\n1\n50,00\n");
    extra(kExtraRiferimento, "8\r\n1\r\n10\r\n");
    // Apartment "9" has two guests still in, since a blank Partito counts like "N". The third has
    // left, and "90" must not match "9".
    archives.add("Scheda_Cliente.mdb", "Scheda_Cliente", {"NumeroProgressivo", "NumeroCamera", "Partito"},
                 {{1, "9", "N"}, {2, "9", " "}, {3, "9", "S"}, {4, "90", "N"}});
    // The first date, as typed in the box, goes on the rent and the box charge; the second,
    // already yyyymmdd, goes on the CodContr.txt and RifContr.txt charges.
    auto h = meseContratto(1, "05/04/2025", "20250410", folder.path());
    ASSERT_TRUE(h);
    EXPECT_EQ(h->room, "9");
    EXPECT_EQ(h->note, "AFFITTO MENSILE");
    // A blank box gets no BoxContr.txt line; two guests not departed make the RifContr.txt quantity.
    EXPECT_EQ(righe(h), (std::vector<std::string>{"20250405 3 AFFITTO MENSILE 1 850,00 850,00",
                                                  "20250410 8 PULIZIE 3 10,00 10,00",
                                                  "20250410 8 PULIZIE 2 10,00 20,00"}));
    // Without guest rows the RifContr.txt quantity is 1 instead of 2.
    archives.open("Scheda_Cliente.mdb").execute("DELETE FROM Scheda_Cliente");
    h = meseContratto(2, "05/04/2025", "20250410", folder.path());
    // An item that VociFattura lacks: a blank description and no note.
    EXPECT_EQ(h->note, std::nullopt);
    // The missing description is one blank, and with the separators around it three blanks stand
    // between 99 and the quantity.
    EXPECT_EQ(righe(h), (std::vector<std::string>{"20250405 99   1 100,00 100,00", "20250410 8 PULIZIE 3 10,00 10,00",
                                                  "20250405 7 POSTO AUTO 1 50,00 50,00",
                                                  "20250410 8 PULIZIE 1 10,00 10,00"}));
    // An unknown contract gives no value rather than an exception.
    EXPECT_EQ(meseContratto(5, "05/04/2025", "20250410", folder.path()), std::nullopt);
}

TEST_F(Elenco, ABadExtraChargeFileIsRefusedNamingItsLineBeforeAnythingIsWritten) {
    contratti({{1, "ROSSI ANNA", "9", "20250101", "20251231"}});
    struct Caso {
        const char* file;
        const char* testo;
        const char* inizio;
    };
    for (const Caso& c : std::initializer_list<Caso>{
             {kExtraCodici, "8\r\n3\r\n10\r\n8\r\n", "CodContr.txt, riga 4: il file finisce"},
             {kExtraRiferimento, "8\r\ntre\r\n10\r\n", "RifContr.txt, riga 2: la quantità \"tre\""},
             {kExtraCodici, "8\r\n3\r\ndieci\r\n", "CodContr.txt, riga 3: l'importo \"dieci\""},
             {kExtraCodici, "8x\r\n3\r\n10\r\n", "CodContr.txt, riga 1: il codice voce \"8x\""}}) {
        // A bad file left from the round before could be refused in place of the one under test.
        // Removing a file that does not exist is no error, so the first round passes too.
        for (const char* f : {kExtraCodici, kExtraRiferimento}) std::filesystem::remove(folder.path() / f);
        extra(c.file, c.testo);
        try {
            meseContratto(1, "05/04/2025", "20250410", folder.path());
            // Reached only when nothing was thrown; without it a file wrongly accepted would pass
            // unnoticed.
            ADD_FAILURE() << c.testo;
        } catch (const archives::HandOverError& e) {
            EXPECT_TRUE(std::string(e.what()).starts_with(c.inizio)) << e.what();
        }
    }
    // The charges are dated by the box, which must hold a day.
    EXPECT_THROW(meseContratto(1, "31/02/2025", "20250410", folder.path()), archives::HandOverError);
    // No contract 7 exists, and that is found before the empty date is looked at.
    EXPECT_EQ(meseContratto(7, "", "20250410", folder.path()), std::nullopt);
    // Blank lines at the end are no group.
    std::filesystem::remove(folder.path() / kExtraCodici);
    extra(kExtraRiferimento, "8\r\n1\r\n10\r\n\r\n \r\n");
    // The rent and the single complete group make two. CodContr.txt had to go first, because its
    // bad code from the last round would be refused.
    EXPECT_EQ(meseContratto(1, "05/04/2025", "20250410", folder.path())->charges.size(), 2u);
}

// Adds the form to the archives of Elenco. T_Click(0) prints and leaves, T_Click(1) hands over,
// and T_Click(3) shows the invoices of the chosen contract.
class Modulo : public Elenco {
protected:
    // Counts the calls that the form makes to go back to the menu.
    int menu = 0;
    // The callback captures the fixture, so the form must not outlive it. It is shown active
    // because the tests also check the focus.
    std::unique_ptr<Fatture> form() {
        auto f = std::make_unique<Fatture>([this] { ++menu; }, folder.path());
        testing_ui::showActive(*f);
        return f;
    }
    // Types and presses Enter as the clerk does, so the box completes 050425 to 05/04/2025 and the
    // search runs. setValue alone starts no search.
    void cerca(Fatture& f, const std::string& data = "050425") { testing_ui::enter(f, f.Text1(), data); }
};

TEST_F(Modulo, AContractLineIsHandedOverUnderTheNextNumberAndTheBillingProgramStarts) {
    contratti({{1, "ROSSI ANNA", "9", "20250101", "20251231"}});
    auto f = form();
    cerca(*f);
    EXPECT_EQ(f->Text1().value(), "05/04/2025");
    ASSERT_EQ(f->List1().count(), 1);
    f->List1().setListIndex(0);
    f->T_Click(1);
    EXPECT_TRUE(dialogs.asked().empty());
    EXPECT_EQ(contatore(), "X\r\n 42 \r\nZ\r\n");
    // The new number 42 joins the card to its charge, and apartment 9 is written as -9 in both.
    EXPECT_EQ(schede(), (std::vector<std::string>{"42 -9 ROSSI ANNA"}));
    EXPECT_EQ(conti(), (std::vector<std::string>{"42 -9 3 1 850"}));
    EXPECT_EQ(shell.lines(), (std::vector<std::string>{avvio()}));
    EXPECT_EQ(f->List1().count(), 1);

    // The card stays open: a second press adds nothing and only starts the billing program.
    f->T_Click(1);
    EXPECT_EQ(contatore(), "X\r\n 42 \r\nZ\r\n");
    EXPECT_EQ(conti().size(), 1u);
    EXPECT_EQ(shell.lines().size(), 2u);
}

TEST_F(Modulo, IssuedInvoicesAskFirstAndNoStopsEverything) {
    contratti({{1, "ROSSI ANNA", "9", "20250101", "20251231"}});
    archives.add("Fatture.mdb", "DatiFattura", {"NomeCliente", "DataEmissione", "Annullato", "TipoDocumento", "NDocumento", "Totale"},
                 {{"ROSSI ANNA", "20250301", "N", "FATTURA", 12, text::Currency::fromDouble(850)}});
    auto f = form();
    cerca(*f);
    f->List1().setListIndex(0);
    // The answer has to be queued before the press, because the question comes up inside T_Click.
    dialogs.answer(ui::Answer::No);
    f->T_Click(1);
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].title, "Fatture Emesse");
    EXPECT_EQ(dialogs.asked()[0].text, f->TestoFattureEmesse() + "\r\nContinuo?");
    EXPECT_EQ(dialogs.asked()[0].buttons, ui::Buttons::YesNo);
    // The second of the Yes and No buttons is No, so a bare Enter does not hand over.
    EXPECT_EQ(dialogs.asked()[0].defaultButton, 2);
    EXPECT_EQ(dialogs.asked()[0].icon, ui::Icon::Question);
    // The question comes before the counter is touched, so a No uses up no number.
    EXPECT_EQ(contatore(), "X\r\n 41 \r\nZ\r\n");
    EXPECT_TRUE(shell.lines().empty());

    // "&Info" shows the invoices; "&Apri Conto" on one of them says so and takes no number.
    f->T_Click(3);
    EXPECT_EQ(f->List1().count(), 1);
    EXPECT_EQ(f->List1().item(0), "01/03/2025 FAT    12 per totale di 850");
    EXPECT_TRUE(f->Text1().hasFocus());
    // The same index now points at an invoice, not a contract, and the form must know which kind
    // of row the list holds.
    f->List1().setListIndex(0);
    f->T_Click(1);
    f->T_Click(3);
    // One question from before and one notice for each of the two presses on the invoice row.
    ASSERT_EQ(dialogs.asked().size(), 3u);
    EXPECT_TRUE(dialogs.asked()[1].text.starts_with("La riga scelta è una fattura")) << dialogs.asked()[1].text;
    EXPECT_EQ(f->List1().item(0), "01/03/2025 FAT    12 per totale di 850");
    EXPECT_EQ(contatore(), "X\r\n 41 \r\nZ\r\n");
    EXPECT_TRUE(schede().empty());
    EXPECT_TRUE(shell.lines().empty());
}

// Without a chosen line a number is still taken, 41 becoming 42, but no card is written under it.
TEST_F(Modulo, NoLineChosenAdvancesTheCounterAndStartsTheBillingProgram) {
    auto f = form();
    f->T_Click(1);
    EXPECT_EQ(contatore(), "X\r\n 42 \r\nZ\r\n");
    EXPECT_TRUE(schede().empty());
    EXPECT_EQ(shell.lines(), (std::vector<std::string>{avvio()}));

    // A missing counter file is said and nothing starts.
    std::filesystem::remove(folder.path() / "esterni.txt");
    f->T_Click(1);
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_TRUE(dialogs.asked()[0].text.find("Manca il file esterni.txt") != std::string::npos) << dialogs.asked()[0].text;
    // Still the one start from the first press: the counter has to be read before the billing
    // program may run.
    EXPECT_EQ(shell.lines().size(), 1u);
}

TEST_F(Modulo, ABadDateClearsTheBoxAndTheEmptyListPrintsItsHeadingsOnly) {
    contratti({{1, "ROSSI ANNA", "9", "20250101", "20251231"}});
    auto f = form();
    cerca(*f);
    // A day that does not exist empties the box but keeps the list of the last good search.
    cerca(*f, "31/02/2025");
    EXPECT_EQ(f->Text1().value(), "");
    EXPECT_EQ(f->List1().count(), 1);
    // The contract ended on 31/12/2025, so a valid date with nothing in force does empty the list.
    cerca(*f, "01/01/2030");
    EXPECT_EQ(f->List1().count(), 0);
    f->T_Click(0);
    EXPECT_EQ(menu, 1);
    const std::vector<std::string> r = files::readLines(framework::print::reportFilePath(framework::print::ReportName::Text, folder.path()));
    EXPECT_EQ(r, (std::vector<std::string>{"ELENCO FATTURE DA FARE IL 01/01/2030", "",
                                           "PROG NOME CLIENTE         ARRIVO     PARTENZA   DITTA              APPART", ""}));
    cerca(*f);
    // A box changed without Enter after the search: no day to date the charges by.
    f->List1().setListIndex(0);
    f->Text1().setValue("5 aprile");
    f->T_Click(1);
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_TRUE(dialogs.asked()[0].text.find("Data di riferimento non valida") != std::string::npos);
    // The date is checked before a number is taken, so the counter stays at 41.
    EXPECT_EQ(contatore(), "X\r\n 41 \r\nZ\r\n");
    EXPECT_TRUE(shell.lines().empty());
    cerca(*f);
    EXPECT_TRUE(files::exists(testing_ui::saveScreenshot(*f, "ZARUZODOR_Fatture")));
}

} // namespace

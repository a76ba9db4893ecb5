/*
 * Drives the export desk as a clerk would: menus for the settings, two dates, one button to run
 * and one to leave. Scripted dialogs stand in for the real ones: answers are queued before the
 * call that asks, and asked() keeps every question and message in order, so counts and positions
 * in it depend on the order of calls. Settings changed in the form reach the file only when the
 * desk is left, and the tests compare the two.
 */
#include "programs/ledger_common/m_desk_top.h"

#include "programs/ledger_common/archivi_lavoro.h"
#include "programs/ledger_common/riferimenti.h"

#include "platform/files/files.h"
#include "platform/files/line_file.h"
#include "platform/ui/menus.h"
#include "platform/ui/text.h"
#include "testing/archives/archive_folder.h"
#include "testing/ui/keys.h"
#include "testing/ui/screenshot.h"
#include "testing/ui/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace ledger;
using Strings = std::vector<std::string>;
namespace fs = std::filesystem;

// Holds two receipts of one day, enough to tell the builds apart: LedgerFeed merges them into one
// document, Dazuza exports both.
class Desk : public testing_support::InArchivesFolder {
protected:
    void SetUp() override {
        for (const char* a : {"Fatture.mdb", "Sospesi.mdb", "DitteAbituali.mdb", "CodiciIva.mdb"}) archives.create(a);
        // Paid equals total on both receipts, so they count as paid at issue and are exported. No
        // takings are added, hence one header per document in the run test.
        archives.add("Fatture.mdb", "DatiFattura",
                     {"DataEmissione", "TipoDocumento", "NDocumento", "Contatore", "CorrPagato", "Totale"},
                     {{"20030305", "Ricevuta n.", 11, 1, 110, 110}, {"20030305", "Ricevuta n.", 12, 1, 60, 60}});
        archives.add("Fatture.mdb", "DettaglioFattura",
                     {"DataEmissione", "TipoDocumento", "NDocumento", "Contatore", "CodiceVoce", "Importo", "Iva"},
                     {{"20030305", "Ricevuta n.", 11, 1, 5, 110, 10}, {"20030305", "Ricevuta n.", 12, 1, 5, 60, 10}});
    }
    // The editor callback only records the requested kind, so no second window opens. The desk is
    // shown as the active window because later checks ask for visibility and focus.
    std::unique_ptr<MDeskTop> desk(Build build = Build::LedgerFeed) {
        auto d = std::make_unique<MDeskTop>(build, state, folder.path());
        d->setApriEditor([this](int tipo) { editori.push_back(tipo); });
        testing_ui::showActive(*d);
        return d;
    }
    // The answer is queued before cartella() asks for it. A folder that does not exist is refused
    // with a message, and the earlier one stays.
    void destinazione(MDeskTop& d, const fs::path& p) {
        dialogs.type(p.string());
        d.cartella();
    }
    // Reads the file on disk, while the desk's own impostazioni() gives the values held in memory.
    Strings impostazioni() { return files::readLines(folder.path() / kFileImpostazioni); }

    framework::ProgramState state;
    testing_ui::ScriptedDialogs dialogs;
    std::vector<int> editori;
};

TEST_F(Desk, TheDeskAsTheClerkSeesIt) {
    auto d = desk();
    testing_ui::saveScreenshot(*d, "LedgerFeed_MDeskTop");
    EXPECT_EQ(d->objectName().toStdString(), "MDeskTop");
    EXPECT_EQ(d->caption(), "Passaggio Dati x Dazuza");
    EXPECT_EQ(ui::cp(d->SSFrame1().title()), "Selezione ");
    EXPECT_EQ(ui::cp(d->Label1(0).text()), "Dalla data ........:");
    EXPECT_EQ(ui::cp(d->Label1(1).text()), "Alla data ...........:");
    EXPECT_EQ(ui::cp(d->Tasto(0).text()), "&Conferma");
    EXPECT_EQ(ui::cp(d->Tasto(1).text()), "&Esci");
    EXPECT_EQ(ui::caption(d->menu2(1)), "&Cartella destinazione");
    Strings voci;
    // The menu numbers are the same ones that parametro takes in the tests below: 6 is Numero
    // Giornale, 7 Clienti Corrispettivi, 8 Conto IVA and 12 Riepilogato.
    for (int i = 1; i <= 12; ++i) voci.push_back(ui::caption(d->menu3(i)));
    EXPECT_EQ(voci, (Strings{"Causali &Contabili", "Registro IVA &Vendite", "Voci &Fatturazione", "Tabelle &IVA",
                             "Forme di &Pagamento", "Numero &Giornale", "Clienti C&orrispettivi", "Co&nto IVA",
                             "C&ausale Incassi Vendite", "Causale Incassi Corrispettivi",
                             "Registro IVA Corrispettivi", "Riepilogato"}));
    // Ten characters are just enough for a date such as 01/03/2003.
    EXPECT_EQ(d->Text1(0).maxLength(), 10);
    EXPECT_TRUE(files::exists(folder.path() / file::Riferimenti)) << "made at start-up";
    // Starting without a settings file raises no question or message.
    EXPECT_TRUE(dialogs.asked().empty());
}

TEST_F(Desk, WithoutSettingsFileTheDefaultsAreWrittenAtExit) {
    auto d = desk();
    // Leaving without any change still writes the file when there was none: the folder and then
    // the eight numbers.
    d->Tasto(1).click();
    EXPECT_EQ(impostazioni(), (Strings{"C:\\dati\\dati", "1", "1", "1", "1", "1", "1", "1", "1"}));
}

// Settings another workstation wrote while this desk was open: kept when this desk changed
// nothing, and not written over when it did (the clerk is told).
TEST_F(Desk, AtExitTheSettingsAreWrittenOnlyOverTheOnesReadAtTheStart) {
    const Strings altre{"C:\\altra", "7", "1", "1", "1", "1", "1", "1", "1"};
    auto d = desk();
    // Written after the desk has read its settings, so the file no longer matches what the desk
    // saw at the start.
    files::writeLines(folder.path() / kFileImpostazioni, altre);
    d->Tasto(1).click();
    EXPECT_EQ(impostazioni(), altre);

    // The second desk starts from the values in altre; the file changes again behind it.
    auto e = desk();
    files::writeLines(folder.path() / kFileImpostazioni, {"C:\\terza", "7", "1", "1", "1", "1", "1", "1", "1"});
    dialogs.type("5");
    // A change of its own is what makes this desk try to write at exit, and so meet the conflict.
    e->parametro(7);
    e->Tasto(1).click();
    // The other workstation's file stays, and the 5 typed here is not saved.
    EXPECT_EQ(impostazioni()[0], "C:\\terza");
    EXPECT_EQ(dialogs.asked().back().text, std::string("Impossibile scrivere ") + kFileImpostazioni +
                                               ": Un'altra postazione ha cambiato le impostazioni di " +
                                               kFileImpostazioni + " nel frattempo: nulla è stato registrato.");
}

TEST_F(Desk, TheParametersAsTypedOrCancelled) {
    auto d = desk();
    dialogs.type("5");
    // Riepilogato is held to 0 or 1 without a message: 5 becomes 1 and, below, -3 becomes 0.
    d->parametro(12);
    EXPECT_EQ(d->impostazioni().Riepilogato, 1);
    dialogs.type("-3");
    d->parametro(12);
    EXPECT_EQ(d->impostazioni().Riepilogato, 0);
    dialogs.type("4'10");
    d->parametro(7);
    EXPECT_EQ(d->impostazioni().ClientiCorrispettivi, 410) << "the normaliser keeps the digits";
    // Cancel on a number stores 0, unlike Cancel on the folder further down, which keeps the old
    // value.
    dialogs.cancelInput();
    d->parametro(8);
    EXPECT_EQ(d->impostazioni().ContoIva, 0) << "Cancel is 0";
    dialogs.type("70000");
    d->parametro(6);
    EXPECT_EQ(d->impostazioni().NumeroGiornale, 1) << "beyond 16 bits: refused, kept";
    // Five questions and one message: only 70000 is refused aloud.
    ASSERT_EQ(dialogs.asked().size(), 6u);
    EXPECT_EQ(dialogs.asked()[0].text, "Inserire 1-Totale Documento 0-Dettaglio Documento");
    EXPECT_EQ(dialogs.asked()[0].title, "Parametri");
    // The question offers the value held at that moment: 1 at the start, and 1 again after the
    // typed 5 was brought down.
    EXPECT_EQ(dialogs.asked()[0].defaultText, "1");
    EXPECT_EQ(dialogs.asked()[1].defaultText, "1");
    EXPECT_EQ(dialogs.asked()[2].text, "Inserire il codice per le Ricevute senza intestazione");
    EXPECT_EQ(dialogs.asked()[5].kind, testing_ui::Asked::Kind::Message);

    // The folder: Cancel keeps it, one that is not there is refused.
    dialogs.cancelInput();
    d->cartella();
    EXPECT_EQ(d->impostazioni().CartellaDestinazione, "C:\\dati\\dati");
    EXPECT_EQ(dialogs.asked().back().text, "Inserire la cartella di destinazione dei dati");
    EXPECT_EQ(dialogs.asked().back().title, "Opzioni");
    destinazione(*d, folder.path() / "manca");
    EXPECT_EQ(d->impostazioni().CartellaDestinazione, "C:\\dati\\dati");
    EXPECT_EQ(dialogs.asked().back().kind, testing_ui::Asked::Kind::Message);
    destinazione(*d, folder.path());
    EXPECT_EQ(d->impostazioni().CartellaDestinazione, folder.path().string());

    // The mapping editor of each kind.
    for (int i : {1, 3, 4, 5}) d->parametro(i);
    EXPECT_EQ(editori, (std::vector<int>{kCausali, kContropartite, kCodiciIva, kFormePagamento}));

    d->Tasto(1).click();
    // The file follows the changes made above: 410 and 0 on the fourth and fifth lines, 0 on the
    // last. The refused 70000 left the second line at 1.
    EXPECT_EQ(impostazioni(),
              (Strings{folder.path().string(), "1", "1", "410", "0", "1", "1", "1", "0"}));
}

TEST_F(Desk, ARunOfEachBuildEndsWithItsMessageAndTheFiles) {
    for (Build build : {Build::LedgerFeed, Build::Dazuza}) {
        SCOPED_TRACE(static_cast<int>(build));
        // Both builds use the same folder, so the work database is removed first; finding it
        // afterwards then proves that this build made it.
        files::removeIfPresent(folder.path() / file::FattureDazuza);
        auto d = desk(build);
        destinazione(*d, folder.path());
        d->Text1(0).setValue("01/03/2003");
        d->Text1(1).setValue("31/03/2003");
        d->Tasto(0).click();
        EXPECT_EQ(dialogs.asked().back().text, "Estrazione terminata!");
        EXPECT_EQ(dialogs.asked().back().title, "Fine lavoro");
        EXPECT_FALSE(d->isVisible()) << "the program ends";
        // LedgerFeed goes through the work databases, where receipts 11 and 12 become one
        // document. Dazuza reads the archives and writes one header for each.
        EXPECT_EQ(files::readLines(folder.path() / kTescon).size(), build == Build::LedgerFeed ? 1u : 2u);
        // Only LedgerFeed leaves a work database behind.
        EXPECT_EQ(files::exists(folder.path() / file::FattureDazuza), build == Build::LedgerFeed);
        // The desk shows the description of the last document: number 1 for the merged receipts,
        // number 12 when they stay separate.
        EXPECT_EQ(d->Text2().value(), build == Build::LedgerFeed ? "Num. 1      del 05/03/2003    "
                                                                 : "Num. 12     del 05/03/2003    ");
    }
}

TEST_F(Desk, AFailedRunShowsItsCauseAndNeverSaysItEnded) {
    auto d = desk();
    destinazione(*d, folder.path());
    // The first date after the last: nothing runs, the focus on the first.
    d->Text1(0).setValue("31/03/2003");
    d->Text1(1).setValue("01/03/2003");
    d->Tasto(0).click();
    EXPECT_TRUE(d->Text1(0).hasFocus());
    // The only dialog so far is the question for the folder, so the wrong order of dates is shown
    // by the focus alone.
    EXPECT_EQ(dialogs.asked().size(), 1u);
    // The destination gone since it was typed.
    fs::create_directory(folder.path() / "uscita");
    // The folder has to exist while it is typed, or the desk would refuse it there and then. It is
    // removed afterwards so that the run itself meets the problem.
    destinazione(*d, folder.path() / "uscita");
    fs::remove(folder.path() / "uscita");
    d->Text1(0).setValue("01/03/2003");
    d->Text1(1).setValue("31/03/2003");
    d->Tasto(0).click();
    EXPECT_EQ(dialogs.asked().back().icon, ui::Icon::Critical);
    EXPECT_NE(dialogs.asked().back().text.find("uscita"), std::string::npos) << dialogs.asked().back().text;
    // After a failure the desk stays open, and the clerk can correct the cause and try again, as
    // the next step does.
    EXPECT_TRUE(d->isVisible());
    EXPECT_FALSE(files::exists(folder.path() / file::FattureDazuza)) << "stopped before the copy";
    // A missing archive.
    fs::remove(folder.path() / "Sospesi.mdb");
    // The destination is valid again, so the missing archive is the only cause left for the
    // failure.
    destinazione(*d, folder.path());
    d->Tasto(0).click();
    EXPECT_NE(dialogs.asked().back().text.find("Sospesi.mdb"), std::string::npos) << dialogs.asked().back().text;
    // Looks through every dialog of the test, not just the last, so a success message shown before
    // an error would be found too.
    for (const testing_ui::Asked& a : dialogs.asked()) EXPECT_NE(a.text, "Estrazione terminata!");
    EXPECT_FALSE(files::exists(folder.path() / kTescon));
}

} // namespace

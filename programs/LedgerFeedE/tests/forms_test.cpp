/*
 * Drives the extraction desk and the parameter form as widgets, with scripted dialogs collecting
 * the messages they show. The two forms meet in LedgerFeedE.txt in the archives folder: the
 * parameter form writes it and the desk needs it to extract. Tests put values in the boxes, call
 * estrai or registra, then check the messages and the files. The messages pile up during a test,
 * so the checks use their count or the last one.
 */
#include "programs/LedgerFeedE/ledger_feed_e_dt.h"
#include "programs/LedgerFeedE/lfe_parametri.h"

#include "programs/LedgerFeedE/tests/fixture.h"

#include "platform/files/files.h"
#include "platform/files/line_file.h"
#include "platform/ui/text.h"
#include "testing/archives/archive_folder.h"
#include "testing/ui/keys.h"
#include "testing/ui/modal.h"
#include "testing/ui/screenshot.h"
#include "testing/ui/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace esa;
using Strings = std::vector<std::string>;
namespace fs = std::filesystem;

class Forms : public testing_support::InArchivesFolder {
protected:
    void SetUp() override {
        esa_test::archivi(archives);
        esa_test::esempio(archives);
        // Created without rows, so the parameter form can open in tests that put no codes in them.
        for (const char* f : {"Reparti.mdb", "CodiciVari.mdb"}) archives.create(f);
        destinazione = folder.path() / "esa";
        fs::create_directory(destinazione);
    }
    // Shows the desk without waiting for it to close, so the test goes on with it; the caller owns
    // the result.
    std::unique_ptr<LedgerFeedEDT> desk() {
        auto d = std::make_unique<LedgerFeedEDT>(state, folder.path());
        testing_ui::showActive(*d);
        return d;
    }
    void periodo(LedgerFeedEDT& d, const char* dal, const char* al) {
        d.Text1(0).setValue(dal);
        d.Text1(1).setValue(al);
    }

    framework::ProgramState state;
    testing_ui::ScriptedDialogs dialogs;
    fs::path destinazione;
};

// Goes through one desk from its opening texts to a refused run and then a successful one.
// Captions are compared in full, including the & of the shortcuts and the trailing space in the
// frame's title.
TEST_F(Forms, TheDeskAndAnExtractionFromTheSavedSettings) {
    auto d = desk();
    EXPECT_EQ(d->objectName(), "LedgerFeedEDT");
    EXPECT_EQ(d->caption(), "Esportazione contabilità");
    EXPECT_EQ(ui::cp(d->SSFrame1().title()), "Selezione periodo ");
    EXPECT_EQ(ui::cp(d->Label1(0).text()), "Dalla data");
    EXPECT_EQ(ui::cp(d->Label1(1).text()), "Alla data");
    EXPECT_EQ(ui::cp(d->Label1_2->text()), "Tipo Documento");
    Strings voci;
    for (int i = 0; i < d->Combo1->count(); ++i) voci.push_back(ui::cp(d->Combo1->itemText(i)));
    EXPECT_EQ(voci, (Strings{"Tutti", "Ricevute", "Fatture"}));
    EXPECT_EQ(ui::cp(d->Combo1->currentText()), "Tutti");
    EXPECT_EQ(ui::cp(d->T(0).text()), "&Estrai");
    EXPECT_EQ(ui::cp(d->T(1).text()), "&Esci");
    EXPECT_EQ(ui::cp(d->menu->text()), "&Parametri");
    // Checks only what holds for any opening period: the first date falls on the first of a month,
    // and the second has the ten characters of dd/mm/yyyy.
    EXPECT_EQ(d->Text1(0).value().substr(0, 3), "01/");
    EXPECT_EQ(d->Text1(1).value().size(), 10u);
    testing_ui::saveScreenshot(*d, "LedgerFeedE_LedgerFeedEDT");

    // Without LedgerFeedE.txt nothing is written.
    periodo(*d, "01/03/2025", "31/03/2025");
    d->estrai();
    ASSERT_EQ(dialogs.texts().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].title, "Esa Contabilità");
    EXPECT_EQ(dialogs.texts()[0],
              "Estrazione non eseguita:\r\nMancano i parametri (LedgerFeedE.txt): impostarli dal menu Parametri e "
              "registrarli.");
    EXPECT_TRUE(fs::is_empty(destinazione));

    // The desk was opened before this file existed, so the success below shows that the settings
    // are looked up at each extraction, not once at opening.
    scriviParametri(folder.path(), esa_test::parametri(destinazione));
    // Index 1 is "Ricevute" in the list checked above, so invoice 7 and credit note 1 must be
    // absent from the header file.
    d->Combo1->setCurrentIndex(1);
    d->estrai();
    EXPECT_EQ(dialogs.texts().back(), "Estrazione terminata!");
    EXPECT_EQ(dialogs.asked().back().title, "Esa Contabilità");
    EXPECT_EQ(files::readLines(destinazione / "testata.txt"),
              (Strings{"NC|05/03/2025|05/03/2025|05/03/2025|2|C| |5,50|", "CO|05/03/2025|05/03/2025|05/03/2025|3|C| |50,00|"}))
        << "Ricevute";
    EXPECT_TRUE(d->isVisible()) << "the desk stays for another period";
}

TEST_F(Forms, ADateTheKitRefusesStartsNothing) {
    // Saved beforehand so that missing settings cannot be what stops the run; the dates alone are
    // at fault.
    scriviParametri(folder.path(), esa_test::parametri(destinazione));
    auto d = desk();
    // In turn: a day that February lacks, a letter among the digits, a period that ends before it
    // starts, and two empty boxes.
    for (const auto& [dal, al] : std::vector<std::pair<const char*, const char*>>{
             {"31/02/2025", "31/03/2025"}, {"01/03/2025", "3x/03/2025"}, {"01/04/2025", "01/03/2025"}, {"", ""}}) {
        SCOPED_TRACE(dal);
        periodo(*d, dal, al);
        // Messages of earlier cases are still in the list, so each case must add exactly one to
        // this count.
        const size_t prima = dialogs.asked().size();
        d->estrai();
        ASSERT_EQ(dialogs.asked().size(), prima + 1);
        EXPECT_NE(dialogs.asked().back().text, "Estrazione terminata!");
        // Both outcomes of a run, "Estrazione terminata!" and "Estrazione non eseguita:", contain
        // this word, so its absence shows that the message came from the date check.
        EXPECT_EQ(dialogs.asked().back().text.find("Estrazione"), std::string::npos) << "refused before the run";
        EXPECT_TRUE(fs::is_empty(destinazione));
    }
}

TEST_F(Forms, TheParametersFromTheArchivesThenFromTheFileAndRegistra) {
    // The rows go in out of order, with a blank code among them and a CodiciVari row of type 1, so
    // the lists below prove sorting and filtering and not just copying.
    archives.add("Reparti.mdb", "Reparti", {"Sigla", "Descrizione"},
                 {{"VAR", "Varie"}, {" ", "Vuoto"}, {"ARR", "Arrangiamento"}, {"BAR", "Bar"}});
    archives.add("CodiciVari.mdb", "CodiciVari", {"Tipo", "Sigla", "Descrizione"},
                 {{4, "CON", "Contanti"}, {4, "BAN", "Bancomat"}, {1, "LOM", "Lombardia"}, {4, "CAR", "Carta"}});
    {
        LFEParametri f(folder.path());
        testing_ui::showActive(f);
        EXPECT_EQ(f.objectName(), "LFEParametri");
        EXPECT_EQ(f.caption(), "Parametri / Impostazioni");
        EXPECT_EQ(ui::cp(f.SSFrame1().title()), " Parametri");
        EXPECT_EQ(ui::cp(f.T(0).text()), "&Registra");
        EXPECT_EQ(ui::cp(f.T(1).text()), "&Esci");
        Strings reparti, forme;
        for (int r = 0; r < kRighe; ++r) {
            reparti.push_back(f.Text1(casellaReparto(r)).value());
            forme.push_back(f.Text1(casellaPagamento(r)).value());
        }
        EXPECT_EQ(reparti, (Strings{"ARR", "BAR", "VAR", "", "", "", "", ""})) << "Sigla order, the empty one left out";
        EXPECT_EQ(forme, (Strings{"BAN", "CAR", "CON", "", "", "", "", ""})) << "the payment forms only";
        // Box 10 is the account of the top sales row and box 40 the code of the top payment row;
        // the form has the same limits as massimo.
        EXPECT_EQ(f.Text1(10).maxLength(), 8);
        EXPECT_EQ(f.Text1(40).maxLength(), 6);
        testing_ui::saveScreenshot(f, "LedgerFeedE_LFEParametri");

        // A name with a folder in it is refused and nothing written.
        f.Text1(0).setValue(destinazione.string());
        f.Text1(1).setValue("..\\t.txt");
        f.registra();
        ASSERT_EQ(dialogs.texts().size(), 1u);
        // The 44 characters are the heading, the line break and "Nome file testata". The box at
        // fault is thereby checked without tying this test to the rest of the text.
        EXPECT_EQ(dialogs.texts()[0].substr(0, 44), "Parametri non registrati:\r\nNome file testata");
        EXPECT_FALSE(fs::exists(folder.path() / kFileParametri));

        // Gives "b.txt" to "i.txt", which replaces the refused name with three distinct ones. The
        // five characters also fit the code boxes 4 to 8.
        for (int i = 1; i <= 8; ++i) f.Text1(i).setValue(std::string(1, static_cast<char>('a' + i)) + ".txt");
        f.Text1(casellaConto(0)).setValue("R0401");
        f.Text1(casellaSecondo(2)).setValue("RD");
        f.registra();
        EXPECT_EQ(dialogs.texts().size(), 1u) << "written without a word";
        const Strings righe = files::readLines(folder.path() / kFileParametri);
        ASSERT_EQ(righe.size(), 49u);
        EXPECT_EQ(righe[9], "ARR");
        EXPECT_EQ(righe[10], "R0401");
        EXPECT_EQ(righe[36], "CON");
        EXPECT_EQ(righe[43], "RD");
        f.T(1).click();
        EXPECT_FALSE(f.isVisible());
    }
    // The saved values take the place of the archives' codes, an empty one too.
    Strings righe = files::readLines(folder.path() / kFileParametri);
    // Reparti still holds ARR for this row and BAR for the next. The new form must show the blank
    // and XY, so a blank line in the file counts as a saved choice and is not filled again from
    // the archive.
    righe[9] = "";
    righe[11] = "XY";
    files::writeLines(folder.path() / kFileParametri, righe);
    LFEParametri f(folder.path());
    EXPECT_EQ(f.Text1(9).value(), "");
    EXPECT_EQ(f.Text1(11).value(), "XY");
    EXPECT_EQ(f.Text1(10).value(), "R0401");
}

TEST_F(Forms, TheMenuShowsTheParameterForm) {
    auto d = desk();
    std::string caption;
    // Must be set before the trigger, which does not return while the form is open. The callback
    // copies the caption and closes the form with Esci; a window of another type makes the cast
    // throw.
    testing_ui::whenModal([&](QWidget& w) {
        auto& f = dynamic_cast<LFEParametri&>(w);
        caption = f.caption();
        f.T(1).click();
    });
    d->menu->trigger();
    EXPECT_EQ(caption, "Parametri / Impostazioni");
}

} // namespace

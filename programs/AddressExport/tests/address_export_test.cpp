/*
 * Tests the case rules on their own, then the whole export through its window. The fixture fills a
 * ClientiAbituali archive with three clients and puts the print layout beside it; the tests work
 * the form's buttons and criteria as a user would, read the result back with exported and check
 * the messages caught by the scripted dialogs.
 */
#include "programs/AddressExport/converti.h"
#include "programs/AddressExport/indirizzi.h"

#include "archives/definitions.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "platform/ui/text.h"
#include "testing/archives/archive_folder.h"
#include "testing/ui/keys.h"
#include "testing/ui/screenshot.h"
#include "testing/ui/scripted_dialogs.h"

#include <gtest/gtest.h>

using namespace addressexport;
namespace F = archives::file;

namespace {

TEST(AddressCase, Words) {
    // The literals are split after \xB4 because a hexadecimal escape takes in every hex digit that
    // follows, and the "A" of "ANGELO" is one.
    const std::pair<const char*, const char*> cases[] = {
        {"VIA DEI MILLE", "Via dei Mille"},
        {"PIAZZA PIO XXIII", "Piazza Pio XXIII"},
        {"D\xB4" "ANGELO MARIO", "D\xB4" "Angelo Mario"},
        {"VIA DELL'ARCO 5", "Via dell'Arco 5"},
        {"CORSO V. EMANUELE II, 12", "Corso V. Emanuele II, 12"},
        {"PIAZZA I MAGGIO", "Piazza I Maggio"},
        {"VIA VI NOVEMBRE", "Via VI Novembre"},
        {"DE ROSSI ANNA", "De Rossi Anna"},
        {"SALE E TABACCHI", "Sale e Tabacchi"},
        {"VIA A. VOLTA", "Via A. Volta"},
        {"SAN GIOVANNI IN FIORE", "San Giovanni in Fiore"},
        {"BORGO SANT'ANNA-DI-SOPRA", "Borgo Sant'Anna-di-Sopra"},
        {"VIVALDI XXXX IIII VX", "Vivaldi Xxxx Iiii Vx"},
        {"ÀLAMO ÈRICA", "Àlamo Èrica"},
        {"via roma", "Via Roma"},
        {"", ""},
        {"  . ", "  . "},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(maiuscoleMinuscole(in), out) << in;
    // Field names match whatever their case. Provincia is not converted, so a code such as "RM"
    // keeps its capitals.
    EXPECT_TRUE(convertito("localita"));
    EXPECT_FALSE(convertito("Provincia"));
}

class AddressExport : public testing_support::InArchivesFolder {
protected:
    void SetUp() override {
        // Client 2 has "FATTURA" in a field one character wide in the export, which gives the
        // first test its single cut text. The third client lives elsewhere, so a criterion on
        // Localita has something to leave out.
        archives.add(F::ClientiAbituali, "ClientiAbituali", {"Codice", "CognomeNome", "Indirizzo", "Localita", "Provincia", "TipoFatturazione"},
                     {{1, "ROSSI MARIO", "VIA DEI MILLE 4", "ROMA", "RM", "F"},
                      {2, "D\xB4" "ANGELO ANNA", "PIAZZA PIO XXIII", "ROMA", "RM", "FATTURA"},
                      {3, "BIANCHI LUCA", "CORSO GARIBALDI", "MILANO", "MI", "F"}});
        // The form looks for this layout when it is used; WithoutTheLayout deletes the copy again
        // to get the message about the missing file.
        files::copy(testing_support::sourceDir() / "programs/AddressExport/install/Clienti_Abituali.stp",
                    folder.path() / "Clienti_Abituali.stp");
    }
    // Opens the finished file anew at each call, so it shows what was stored. Both database
    // objects are local and are destroyed on return, before a later export has to replace the
    // file. Sorting by Codice fixes the order the tests compare.
    std::vector<std::vector<std::string>> exported() {
        db::Database d = db::Database::open(kIndirizzi, folder.path(), true);
        db::Recordset rs = d.openRecordset("SELECT * FROM ClientiAbituali ORDER BY Codice", db::RecordsetType::Snapshot);
        std::vector<std::vector<std::string>> out;
        for (; !rs.eof(); rs.moveNext())
            out.push_back({rs.value("CognomeNome").toText(), rs.value("Indirizzo").toText(), rs.value("Localita").toText(),
                           rs.value("Provincia").toText(), rs.value("TipoFatturazione").toText()});
        return out;
    }
    // state belongs to the fixture, so it outlives the forms, which are local to the test bodies
    // and refer to it.
    framework::ProgramState state;
    testing_ui::ScriptedDialogs dialogs;
};

TEST_F(AddressExport, TheChosenClientsWithTheirAddressesConverted) {
    auto form = Converti(state, folder.path());
    testing_ui::showActive(*form);
    testing_ui::saveScreenshot(*form, "AddressExport_Converti");
    EXPECT_EQ(form->caption(), "Conversione Indirizzi");
    // No criterion: told, nothing made.
    form->Tasto(1).click();
    ASSERT_EQ(dialogs.texts(), std::vector<std::string>{"E' necessario definire un criterio per la selezione!"});
    EXPECT_EQ(dialogs.asked()[0].title, "Mancano dati!");
    // The refusal comes before esporta is called, so no file has been made.
    EXPECT_FALSE(files::exists(files::resolve(folder.path(), kIndirizzi)));

    form->Combo1(0).setCurrentText("Localita");
    // The archive holds "ROMA": the criterion finds it whatever the case, and the clients from
    // Roma are exported without the one from Milano.
    form->Text1(0).setValue("roma");
    form->Tasto(1).click();
    EXPECT_EQ(exported(), (std::vector<std::vector<std::string>>{{"Rossi Mario", "Via dei Mille 4", "Roma", "RM", "F"},
                                                                {"D\xB4" "Angelo Anna", "Piazza Pio XXIII", "Roma", "RM", "F"}}));
    EXPECT_EQ(dialogs.texts().back(),
              "Esportati 2 clienti in Indirizzi.mdb.\r\nTesti più lunghi del loro campo, tagliati: 1.");
    // Nothing sets the caption back after the copy, so the last percentage stays; "#0.00" is
    // written with a decimal comma.
    EXPECT_EQ(form->caption(), "Conversione Indirizzi (100,00%)");
    // A second export replaces the first.
    form->Text1(0).setValue("MILANO");
    form->Tasto(1).click();
    // A single row shows that the file was made again: rows added to the first export would give
    // three.
    ASSERT_EQ(exported().size(), 1u);
    EXPECT_EQ(exported()[0][0], "Bianchi Luca");
    form->Tasto(0).click();
    EXPECT_FALSE(form->isVisible());
}

TEST_F(AddressExport, WithoutTheLayout) {
    // SetUp has already copied the layout, so it must be deleted before the form is built and
    // shown.
    files::kill(folder.path() / "Clienti_Abituali.stp");
    auto form = Converti(state, folder.path());
    testing_ui::showActive(*form);
    // The message has been given by the time the form is shown, with no button pressed.
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].text, "Clienti_Abituali.stp - Inesistente!");
    EXPECT_EQ(dialogs.asked()[0].title, "File Mancante");
}

} // namespace

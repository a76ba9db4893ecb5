// The desk over a small hotel: browsing the references, the checks of "&Stampa", the hotel
// kept across activations.
#include "programs/Dadizedazod/desk.h"

#include "archives/definitions.h"
#include "platform/files/line_file.h"
#include "platform/text/currency.h"
#include "platform/ui/text.h"
#include "testing/archives/archive_folder.h"
#include "testing/temp_folder.h"
#include "testing/ui/keys.h"
#include "testing/ui/scripted_dialogs.h"
#include "testing/ui/screenshot.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace dadizedazod {
namespace {

namespace F = archives::file;

// Each test starts with a fresh folder of small archives and an activated desk. The menu callback
// stands in for the print menu: it counts its calls and keeps the report's lines for the test to
// look at.
class Desk : public testing_support::InArchivesFolder {
protected:
    void SetUp() override {
        archives.add(F::AnagraficaHotels, "AnagraficaHotels", {"Numero", "NumeroHotel", "RagioneSociale"},
                     {{0, 0, "MODELLO"}, {1, 1, "HOTEL BELLAVISTA"}, {2, 2, "HOTEL DUE"}});
        // The names are out of order and one belongs to hotel 2, so browsing passes only if it
        // sorts by name and stays within the hotel.
        archives.add(F::DitteAbituali, "DitteAbituali",
                     {"NumeroHotel", "Codice", "RagioneSociale", "Indirizzo", "CAP", "Localita", "Provincia"},
                     {{1, 7, "ROSSI SRL", "VIA ROMA 1", "20121", "MILANO", "MI"},
                      {1, 8, "D'ANGELO SPA", "VIA DANTE 2", "22100", "COMO", "CO"},
                      {2, 9, "ALTRO HOTEL", "VIA NOVE", "20100", "MILANO", "MI"},
                      {1, 6, "BIANCHI SNC", "PIAZZA DUOMO 3", "20122", "MILANO", "MI"}});
        archives.add(F::AgenzieAbituali, "AgenzieAbituali", {"NumeroHotel", "Codice", "RagioneSociale"},
                     {{1, 3, "VIAGGI SOLE"}});
        // "AAA" sorts before both cards but has Tipo 7, so it would come up first if browsing did
        // not keep to Tipo 4. CAP holds a card's percentage here.
        archives.add(F::CodiciVari, "CodiciVari", {"NumeroHotel", "Tipo", "Sigla", "Descrizione", "CAP"},
                     {{1, 4, "VI", "VISA", "3"}, {1, 4, "AMX", "AMERICAN EXPRESS", "4,5"}, {1, 7, "OP", "AAA", ""}});
        // Only RISTORANTE and PERNOTTAMENTO may reach the item lists: COLAZIONE has Gruppo "N" and
        // ALTRO belongs to hotel 2.
        archives.add(F::VociFattura, "VociFattura", {"NumeroHotel", "Codice", "Descrizione", "Gruppo"},
                     {{1, 10, "RISTORANTE", "S"}, {1, 1, "PERNOTTAMENTO", "S"}, {1, 2, "COLAZIONE", "N"},
                      {2, 5, "ALTRO", "S"}});
        archives.add(F::Fatture, "DatiFattura",
                     {"TipoDocumento", "NDocumento", "DataEmissione", "CodiceDitta", "NomeDitta", "NomeCliente"},
                     {{archives::DatiFattura::kFattura, 12, "20250310", 7, "ROSSI SRL", "VERDI"}});
        // 122 with VAT at 22% is 100 net, which keeps the figures expected on the "Netto" basis
        // round.
        archives.add(F::Fatture, "DettaglioFattura", {"TipoDocumento", "NDocumento", "DataEmissione", "CodiceVoce",
                                                     "Importo", "Iva"},
                     {{archives::DatiFattura::kFattura, 12, "20250310", 1, *text::Currency::parse("122"), 22}});
        archives.create(F::Fatture);
        // Comes last because the desk works on the archives, which have to exist by then.
        make();
    }
    void make() {
        // The report is read inside the callback, which the desk calls after writing it. The fixed
        // clock keeps the title the same on every run.
        desk = std::make_unique<CMDeskTop>(state, [this] {
            ++menus;
            report = files::readLines(folder.path() / "fd1");
        }, folder.path(), [] { return framework::filtered::Clock{"15/04/2025", "09:30"}; });
        testing_ui::showActive(*desk);
    }
    // The desk holds archives open, so it goes before the inherited folder does.
    void TearDown() override { desk.reset(); }

    void periodo() {
        desk->Text1(0).setValue("01/03/2025");
        desk->Text1(1).setValue("31/03/2025");
    }

    // Makes the report file "fd1", the name make() reads. This and `state` are declared before
    // `desk` and so outlive it, as the desk keeps a reference to the state.
    testing_support::ScopedEnv pc{"PCLocal", "1"};
    framework::ProgramState state;
    std::unique_ptr<CMDeskTop> desk;
    int menus = 0;
    std::vector<std::string> report;
};

TEST_F(Desk, AsActivated) {
    EXPECT_EQ(desk->caption(), "Controllo Dadizedazod");
    ASSERT_EQ(desk->Combo1(4).count(), 2);
    EXPECT_EQ(ui::cp(desk->Combo1(4).itemText(0)), "  1 HOTEL BELLAVISTA");
    EXPECT_EQ(state.NumeroHotel, 1);
    ASSERT_EQ(desk->Combo1(1).count(), 2);
    EXPECT_EQ(ui::cp(desk->Combo1(1).currentText()), "    1 PERNOTTAMENTO");
    // The second list starts on its last item, so the range first offered runs from 1 to 10 and
    // takes in the whole list, sorted by code although the archive has 10 first.
    EXPECT_EQ(ui::cp(desk->Combo1(2).currentText()), "   10 RISTORANTE");
    EXPECT_EQ(ui::cp(desk->Combo1(0).currentText()), "<tutti>");
    EXPECT_EQ(ui::cp(desk->Combo1(3).currentText()), "Lordo");
    // The reference starts as a card, and the basis plays no part in a card's commission.
    EXPECT_FALSE(desk->Combo1(3).isEnabled());
    EXPECT_TRUE(desk->Check1->isChecked());
    testing_ui::saveScreenshot(*desk, "dadizedazod-desk");
}

TEST_F(Desk, BrowsingWalksTheNamesInOrderAndAnApostropheIsSearchedAsTyped) {
    desk->Opt.setValue(1, true);
    EXPECT_EQ(desk->tipoRiferimento(), Riferimento::Ditta);
    EXPECT_EQ(desk->Text2(0).value(), " ");
    desk->sfoglia(0);  // "<" from an empty name: nothing
    EXPECT_EQ(desk->Text2(0).value(), " ");
    EXPECT_EQ(desk->codiceRiferimento(), 0);
    std::vector<std::string> visti;
    // Four steps over three names: the last one finds nothing further and must leave ROSSI SRL and
    // its code in place.
    for (int i = 0; i < 4; ++i) {
        desk->sfoglia(1);
        visti.push_back(desk->Text2(0).value() + "/" + std::to_string(desk->codiceRiferimento()));
    }
    EXPECT_EQ(visti, (std::vector<std::string>{"BIANCHI SNC/6", "D'ANGELO SPA/8", "ROSSI SRL/7", "ROSSI SRL/7"}));
    EXPECT_EQ(desk->Text2(3).value(), "MILANO");
    // Typed in small letters and with its apostrophe, the name must still be placed after BIANCHI
    // SNC for "<" to land there.
    desk->Text2(0).setValue("d'angelo spa");
    desk->sfoglia(0);
    EXPECT_EQ(desk->Text2(0).value(), "BIANCHI SNC");

    // A payment form takes its percentage from CAP; the address boxes stay.
    desk->Opt.setValue(0, true);
    desk->Text2(0).setValue("");
    desk->sfoglia(1);
    EXPECT_EQ(desk->Text2(0).value(), "AMERICAN EXPRESS");
    EXPECT_EQ(desk->Text1(2).value(), "4,5");
    EXPECT_EQ(desk->Text2(3).value(), "MILANO");
}

TEST_F(Desk, PrintsTheCompanyCheckAndRefusesWhatIsNoPercentage) {
    desk->Opt.setValue(1, true);
    // Only the start of the name: ">" goes on to the next name in order, ROSSI SRL, and takes its
    // code 7.
    desk->Text2(0).setValue("ROSSI");
    desk->sfoglia(1);
    periodo();
    desk->Combo1(3).setCurrentIndex(1);  // Netto
    desk->Text1(2).setValue("10");
    desk->Text1(3).setValue("22");
    desk->stampa();
    ASSERT_EQ(menus, 1);
    // 16 empty lines, the title, three heading lines, one document and three closing lines.
    ASSERT_EQ(report.size(), 24u);
    // 122 less its VAT is 100; 10% of that is 10, and 22% VAT on it makes 12.20. The net is 100
    // less the 10 before VAT.
    EXPECT_NE(report[20].find("100,00 \xB3        12,20 \xB3        90,00"), std::string::npos) << report[20];
    EXPECT_EQ(ui::cp(desk->Combo1(3).currentText()), "Lordo");  // back to the first basis

    // "12.5" is 12.5 percent, as "12,5" is.
    desk->Text1(2).setValue("12.5");
    desk->stampa();
    ASSERT_EQ(menus, 2);
    EXPECT_NE(report[16].find("Comm: 12,5%"), std::string::npos);

    struct Caso {
        int box;
        const char* testo;
    };
    // The last case spoils the VAT box while the basis is "Lordo", which leaves VAT out of the
    // commission: the text is checked all the same.
    for (Caso c : {Caso{2, "-"}, Caso{2, "1,,5"}, Caso{3, "2.,2"}}) {
        testing_ui::ScriptedDialogs dialogs;
        // Both boxes are made valid again before one is spoiled, so each case has a single cause
        // and a single message.
        desk->Text1(2).setValue("10");
        desk->Text1(3).setValue("22");
        desk->Text1(c.box).setValue(c.testo);
        desk->stampa();
        EXPECT_EQ(menus, 2) << c.testo;
        ASSERT_EQ(dialogs.texts().size(), 1u) << c.testo;
        EXPECT_NE(dialogs.texts()[0].find("non valida"), std::string::npos);
    }
    {
        testing_ui::ScriptedDialogs dialogs;
        desk->Text1(2).setValue("10");
        desk->Text1(1).setValue("28/02/2025");
        desk->stampa();
        EXPECT_EQ(menus, 2);
        EXPECT_EQ(dialogs.texts().size(), 1u);
    }
}

TEST_F(Desk, TheHotelPickedStaysPickedAcrossActivations) {
    desk->Combo1(4).setCurrentIndex(1);
    // Qt sends activated() only for a choice made by the user, not for setCurrentIndex(), so the
    // test sends it itself.
    emit desk->Combo1(4).activated(1);
    EXPECT_EQ(state.NumeroHotel, 2);
    periodo();
    desk->Text1(2).setValue("10");
    desk->stampa();
    ASSERT_EQ(menus, 1);
    // Showing the menu must not put the list or the program state back to the first hotel.
    EXPECT_EQ(ui::cp(desk->Combo1(4).currentText()), "  2 HOTEL DUE");
    EXPECT_EQ(state.NumeroHotel, 2);
}

TEST_F(Desk, AnEmptyHotelRegistryPrintsNothing) {
    // The first desk is gone before the table is emptied, and make() builds a new one that finds
    // no hotel from the start.
    desk.reset();
    archives.open(F::AnagraficaHotels).execute("DELETE FROM AnagraficaHotels");
    make();
    testing_ui::ScriptedDialogs dialogs;
    // A valid period is filled in, so that the missing hotel is what stops the print.
    periodo();
    desk->stampa();
    EXPECT_EQ(menus, 0);
    ASSERT_EQ(dialogs.texts().size(), 1u);
    EXPECT_NE(dialogs.texts()[0].find("Nessun albergo"), std::string::npos);
}

} // namespace
} // namespace dadizedazod

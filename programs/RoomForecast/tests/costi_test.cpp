/*
 * Drives the ImpCosti form as a user would, against scratch room and cost archives, and checks
 * both what the boxes show and which rows are stored. Text1(0) holds the room and Text1(1) its
 * cost; Tasto 0 registers, 1 deletes and 2 prints. Looking a room up with invioCamera loads its
 * cost and also fixes the state that a later registration is checked against, so the order of
 * calls matters. Questions and messages go through scripted dialogs, which give the answers and
 * record what was asked.
 */
#include "programs/RoomForecast/costi.h"
#include "programs/RoomForecast/previsione.h"

#include "framework/filtered/layout.h"
#include "framework/filtered/stampa_form.h"
#include "platform/text/vb.h"
#include "platform/ui/text.h"
#include "testing/archives/archive_folder.h"
#include "testing/temp_folder.h"
#include "testing/ui/keys.h"
#include "testing/ui/modal.h"
#include "testing/ui/screenshot.h"
#include "testing/ui/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using roomforecast::ImpCosti;

class Costs : public testing_support::InArchivesFolder {
protected:
    // Hotel 2's room is there to be left out: the form works for the hotel in state, whose two
    // rooms have 2 + 3 beds.
    void SetUp() override {
        state.NumeroHotel = 1;
        archives.add("NumeriCamere.mdb", "NumeriCamere", {"NumeroHotel", "NumeroCamera", "TipoCamera", "PostiLetto"},
                     {{1, "101", "DBL", 2}, {1, "102A", "TPL", 3}, {2, "900", "DBL", 2}});
        roomforecast::CreaArchiviColonne(folder.path());
    }
    // Costs come back as stored numbers with a decimal point, unlike the comma shown in the form;
    // the sort makes the row order predictable.
    std::vector<std::string> righe() {
        return archives.rowsAsText(roomforecast::kColonneGAC, "SELECT * FROM ColonneGAC ORDER BY NumeroHotel, Sigla",
                                   {"NumeroHotel", "Sigla", "Prezzo"});
    }
    // The room is entered first because its lookup overwrites the cost box when a cost row exists;
    // the cost typed after it is the one registered.
    void registra(ImpCosti& f, const std::string& camera, const std::string& costo) {
        f.Text1(0).setValue(camera);
        f.invioCamera();
        f.Text1(1).setValue(costo);
        f.invioCosto();
        f.Tasto_Click(0);
    }

    testing_ui::ScriptedDialogs dialogs;
    framework::ProgramState state;
};

TEST_F(Costs, TheFormListsTheRoomsWithTheirBedsAndTheCosts) {
    ImpCosti f(state, folder.path());
    testing_ui::showActive(f);
    testing_ui::settle();
    EXPECT_EQ(f.caption(), "Archivio costi per camera");
    EXPECT_EQ(ui::cp(f.SSFrame1->title()), "Impostazione costi per tipologia ");
    EXPECT_EQ(ui::cp(f.Label2(0).text()), "N.Camera");
    EXPECT_EQ(ui::cp(f.Tasto(1).text()), "&Cancella");
    ASSERT_EQ(f.List2->count(), 2) << "hotel 1's rooms";
    EXPECT_EQ(text::RTrim(ui::cp(f.Label4->text())), "Camera  Tipo    Letti");
    // The label carries the hotel's 5 beds; counting hotel 2's room as well would give 7.
    EXPECT_NE(ui::cp(f.Label5->text()).find("5"), std::string::npos) << ui::cp(f.Label5->text());
    registra(f, "101", "12,5");
    EXPECT_EQ(f.Text1(1).value(), "12,50") << "two decimals after Enter, regional notation";
    EXPECT_EQ(righe(), (std::vector<std::string>{"1 101 12.5"}));
    // invioCosto rewrites the box as 1.234,50 before the button reads it, so the point has to be
    // taken as a thousands mark for 1234.5 to be stored.
    registra(f, "102A", "1234,5");
    EXPECT_EQ(f.Text1(1).value(), "1.234,50");
    EXPECT_EQ(righe(), (std::vector<std::string>{"1 101 12.5", "1 102A 1234.5"})) << "grouped thousands read back";
    ASSERT_EQ(f.List1->count(), 2);
    EXPECT_TRUE(f.Text1(0).hasFocus());
    testing_ui::saveScreenshot(f, "RoomForecast_ImpCosti");
}

// The lookup turns the room into capitals, so "102a" and "102A" meet on one row and the second
// registration updates it.
TEST_F(Costs, ARoomRegisteredTwiceKeepsOneRowWithTheLastCostInUpperCase) {
    ImpCosti f(state, folder.path());
    testing_ui::showActive(f);
    registra(f, "102a", "40");
    registra(f, "102A", "45,25");
    EXPECT_EQ(righe(), (std::vector<std::string>{"1 102A 45.25"}));
    // A room without a cost row keeps the box as it was, and registering stores that cost.
    f.Text1(0).setValue("777");
    f.invioCamera();
    EXPECT_EQ(f.Text1(1).value(), "45,25");
    f.Tasto_Click(0);
    EXPECT_EQ(righe(), (std::vector<std::string>{"1 102A 45.25", "1 777 45.25"}));
    // Looking a room up shows its cost; a click on a cost line does the same.
    f.Text1(0).setValue("102a");
    // The box is emptied first, so that the 45,25 found afterwards can come from nothing but the
    // lookup.
    f.Text1(1).setValue("");
    f.invioCamera();
    EXPECT_EQ(f.Text1(0).value(), "102A");
    EXPECT_EQ(f.Text1(1).value(), "45,25");
    f.Text1(1).setValue("");
    f.clickCosto(0);
    EXPECT_EQ(f.Text1(0).value(), "102A");
    EXPECT_EQ(f.Text1(1).value(), "45,25");
    f.clickCamera(0);
    EXPECT_EQ(f.Text1(0).value(), "101");
    EXPECT_EQ(f.Text1(1).value(), "45,25") << "101 has no cost row yet";
}

// A cost looked up on the form that another workstation changes or deletes before Registra is
// neither written over nor brought back.
TEST_F(Costs, ACostChangedOrDeletedSinceItWasLookedUpIsNotWrittenOver) {
    ImpCosti f(state, folder.path());
    testing_ui::showActive(f);
    // The first pass looks up 10, finds 11 at registration and must leave 11. The second starts
    // from that 11, which is deleted elsewhere, and must leave no row.
    registra(f, "101", "10");
    // What the other workstation does, and the rows it leaves.
    const std::pair<const char*, std::vector<std::string>> altrove[] = {
        {"UPDATE ColonneGAC SET Prezzo = 11", {"1 101 11"}},
        {"DELETE FROM ColonneGAC", {}},
    };
    for (const auto& [sql, dopo] : altrove) {
        SCOPED_TRACE(sql);
        f.Text1(0).setValue("101");
        f.invioCamera();
        // This has to fall between the lookup and the registration; made earlier, the change would
        // be loaded by the lookup and there would be no conflict.
        archives.open(roomforecast::kColonneGAC).execute(sql);
        f.Text1(1).setValue("12");
        f.Tasto_Click(0);
        ASSERT_FALSE(dialogs.asked().empty());
        // An empty expected result means the row was deleted, which selects "cancellato" in the
        // message rather than "cambiato".
        EXPECT_EQ(dialogs.asked().back().text,
                  std::string("Costo non registrato in ColonneGAC.mdb: Un'altra postazione ha ") +
                      (dopo.empty() ? "cancellato" : "cambiato") +
                      " il costo della camera 101 nel frattempo: nulla è stato registrato.");
        EXPECT_EQ(righe(), dopo);
    }
}

TEST_F(Costs, DeleteComparesTheRoomAsTypedAndAsksFirst) {
    ImpCosti f(state, folder.path());
    registra(f, "102a", "40");
    dialogs.answer(ui::Answer::No);
    f.Tasto_Click(1);
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].text, "Sei sicuro?");
    EXPECT_EQ(dialogs.asked()[0].title, "Cancella Costi");
    EXPECT_EQ(dialogs.asked()[0].icon, ui::Icon::Question);
    EXPECT_EQ(dialogs.asked()[0].defaultButton, 2) << "No is the default";
    EXPECT_EQ(righe().size(), 1u);

    // Deletion takes the box as it stands, and capitals come from invioCamera alone: "102a"
    // matches nothing here, while after the lookup below the box holds "102A" and the row goes.
    f.Text1(0).setValue("102a");  // typed, no Enter
    dialogs.answer(ui::Answer::Yes);
    f.Tasto_Click(1);
    EXPECT_EQ(righe().size(), 1u) << "the lower-case room finds no row";
    f.invioCamera();
    dialogs.answer(ui::Answer::Yes);
    f.Tasto_Click(1);
    EXPECT_TRUE(righe().empty());
    EXPECT_EQ(f.List1->count(), 0);
}

// A blank room is passed over in silence, whereas a bad cost leaves the stored 10 in place.
TEST_F(Costs, BadInputIsRefusedAndLosesNothing) {
    ImpCosti f(state, folder.path());
    registra(f, "101", "10");
    f.Text1(0).setValue("   ");
    f.Tasto_Click(0);
    EXPECT_EQ(righe(), (std::vector<std::string>{"1 101 10"})) << "an empty room does nothing";
    EXPECT_TRUE(dialogs.asked().empty());
    // The minus and the comma can belong to a number but hold no digit, and an empty box must not
    // become a cost of zero. invioCosto is not called, so the button has to refuse these itself.
    for (const char* costo : {"abc", "-", ",", ""}) {
        f.Text1(0).setValue("101");
        f.Text1(1).setValue(costo);
        f.Tasto_Click(0);
        EXPECT_EQ(righe(), (std::vector<std::string>{"1 101 10"})) << costo;
    }
    EXPECT_FALSE(dialogs.asked().empty());
}

// The layout's database, table and fields must agree with the cost archive, since the print reads
// its rows through them.
TEST_F(Costs, PrintOpensTheFilteredPrintOfCostiCamere) {
    const framework::filtered::Layout l = framework::filtered::readLayout(
        testing_support::sourceDir() / "programs/RoomForecast/install/Costi_Camere.stp");
    EXPECT_TRUE(l.warnings.empty());
    EXPECT_EQ(l.header.Database, "ColonneGAC.mdb");
    EXPECT_EQ(l.header.Tabella, "ColonneGAC");
    std::vector<std::string> campi;
    for (const auto& c : l.columns) campi.push_back(c.Campo);
    EXPECT_EQ(campi, (std::vector<std::string>{"NumeroHotel", "Sigla", "Prezzo"}));

    // The form works in the scratch folder, so the layout is put there before printing.
    std::filesystem::copy_file(testing_support::sourceDir() / "programs/RoomForecast/install/Costi_Camere.stp",
                               folder.path() / "Costi_Camere.stp");
    ImpCosti f(state, folder.path());
    testing_ui::showActive(f);
    std::string caption;
    // The handler is set before the click because the print window is modal and holds up the code
    // after it. The cast to a reference throws if another kind of window opens.
    testing_ui::whenModal([&](QWidget& w) {
        auto& form = dynamic_cast<framework::filtered::Stampa&>(w);
        caption = form.caption();
        form.Tasto_Click(1);
    });
    f.Tasto_Click(2);
    EXPECT_EQ(state.NomeStampa, "Costi_Camere");
    EXPECT_EQ(caption.substr(0, 8), "Stampa -");
}

} // namespace

// The chambermaids' editors: codes, names and notes in ArchOp; their rooms in ArchCamAss; the
// behaviour both share (normalised boxes, key look-up, rewrite or add, "Sei sicuro?", lists of
// the current hotel, the filtered print of each editor's report).
#include "programs/FloorRota/desk_layout.h"
#include "programs/FloorRota/editori.h"
#include "programs/FloorRota/tests/editori_kit.h"

#include "archives/definitions.h"
#include "framework/filtered/stampa_form.h"
#include "testing/ui/keys.h"
#include "testing/ui/modal.h"
#include "testing/ui/screenshot.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace floorrota {
namespace {

namespace F = archives::file;
using kit::righe;
using kit::scrivi;
using kit::V;

class Editori : public kit::Banco {
protected:
    void SetUp() override {
        kit::Banco::SetUp();
        archives.add(F::NumeriCamere, "NumeriCamere", {"NumeroHotel", "NumeroCamera"},
                     {{1, "101"}, {1, "102"}, {1, "103"}, {2, "201"}});
        db::Database db = archives.open(kCameriere);
        for (const char* riga : {"(1, 'BEA', 'BEATRICE', 'TURNO B')", "(1, 'ANNA', 'ANNA ROSSI', ' ')",
                                 "(2, 'ZOE', 'ALTRO ALBERGO', ' ')"})
            db.execute(std::string("INSERT INTO Cameriere (NumeroHotel, Sigla, Descrizione, NotePersonali) VALUES ") + riga);
        for (const char* riga : {"(1, 'ANNA', '103')", "(1, 'ANNA', '101')", "(1, 'BEA', '102')", "(2, 'ANNA', '201')"})
            db.execute(std::string("INSERT INTO CamereAssegnate (NumeroHotel, CodiceOp, NumeroCamera) VALUES ") + riga);
    }

    V tabella(const std::string& sql) const { return kit::tabella(archives, kCameriere, sql); }
    V cameriere() const {
        return tabella("SELECT NumeroHotel, Sigla, Descrizione, NotePersonali FROM Cameriere ORDER BY NumeroHotel, Sigla");
    }
    V assegnate() const {
        return tabella("SELECT NumeroHotel, CodiceOp, NumeroCamera FROM CamereAssegnate ORDER BY NumeroHotel, CodiceOp, "
                       "NumeroCamera");
    }
};

TEST_F(Editori, ArchOpListsTheHotelsChambermaidsInCodeOrderAndLoadsOne) {
    ArchOp e(state, folder.path());
    testing_ui::showActive(e);
    EXPECT_EQ(e.caption(), "Codici Operatori");
    EXPECT_EQ(text::RTrim(e.Label2->text().toStdString()), "Sigla   Descriz." + std::string(34, ' ') + "Note");
    EXPECT_EQ(righe(*e.List1), (V{"ANNA    ANNA ROSSI", "BEA     BEATRICE" + std::string(34, ' ') + "TURNO B"}));
    EXPECT_TRUE(e.Text1(0).hasFocus());
    testing_ui::saveScreenshot(e, "FloorRota_ArchOp");

    // Lower case and an apostrophe: upper-cased, dropped, then looked up.
    scrivi(e, 0, "b'ea");
    EXPECT_EQ(e.Text1(0).value(), "BEA");
    EXPECT_EQ(e.Text1(1).value(), "BEATRICE");
    EXPECT_EQ(e.Text1(2).value(), "TURNO B");
    EXPECT_TRUE(e.Text1(1).hasFocus());
    // Unknown code: both boxes emptied.
    scrivi(e, 0, "zoe");
    EXPECT_EQ(e.Text1(1).value(), "");
    EXPECT_EQ(e.Text1(2).value(), "");
    // A click on a line loads it.
    e.List1Click(0);
    EXPECT_EQ(e.Text1(0).value(), "ANNA");
    EXPECT_EQ(e.Text1(1).value(), "ANNA ROSSI");
    // Enter on an empty description keeps the focus there; a description moves it on.
    e.Text1(1).setValue("");
    e.invio(1);
    EXPECT_TRUE(e.Text1(1).hasFocus());
    scrivi(e, 1, "anna");
    EXPECT_TRUE(e.Text1(2).hasFocus());
    scrivi(e, 2, "x");
    EXPECT_TRUE(e.T(0).hasFocus());
}

TEST_F(Editori, ArchOpRegistersUpperCasedRewritesAnExistingCodeAndNeedsADescription) {
    ArchOp e(state, folder.path());
    testing_ui::showActive(e);
    const V prima = cameriere();
    // An empty description stores nothing and keeps the boxes.
    e.Text1(0).setValue("carla");
    e.Text1(1).setValue("");
    e.T_Click(0);
    EXPECT_EQ(cameriere(), prima);
    EXPECT_EQ(e.Text1(0).value(), "CARLA");

    e.Text1(1).setValue("carla d'amico");
    e.Text1(2).setValue("l'orario");
    e.T_Click(0);
    EXPECT_EQ(cameriere(), (V{"1|ANNA|ANNA ROSSI| ", "1|BEA|BEATRICE|TURNO B", "1|CARLA|CARLA DAMICO|LORARIO",
                              "2|ZOE|ALTRO ALBERGO| "}));
    EXPECT_EQ(e.Text1(0).value() + e.Text1(1).value() + e.Text1(2).value(), "");
    EXPECT_TRUE(e.Text1(0).hasFocus());
    // Refilled as stored, not sorted: the new row comes last.
    EXPECT_EQ(righe(*e.List1).back().substr(0, 5), "CARLA");
    EXPECT_EQ(righe(*e.List1).front().substr(0, 3), "BEA");

    // The same code again rewrites it: the row count stays.
    e.Text1(0).setValue("bea");
    e.Text1(1).setValue("beatrice neri");
    e.T_Click(0);
    const V dopo = cameriere();
    EXPECT_EQ(dopo.size(), 4u);
    EXPECT_EQ(dopo[1], "1|BEA|BEATRICE NERI| ");
    // The next activation puts the list back in code order.
    e.activate();
    EXPECT_EQ(righe(*e.List1).front().substr(0, 4), "ANNA");
}

// A chambermaid loaded into the boxes that another station changes or deletes meanwhile: the
// save is refused, the other's row stays and a deleted one is not brought back.
TEST_F(Editori, ArchOpRefusesToSaveOverARowChangedOrDeletedSinceItWasLoaded) {
    struct Caso {
        const char* fatto;
        std::string sql;
        std::string messaggio;
        V dopo;
    } casi[] = {
        {"changed", "UPDATE Cameriere SET NotePersonali = 'TURNO C' WHERE Sigla = 'BEA'",
         "Un'altra postazione ha cambiato la riga di \"Codici Operatori\" nel frattempo: nulla è stato registrato.",
         {"1|ANNA|ANNA ROSSI| ", "1|BEA|BEATRICE|TURNO C", "2|ZOE|ALTRO ALBERGO| "}},
        {"deleted", "DELETE FROM Cameriere WHERE Sigla = 'BEA'",
         "Un'altra postazione ha cancellato la riga di \"Codici Operatori\" nel frattempo: nulla è stato registrato.",
         {"1|ANNA|ANNA ROSSI| ", "2|ZOE|ALTRO ALBERGO| "}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.fatto);
        ArchOp e(state, folder.path());
        testing_ui::showActive(e);
        scrivi(e, 0, "bea");
        archives.open(kCameriere).execute(c.sql);
        e.Text1(1).setValue("beatrice bis");
        e.T_Click(0);
        ASSERT_FALSE(dialogs.asked().empty());
        EXPECT_EQ(dialogs.asked().back().text, c.messaggio);
        EXPECT_EQ(cameriere(), c.dopo);
    }
    // Loaded and saved with nobody between, twice: written each time.
    ArchOp e(state, folder.path());
    testing_ui::showActive(e);
    const size_t detti = dialogs.asked().size();
    scrivi(e, 0, "anna");
    e.Text1(2).setValue("turno a");
    e.T_Click(0);
    e.Text1(0).setValue("anna");
    e.Text1(1).setValue("anna rossi");
    e.Text1(2).setValue("turno b");
    e.T_Click(0);
    EXPECT_EQ(dialogs.asked().size(), detti);
    EXPECT_EQ(cameriere().front(), "1|ANNA|ANNA ROSSI|TURNO B");
}

TEST_F(Editori, ArchOpDeletesOnlyOnYesAndKeepsTheRoomsAssigned) {
    ArchOp e(state, folder.path());
    testing_ui::showActive(e);
    const V stanze = assegnate();
    // An empty key asks nothing.
    e.Text1(0).setValue("");
    e.T_Click(2);
    EXPECT_TRUE(dialogs.asked().empty());

    scrivi(e, 0, "anna");
    dialogs.answer(ui::Answer::No);
    e.T_Click(2);
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].text, "Sei sicuro?");
    EXPECT_EQ(dialogs.asked()[0].title, "Cancella Operatori");
    EXPECT_EQ(dialogs.asked()[0].defaultButton, 2);
    EXPECT_EQ(cameriere().size(), 3u);
    EXPECT_TRUE(e.Text1(0).hasFocus());

    dialogs.answer(ui::Answer::Yes);
    e.T_Click(2);
    EXPECT_EQ(cameriere(), (V{"1|BEA|BEATRICE|TURNO B", "2|ZOE|ALTRO ALBERGO| "}));
    EXPECT_EQ(assegnate(), stanze);
    EXPECT_EQ(e.Text1(0).value(), "ANNA");  // the boxes are not emptied
    EXPECT_EQ(righe(*e.List1), (V{"BEA     BEATRICE" + std::string(34, ' ') + "TURNO B"}));
}

TEST_F(Editori, ArchCamAssShowsHerRoomsAndAnUnknownCodeKeepsThem) {
    ArchCamAss e(state, folder.path());
    testing_ui::showActive(e);
    EXPECT_EQ(e.caption(), "Assegnazione camere di competenza");
    EXPECT_FALSE(e.Text1(1).isEnabled());
    scrivi(e, 0, "anna");
    EXPECT_EQ(e.Text1(1).value(), "ANNA ROSSI");
    EXPECT_EQ(righe(*e.List2), (V{"101", "103"}));  // room order, this hotel's only
    EXPECT_TRUE(e.Text1(2).hasFocus());
    testing_ui::saveScreenshot(e, "FloorRota_ArchCamAss");

    scrivi(e, 0, "nessuna");
    EXPECT_EQ(e.Text1(1).value(), "");
    EXPECT_EQ(righe(*e.List2), (V{"101", "103"}));
    EXPECT_TRUE(e.Text1(2).hasFocus());

    // A room the archive does not hold for the hotel empties the box; one it holds moves on.
    scrivi(e, 2, "201");
    EXPECT_EQ(e.Text1(2).value(), "");
    EXPECT_TRUE(e.Text1(2).hasFocus());
    scrivi(e, 2, "102");
    EXPECT_TRUE(e.T(0).hasFocus());
    e.List2Click(1);
    EXPECT_EQ(e.Text1(2).value(), "103");
    e.List1Click(1);
    EXPECT_EQ(e.Text1(0).value(), "BEA");
    EXPECT_EQ(righe(*e.List2), (V{"102"}));
}

TEST_F(Editori, ArchCamAssAssignsARoomTwiceOncePerCodeAndTakesItBack) {
    ArchCamAss e(state, folder.path());
    testing_ui::showActive(e);
    scrivi(e, 0, "bea");
    e.Text1(2).setValue("1'03");
    e.T_Click(0);
    e.Text1(2).setValue("103");
    e.T_Click(0);  // the same pair again rewrites its row
    EXPECT_EQ(assegnate(), (V{"1|ANNA|101", "1|ANNA|103", "1|BEA|102", "1|BEA|103", "2|ANNA|201"}));
    EXPECT_EQ(e.Text1(0).value(), "BEA");
    EXPECT_EQ(e.Text1(2).value(), "");
    EXPECT_TRUE(e.Text1(2).hasFocus());
    EXPECT_EQ(righe(*e.List2), (V{"102", "103"}));

    // No required room: nothing stored.
    e.T_Click(0);
    EXPECT_EQ(assegnate().size(), 5u);

    e.Text1(2).setValue("103");
    dialogs.answer(ui::Answer::No).answer(ui::Answer::Yes);
    e.T_Click(2);
    EXPECT_EQ(assegnate().size(), 5u);
    EXPECT_TRUE(e.Text1(2).hasFocus());
    e.T_Click(2);
    EXPECT_EQ(dialogs.asked().back().title, "Cancella Camere Assegnate");
    EXPECT_EQ(assegnate(), (V{"1|ANNA|101", "1|ANNA|103", "1|BEA|102", "2|ANNA|201"}));
    EXPECT_EQ(righe(*e.List2), (V{"102"}));
}

TEST_F(Editori, StampaOpensTheFilteredPrintOfEachReport) {
    for (const char* stp : {"Cameriere.stp", "CamereAssegnate.stp"})
        std::filesystem::copy_file(testing_support::sourceDir() / "programs/FloorRota/install" / stp, folder.path() / stp);
    ArchOp op(state, folder.path());
    ArchCamAss ass(state, folder.path());
    for (EditoreFR3* e : {static_cast<EditoreFR3*>(&op), static_cast<EditoreFR3*>(&ass)}) {
        testing_ui::showActive(*e);
        const std::string caption = kit::stampaAperta([&] { e->T_Click(1); });
        EXPECT_EQ(caption.substr(0, 8), "Stampa -");
        EXPECT_TRUE(dialogs.asked().empty()) << dialogs.texts().front();
        e->T_Click(3);
    }
    EXPECT_EQ(state.NomeStampa, "CamereAssegnate");
}

TEST_F(Editori, TheDesksTablesMenuOpensBothEditorsModallyOnItsHotel) {
    const ListeEditori l = listeFR3();
    struct {
        const Editore& editore;
        const char* caption;
    } casi[] = {{l.operatori, "Codici Operatori"}, {l.camereAssegnate, "Assegnazione camere di competenza"}};
    for (const auto& c : casi)
        EXPECT_EQ(kit::apertoDalMenu(c.editore, state, 4), std::make_pair(std::string(c.caption), std::string("ANNA")));
}

} // namespace
} // namespace floorrota

/*
 * Prepares the police file with the options from opzioni() over the shared guest cards and checks
 * what is written, as a whole against a golden file and by character position. The fixture hands
 * the options to its base, and prepara() runs the preparation for a span of days and returns an
 * Esito. The tests then read police.txt from the fixture's folder, or delete databases from it to
 * see which ones the run needs.
 */
#include "programs/GuestWireD/opzioni.h"
#include "programs/guestwire_common/desk_polizia.h"
#include "programs/guestwire_common/tests/schede_citta.h"

namespace {

using guestwire::Esito;

class GuestWireD : public guestwire_test::SchedeCitta {
protected:
    GuestWireD() : SchedeCitta(guestwired::opzioni()) {}
};

// The guests in the house only, in table order; the member's short line; states by sigla.
TEST_F(GuestWireD, TheGoldenFile) {
    Esito e = prepara("10/03/2024", "12/03/2024");
    ASSERT_EQ(e.tipo, Esito::Tipo::Fatto) << e.messaggio;
    const std::string file = folder.read("police.txt");
    EXPECT_EQ(file, golden("GuestWireD", "police.txt"));
    const std::vector<std::string> righe = this->righe(file);
    ASSERT_EQ(righe.size(), 4u);  // never the departed guests
    EXPECT_EQ(righe[0].substr(0, 2), "19");
    // The short line ends where the two nine-character codes at position 114 end: 114 + 18 = 132.
    EXPECT_EQ(righe[0].size(), 132u);
    EXPECT_EQ(righe[0].substr(114, 18), "100000100100000100");  // ends with the citizenship
    EXPECT_EQ(righe[1].substr(12, 6), "^ROSSI");
    for (size_t i = 1; i < righe.size(); ++i) EXPECT_EQ(righe[i].size(), 236u) << righe[i];
    EXPECT_EQ(righe[2].substr(12, 5), "MEIER");
    EXPECT_EQ(righe[2].substr(114, 18), "100000241100000241");  // "CH" itself searched in Stati
    EXPECT_EQ(righe[2].substr(143, 9), "100000241");
    EXPECT_EQ(file.find("M\xDCLLER"), std::string::npos);
}

// D reads no Comuni.mdb, but needs its own database.
TEST_F(GuestWireD, ItsOwnCodesOnly) {
    files::kill(folder.path() / archives::file::Comuni);
    EXPECT_EQ(prepara("10/03/2024", "12/03/2024").tipo, Esito::Tipo::Fatto);
    // Comuni is still missing here and the run above succeeded without it, so the error can come
    // from this second deletion alone.
    files::kill(folder.path() / archives::file::GuestWireD);
    Esito e = prepara("10/03/2024", "12/03/2024");
    EXPECT_EQ(e.tipo, Esito::Tipo::Errore);
    EXPECT_NE(e.messaggio.find("GuestWireD.mdb"), std::string::npos) << e.messaggio;
}

TEST_F(GuestWireD, EmptyBoxesWriteAnEmptyFile) {
    ASSERT_EQ(prepara("", "").tipo, Esito::Tipo::Fatto);
    EXPECT_EQ(folder.read("police.txt"), "");
}

TEST_F(GuestWireD, TheDeskKeepsApostrophesAsAccents) {
    framework::ProgramState state;
    auto desk = guestwire::deskPolizia(state, folder.path(), guestwired::opzioni());
    // Nothing is pressed before this check: building the desk must already have set the mode in
    // the shared state.
    EXPECT_EQ(state.forms.sistema.apostrophe, framework::SistemaForm::Apostrophe::Acute);
    EXPECT_EQ(desk->T(0).text().toStdString(), "&Stampa");
}

} // namespace

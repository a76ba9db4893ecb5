/*
 * Runs the shared city fixture with GuestWireC's options and checks the police file it writes. One
 * test compares the whole file with a stored one, the others cover empty dates and missing files.
 */
#include "programs/GuestWireC/opzioni.h"
#include "programs/guestwire_common/tests/schede_citta.h"

namespace {

using guestwire::Esito;

class GuestWireC : public guestwire_test::SchedeCitta {
protected:
    GuestWireC() : SchedeCitta(guestwirec::opzioni()) {}
};

// B's line without its last four fields, from the office's own database.
TEST_F(GuestWireC, TheGoldenFile) {
    Esito e = prepara("10/03/2024", "12/03/2024");
    ASSERT_EQ(e.tipo, Esito::Tipo::Fatto) << e.messaggio;
    const std::string file = folder.read("police.txt");
    EXPECT_EQ(file, golden("GuestWireC", "police.txt"));
    const std::vector<std::string> righe = this->righe(file);
    ASSERT_EQ(righe.size(), 6u);
    // Every line must have the fixed length, since the fields are found by position alone.
    for (const std::string& r : righe) EXPECT_EQ(r.size(), 236u) << r;
    // Nine digits and two letters, read from offset 132.
    EXPECT_EQ(righe[1].substr(132, 11), "403013075CO");  // the family member's residence
    EXPECT_EQ(righe[4].substr(0, 2), "17");  // the departed head, before its member
}

TEST_F(GuestWireC, EmptyBoxesWriteAnEmptyFile) {
    ASSERT_EQ(prepara("", "").tipo, Esito::Tipo::Fatto);
    EXPECT_EQ(folder.read("police.txt"), "");
}

TEST_F(GuestWireC, ItsOwnCodesAndSettings) {
    files::kill(folder.path() / archives::file::GuestWireC);
    Esito e = prepara("10/03/2024", "12/03/2024");
    EXPECT_NE(e.messaggio.find("GuestWireC.mdb"), std::string::npos) << e.messaggio;
    files::kill(folder.path() / guestwirec::kSetup);
    // The codes database is still missing here, yet the result is SenzaSetup: the missing settings
    // are reported first.
    EXPECT_EQ(prepara("10/03/2024", "12/03/2024").tipo, Esito::Tipo::SenzaSetup);
    // Neither of the two failed runs may leave a police file behind.
    EXPECT_FALSE(files::exists(folder.path() / "police.txt"));
}

} // namespace

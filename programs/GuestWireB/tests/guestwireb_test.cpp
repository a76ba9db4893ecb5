/*
 * Runs the shared city program with GuestWireB's options on the cards and codes of the SchedeCitta
 * fixture, through its prepara(). The tests look at the written file by column, at the code lookup
 * on its own, at runs that must leave no file and at the desk.
 */
#include "programs/GuestWireB/opzioni.h"
#include "programs/guestwire_common/desk_polizia.h"
#include "programs/guestwire_common/tests/schede_citta.h"

#include "platform/db/database.h"
#include "testing/ui/keys.h"
#include "testing/ui/screenshot.h"

namespace {

using guestwire::Esito;

class GuestWireB : public guestwire_test::SchedeCitta {
protected:
    GuestWireB() : SchedeCitta(guestwireb::opzioni()) {}
};

// In-house cards by NumeroProgressivo, then the departed ones; every line ends alike.
TEST_F(GuestWireB, TheGoldenFile) {
    Esito e = prepara("10/03/2024", "12/03/2024");
    ASSERT_EQ(e.tipo, Esito::Tipo::Fatto) << e.messaggio;
    const std::string file = folder.read("police.txt");
    EXPECT_EQ(file, golden("GuestWireB", "police.txt"));
    const std::vector<std::string> righe = this->righe(file);
    ASSERT_EQ(righe.size(), 6u);
    EXPECT_EQ(file.find("NERI"), std::string::npos);  // its re-send mark alone does not send it
    const char* nomi[] = {"^ROSSI", "ROSSI", "BIANCHI", "MEIER", "M\xDCLLER", "M\xDCLLER"};
    // Positions count from 0, so the last character of a 257-character line is at 256. The last
    // eleven, " 0 0", 202403 and 1, are alike on all six lines.
    for (size_t i = 0; i < righe.size(); ++i) {
        EXPECT_EQ(righe[i].size(), 257u) << i;
        // The ^ stays in this file, where GuestWireA takes it off.
        EXPECT_EQ(righe[i].substr(12, 50).find(nomi[i]), 0u) << righe[i];
        EXPECT_EQ(righe[i].substr(246, 4), " 0 0");
        EXPECT_EQ(righe[i].substr(250, 6), "202403");
        EXPECT_EQ(righe[i].substr(256), "1");
    }
    // The head: the name as stored, the apostrophe searched as a plain value.
    EXPECT_EQ(righe[0].substr(0, 2), "17");
    // Nine characters of comune code, then two of province.
    EXPECT_EQ(righe[0].substr(103, 11), "403013041CO");
    EXPECT_EQ(righe[0].substr(132, 9), "403013041");
    // The number keeps its hyphen, blank and slash and is padded to 20; GuestWireA would send
    // AB1234.
    EXPECT_EQ(righe[0].substr(207, 20), "AB-12 3/4           ");
    // The family member still gets the residence and document fields.
    EXPECT_EQ(righe[1].substr(0, 2), "19");
    EXPECT_EQ(righe[1].substr(132, 11), "403013075CO");
    EXPECT_EQ(righe[1].substr(152, 10), "VIA ROMA 1");
    // Dates that are not 8 characters leave blanks.
    EXPECT_EQ(righe[2].substr(93, 10), std::string(10, ' '));
    EXPECT_EQ(righe[2].substr(236, 10), std::string(10, ' '));
    // "CH" is first the sigla of a province: its description is searched, and no state is found.
    EXPECT_EQ(righe[3].substr(114, 18), std::string(18, ' '));
    EXPECT_EQ(righe[3].substr(143, 9), std::string(9, ' '));
    EXPECT_EQ(righe[3].substr(227, 9), "100000241");
    // The departed German: states through the nation row.
    EXPECT_EQ(righe[5].substr(114, 18), "100000216100000216");
    EXPECT_EQ(righe[5].substr(236, 10), "13/03/2024");
}

TEST_F(GuestWireB, FirstCodeRowWhateverItsTipo) {
    // With both flags false the texts are searched as given. CodiceStato takes the description of
    // the first row with that sigla and looks for it among the states; nine blanks mean not found.
    const guestwire::Codici codici(folder.path(), {.archivioCitta = archives::file::GuestWireB,
                                                   .codiceComunePulito = false, .siglaStatoPulita = false});
    EXPECT_EQ(codici.CodiceStato("CH"), std::string(9, ' '));
    EXPECT_EQ(codici.CodiceStato("D"), "100000216");
    EXPECT_EQ(codici.CodiceStato("d "), std::string(9, ' '));  // the sigla as stored
    EXPECT_EQ(codici.CodiceComune("nessuno"), std::string(9, ' '));
    // The case of the letters does not matter for a comune.
    EXPECT_EQ(codici.CodiceComune("cantu'"), "403013041");
    // The province's description is what is searched: listed as a state, it is found.
    archives.open(archives::file::GuestWireB)
        .execute("INSERT INTO Stati (Descrizione, Codice) VALUES (?, ?)", {db::Value("CHIETI"), db::Value("999999999")});
    // codici was built before the row was added and still finds it, so Stati is read at the call.
    EXPECT_EQ(codici.CodiceStato("CH"), "999999999");
}

TEST_F(GuestWireB, EmptyBoxesWriteAnEmptyFile) {
    folder.write("police.txt", "vecchio");
    // A run without dates succeeds with no records, and the empty result takes the place of the
    // old file.
    ASSERT_EQ(prepara("", "").tipo, Esito::Tipo::Fatto);
    EXPECT_EQ(folder.read("police.txt"), "");
}

TEST_F(GuestWireB, WithoutSettingsOrCodesNothingIsWritten) {
    files::kill(folder.path() / guestwireb::kSetup);
    EXPECT_EQ(prepara("10/03/2024", "12/03/2024").tipo, Esito::Tipo::SenzaSetup);
    EXPECT_FALSE(files::exists(folder.path() / "police.txt"));
    for (const char* line : {"\r\n", "LPT1\r\n", "c:\\nessuna\\cartella\\q.dat\r\n"}) {
        folder.write(guestwireb::kSetup, line);
        Esito e = prepara("10/03/2024", "12/03/2024");
        EXPECT_EQ(e.tipo, Esito::Tipo::Errore) << line;
        EXPECT_NE(e.messaggio.find("GWB_Setup.txt"), std::string::npos) << e.messaggio;
    }
    // The settings are good again, so the error that follows comes from the absent code archive.
    folder.write(guestwireb::kSetup, "police.txt\r\n");
    files::kill(folder.path() / archives::file::GuestWireB);
    Esito e = prepara("10/03/2024", "12/03/2024");
    EXPECT_EQ(e.tipo, Esito::Tipo::Errore);
    EXPECT_NE(e.messaggio.find("GuestWireB.mdb"), std::string::npos) << e.messaggio;
    EXPECT_FALSE(files::exists(folder.path() / "police.txt"));
}

TEST_F(GuestWireB, TheDesk) {
    framework::ProgramState state;
    auto desk = guestwire::deskPolizia(state, folder.path(), guestwireb::opzioni());
    EXPECT_EQ(desk->caption(), "Prepara file per P.S. (COMO)");
    testing_ui::showActive(*desk);
    testing_ui::saveScreenshot(*desk, "GuestWireB_GuestWireB");
    EXPECT_EQ(desk->T(0).text().toStdString(), "&Stampa");
    EXPECT_EQ(desk->T(1).text().toStdString(), "&Esci");
    // Deleted after the desk is built: the settings are read at the click, and the message is the
    // file's bare name.
    files::kill(folder.path() / guestwireb::kSetup);
    desk->T(0).click();
    // The desk closes after a failed run too.
    EXPECT_FALSE(desk->isVisible());
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].text, "GWB_Setup.txt");
    EXPECT_EQ(dialogs.asked()[0].title, "!!!");
    EXPECT_FALSE(files::exists(folder.path() / "police.txt"));
}

} // namespace

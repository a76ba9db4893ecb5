/*
 * Checks the links' shared helpers on real files and archives: the folder settings, the repeated
 * question, the look-ups by room and the locked append. Where a refusal is expected, the tests
 * also read the file back to see that nothing of the refused write went in.
 */
#include "programs/links_common/aggiunta.h"
#include "programs/links_common/cartella.h"
#include "programs/links_common/ospite.h"
#include "programs/links_common/tests/file_holder.h"

#include "platform/files/files.h"
#include "testing/archives/archive_folder.h"
#include "testing/ui/scripted_dialogs.h"

#include <gtest/gtest.h>

namespace links {
namespace {

using LinksCommon = testing_support::InArchivesFolder;

TEST_F(LinksCommon, AFolderIsKeptAsTypedWithTheArchivesFolderAsDefault) {
    EXPECT_FALSE(cartellaImpostata(folder.path(), "KCLSetup.txt"));
    EXPECT_EQ(leggiCartella(folder.path(), "KCLSetup.txt"), ".\\");
    scriviCartella(folder.path(), "KCLSetup.txt", " transito\\ ");
    EXPECT_EQ(folder.read("KCLSetup.txt"), " transito\\ \r\n");
    EXPECT_EQ(leggiCartella(folder.path(), "KCLSetup.txt"), " transito\\ ");
    EXPECT_EQ(fileInCartella(folder.path(), ".\\", "FILE.INP"), folder.path() / "FILE.INP");
    // Created with a capital and typed without one: the typed folder has to match whatever its
    // case, and the path returned carries the name as it is on disk.
    std::filesystem::create_directory(folder.path() / "Transito");
    EXPECT_EQ(fileInCartella(folder.path(), "transito\\", "FILE.INP"), folder.path() / "Transito" / "FILE.INP");
    EXPECT_THROW(fileInCartella(folder.path(), "\\\\server\\", "FILE.INP"), files::Error);
}

// The settings form's save of a folder: written while the file still holds the folder shown,
// refused once another workstation has set another one.
TEST_F(LinksCommon, AFolderIsSavedOnlyOverTheOneTheClerkWasShown) {
    cambiaCartella(folder.path(), "KCLSetup.txt", ".\\", "uno\\");  // none yet: the default shown
    EXPECT_EQ(leggiCartella(folder.path(), "KCLSetup.txt"), "uno\\");
    cambiaCartella(folder.path(), "KCLSetup.txt", "uno\\", "due\\");
    EXPECT_EQ(leggiCartella(folder.path(), "KCLSetup.txt"), "due\\");
    // Caught by hand, since the message is checked as well as the type; the reading afterwards
    // proves that "tre\" was not written.
    try {
        cambiaCartella(folder.path(), "KCLSetup.txt", "uno\\", "tre\\");
        ADD_FAILURE() << "written over another workstation's folder";
    } catch (const framework::ChangedElsewhere& e) {
        EXPECT_STREQ(e.what(), "Un'altra postazione ha cambiato la cartella impostata in KCLSetup.txt nel frattempo: "
                               "nulla è stato registrato.");
    }
    EXPECT_EQ(leggiCartella(folder.path(), "KCLSetup.txt"), "due\\");
}

TEST_F(LinksCommon, TheInputBoxAsksAgainWhileTheAnswerIsBlank) {
    testing_ui::ScriptedDialogs d;
    // A cancel, three blanks and a real answer make three askings. Each must offer the original
    // default again, not the answer just turned down.
    d.cancelInput().type("   ").type("C:\\Perseo\\");
    EXPECT_EQ(chiediFinoARisposta("Domanda", "Titolo", ".\\"), "C:\\Perseo\\");
    ASSERT_EQ(d.asked().size(), 3u);
    for (const auto& a : d.asked()) {
        EXPECT_EQ(a.title, "Titolo");
        EXPECT_EQ(a.defaultText, ".\\");
    }
}

TEST_F(LinksCommon, TheGuestInHouseOfARoomInBothForms) {
    archives.add("Scheda_Cliente.mdb", "Scheda_Cliente",
                 {"NumeroHotel", "NumeroProgressivo", "NumeroCamera", "NumeroComponente", "Partito", "NomeCliente",
                  "DataArrivo", "DataPartenza"},
                 {{1, 30, "12", 1, "N", "ROSSI MARIO", "20030301", "20030305"},
                  {1, 25, "12", 2, "N", "ROSSI ANNA", "20030302", "20030305"},   // not the first of the room
                  {2, 20, "12", 1, "N", "ALTRO HOTEL", "20030303", "20030305"},
                  {1, 10, "12", 1, "S", "PARTITO", "20030201", "20030202"}});
    // Card 10 comes first but has departed, so 20 answers although it belongs to hotel 2. The
    // other form passes over 20 for its hotel and 25 for its NumeroComponente 2, and reaches 30.
    auto any = ospiteInCasa(folder.path(), "12", Ospite::QualsiasiScheda);
    ASSERT_TRUE(any);
    EXPECT_EQ(any->NomeCliente, "ALTRO HOTEL");
    auto first = ospiteInCasa(folder.path(), "12", Ospite::PrimoComponenteAlbergo1);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->NomeCliente, "ROSSI MARIO");
    EXPECT_EQ(dataSchermo(first->DataArrivo), "01/03/2003");
    EXPECT_FALSE(ospiteInCasa(folder.path(), "12' Or '1'='1", Ospite::QualsiasiScheda));
    EXPECT_FALSE(ospiteInCasa(folder.path(), "13", Ospite::QualsiasiScheda));

    archives.add("NumeriCamere.mdb", "NumeriCamere", {"NumeroCamera"}, {{"12"}});
    EXPECT_TRUE(cameraEsiste(folder.path(), "12"));
    EXPECT_FALSE(cameraEsiste(folder.path(), "1' Or '1'='1"));
}

TEST_F(LinksCommon, AnAppendIsRefusedWhileAnotherProcessHoldsTheFile) {
    const auto file = folder.path() / "FILE.INP";
    EXPECT_EQ(aggiungiRighe(file, {"a", "b"}), Esito::Fatto);
    EXPECT_EQ(aggiungiEsclusivo(file, "c\r\n"), Esito::Fatto);
    EXPECT_EQ(folder.read("FILE.INP"), "a\r\nb\r\nc\r\n");
    {
        testing::FileHolder holder(file);
        // Without a real hold the refusal below would prove nothing, so the test stops here if the
        // other process did not get the lock.
        ASSERT_TRUE(holder.held());
        EXPECT_EQ(aggiungiRighe(file, {"d"}), Esito::Occupato);
    }
    // The holder's destructor has ended its process by now, which frees the lock. The single "d"
    // in the final contents shows that the refused attempts left nothing behind.
    EXPECT_EQ(aggiungiRighe(file, {"d"}), Esito::Fatto);
    EXPECT_EQ(folder.read("FILE.INP"), "a\r\nb\r\nc\r\nd\r\n");
    // Opening creates a missing file but not a missing folder, so this is an error and not a held
    // file.
    EXPECT_EQ(aggiungiRighe(folder.path() / "manca" / "FILE.INP", {"x"}), Esito::Errore);
}

} // namespace
} // namespace links

// The window: its buttons where the clerk knows them, a click that converts, and what it says.
#include "programs/ArchiveMigrate/desk.h"
#include "programs/ArchiveMigrate/imports.h"

#include "archives/definitions.h"
#include "platform/files/files.h"
#include "platform/shell/settings.h"
#include "platform/ui/text.h"
#include "testing/archives/archive_folder.h"
#include "testing/ui/screenshot.h"
#include "testing/ui/scripted_dialogs.h"

#include <gtest/gtest.h>

using namespace archivemigrate;
namespace F = archives::file;

namespace {

class Desk : public testing_support::InArchivesFolder {
protected:
    void SetUp() override { shell::deleteSetting(shell::kApplication, kSezione); }
    void TearDown() override { shell::deleteSetting(shell::kApplication, kSezione); }
    void copia(const std::string& nome) {
        files::copy(testing_support::sourceDir() / "programs/ArchiveMigrate/testdata" / nome, folder.path() / nome);
    }
    testing_ui::ScriptedDialogs dialogs;
};

} // namespace

TEST_F(Desk, ButtonsInTheirGrid) {
    DeskTop desk(folder.path());
    EXPECT_EQ(desk.caption(), "Conversione Archivi (Ascii - Access)");
    EXPECT_EQ(desk.Tasto.count(), 25);
    EXPECT_EQ(ui::text(desk.Tasto(0)), "Clienti Abituali");
    EXPECT_EQ(ui::text(desk.Tasto(13)), "Documenti Fisc.");
    EXPECT_EQ(ui::text(desk.Tasto(24)), "&Esci");
    // Column 4, row 6 for "Documenti Fisc."; column 3, row 2 for "Statistiche".
    EXPECT_EQ(desk.Tasto(13).geometry().topLeft(), QPoint(ui::Form::twips(4800), ui::Form::twips(2520)));
    EXPECT_EQ(desk.Tasto(16).geometry().topLeft(), QPoint(ui::Form::twips(3240), ui::Form::twips(600)));
    EXPECT_TRUE(desk.Tasto(24).font().bold());
    // Every button inside the window.
    desk.Tasto.each([&](int, QPushButton& b) { EXPECT_TRUE(desk.rect().contains(b.geometry())) << ui::text(b).c_str(); });
}

TEST_F(Desk, AClickConvertsItsFile) {
    archives.create(F::ClientiAbituali);
    copia("vfhabi01.dat");
    DeskTop desk(folder.path());
    desk.show();
    desk.Tasto(tasto::ClientiAbituali).click();
    ASSERT_TRUE(desk.ultimoEsito());
    EXPECT_EQ(desk.ultimoEsito()->registrateIn("ClientiAbituali"), 3);
    // A clean run says nothing: the window shows the count and the last record.
    EXPECT_TRUE(dialogs.asked().empty());
    EXPECT_EQ(ui::text(*desk.Label1), "3");
    EXPECT_EQ(desk.Text1->value(), "DANGELO SARA");
    testing_ui::saveScreenshot(desk, "ArchiveMigrate_DeskTop");
}

TEST_F(Desk, WhatItCannotDoIsSaid) {
    archives.create(F::CodiciVari);
    copia("vfhcod01.dat");
    DeskTop desk(folder.path());
    desk.clickTasto(tasto::CodiciVari);       // two kinds of code are read and left out
    desk.clickTasto(tasto::ClientiAbituali);  // no old file
    desk.clickTasto(9);                       // the old system kept no file: nothing at all
    desk.clickTasto(tasto::Acconti);          // no old file either
    shell::saveSetting(shell::kApplication, kSezione, kChiaveCodicePagina, "852");
    desk.clickTasto(tasto::ClientiAbituali);
    const std::vector<std::string> expected{
        "Codici Vari: 9 righe lette; registrate: CodiciVari 7.\r\nNon registrata 1 riga (codici di tipo 2): 6.\r\n"
        "Non registrata 1 riga (codici di tipo 4): 7.",
        "Clienti Abituali: manca il file vfhabi01.dat nella cartella degli archivi: nulla è stato convertito.",
        "Acconti: manca il file vfhacc01.dat nella cartella degli archivi: nulla è stato convertito.",
        "Impostazione CodicePagina non valida: ammessi 850, 437 o 1252."};
    EXPECT_EQ(dialogs.texts(), expected);
    EXPECT_EQ(dialogs.asked()[0].icon, ui::Icon::Information);
    EXPECT_EQ(dialogs.asked()[1].icon, ui::Icon::Warning);
}

TEST_F(Desk, EsciClosesTheWindow) {
    DeskTop desk(folder.path());
    desk.show();
    desk.Tasto(kEsci).click();
    EXPECT_FALSE(desk.isVisible());
}

/*
 * Drives the sales digest's window as a clerk would and checks focus, field contents, messages and
 * the files left behind. The fixture supplies two invoicing groups and an empty invoice archive,
 * so a run gives predictable rows with zero amounts. Some tests call the Enter handler directly
 * and read where the focus went; others press the buttons. The start of the printing program is
 * recorded, and the password reply is scripted for each window.
 */
#include "programs/SalesDigest/desk.h"

#include "programs/SalesDigest/vendite.h"

#include "platform/db/recordset.h"
#include "platform/ui/text.h"
#include "testing/ui/keys.h"
#include "testing/ui/management_desk.h"
#include "testing/ui/screenshot.h"
#include "testing/ui/shell_recorder.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace salesdigest {
namespace {

using V = std::vector<std::string>;

class Desk : public testing_ui::ManagementDesk {
protected:
    void SetUp() override {
        // The base set-up goes first; the archives are added on top of it.
        ManagementDesk::SetUp();
        // Two group heads, 1 and 3, so a run gives two rows per step.
        archives.add("VociFattura.mdb", "VociFattura", {"NumeroHotel", "Codice", "Descrizione", "GruppoFatturazione"},
                     {{1, 1, "Camere", 1}, {1, 3, "Bar", 3}});
        archives.create("Fatture.mdb");
    }
    // The name of the control that has the focus after Enter in field `index` holding `text`.
    std::string enter(SDDeskTop& desk, int index, const std::string& text) {
        // setValue and the direct call stand for typing and Enter. The window must be active, or
        // no control would have the focus to report.
        desk.Text1(index).setValue(text);
        desk.Text1(index).setFocus();
        desk.enterPressed(index);
        QWidget* w = QApplication::focusWidget();
        return w ? w->objectName().toStdString() : "";
    }
    void fill(SDDeskTop& desk, const V& values) {
        for (int i = 0; i < 4; ++i) desk.Text1(i).setValue(values[static_cast<size_t>(i)]);
    }
    // Counts the rows by reading the digest's archive from the folder, so it shows what was really
    // written.
    size_t rows() {
        db::Database d = archives.open(kArchivio);
        size_t n = 0;
        for (db::Recordset rs = d.openRecordset("SalesDigest"); !rs.eof(); rs.moveNext()) ++n;
        return n;
    }
    // Takes the place of the shell: starts are noted, and a program can be declared missing.
    testing_ui::ShellRecorder shell;
};

TEST_F(Desk, AsDesignedAfterTheStartUp) {
    SDDeskTop desk(state, folder.path(), answer("S"));
    testing_ui::showActive(desk);
    // Lets the queued start-up and access check finish before the window is examined.
    testing_ui::settle();
    ASSERT_TRUE(desk.isVisible());
    EXPECT_TRUE(desk.Text1(0).hasFocus());
    EXPECT_EQ(desk.objectName(), "SDDeskTop");
    EXPECT_EQ(desk.caption(), "Rapporto sulle Vendite");
    EXPECT_EQ(ui::cp(desk.SSFrame1().title()), "Selezione Dati ");
    EXPECT_EQ(ui::cp(desk.SSFrame2().title()), "Elaborazione ");
    const char* caselle[] = {"Fatturato", "Produzione", "Giornaliero", "Mensile"};
    const char* etichette[] = {"Dalla data", "Alla data", "Dalla voce", "Alla voce"};
    const int lunghezze[] = {10, 10, 4, 4};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(ui::cp(desk.Chk(i).text()), caselle[i]);
        EXPECT_EQ(desk.Chk(i).isChecked(), i % 2 == 0) << i;
        EXPECT_EQ(ui::cp(desk.Label1(i).text()), etichette[i]);
        EXPECT_EQ(desk.Text1(i).maxLength(), lunghezze[i]);
        EXPECT_EQ(desk.Text1(i).value(), "");
    }
    EXPECT_EQ(ui::cp(desk.T(0).text()), "&Stampa");
    EXPECT_EQ(ui::cp(desk.T(1).text()), "&Esci");
    EXPECT_EQ(state.NumeroHotel, 0) << "the start-up sets no hotel of its own";
    // January's length is filled in, which shows that the start-up did run although the hotel
    // stays 0.
    EXPECT_EQ(state.GiorniMese[1], 31);
    // These values and the label texts below serve the screenshot.
    fill(desk, {"01/03/2024", "31/03/2024", "1", "9999"});
    ui::setText(desk.Label2(0), "CAMERE");
    ui::setText(desk.Label2(1), "Data : 31/03/2024 Importo : 1250,5");
    testing_ui::saveScreenshot(desk, "SalesDigest_SDDeskTop");
    desk.buttonClicked(1);
    EXPECT_FALSE(desk.isVisible());
}

TEST_F(Desk, ARefusedPasswordEndsTheProgram) {
    // The reply "N" fails the access check made on activation, and the window closes itself.
    SDDeskTop desk(state, folder.path(), answer("N"));
    testing_ui::showActive(desk);
    testing_ui::settle();
    EXPECT_FALSE(desk.isVisible());
}

TEST_F(Desk, TheEnterChain) {
    SDDeskTop desk(state, folder.path(), answer("S"));
    testing_ui::showActive(desk);
    EXPECT_EQ(enter(desk, 0, "010324"), "Text1_1");
    EXPECT_EQ(desk.Text1(0).value(), "01/03/2024");
    // The century depends on the two digits: 24 becomes 2024, 99 becomes 1999.
    EXPECT_EQ(enter(desk, 0, "010399"), "Text1_1");
    EXPECT_EQ(desk.Text1(0).value(), "01/03/1999");
    EXPECT_EQ(enter(desk, 0, "310299"), "Text1_0");
    EXPECT_EQ(desk.Text1(0).value(), "") << "no such day: emptied";

    desk.Text1(0).setValue("01/03/2024");
    EXPECT_EQ(enter(desk, 1, "31032024"), "Text1_2");
    EXPECT_EQ(desk.Text1(1).value(), "31/03/2024");
    // 29/02/2024 is a real date, so it is kept; it is merely earlier than 01/03/2024.
    EXPECT_EQ(enter(desk, 1, "290224"), "Text1_0") << "before the first date: back, both kept";
    EXPECT_EQ(desk.Text1(0).value(), "01/03/2024");
    EXPECT_EQ(desk.Text1(1).value(), "29/02/2024");
    EXPECT_EQ(enter(desk, 1, "xx"), "Text1_1");
    EXPECT_EQ(desk.Text1(1).value(), "");
    // Set without Enter, so an impossible date can stand in the first box when the second is
    // confirmed.
    desk.Text1(0).setValue("31/02/2024");
    EXPECT_EQ(enter(desk, 1, "310324"), "Text1_0");
    EXPECT_EQ(desk.Text1(0).value(), "") << "the first date refused now";

    // An empty first code becomes 0 and the focus moves on; a negative one is also replaced by 0,
    // but the focus stays.
    EXPECT_EQ(enter(desk, 2, ""), "Text1_3");
    EXPECT_EQ(desk.Text1(2).value(), "0");
    EXPECT_EQ(enter(desk, 2, "-3"), "Text1_2");
    EXPECT_EQ(desk.Text1(2).value(), "0");
    EXPECT_EQ(enter(desk, 2, "5"), "Text1_3");
    // A negative last code is replaced by 9999 and the focus stays, so the clerk sees the new
    // value.
    EXPECT_EQ(enter(desk, 3, "-5"), "Text1_3");
    EXPECT_EQ(desk.Text1(3).value(), "9999");
    EXPECT_EQ(enter(desk, 3, "4"), "Text1_2") << "below the first: back, both kept";
    EXPECT_EQ(desk.Text1(2).value(), "5");
    EXPECT_EQ(desk.Text1(3).value(), "4");
    // A last code equal to the first is in order, and the chain ends at the print button.
    EXPECT_EQ(enter(desk, 3, "5"), "T(0)");
}

TEST_F(Desk, EachPairHoldsOneTick) {
    SDDeskTop desk(state, folder.path(), answer("S"));
    testing_ui::showActive(desk);
    // Boxes 1 and 3 start clear, so the first click ticks them and the second clears them again.
    for (int i : {1, 3}) {
        desk.Chk(i).click();
        EXPECT_TRUE(desk.Chk(i).isChecked());
        EXPECT_FALSE(desk.Chk(i - 1).isChecked());
        EXPECT_TRUE(desk.Text1(0).hasFocus());
        desk.Chk(i).click();
        EXPECT_FALSE(desk.Chk(i).isChecked());
        EXPECT_TRUE(desk.Chk(i - 1).isChecked()) << "clearing one ticks its partner";
    }
}

TEST_F(Desk, StampaRunsTheDigestAndRefusesALastCodeOrADateItCannotTake) {
    SDDeskTop desk(state, folder.path(), answer("S"));
    testing_ui::showActive(desk);
    desk.Chk(3).click();  // monthly
    fill(desk, {"01/01/2024", "31/12/2024", "1", "9999"});
    desk.buttonClicked(0);
    EXPECT_TRUE(dialogs.asked().empty());
    // Twelve monthly steps for each of the two groups.
    EXPECT_EQ(rows(), 24u);
    // The labels keep the last progress shown: the last group at its last step.
    EXPECT_EQ(ui::cp(desk.Label2(0).text()), "Bar");
    EXPECT_EQ(ui::cp(desk.Label2(1).text()), "Data : 01/12/2024 Importo : 0");
    EXPECT_EQ(shell.lines(), V{"start Tipora.exe"});
    // Kept to prove that the refusals below leave the parameters file as it was.
    const std::string pss = folder.read("Tipora.pss");

    // Each row has one wrong field. "40000" is a number but exceeds 16 bits, and "010124" would be
    // accepted with Enter but is not normalised by the print button.
    const std::vector<std::pair<V, std::string>> rifiuti = {
        {{"01/01/2024", "31/12/2024", "1", ""}, "Alla voce non valida: scrivere un codice intero da -32768 a 32767."},
        {{"01/01/2024", "31/12/2024", "1", "40000"}, "Alla voce non valida: scrivere un codice intero da -32768 a 32767."},
        {{"01/01/2024", "31/12/2024", "1", "1,5"}, "Alla voce non valida: scrivere un codice intero da -32768 a 32767."},
        {{"010124", "31/12/2024", "1", "9999"}, "Dalla data non valida: scrivere la data come gg/mm/aaaa."},
        {{"01/01/2024", "32/12/2024", "1", "9999"}, "Alla data non valida: scrivere la data come gg/mm/aaaa."},
    };
    for (const auto& [campi, messaggio] : rifiuti) {
        // Comparing with the count before shows that each refusal opens exactly one box.
        const size_t prima = dialogs.asked().size();
        fill(desk, campi);
        desk.buttonClicked(0);
        ASSERT_EQ(dialogs.asked().size(), prima + 1) << messaggio;
        EXPECT_EQ(dialogs.asked().back().text, messaggio);
        EXPECT_EQ(dialogs.asked().back().title, "Rapporto sulle Vendite");
    }
    EXPECT_EQ(shell.lines(), V{"start Tipora.exe"}) << "nothing started";
    EXPECT_EQ(folder.read("Tipora.pss"), pss);
    EXPECT_EQ(rows(), 24u);

    const size_t prima = dialogs.asked().size();
    shell.missing("Tipora.exe");
    // No group lies between 1 and -7, so the run is valid and gives no rows.
    fill(desk, {"01/01/2024", "31/01/2024", "1", "-7"});
    desk.buttonClicked(0);
    ASSERT_EQ(dialogs.asked().size(), prima + 1);
    EXPECT_EQ(dialogs.asked().back().text,
              "Il rapporto è pronto in SalesDigest.mdb, ma il programma di stampa non si avvia:\r\n"
              "Impossibile avviare il programma 'Tipora.exe': non trovato");
    // The 24 earlier rows are gone: the digest was replaced before the start of the printing
    // program failed.
    EXPECT_EQ(rows(), 0u);
    // The last code is written as a number followed by a blank, the other fields as typed.
    EXPECT_EQ(folder.read("Tipora.pss"), "SalesDigest.st2\r\n01/01/2024\r\n31/01/2024\r\n1\r\n-7 \r\n");
}

} // namespace
} // namespace salesdigest

/*
 * Tests the scan from form files written to a temporary folder through to the database rows and
 * the phrase file, and the window that starts it. Most cases write small *.frm texts, call
 * aggiorna and compare the stored rows or the file's exact bytes. One feeds randomly damaged text
 * straight to leggiFinestra, and the last one clicks the button of a real form.
 */
#include "programs/PhraseBase/phrase_form.h"

#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "platform/files/line_file.h"
#include "testing/temp_folder.h"
#include "testing/ui/keys.h"
#include "testing/ui/screenshot.h"
#include "testing/ui/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <random>

using namespace phrasebase;

namespace {

// Ends every line with CR LF, the last one included.
std::string frm(const std::vector<std::string>& lines) {
    std::string s;
    for (const std::string& l : lines) s += l + "\r\n";
    return s;
}

// The smallest complete file: a title, one button, and an "Attribute" line that ends the
// description. It gives two texts, Prova and &Ok.
const std::string kEsempio = frm({"VERSION 5.00", "Begin VB.Form Esempio", "   Caption         =   \"Prova\"",
                                  "   ClientHeight    =   1000", "   Begin VB.CommandButton Command1",
                                  "      Caption         =   \"&Ok\"", "      Height          =   300", "   End", "End",
                                  "Attribute VB_Name = \"Esempio\"", "Private Sub Command1_Click()", "End Sub"});

class PhraseBase : public testing_support::InTempFolder {
protected:
    // Gives each row as window|text|translation. A fresh row ends in "| ", the blank being the
    // unfilled translation. The tables are opened anew on each call, so this sees what aggiorna
    // left in the file.
    std::vector<std::string> rows(Tipo t) {
        db::Database d = db::Database::open(kLinguaggio, folder.path(), true);
        std::vector<std::string> out;
        db::Recordset rs = d.openRecordset(tabella(t), db::RecordsetType::Snapshot);
        for (; !rs.eof(); rs.moveNext())
            out.push_back(rs.value("NomeFinestra").toText() + "|" + rs.value("TestoOriginale").toText() + "|" +
                          rs.value("TestoTradotto").toText());
        return out;
    }
    testing_ui::ScriptedDialogs dialogs;
};

// Checks the whole path with exact bytes: the section line, the title with mark 0, then the button
// with mark 1.
TEST_F(PhraseBase, AWindowTitledWithOneButton) {
    folder.write("Esempio.frm", kEsempio);
    Esito e = aggiorna(folder.path());
    EXPECT_TRUE(e.problemi.empty());
    EXPECT_EQ(folder.read(kFileFrasi), "[Esempio]\r\nProva= ,#0,0,0,0,0\r\n&Ok= ,#1,0,0,0,0\r\n");
    EXPECT_EQ(rows(Tipo::Tasti), std::vector<std::string>{"Esempio|&Ok| "});
}

TEST_F(PhraseBase, ASecondScanAddsNothingAndKeepsTranslations) {
    folder.write("Esempio.frm", kEsempio);
    folder.write("Altra.frm", frm({"Begin VB.Form Altra", "Caption = \"Seconda\"", "Begin VB.Label Label1",
                                   "Caption = \"Nome:\"", "End", "End", "Attribute VB_Name = \"Altra\"",
                                   "  MsgBox \"Dati salvati\", vbOKOnly, \"Altra\""}));
    // Two texts come from Esempio.frm and four from Altra.frm: the title, the label and both texts
    // of the MsgBox.
    EXPECT_EQ(aggiorna(folder.path()).aggiunti, 6);
    const std::string file = folder.read(kFileFrasi);
    {
        db::Database d = db::Database::open(kLinguaggio, folder.path());
        // Stands in for a translator's entry; the second scan must find the row by window and
        // original text and leave this field as it is.
        d.execute("UPDATE Tasti SET TestoTradotto = '&Ok (en)'");
    }
    EXPECT_EQ(aggiorna(folder.path()).aggiunti, 0);
    EXPECT_EQ(folder.read(kFileFrasi), file);
    EXPECT_EQ(rows(Tipo::Tasti), std::vector<std::string>{"Esempio|&Ok|&Ok (en)"});
    // Sections follow the window names, so Altra precedes Esempio although it was written second.
    // Within Altra the order is title, label, message texts.
    EXPECT_EQ(file, "[Altra]\r\nSeconda= ,#0,0,0,0,0\r\nNome:= ,#2,0,0,0,0\r\nDati salvati= ,#4,0,0,0,0\r\n"
                    "Altra= ,#4,0,0,0,0\r\n[Esempio]\r\nProva= ,#0,0,0,0,0\r\n&Ok= ,#1,0,0,0,0\r\n");
}

// Property blocks and controls without a caption never misfile the captions that follow.
TEST_F(PhraseBase, EachCaptionUnderItsOwnControl) {
    // Text1 has no table but still opens a block. Its "End" must close only that block, so that
    // Data: goes to Label1; the frame itself has no caption, and Etichette2 stays empty.
    folder.write("Blocchi.frm",
                 frm({"Begin VB.Form Blocchi", "   Caption = \"Finestra\"", "   BeginProperty Font",
                      "      Name = \"Arial\"", "   EndProperty", "   Begin Threed.SSFrame Frame1",
                      "      BeginProperty Font", "         Size = 8", "      EndProperty",
                      "      Begin VB.TextBox Text1", "         Text = \"x\"", "      End",
                      "      Begin VB.Label Label1", "         Caption = \"Data:\"", "      End", "   End",
                      "   Begin VB.CommandButton Command1", "      Caption = \"&Esci\"", "   End",
                      "   Begin VB.Menu mnuFile", "      Caption = \"&File\"", "   End", "End",
                      "Attribute VB_Name = \"Blocchi\""}));
    aggiorna(folder.path());
    // The menu caption is stored with the titles, after the form's own.
    EXPECT_EQ(rows(Tipo::Titoli), (std::vector<std::string>{"Blocchi|Finestra| ", "Blocchi|&File| "}));
    EXPECT_EQ(rows(Tipo::Etichette), std::vector<std::string>{"Blocchi|Data:| "});
    EXPECT_EQ(rows(Tipo::Tasti), std::vector<std::string>{"Blocchi|&Esci| "});
    EXPECT_TRUE(rows(Tipo::Etichette2).empty());
}

TEST_F(PhraseBase, MessagesAndOddFiles) {
    // No "Attribute" line: all description, so the MsgBox line is no message.
    folder.write("A.frm", frm({"Begin VB.Form Senza", "Caption = \"Titolo\"", "End", "MsgBox \"uno\", 0, \"due\""}));
    // A file without a form line keeps the window of the file before it.
    folder.write("B.frm", frm({"Attribute VB_Name = \"B\"", "  MsgBox \"L'archivio e' pieno\", 16, \"Attenzione\"",
                               "  MsgBox \"solo uno\"", "  x = InputBox(\"Codice\", \"Ricerca\")"}));
    // A window without captions has its messages in the base but no section in the file.
    folder.write("C.frm", frm({"Begin VB.Form Muta", "End", "Attribute VB_Name = \"Muta\"",
                               "MsgBox \"Fatto\", 0, \"Muta\"", "MsgBox " + std::string("\"") + std::string(120, 'x') +
                                   "\", 0, \"Lungo\""}));
    // The three files depend on being scanned as A, B, C: B has no form line and takes the name
    // Senza from A.
    Esito e = aggiorna(folder.path());
    // Only the first apostrophe of L'archivio e' pieno is changed. "solo uno" has two quotes and
    // is skipped, and the 120 characters are cut to 100.
    EXPECT_EQ(rows(Tipo::TestoInputOutput),
              (std::vector<std::string>{"Senza|L\xB4" "archivio e' pieno| ", "Senza|Attenzione| ", "Senza|Codice| ",
                                        "Senza|Ricerca| ", "Muta|Fatto| ", "Muta|Muta| ", "Muta|" + std::string(100, 'x') + "| ",
                                        "Muta|Lungo| "}));
    // The cut text is the only problem: a description without an "Attribute" line is not reported
    // as long as its blocks are closed.
    ASSERT_EQ(e.problemi.size(), 1u);
    EXPECT_NE(e.problemi[0].find("C.frm: testo più lungo di 100 caratteri"), std::string::npos) << e.problemi[0];
    const std::string file = folder.read(kFileFrasi);
    EXPECT_EQ(file.find("[Muta]"), std::string::npos);
    EXPECT_EQ(file.substr(0, 7), "[Senza]");
}

// Damaged window files: never a failure, every text found still stored.
TEST_F(PhraseBase, DamagedWindowFiles) {
    // The fixed seed gives the same edits on every run, so a failing round number can be
    // reproduced.
    std::mt19937 rng(5);
    // The added label and property block stay open. They follow the "Attribute" line, so they are
    // read as description only in rounds where an edit breaks that word.
    const std::string base = kEsempio + "Begin VB.Label L\r\nCaption = \"\xE0\"\r\nBeginProperty Font\r\n";
    for (int round = 0; round < 300; ++round) {
        std::string s = base;
        const int edits = 1 + static_cast<int>(rng() % 6);
        // An erase can empty the text, and the remainder by a size of zero below would be
        // undefined.
        for (int k = 0; k < edits && !s.empty(); ++k) {
            size_t at = rng() % s.size();
            switch (rng() % 3) {
            // erase stops at the end of the string, so a count reaching past it does no harm.
            case 0: s.erase(at, 1 + rng() % 8); break;
            // Picks one of six characters: a quote, CR, LF, B, E or a blank, the ones that make or
            // break texts, lines and block words.
            case 1: s.insert(at, 1, "\"\r\nBE "[rng() % 6]); break;
            default: s[at] = static_cast<char>(rng() % 256);
            }
        }
        std::vector<std::string> problemi;
        std::string finestra;
        EXPECT_NO_THROW(leggiFinestra(files::splitLines(s), finestra, "x.frm", problemi)) << round;
    }
    // The first 90 bytes end within the ClientHeight line: the title has been read but the form
    // block is still open. This takes a broken file through the database as well.
    folder.write("Rotta.frm", base.substr(0, 90));
    EXPECT_NO_THROW(aggiorna(folder.path()));
}

TEST_F(PhraseBase, TheWindow) {
    folder.write("Esempio.frm", kEsempio);
    PhraseBaseForm form(folder.path());
    // The constructor alone must have made the database, before any click.
    EXPECT_TRUE(files::exists(files::resolve(folder.path(), kLinguaggio)));
    EXPECT_EQ(form.caption(), "Creazione DB \"Linguaggio\"");
    testing_ui::showActive(form);
    testing_ui::saveScreenshot(form, "PhraseBase_PhraseBase");
    form.Tasto().click();
    // click() runs ok() to its end before it returns, so the window is already closed here.
    EXPECT_FALSE(form.isVisible());
    // No message may appear when the scan had no problems.
    EXPECT_TRUE(dialogs.asked().empty());
    EXPECT_EQ(folder.read(kFileFrasi).substr(0, 9), "[Esempio]");
}

} // namespace

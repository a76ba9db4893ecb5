// The front office's windows in the demonstration: the passwords WindowLocks keeps in
// CodIns.mdb, and two window source files for PhraseBase.
#include "programs/MakeDemoArchives/demo_folder.h"

#include "archives/definitions.h"
#include "platform/db/database.h"
#include "platform/files/files.h"
#include "platform/files/line_file.h"

namespace demo {

namespace {

// One row of CodIns. The password is stored as it stands here, so a window listed with a single
// space gets that space in its Codice field, not an empty text.
struct Window {
    const char* name;
    const char* title;
    const char* password;
};
// The names frmCassa and frmTariffe also have a source file below; the other four windows exist
// only as rows.
const Window kWindows[] = {
    {"frmCassa", "Cassa", " "},
    {"frmChiusura", "Chiusura giornaliera", "DIREZIONE"},
    {"frmFatture", "Emissione fatture", "CONTABILE"},
    {"frmAnnullaDoc", "Annullamento documenti", "DIREZIONE"},
    {"frmTariffe", "Listini e tariffe dell'albergo", " "},
    {"frmStatistiche", "Statistiche", " "},
};

// Mixes texts a user reads, at several depths (the form, a label inside a frame, buttons, a menu,
// a message box), with quoted strings nobody reads on screen, such as the control library, the
// font name and VB_Name. The message holds an apostrophe and some captions an ampersand, so a
// reader of this file meets both.
const std::vector<std::string> kCassa = {
    "VERSION 5.00",
    "Object = \"{0BA686C6-F7D3-101A-993E-0000C0EF6F5E}#1.0#0\"; \"THREED32.OCX\"",
    "Begin VB.Form frmCassa",
    "   Caption         =   \"Cassa\"",
    "   ClientHeight    =   4200",
    "   BeginProperty Font",
    "      Name            =   \"MS Sans Serif\"",
    "      Size            =   8.25",
    "   EndProperty",
    "   Begin Threed.SSFrame Frame1",
    "      Height          =   1500",
    "      Begin VB.Label Label1",
    "         Caption         =   \"Importo:\"",
    "      End",
    "      Begin VB.TextBox Text1",
    "         Text            =   \"0\"",
    "      End",
    "   End",
    "   Begin VB.CommandButton Command1",
    "      Caption         =   \"&Registra\"",
    "   End",
    "   Begin VB.CommandButton Command2",
    "      Caption         =   \"&Esci\"",
    "   End",
    "   Begin VB.Menu mnuStampa",
    "      Caption         =   \"&Stampa\"",
    "   End",
    "End",
    "Attribute VB_Name = \"frmCassa\"",
    "Private Sub Command1_Click()",
    "    If Val(Text1.Text) = 0 Then MsgBox \"Manca l'importo\", 48, \"Cassa\"",
    "End Sub",
};

// A smaller form with no frame or menu. Its code asks through InputBox, which takes two texts in
// one call, the prompt and the title.
const std::vector<std::string> kTariffe = {
    "VERSION 5.00",
    "Begin VB.Form frmTariffe",
    "   Caption         =   \"Listini e tariffe\"",
    "   Begin VB.Label Label1",
    "      Caption         =   \"Listino:\"",
    "   End",
    "   Begin VB.CommandButton Command1",
    "      Caption         =   \"&Ok\"",
    "   End",
    "End",
    "Attribute VB_Name = \"frmTariffe\"",
    "Private Sub Command1_Click()",
    "    Codice = InputBox(\"Codice del listino\", \"Listini\")",
    "End Sub",
};

} // namespace

// CodIns.mdb is opened in `folder` and filled in one transaction, so its six rows appear together
// or not at all. The two source files come after the commit and are not covered by it.
void makeWindows(const std::filesystem::path& folder) {
    db::Database d = db::Database::open(archives::file::CodIns, folder);
    d.beginTrans();
    // The texts are bound as parameters, so the apostrophe in "Listini e tariffe dell'albergo"
    // needs no doubling in the SQL.
    for (const Window& w : kWindows)
        d.execute("INSERT INTO CodIns (NumeroHotel, NomeFrm, TitoloFrm, Codice) VALUES (1, ?, ?, ?)",
                  {db::Value(std::string(w.name)), db::Value(std::string(w.title)), db::Value(std::string(w.password))});
    d.commitTrans();
    // Each file is named after the VB_Name inside it; rename both together.
    files::writeLines(folder / "frmCassa.frm", kCassa);
    files::writeLines(folder / "frmTariffe.frm", kTariffe);
}

} // namespace demo

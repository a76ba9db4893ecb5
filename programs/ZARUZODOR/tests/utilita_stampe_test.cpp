/*
 * Checks the launcher, which reads a numbered list file, shows its lines in a grid and starts what
 * the chosen line names. A line gives a caption and a command, and the ending of the command
 * decides whether it is a report, a program, a template or another file. Before a start the
 * operator is identified, if the option letters ask for it, and a row goes into Storico.mdb;
 * targets that cannot be found are refused before that row. The free call takes a program name
 * from the clerk instead of the list and logs in the same way.
 */
#include "programs/ZARUZODOR/utilita_stampe.h"

#include "framework/program_state.h"
#include "platform/files/files.h"
#include "testing/archives/archive_folder.h"
#include "testing/ui/keys.h"
#include "testing/ui/modal.h"
#include "testing/ui/screenshot.h"
#include "testing/ui/scripted_dialogs.h"
#include "testing/ui/shell_recorder.h"

#include <gtest/gtest.h>

using namespace zaruzodor;

namespace {

using testing_ui::Started;

// Holds the archives, the program state and the recorders that stand in for dialogs and program
// starts, so no test runs a real program.
class Launcher : public testing_support::InArchivesFolder {
protected:
    testing_ui::ScriptedDialogs dialogs;
    testing_ui::ShellRecorder shell;
    framework::ProgramState state;
    void SetUp() override {
        state.NumeroHotel = 1;
        state.Param(1) = "12";
        archives.create("Storico.mdb");
        // Operators are the rows of type 7 in hotel 1. CASH has another type, ALT another hotel,
        // and the second MR shows that the first row found wins.
        archives.add("CodiciVari.mdb", "CodiciVari", {"NumeroHotel", "Tipo", "Sigla", "Descrizione"},
                     {{1, 4, "CASH", "CONTANTI"}, {2, 7, "ALT", "ALTRO HOTEL"}, {1, 7, "MR", "MARIO ROSSI"},
                      {1, 7, "MR", "SECONDO"}, {1, 4, "PG", "PAGAMENTO"}});
    }
    // The forms below are opened with list number 7, which is the 7 in this file name.
    void elenco(const std::string& bytes) { files::writeFile(folder.path() / "OVUtils7.txt", bytes); }
    // The target just has to exist; its content plays no part.
    void file(const char* nome) { files::writeFile(folder.path() / nome, "x"); }
    std::vector<std::string> log() {
        return archives.rowsAsText("Storico.mdb", "SELECT * FROM Storico", {"NumeroHotel", "TipoOp", "Operatore", "Operazione"});
    }
};

// The line is split at its first comma, so "Prog.EXE,a,b" stays whole. The caption keeps its
// trailing blank while the command is trimmed, and an empty line is an entry too, which makes
// five.
TEST_F(Launcher, ListLinesGiveCaptionCommandAndKind) {
    elenco("Titolo , Report.stp\r\nSenza virgola\r\n\r\nProgramma,Prog.EXE,a,b\nModello,  M.St2  \r\n");
    const auto voci = leggiElenco(folder.path(), 7);
    ASSERT_TRUE(voci);
    ASSERT_EQ(voci->size(), 5u);
    EXPECT_EQ((*voci)[0].didascalia, "Titolo ");
    EXPECT_EQ((*voci)[0].comando, "Report.stp");
    EXPECT_EQ((*voci)[1].didascalia, "Senza virgola");
    EXPECT_EQ((*voci)[1].comando, "");
    EXPECT_EQ((*voci)[2].didascalia, "");
    EXPECT_EQ((*voci)[3].comando, "Prog.EXE,a,b");
    EXPECT_EQ((*voci)[4].comando, "M.St2");
    // The lookup ignores blanks around the caption, so "  Titolo" finds "Titolo ".
    EXPECT_EQ(comandoDi(folder.path(), 7, "  Titolo"), "Report.stp");
    EXPECT_EQ(comandoDi(folder.path(), 7, "Nessuno"), "");
    // A list without a file gives no value, which differs from an empty list.
    EXPECT_FALSE(leggiElenco(folder.path(), 8));

    struct Caso {
        const char* comando;
        Genere genere;
    } casi[] = {{"a.stp", Genere::Stampa}, {"A.STP", Genere::Stampa}, {"x.Exe", Genere::Programma},
                {"t.sT2", Genere::Modello}, {"d.pdf", Genere::File}, {"xe", Genere::File}};
    // Capitals make no difference here, and "xe" is too short to hold an ending and counts as a
    // plain file.
    for (const Caso& c : casi) EXPECT_EQ(genereDi(c.comando), c.genere) << c.comando;

    EXPECT_EQ(testoOperazione(Genere::Stampa, "R.stp"), "Richiesta Stampa utilità (R.stp)");
    EXPECT_EQ(testoOperazione(Genere::Modello, "M.st2"), "Richiesta Stampa Utilità (M.st2)");
    EXPECT_EQ(testoOperazione(Genere::Programma, "P.exe"), "Chiamata programma esterno (P.exe)");
    const std::string lungo(120, 'd');
    // The text is cut to 100 characters: the opening words take 24, so 76 of the 120 letters
    // remain and the closing bracket is lost.
    EXPECT_EQ(testoOperazione(Genere::File, lungo), ("Chiamata files esterno (" + lungo).substr(0, 100));

    // Only an ending all in small letters or all in capitals counts as present, so "Contab.Exe"
    // gets a second one.
    for (auto [dato, atteso] : {std::pair{"contab", "contab.exe"}, std::pair{"CONTAB.EXE", "CONTAB.EXE"},
                                std::pair{"contab.exe", "contab.exe"}, std::pair{"Contab.Exe", "Contab.Exe.exe"}})
        EXPECT_EQ(completaNome(dato), atteso) << dato;
}

// Capitals do not matter but blanks do: " mr" finds nobody. Codes of another type or hotel and
// empty input leave the name empty.
TEST_F(Launcher, OperatorCodeIsMatchedWithoutRegardToCaseInHotelOneTypeSevenOnly) {
    struct Caso {
        const char* digitato;
        const char* nome;
    } casi[] = {{"mr", "MARIO ROSSI"}, {"MR", "MARIO ROSSI"}, {" mr", ""}, {"CASH", ""}, {"ALT", ""}, {"", ""}, {" ", ""}};
    for (const Caso& c : casi) {
        // A new form for each code, so a name found in one round cannot carry over to the next.
        Operatore form(state, folder.path());
        form.Text1.setValue(c.digitato);
        form.invio();
        EXPECT_EQ(form.OperatoreCorrente, c.nome) << "'" << c.digitato << "'";
    }
    Operatore form(state, folder.path());
    form.OperatoreCorrente = "X";
    // Leaving with Esc clears a name that was already set.
    form.esc();
    EXPECT_EQ(form.OperatoreCorrente, "");
}

// The operator is asked for only with a P and no caret: "P^" asks nothing either. The text
// returned instead of a name is what the log rows below show.
TEST_F(Launcher, OptionLettersWithoutPOrWithCaretAskNothing) {
    ui::Form owner;
    for (const char* letters : {"", "AB", "^", "P^"}) {
        state.CodiceAssistenza = letters;
        EXPECT_EQ(identificaOperatore(state, folder.path(), owner), kPasswordDisabilitata) << letters;
    }
    EXPECT_TRUE(dialogs.asked().empty());
}

TEST_F(Launcher, EachKindStartsAsItSaysAfterItsLogRow) {
    // Two lines share the caption Programma. The command is looked up by caption, so picking the
    // second one also starts Prog.EXE.
    elenco("Report utile ,  Report.stp\r\nProgramma,Prog.EXE\r\nModello,Mod.St2\r\nDocumento,Doc.pdf\r\n"
           "Programma,Altro.exe\r\nVuota\r\n");
    for (const char* f : {"Report.stp", "Mod.St2", "Doc.pdf"}) file(f);
    RegistroOperazioni registro(folder.path());
    UtilitaStampe1 form(state, registro, 7, folder.path());
    EXPECT_EQ(form.windowTitle().toStdString(), "Elenco Stampe Disponibili n. 7");
    ASSERT_EQ(form.Grid1.rowCount(), 6);
    EXPECT_EQ(form.Grid1.cell(0, 0), "Report utile ");
    EXPECT_EQ(form.Grid1.horizontalHeaderItem(0)->text().toStdString(), "Nome Programma / Stampa");

    form.Grid1_Pick(0);
    // A report is not started through the shell; its name, without the ending, is left in the
    // program state.
    EXPECT_EQ(state.NomeStampa, "Report");
    form.Form_Activate();
    form.Grid1_Pick(1);
    form.Grid1_Pick(2);
    form.Grid1_Pick(3);
    form.Grid1_Pick(4);
    // A caption with no command starts nothing and leaves the grid disabled.
    form.Form_Activate();
    form.Grid1_Pick(5);
    EXPECT_FALSE(form.Grid1.isEnabled());
    // Activating the form turns the grid back on, as happens when the clerk returns to it.
    form.Form_Activate();
    EXPECT_TRUE(form.Grid1.isEnabled());

    // A template is started in two steps: its name goes into Tipora.pss, then Tipora.exe is
    // started.
    EXPECT_EQ(files::readFile(folder.path() / "Tipora.pss"), "Mod.St2\r\n");
    // Five picks had a command, but the report is not a shell start, so four starts stand against
    // five log rows.
    ASSERT_EQ(shell.started().size(), 4u);
    EXPECT_EQ(shell.started()[3].command.program, "Prog.EXE");
    EXPECT_EQ(shell.started()[0].kind, Started::Kind::Start);
    EXPECT_EQ(shell.started()[0].command.program, "Prog.EXE");  // the first of the two lines
    EXPECT_EQ(shell.started()[1].command.program, "Tipora.exe");
    EXPECT_EQ(shell.started()[2].kind, Started::Kind::Open);
    EXPECT_EQ(shell.started()[2].command.program, "Doc.pdf");
    EXPECT_EQ(shell.started()[2].command.folder, folder.path().string());
    EXPECT_EQ(log(), (std::vector<std::string>{"1 ST Password disabilitata Richiesta Stampa utilità (Report.stp)",
                                                "1 ST Password disabilitata Chiamata programma esterno (Prog.EXE)",
                                                "1 ST Password disabilitata Richiesta Stampa Utilità (Mod.St2)",
                                                "1 ST Password disabilitata Chiamata files esterno (Doc.pdf)",
                                                "1 ST Password disabilitata Chiamata programma esterno (Prog.EXE)"}));
    const auto date = archives.rowsAsText("Storico.mdb", "SELECT * FROM Storico", {"DataOp", "OraOp"});
    // Date and time change with each run, so only their joint length is checked.
    EXPECT_EQ(date.front().size(), 13u);
}

TEST_F(Launcher, MissingTargetsAreRefusedAndAFailedStartKeepsItsRow) {
    elenco("Manca,Manca.pdf\r\nProgramma,Prog.exe\r\nRotto,Rotto.exe\r\n");
    // Makes the shell report the program as not found; Manca.pdf is missing simply because no such
    // file was created.
    shell.missing("Prog.exe");
    RegistroOperazioni registro(folder.path());
    UtilitaStampe1 form(state, registro, 7, folder.path());
    form.Grid1_Pick(0);
    // After a refusal the grid stays usable, so another line can be picked at once.
    EXPECT_TRUE(form.Grid1.isEnabled());
    form.Grid1_Pick(1);
    EXPECT_EQ(dialogs.texts(), (std::vector<std::string>{"Programma Non Trovato\r\nManca.pdf",
                                                          "Programma Non Trovato\r\nProg.exe"}));
    // The target is looked for before the log row is written, so a refusal leaves no trace.
    EXPECT_TRUE(log().empty());
    EXPECT_TRUE(shell.started().empty());

    // A program the shell finds but cannot start: the row written before the start stays.
    struct Rotto : testing_ui::ShellRecorder {
        // Keeps the record of the base class, then fails as a start that the system turns down
        // would.
        void start(const shell::Command& c) override {
            ShellRecorder::start(c);
            throw shell::Error("avvio non riuscito");
        }
    } rotto;
    form.Grid1_Pick(2);
    EXPECT_EQ(log(), (std::vector<std::string>{"1 ST Password disabilitata Chiamata programma esterno (Rotto.exe)"}));
    // The error is caught and shown, and does not leave Grid1_Pick.
    EXPECT_EQ(dialogs.texts().back(), "Errore: avvio non riuscito");
}

// The form still opens without its list file: one message and no rows, rather than an exception.
TEST_F(Launcher, AMissingListShowsItsMessageAndAnEmptyGrid) {
    RegistroOperazioni registro(folder.path());
    UtilitaStampe1 form(state, registro, 7, folder.path());
    EXPECT_EQ(form.Grid1.rowCount(), 0);
    EXPECT_EQ(dialogs.texts(), (std::vector<std::string>{"File 'OVUtils7.txt' non trovato!"}));
    EXPECT_EQ(dialogs.asked().front().title, "Errore");
}

TEST_F(Launcher, FreeCallCompletesTheNameAndRefusesFolders) {
    RegistroOperazioni registro(folder.path());
    // An empty list file keeps the missing-list message away, so the first dialog recorded below
    // is the request for the name.
    elenco("");
    UtilitaStampe1 form(state, registro, 7, folder.path());
    shell.missing("assente.exe");
    // The first three names are completed and started. The empty answer does nothing; the unknown
    // program and the two names with a folder, by slash or backslash, are refused, which gives the
    // three messages counted below.
    for (const char* risposta : {"contab", "CONTAB.EXE", "Contab.Exe", "", "assente", "dir/contab", "..\\x.exe"}) {
        dialogs.type(risposta);
        form.Tasto_Click(0);
    }
    // Cancelling the input is silent, like an empty answer.
    dialogs.cancelInput();
    form.Tasto_Click(0);
    EXPECT_EQ(shell.lines(), (std::vector<std::string>{"start contab.exe", "start CONTAB.EXE", "start Contab.Exe.exe"}));
    EXPECT_EQ(log(), (std::vector<std::string>{"1 ST Password disabilitata Chiamata programma esterno (contab.exe)",
                                                "1 ST Password disabilitata Chiamata programma esterno (CONTAB.EXE)",
                                                "1 ST Password disabilitata Chiamata programma esterno (Contab.Exe.exe)"}));
    size_t nonTrovato = 0;
    for (const auto& a : dialogs.asked())
        if (a.text == "Programma Non Trovato" && a.title == "Chiamata Libera") ++nonTrovato;
    EXPECT_EQ(nonTrovato, 3u);
    EXPECT_EQ(dialogs.asked().front().text, "Nome Programma");
    EXPECT_EQ(dialogs.asked().front().title, "Chiamata libera");
}

TEST_F(Launcher, WithLetterPTheOperatorIsAskedAndNamedInTheLog) {
    state.CodiceAssistenza = "P";
    elenco("Programma,Prog.exe\r\n");
    RegistroOperazioni registro(folder.path());
    UtilitaStampe1 form(state, registro, 7, folder.path());
    testing_ui::showActive(form);
    testing_ui::saveScreenshot(form, "ZARUZODOR_UtilitaStampe1");
    // The unknown code "zz" starts nothing and leaves no log row; "mr" then gets through, so one
    // start and one row remain from two picks.
    for (const char* codice : {"zz", "mr"}) {
        // Queued before the pick, because the operator form is modal and Grid1_Pick waits until it
        // closes.
        testing_ui::whenModal([codice](QWidget& w) {
            auto& op = dynamic_cast<Operatore&>(w);
            EXPECT_EQ(op.windowTitle().toStdString(), "Operatore");
            EXPECT_EQ(op.pos(), QPoint(ui::Form::twips(3870), ui::Form::twips(3210)));
            EXPECT_EQ(op.Text1.echoMode(), QLineEdit::Password);
            op.Text1.setValue(codice);
            op.invio();
        });
        form.Grid1_Pick(0);
        // Brings the grid back into use before the next round.
        form.Form_Activate();
    }
    EXPECT_EQ(shell.lines(), (std::vector<std::string>{"start Prog.exe"}));
    EXPECT_EQ(log(), (std::vector<std::string>{"1 ST MARIO ROSSI Chiamata programma esterno (Prog.exe)"}));
}

} // namespace

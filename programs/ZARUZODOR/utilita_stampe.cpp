/*
 * Offers the prints and programs named in a numbered text file and starts the one picked, or a
 * program whose name is typed in. Both ways keep one order: the target must be found, the operator
 * identified, and the operation written to the log before anything starts. If one of these steps
 * fails, nothing is started. The log object belongs to the caller and is shared by reference, and
 * the ending of a command decides how it is started.
 */
#include "programs/ZARUZODOR/utilita_stampe.h"

#include "programs/ZARUZODOR/contr_dt.h"
#include "programs/ZARUZODOR/protetto.h"
#include "programs/ZARUZODOR/pulsanti.h"
#include "programs/zaruzodor_common/contratti.h"

#include "archives/definitions.h"
#include "framework/filtered/stampa_form.h"
#include "framework/program_state.h"
#include "framework/tipora/handoff.h"
#include "framework/work_database.h"
#include "platform/db/recordset.h"
#include "platform/shell/shell.h"
#include "platform/text/vb.h"
#include "platform/ui/dialogs.h"

#include <QDateTime>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QVBoxLayout>

#include <fstream>

namespace fs = std::filesystem;

namespace zaruzodor {

namespace {

constexpr const char kTitolo[] = "Elenco Stampe Disponibili n. ";
constexpr const char kNonTrovato[] = "Programma Non Trovato";

// An empty folder stands for the current directory; the functions here pass through this one so
// that they agree on it.
fs::path cartella(const fs::path& folder) { return folder.empty() ? fs::current_path() : folder; }

// A command names a file of the archives folder unless it holds a folder of its own.
fs::path percorso(const fs::path& folder, const std::string& comando) {
    const fs::path p(comando);
    // Only an absolute path stands on its own: "sub/a.txt" is still looked for under the archives
    // folder.
    return p.is_absolute() ? p : cartella(folder) / p;
}

bool esiste(const fs::path& p) {
    std::error_code ec;
    // With the error code, a path that cannot be examined counts as absent instead of throwing; a
    // directory gives false too.
    return fs::is_regular_file(p, ec);
}

VoceElenco voce(std::string riga) {
    // The list is read in binary mode, so a line ending in CR LF still has its CR here; left in,
    // it would become part of the command.
    if (!riga.empty() && riga.back() == '\r') riga.pop_back();
    // Only the first comma divides: "Camere, a,b.stp" gives the caption "Camere" and the command
    // "a,b.stp". A line without a comma is a caption with no command, and picking it starts
    // nothing.
    const size_t virgola = riga.find(',');
    if (virgola == std::string::npos) return {riga, ""};
    return {riga.substr(0, virgola), text::Trim(riga.substr(virgola + 1))};
}

} // namespace

std::string nomeElenco(int numero) { return "OVUtils" + std::to_string(numero) + ".txt"; }

std::optional<std::vector<VoceElenco>> leggiElenco(const fs::path& folder, int numero) {
    std::ifstream in(cartella(folder) / nomeElenco(numero), std::ios::binary);
    // A file that cannot be opened gives nullopt, while an empty one gives an empty list; carica
    // shows its message only for the first.
    if (!in) return std::nullopt;
    std::vector<VoceElenco> voci;
    // Blank lines are kept as entries, so grid row n stays line n of the file.
    for (std::string riga; std::getline(in, riga);) voci.push_back(voce(riga));
    return voci;
}

std::string comandoDi(const fs::path& folder, int numero, std::string_view didascalia) {
    // Both sides are trimmed, so spaces around the caption in the file do not prevent a match.
    // When two lines share a caption, the first one's command is used for both.
    const std::string cercata = text::Trim(didascalia);
    std::ifstream in(cartella(folder) / nomeElenco(numero), std::ios::binary);
    for (std::string riga; in && std::getline(in, riga);) {
        VoceElenco v = voce(riga);
        if (text::Trim(v.didascalia) == cercata) return v.comando;
    }
    // Empty covers three cases alike: no file, no such caption, or a caption without a command.
    return {};
}

Genere genereDi(std::string_view comando) {
    // Only the last three characters count, in either case: "camere.stp" gives STP. The length
    // test matters because size() - 3 would wrap round on a shorter text and make substr throw.
    const std::string coda = text::UCase(comando.size() >= 3 ? comando.substr(comando.size() - 3) : comando);
    if (coda == "STP") return Genere::Stampa;
    if (coda == "EXE") return Genere::Programma;
    if (coda == "ST2") return Genere::Modello;
    return Genere::File;
}

// The texts for Stampa and Modello differ only in the capital U, which is what tells the two apart
// in the log.
std::string testoOperazione(Genere g, const std::string& comando) {
    switch (g) {
    case Genere::Stampa: return "Richiesta Stampa utilità (" + comando + ")";
    case Genere::Programma: return "Chiamata programma esterno (" + comando + ")";
    case Genere::Modello: return "Richiesta Stampa Utilità (" + comando + ")";
    case Genere::File: break;
    }
    return ("Chiamata files esterno (" + comando + ")").substr(0, 100);
}

std::string completaNome(const std::string& nome) {
    // "calc" becomes "calc.exe" and "CALC.EXE" stays as it is. Another ending is kept and
    // extended, so "a.bat" becomes "a.bat.exe".
    const bool exe = nome.size() >= 4 && (nome.ends_with(".exe") || nome.ends_with(".EXE"));
    return exe ? nome : nome + ".exe";
}

// ---------------------------------------------------------------- the operations log

RegistroOperazioni::RegistroOperazioni(fs::path folder) : folder_(std::move(folder)) {
    // Opened once for the desk's life, as the other workstations' desks hold it too; a log
    // that cannot be opened now is tried again at the first start, which then tells why.
    try {
        db_.emplace(db::Database::open(archives::file::Storico, cartella(folder_)));
    } catch (const db::Error&) {
    }
}

void RegistroOperazioni::scrivi(int hotel, const std::string& operatore, const std::string& operazione) {
    // An opening that fails here throws to the caller, which runs this under protetto and then
    // does not start the program.
    if (!db_) db_.emplace(db::Database::open(archives::file::Storico, cartella(folder_)));
    // Date and time come from one reading of the clock, so a row written at midnight cannot pair
    // the old day with the new hour.
    const QDateTime ora = QDateTime::currentDateTime();
    // The field holds 100 characters: a longer text keeps its start.
    db_->execute("INSERT INTO Storico (NumeroHotel, DataOp, OraOp, TipoOp, Operatore, Operazione) "
                 "VALUES (?, ?, ?, ?, ?, ?)",
                 {db::Value::integer(static_cast<std::int16_t>(hotel)),
                  db::Value(ora.toString("yyyyMMdd").toStdString()), db::Value(ora.toString("HHmm").toStdString()),
                  db::Value(std::string("ST")), db::Value(operatore.substr(0, 50)),
                  db::Value(operazione.substr(0, 100))});
}

// ---------------------------------------------------------------- the operator

std::string cercaOperatore(const fs::path& folder, int hotel, const std::string& digitato) {
    // Stays empty when no code matches or the matching row has no name; callers take empty as not
    // identified.
    std::string nome;
    framework::readArchive(cartella(folder), archives::file::CodiciVari, [&](db::Database& d) {
        db::Recordset rs = d.openRecordset("SELECT Sigla, Descrizione FROM CodiciVari WHERE NumeroHotel = ? AND Tipo = 7",
                                           db::RecordsetType::Snapshot,
                                           {db::Value::integer(static_cast<std::int16_t>(hotel))});
        const std::string cercata = text::UCase(digitato);
        for (; !rs.eof(); rs.moveNext()) {
            const db::Value& s = rs.value("Sigla");
            // The whole code must match, ignoring case; rows without a code are passed over.
            if (s.isNull() || text::UCase(s.toText()) != cercata) continue;
            const db::Value& n = rs.value("Descrizione");
            nome = n.isNull() ? std::string() : n.toText();
            // Leaves only the lambda: the first match wins, and the function goes on to return
            // nome.
            return;
        }
    });
    return nome;
}

Operatore::Operatore(framework::ProgramState& state, fs::path folder, QWidget* parent)
    : ui::Form(parent, Frame::FixedNoClose), state_(state), folder_(std::move(folder)) {
    setCaption("Operatore");
    setCentred(false);
    Text1.setPassword(true);
    auto* l = new QVBoxLayout(this);
    l->addWidget(&Text1);
    setFixedTwips(2600, 900);
    move(twips(3870), twips(3210));
    // Enter and Escape both end in accept, so the result of the dialog says nothing; the caller
    // reads OperatoreCorrente, where empty means nobody was identified.
    Text1.setOnEnter([this](ui::TextBox&) {
        invio();
        return false;
    });
    setOnEscape([this] { esc(); });
}

void Operatore::invio() {
    const std::string digitato = Text1.value();
    const std::string n = state_.Sistema(std::string_view(digitato), 0);
    // Cleared first, so that when protetto stops a failed lookup the name stays empty instead of
    // keeping an earlier one.
    OperatoreCorrente.clear();
    // The filtered text only tells whether something was typed; the lookup takes the text as
    // typed.
    if (!n.empty() && n != " ")
        protetto([&] { OperatoreCorrente = cercaOperatore(folder_, kHotel, digitato); }, "Operatore");
    accept();
}

void Operatore::esc() {
    OperatoreCorrente.clear();
    accept();
}

std::string identificaOperatore(framework::ProgramState& state, const fs::path& folder, ui::Form& owner) {
    // The dialog opens only with the letter P present and ^ absent. Otherwise the fixed text takes
    // the operator's place, without a question.
    if (!state.hasLetter('P') || state.hasLetter('^')) return kPasswordDisabilitata;
    Operatore form(state, folder, &owner);
    owner.showModal(form);
    return form.OperatoreCorrente;
}

// ---------------------------------------------------------------- the launcher

UtilitaStampe1::UtilitaStampe1(framework::ProgramState& state, RegistroOperazioni& log, int NumeroElenco,
                               fs::path folder, QWidget* parent)
    : ui::Form(parent, Frame::FixedNoClose), state_(state), log_(log), numero_(NumeroElenco),
      folder_(std::move(folder)) {
    setCentred(false);
    auto* l = new QVBoxLayout(this);
    auto* cornice = new QGroupBox(this);
    auto* lc = new QVBoxLayout(cornice);
    lc->addWidget(&Grid1);
    l->addWidget(cornice);
    filaPulsanti(this, l, Tasto, {{0, "&Altro"}, {1, "&Esci"}}, false);
    Tasto.each([this](int i, QPushButton& b) { QObject::connect(&b, &QPushButton::clicked, this, [this, i] { Tasto_Click(i); }); });
    Grid1.verticalHeader()->hide();
    Grid1.horizontalHeader()->setStretchLastSection(false);
    QObject::connect(&Grid1, &QTableWidget::cellClicked, this, [this](int r, int) { Grid1_Pick(r); });
    setFixedTwips(6600, 5400);
    move(twips(1800), twips(1200));
    setOnActivate([this] { Form_Activate(); });
    // Runs inside the constructor, so the message about a missing list appears before the form
    // itself is shown.
    carica();
}

void UtilitaStampe1::carica() {
    Grid1.clear();
    Grid1.setSize(0, 1);
    Grid1.setColumnWidth(0, twips(5500));
    const std::optional<std::vector<VoceElenco>> voci = leggiElenco(folder_, numero_);
    if (!voci) {
        // The form still opens with an empty grid, and the free call remains usable.
        ui::dialogs().message("File '" + nomeElenco(numero_) + "' non trovato!", "Errore", ui::Icon::Warning);
    } else {
        Grid1.setHeading(0, "Nome Programma / Stampa");
        Grid1.setSize(static_cast<int>(voci->size()), 1);
        for (size_t b = 0; b < voci->size(); ++b) Grid1.setCell(static_cast<int>(b), 0, (*voci)[b].didascalia);
    }
    setCaption(kTitolo + std::to_string(numero_));
}

// Undoes the disabling done by Grid1_Pick, whose early exits mostly leave the grid disabled.
void UtilitaStampe1::Form_Activate() { Grid1.setEnabled(true); }

bool UtilitaStampe1::identifica() {
    OperatoreCorrente.clear();
    OperatoreCorrente = identificaOperatore(state_, folder_, *this);
    return !OperatoreCorrente.empty();
}

void UtilitaStampe1::Grid1_Pick(int row) {
    const std::string scelta = Grid1.cell(row, 0);
    if (text::Trim(scelta).empty()) return;
    // Disabled while the pick is handled, so that a second click cannot start another one
    // meanwhile.
    Grid1.setEnabled(false);
    // The file is read again: the pick sees what the site changed since the form opened.
    const std::string comando = comandoDi(folder_, numero_, scelta);
    if (comando.empty()) return;  // stays disabled until the next activation
    const Genere g = genereDi(comando);
    // A program is looked up as the shell resolves it, never in the shared archives folder.
    const bool trovato = g == Genere::Programma ? shell::resolves(comando) : esiste(percorso(folder_, comando));
    if (!trovato) {
        ui::dialogs().message(std::string(kNonTrovato) + "\r\n" + comando, "Programma Esterno", ui::Icon::Warning);
        Grid1.setEnabled(true);
        return;
    }
    if (!identifica()) return;
    // The row stays when the start then fails.
    if (!protetto([&] { log_.scrivi(kHotel, OperatoreCorrente, testoOperazione(g, comando)); }, "Programma Esterno"))
        return;
    protetto(
        [&] {
            switch (g) {
            case Genere::Stampa: {
                // Drops the dot and the three letters: "camere.stp" has 10 characters, so the
                // first 6 remain, "camere".
                state_.NomeStampa = comando.substr(0, comando.size() - 4);
                framework::filtered::Stampa form(state_, folder_, this);
                form.anteprima.naming = framework::print::ReportName::Text;
                form.engine = framework::filtered::EngineOptions::zaruzodor();
                form.setFormOptions(framework::filtered::Stampa::zaruzodorForm());
                showModal(form);
                break;
            }
            case Genere::Programma: shell::start(comando); break;
            case Genere::Modello: {
                // The turn is taken first because handOff needs it, and it is held until this
                // block ends, after the hand-off has returned.
                const framework::RunLock turno = framework::tipora::takeTurn(folder_);
                framework::tipora::handOff(turno, comando, {});
                break;
            }
            case Genere::File: shell::openDocument(comando, cartella(folder_).string()); break;
            }
        },
        "Programma Esterno");
}

void UtilitaStampe1::Tasto_Click(int index) {
    if (index == 1) {
        accept();
        return;
    }
    const std::string risposta = ui::dialogs().input("Nome Programma", "Chiamata libera");
    // A cancelled question and an empty answer are treated alike: nothing happens.
    if (risposta.empty()) return;
    const std::string nome = completaNome(risposta);
    // Only a name the shell resolves: a folder in it would start a file of the archives folder.
    const bool cartellaNelNome = nome.find_first_of("/\\:") != std::string::npos;
    if (cartellaNelNome || !shell::resolves(nome)) {
        ui::dialogs().message(kNonTrovato, "Chiamata Libera", ui::Icon::Warning);
        return;
    }
    if (!identifica()) return;
    // Logged as Programma whatever was typed, since completaNome has made the name end in .exe.
    if (!protetto([&] { log_.scrivi(kHotel, OperatoreCorrente, testoOperazione(Genere::Programma, nome)); },
                  "Chiamata Libera"))
        return;
    protetto([&] { shell::start(nome); }, "Chiamata Libera");
}

void apriStampeGen(ContrDT& desk, RegistroOperazioni& log) {
    // List 7, which nomeElenco turns into "OVUtils7.txt". The form lives only for this modal call,
    // while log stays with the caller.
    UtilitaStampe1 form(desk.state(), log, 7, desk.folder(), &desk);
    desk.showModal(form);
}

} // namespace zaruzodor

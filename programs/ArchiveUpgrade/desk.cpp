/*
 * Drives the window from which a database is printed, exported, copied or upgraded. A button
 * reaches its method through tasto(), which takes the file chosen in File1, calls the worker
 * function and shows a failure as a message. The window passes itself to the longer jobs as their
 * Progress, so they report back through database(), tabella() and avanzamento() while the click is
 * still being handled. Activation can start the unattended upgrade instead, which borrows the
 * place of File1 for its list of databases and normally closes the window.
 */
#include "programs/ArchiveUpgrade/desk.h"

#include "programs/ArchiveUpgrade/export.h"
#include "programs/ArchiveUpgrade/rebuild.h"
#include "programs/ArchiveUpgrade/structure.h"
#include "programs/ArchiveUpgrade/transfer.h"

#include "framework/unattended.h"

#include "platform/files/files.h"
#include "platform/files/windows_path.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/text.h"


namespace archiveupgrade {

namespace {

constexpr const char kCaption[] = "Stampa/Conversione Archivi";
constexpr const char kTitoloAggiornamento[] = "Aggiornamento database";
constexpr const char kTitoloConverti[] = "Converti Files";

QRect px(int left, int top, int width, int height) { return QRect(left, top, width, height); }

// A number of 0 means the error has none, and the text stands alone; an error numbered 6 starts
// with "Errore 6" on a line of its own.
std::string conNumero(const Errore& e) {
    return e.numero() ? "Errore " + std::to_string(e.numero()) + "\r\n" + e.what() : std::string(e.what());
}

} // namespace

// An empty cartella stands for the usual archives folder; the choice is made once, and the jobs
// work on cartella_.
DeskTop::DeskTop(const fs::path& cartella)
    : ui::Form(nullptr, ui::Form::Frame::FixedDialog),
      cartella_(cartella.empty() ? files::archivesFolder() : cartella) {
    setWindowFlag(Qt::Tool, true);  // no taskbar entry
    setObjectName("DeskTop");
    setCaption(kCaption);
    setFixedSize(560, 380);

    Drive1 = new ui::DriveList(this);
    Drive1->setObjectName("Drive1");
    Drive1->setGeometry(px(10, 10, 250, 24));
    Dir1 = new ui::FolderList(this);
    Dir1->setObjectName("Dir1");
    Dir1->setGeometry(px(10, 42, 250, 130));
    File1 = new ui::FileList(this);
    File1->setObjectName("File1");
    File1->setGeometry(px(10, 180, 250, 190));
    File1->setPattern("*.mdb");
    List1 = new ui::ListBox(this, ui::ListBox::Selection::Single, true);
    List1->setObjectName("List1");
    // List1 lies exactly over File1 and starts hidden; aggiornamento() shows one and hides the
    // other.
    List1->setGeometry(File1->geometry());
    List1->hide();

    Label1 = new QLabel(this);
    ui::setText(*Label1, "File di Stampa");
    Label1->setGeometry(px(275, 10, 130, 20));
    Text1 = new ui::TextBox(this);
    Text1->setObjectName("Text1");
    Text1->setValue("LPT1");
    Text1->setGeometry(px(275, 32, 130, 24));
    Text3 = new ui::TextBox(this);
    Text3->setObjectName("Text3");
    Text3->setReadOnly(true);
    Text3->setGeometry(px(275, 292, 270, 24));
    Text2 = new ui::TextBox(this);
    Text2->setObjectName("Text2");
    Text2->setReadOnly(true);
    Text2->setGeometry(px(275, 320, 270, 24));
    Gauge1 = new ui::Gauge(this);
    Gauge1->setObjectName("Gauge1");
    Gauge1->setGeometry(px(275, 348, 270, 22));

    // index is the number tasto() switches on, not the place on screen: "Esci" is 2 but stands
    // lowest, at 240.
    struct Tasto_ {
        int index;
        const char* caption;
        int top;
    };
    const Tasto_ tasti[] = {{0, "&Stampa", 10},         {1, "&Converti Ascii", 46}, {3, "&Aggiorna MDB", 82},
                            {4, "Trasporta &MySQL", 118}, {5, "Aggiorna &Tutto", 154}, {2, "&Esci", 240}};
    for (const Tasto_& t : tasti) {
        // The window is the button's Qt parent and deletes it.
        QPushButton& b = Tasto.add(t.index, new QPushButton(this));
        b.setObjectName(QString("Tasto_%1").arg(t.index));
        ui::setText(b, t.caption);
        // In a Qt dialog an auto-default button can be pressed by Enter, which here could start a
        // job from a text box.
        b.setAutoDefault(false);
        b.setGeometry(px(420, t.top, 130, 30));
    }
    Tasto.on(&QPushButton::clicked, [this](int i) { tasto(i); });

    // The drive that holds the archives folder: "c:" when it lies under that drive's root.
    const fs::path c = files::driveFolder('c');
    const auto rel = cartella_.lexically_relative(c);
    // lexically_relative gives an empty path when the two can't be related and one starting with
    // ".." when the folder lies outside; both choose "/". The empty test comes first because an
    // empty path has no first element to read.
    Drive1->setDrive(!rel.empty() && *rel.begin() != ".." ? "c:" : "/");
    // The drive is set before its handler exists, so the starting choice can't move Dir1 away.
    // From here on a change runs from drive to folder to file list, and the folder is set after
    // those links are made.
    Drive1->setOnChange([this] { Dir1->setPath(Drive1->root()); });
    Dir1->setOnChange([this] { File1->setPath(Dir1->path()); });
    File1->setOnClick([this] { sceltaFile(); });
    Dir1->setPath(files::fromPath(cartella_));

    setOnActivate([this] { avvioAutomatico(); });
}

std::string DeskTop::scelto() const { return File1->fileName(); }

// Clears what the last job left in the progress fields, so that its percentage isn't read as that
// of the new choice.
void DeskTop::sceltaFile() {
    Text3->setValue("Tab: " + scelto());
    Text2->setValue("Avanzamento 0%");
    Gauge1->setPercent(0);
}

void DeskTop::database(const std::string& nome) {
    List1->addItem(nome);
    // The job runs inside the click or activation handler, so ordinary paint events wait until it
    // ends; without a forced repaint the new entry would not show in time. tabella() and
    // avanzamento() repaint for the same reason.
    ui::repaintNow(*List1);
}

void DeskTop::tabella(const std::string& nome) {
    Text3->setValue("Tab.: " + nome);
    Gauge1->setPercent(0);
    ui::repaintNow(*this);
}

void DeskTop::avanzamento(int percento) {
    Gauge1->setPercent(percento);
    Text2->setValue("Avanzamento " + std::to_string(percento) + "%");
    ui::repaintNow(*Gauge1);
    ui::repaintNow(*Text2);
}

void DeskTop::tasto(int index) {
    switch (index) {
    case 0: stampa(); break;
    case 1: convertiAscii(); break;
    case 2: accept(); break;
    case 3: aggiornaMdb(); break;
    case 4: trasportaMySql(); break;
    case 5: aggiornaTutto(); break;
    default: break;
    }
}

// Either the description or a Nuovi folder is enough to begin. With Nuovi alone aggiornamento()
// may find nothing to do and give the window back.
void DeskTop::avvioAutomatico() {
    if (files::exists(files::resolve(cartella_, kDescrizione)) || files::isFolder(files::resolve(cartella_, kNuovi)))
        aggiornamento();
}

void DeskTop::aggiornamento() {
    File1->hide();
    List1->show();
    List1->clear();
    // Held in an optional so that it can be ended early, when the window goes back to the clerk.
    // On the other paths it lasts until the method returns, past the closing message.
    std::optional<framework::UnattendedRun> unattended(std::in_place);
    std::optional<Aggiornamento> a;
    try {
        // Declared inside the try so that it is gone before a handler shows its message.
        ui::Hourglass busy;
        a = aggiornaDaDescrizione(cartella_, *this);
    } catch (const std::exception& e) {
        ui::dialogs().message(std::string("Aggiornamento non eseguito: ") + e.what() +
                                  "\r\n\r\nGli archivi sono rimasti come erano; la descrizione " + kDescrizione +
                                  " resta nella cartella.",
                              kTitoloAggiornamento, ui::Icon::Critical);
        // The exit status separates a description that can't be read, NoJob, from an upgrade that
        // was begun and failed, NotDone. The dynamic_cast sees the thrown type behind the
        // std::exception reference.
        framework::UnattendedRun::fail(dynamic_cast<const DescrizioneErrata*>(&e) ? framework::ExitStatus::NoJob
                                                                                  : framework::ExitStatus::NotDone);
        accept();
        return;
    }
    if (!a) {  // a Nuovi of the clerk's own, no description: the window is for the tools
        // The run has to end before the tools are offered, as what follows is a person's work.
        unattended.reset();
        List1->hide();
        File1->show();
        return;
    }
    ui::dialogs().message("Aggiornamento terminato!" + righeEscluse(a->conteggi), kTitoloAggiornamento);
    accept();
}

void DeskTop::stampa() {
    const std::string file = scelto();
    if (file.empty()) return;
    try {
        ui::Hourglass busy;
        stampaStruttura(cartella_, file, Text1->value());
    } catch (const std::exception& e) {
        ui::dialogs().message(e.what(), kCaption, ui::Icon::Critical);
    }
}

void DeskTop::convertiAscii() {
    const std::string file = scelto();
    if (file.empty()) return;
    try {
        ui::Hourglass busy;
        // Handlers are tried in order. An empty archive gets a warning with its own title, a
        // numbered error goes through conNumero, and the std::exception handler stays last because
        // it would take the others' errors.
        ConvertiAscii(cartella_, file, *this);
    } catch (const ArchivioVuoto& e) {
        ui::dialogs().message(e.what(), "Archivio Vuoto", ui::Icon::Warning);
    } catch (const Errore& e) {
        ui::dialogs().message(conNumero(e), kTitoloConverti, ui::Icon::Critical);
    } catch (const std::exception& e) {
        ui::dialogs().message(e.what(), kTitoloConverti, ui::Icon::Critical);
    }
}

void DeskTop::aggiornaMdb() {
    const std::string file = scelto();
    if (file.empty()) return;
    try {
        // An empty optional means that no copy was made, and nothing is said. A copy that left no
        // rows out ends silently too; the message is for the excluded rows.
        std::optional<std::vector<Conteggio>> c;
        {
            // The inner block ends the hourglass before the message opens. trasportaMySql() does
            // the same.
            ui::Hourglass busy;
            c = aggiornaMDB(cartella_, file, *this);
        }
        if (c && !righeEscluse(*c).empty())
            ui::dialogs().message(file + " copiato in 'Nuovi'." + righeEscluse(*c), kCaption);
    } catch (const std::exception& e) {
        ui::dialogs().message(e.what(), kCaption, ui::Icon::Critical);
    }
}

void DeskTop::trasportaMySql() {
    const std::string file = scelto();
    if (file.empty()) return;
    const ImpostazioniOdbc i = leggiImpostazioniOdbc();
    try {
        // The settings are written before the password is asked, so the password is not among
        // them; it goes to TrasportaMySQL as an argument of its own. A failure to write is
        // reported before the user has typed anything.
        scriviImpostazioniOdbc(cartella_, i);
        ui::InputRequest r;
        // Empty settings still give a readable question: "ODBC" stands for a missing user and the
        // data source name for a missing database.
        r.prompt = "Password dell'utente " + (i.utente.empty() ? std::string("ODBC") : i.utente) +
                   " per la base dati " + (i.database.empty() ? i.dsn : i.database) + ":";
        r.title = "Trasporta MySQL";
        r.password = true;
        const std::string password = ui::dialogs().input(r);
        if (password.empty()) return;  // Cancel
        std::vector<Conteggio> c;
        {
            ui::Hourglass busy;
            c = TrasportaMySQL(cartella_, file, i, password, *this);
        }
        if (!righeEscluse(c).empty())
            ui::dialogs().message(file + " copiato nella base dati ODBC." + righeEscluse(c), kCaption);
    } catch (const std::exception& e) {
        ui::dialogs().message(e.what(), kCaption, ui::Icon::Critical);
    }
}

void DeskTop::aggiornaTutto() {
    // A description in the folder takes precedence: the button then does what activation would
    // have done, and the loop over the files is not reached.
    if (files::exists(files::resolve(cartella_, kDescrizione))) {
        aggiornamento();
        return;
    }
    std::vector<Conteggio> tutti;
    try {
        ui::Hourglass busy;
        for (int i = 0; i < File1->count(); ++i) {
            // Selecting the entry shows which database is being worked on.
            File1->setListIndex(i);
            // A file for which aggiornaMDB returns no counts is passed over; the others add theirs
            // to one list for the closing message.
            if (auto c = aggiornaMDB(cartella_, File1->item(i), *this)) tutti.insert(tutti.end(), c->begin(), c->end());
        }
    } catch (const std::exception& e) {
        // The first failure ends the whole run: later files are not tried, and the counts gathered
        // so far are not shown.
        ui::dialogs().message(e.what(), kCaption, ui::Icon::Critical);
        return;
    }
    ui::dialogs().message("Ora i files contenuti nella cartella 'Nuovi'\r\npossono essere copiati nella cartella di Ostrivo!" +
                              righeEscluse(tutti),
                          "Lavoro Terminato");
}

} // namespace archiveupgrade

/*
 * Edits the references of one kind of code: a list shows the stored rows, two boxes take a code
 * and its reference, and buttons save, print, delete or leave. Enter in the code box, or a click
 * on a row, looks the code up and fills the fields; saving and deleting then work on what the
 * fields hold and list the rows again from that code. The kind and the folder are fixed at
 * construction and go into each lookup and change. Failures of the archive are shown as messages
 * and leave the form open.
 */
#include "programs/ledger_common/m_riferimenti.h"

#include "programs/ledger_common/archivi_lavoro.h"
#include "programs/ledger_common/riferimenti.h"

#include "framework/filtered/stampa_form.h"
#include "framework/work_database.h"
#include "platform/db/database.h"
#include "platform/db/error.h"
#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "platform/text/vb.h"
#include "platform/ui/command_buttons.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/text.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace ledger {

namespace {

constexpr int kRighe = 9999;
constexpr char kCaption[] = "Riferimenti";

// A value inside a list criterion, quoted.
std::string citato(std::string_view v) {
    std::string s = "'";
    // An apostrophe is doubled so that it does not end the quoted text early: D'A becomes 'D''A'.
    for (char c : v) s += c == '\'' ? std::string("''") : std::string(1, c);
    return s + "'";
}

} // namespace

MRiferimenti::MRiferimenti(int tipo, framework::ProgramState& state, const std::filesystem::path& folder,
                           QWidget* parent)
    : ui::Form(parent, Frame::FixedNoClose), tipo_(tipo), state_(state),
      folder_(folder.empty() ? files::archivesFolder() : folder) {
    setObjectName("MRiferimenti");
    setCaption(kCaption);

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName("Frame1");
    auto* grid = new QGridLayout(Frame1);
    const char* etichette[] = {"Codice ........:", "Riferimento :", "", ""};
    for (int i = 0; i < 4; ++i) {
        QLabel& l = Label1.add(i, new QLabel(Frame1));
        l.setObjectName(QString("Label1(%1)").arg(i));
        ui::setText(l, etichette[i]);
    }
    Label1(2).setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Label1(2).setMinimumWidth(twips(3600));
    // The heading label and the list share this fixed-pitch font, which keeps the column titles
    // above their columns.
    const QFont fisso = ui::fixedPitchFont();
    Label1(3).setFont(fisso);
    Label1(3).setAutoFillBackground(true);
    Label1(3).setStyleSheet("background-color: #c0c0c0; color: yellow;");
    for (int i = 0; i < 2; ++i) {
        ui::TextBox& t = Text1.add(i, new ui::TextBox(Frame1));
        t.setObjectName(QString("Text1(%1)").arg(i));
        // Ten characters is also the length clickRiga() cuts from a row to get its code back, so
        // the two must change together.
        t.setMaxChars(10);
        t.setFixedWidth(twips(1500));
    }
    // Enter works as a step through the form: from the code to the reference, and from there to
    // the save button.
    Text1(0).setOnEnter([this](ui::TextBox&) {
        invioCodice();
        return true;
    });
    Text1(1).setOnEnter([this](ui::TextBox&) {
        invioRiferimento();
        return true;
    });
    List1 = new ui::ListBox(Frame1, ui::ListBox::Selection::Single, true);
    List1->setObjectName("List1");
    List1->setHeader("");
    List1->lines().setFont(fisso);
    List1->setMinimumSize(twips(7000), twips(3600));
    QObject::connect(&List1->lines(), &QListWidget::itemClicked, this,
                     [this](QListWidgetItem* item) { clickRiga(List1->lines().row(item)); });

    grid->addWidget(&Label1(0), 0, 0);
    grid->addWidget(&Text1(0), 0, 1, Qt::AlignLeft);
    grid->addWidget(&Label1(2), 0, 2);
    grid->addWidget(&Label1(1), 1, 0);
    grid->addWidget(&Text1(1), 1, 1, Qt::AlignLeft);
    grid->addWidget(&Label1(3), 2, 0, 1, 3);
    grid->addWidget(List1, 3, 0, 1, 3);
    grid->setVerticalSpacing(twips(60));

    auto* bottoni = new QHBoxLayout;
    ui::addCommandButtons(Tasto, "Tasto", {"&Registra", "&Stampa", "&Cancella", "&Esci"}, *this, *bottoni,
                          QSize(twips(1215), twips(495)));
    Tasto.on(&QPushButton::clicked, [this](int i) { Tasto_Click(i); });
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(Frame1);
    outer->addLayout(bottoni);
    setFixedSize(sizeHint());

    // The code has to stay the first column, because clickRiga() reads it from the start of the
    // row's text.
    framework::impostaColonne(colonne_, {{"Sigla", riferimenti::Originale, 11},
                                         {"Descrizione", riferimenti::Descrizione, 30},
                                         {"Rifer.", riferimenti::Riferimento, 11}});
    // The list is filled on activation rather than here, so an error message comes when the form
    // is already up.
    setOnActivate([this] { attiva(); });
}

void MRiferimenti::errore(const std::exception& e) { ui::dialogs().message(e.what(), kCaption, ui::Icon::Critical); }

void MRiferimenti::riempi(const std::string& da) {
    // For kind 2 and a start of D'A the whole criterion is: NumeroHotel = 1 And TipoCodice = 2 And
    // Originale >= 'D''A'. With an empty start the last part is left out and the whole kind is
    // listed.
    std::string criterio = "NumeroHotel = 1 And TipoCodice = " + std::to_string(tipo_);
    if (!da.empty()) criterio += " And Originale >= " + citato(da);
    try {
        db::Database d = db::Database::open(file::Riferimenti, folder_, true);
        db::Recordset rs = d.openRecordset(riferimenti::kTable);
        framework::RiempiLista(rs, criterio, *List1, Label1(3), colonne_, kRighe, state_.CodiceAssistenza,
                               {.skipFailingSteps = false});
    } catch (const db::Error& e) {
        // The database error is turned into one that names the archive. The callers catch
        // std::exception, so they show either sort.
        throw framework::RunError("Impossibile leggere l'archivio " + std::string(file::Riferimenti) + ": " + e.what());
    }
}

void MRiferimenti::attiva() {
    ui::setText(*Frame1, didascalia(tipo_));
    try {
        riempi();
        // A kind with no rows yet is loaded once and read again. If it is still empty the list
        // simply stays so; if the first reading throws, the loading is not tried.
        if (List1->count() == 0) {
            CaricaRiferimenti(folder_, tipo_);
            riempi();
        }
    } catch (const std::exception& e) {
        errore(e);
    }
    Text1(0).setFocus();
}

void MRiferimenti::invioCodice() {
    const std::string codice = Sistema(Text1(0).value(), 0);
    Text1(0).setValue(codice);
    try {
        // A stored code replaces all three fields with the archive's own values. For one not
        // stored, the reference is emptied, so that the reference of the code shown before cannot
        // be saved under the new one.
        if (const std::optional<RigaRiferimento> r = trovaRiferimento(folder_, tipo_, codice)) {
            Text1(0).setValue(r->Originale);
            ui::setText(Label1(2), r->Descrizione);
            Text1(1).setValue(r->Riferimento);
        } else {
            // A code its table does not know either keeps the description shown before.
            if (const std::optional<std::string> d = descrizioneOrigine(folder_, tipo_, codice))
                ui::setText(Label1(2), *d);
            Text1(1).setValue("");
        }
    } catch (const std::exception& e) {
        errore(e);
    }
    Text1(1).setFocus();
}

void MRiferimenti::invioRiferimento() {
    Text1(1).setValue(Sistema(Text1(1).value(), 0));
    Tasto(0).setFocus();
}

void MRiferimenti::clickRiga(int riga) {
    // A click that matches no row gives -1, which stops here before the list is indexed.
    if (riga < 0 || riga >= List1->count()) return;
    const std::string riga10 = List1->item(riga).substr(0, 10);
    const std::string codice = text::Trim(riga10);
    try {
        // The code is looked up before the boxes are touched: a row whose code is no longer stored
        // leaves them as they were. invioCodice() then looks it up again to fill them.
        if (trovaRiferimento(folder_, tipo_, codice)) {
            Text1(0).setValue(codice);
            invioCodice();
        }
    } catch (const std::exception& e) {
        errore(e);
    }
    Text1(1).setFocus();
}

void MRiferimenti::Tasto_Click(int index) {
    switch (index) {
    case 0: {
        const std::string codice = text::Trim(Text1(0).value());
        try {
            // The description saved is the one the label shows, so it depends on the lookup made
            // when the code was entered. If saving throws, the list is not read again.
            registraRiferimento(folder_, tipo_, codice, ui::cp(Label1(2).text()), Text1(1).value());
            // The list now begins at the saved code, in the form invioCodice() also gives a code;
            // rows before it are not shown until the list is filled without a start.
            riempi(Sistema(codice, 0));
        } catch (const std::exception& e) {
            errore(e);
        }
        Text1(0).setFocus();
        break;
    }
    case 1: {
        state_.NomeStampa = kCaption;
        // The print form is a local object and is shown modally, so it lasts until the clerk
        // closes it.
        framework::filtered::Stampa form(state_, folder_, this);
        form.anteprima.naming = framework::print::ReportName::Text;
        form.engine = motoreStampa();
        form.setFormOptions(framework::filtered::Stampa::zaruzodorForm());
        showModal(form);
        break;
    }
    case 2: {
        const std::string codice = text::Trim(Text1(0).value());
        try {
            // The list and the focus change only when a row was really deleted. The list then
            // starts at the first code from the deleted one onwards.
            if (cancellaRiferimento(folder_, tipo_, codice)) {
                riempi(codice);
                Text1(0).setFocus();
            }
        } catch (const std::exception& e) {
            errore(e);
        }
        break;
    }
    // Any index other than the first three closes the form, which is how the exit button works.
    default: accept(); break;
    }
}

} // namespace ledger

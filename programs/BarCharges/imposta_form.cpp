/*
 * Edits the station's settings in a dialog. attiva fills the controls from the desk's values,
 * which are held by reference, and registra gathers the controls into a new Impostazioni. Both the
 * old and the new values go to registraImpostazioni, so that a change made by another station in
 * the meantime can be noticed. The desk learns through priatt_ that it has to read the settings
 * again.
 */
#include "programs/BarCharges/imposta_form.h"

#include "programs/BarCharges/protetto.h"

#include "archives/definitions.h"
#include "archives/rules.h"
#include "framework/loaded_record.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/print/printer.h"
#include "platform/shell/settings.h"
#include "platform/ui/text.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QVBoxLayout>

namespace barcharges {

namespace {

QLabel* etichetta(QWidget* parent, const char* caption) {
    auto* l = new QLabel(parent);
    ui::setText(*l, caption);
    return l;
}

} // namespace

// impostazioni, DirArc and priatt are kept as references, so the caller's objects must outlive the
// form. The first two are only read here; priatt is the one value written back.
ImpostaForm::ImpostaForm(Luoghi l, const Impostazioni& impostazioni, const std::string& DirArc, bool& priatt,
                         QWidget* parent)
    : ui::Form(parent, ui::Form::Frame::FixedDialog), luoghi_(std::move(l)), impostazioni_(impostazioni),
      DirArc_(DirArc), priatt_(priatt) {
    setObjectName("ImpostaForm");
    setCaption(kTitoloImpostazioni);
    const QFont fisso = ui::fixedPitchFont(10);
    auto* grid = new QGridLayout;
    QLabel* tariffario = etichetta(this, "&Tariffario in uso ..........:");
    TarList = new ui::ListBox(this);
    TarList->setObjectName("TarList");
    TarList->setHeader("");
    TarList->lines().setFont(fisso);
    TarList->setFixedSize(QFontMetrics(fisso).horizontalAdvance(QString(12, '0')) + 28, 110);
    // The buddy gives the label's Alt key a target: the focus goes to the inner list widget, not
    // to the ListBox around it.
    tariffario->setBuddy(&TarList->lines());
    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    Label1->setFrameShape(QFrame::Panel);
    Label1->setFrameShadow(QFrame::Sunken);
    Label1->setMinimumWidth(QFontMetrics(fisso).horizontalAdvance(QString(12, 'M')));
    Label1->setFont(fisso);
    grid->addWidget(tariffario, 0, 0, Qt::AlignTop);
    grid->addWidget(TarList, 0, 1);
    grid->addWidget(Label1, 0, 2, Qt::AlignTop);
    grid->setColumnStretch(3, 1);

    PList = new ui::ListBox(this);
    PList->setObjectName("PList");
    PList->setHeader("");
    PList->setFixedHeight(110);
    grid->addWidget(PList, 1, 0, 1, 4);

    Text1 = new ui::TextBox(this);
    Text1->setObjectName("Text1");
    Text1->setValue("1");
    Text1->setFixedWidth(QFontMetrics(Text1->font()).horizontalAdvance(QString(6, '0')) + 12);
    QLabel* copie = etichetta(this, "N. Copie scontrini .......:");
    copie->setBuddy(Text1);
    grid->addWidget(copie, 2, 0);
    grid->addWidget(Text1, 2, 1, Qt::AlignLeft);

    const char* checks[] = {"Abilita uso &Tessere", "Utilizza File Temporaneo di passaggio addebiti"};
    // The position in checks is the control's index: 0 is read and written as Tessere, 1 as
    // FileTemp. Reordering the captions alone would swap the two settings.
    for (int i = 0; i < 2; ++i) {
        QCheckBox& c = TessereChk.add(i, new QCheckBox(this));
        c.setObjectName(QString("TessereChk_%1").arg(i));
        ui::setText(c, checks[i]);
        grid->addWidget(&c, 3 + i, 0, 1, 4);
    }

    DirArcTxt = new ui::TextBox(this);
    DirArcTxt->setObjectName("DirArcTxt");
    QLabel* archivi = etichetta(this, "&Directory archivi ..............:");
    archivi->setBuddy(DirArcTxt);
    grid->addWidget(archivi, 5, 0);
    grid->addWidget(DirArcTxt, 5, 1, 1, 3);

    OKBt = new QPushButton(this);
    ui::setText(*OKBt, "&Registra");
    Command1 = new QPushButton(this);
    ui::setText(*Command1, "&Esci");
    for (QPushButton* b : {OKBt, Command1}) {
        // Qt makes a focused auto-default button the default one; with this off, Enter stays with
        // the button set below.
        b->setAutoDefault(false);
        b->setMinimumSize(110, 40);
    }
    setDefaultButton(OKBt);
    // Escape goes through the button's click, so both ways of leaving run the same handler.
    setOnEscape([this] { Command1->click(); });
    connect(OKBt, &QPushButton::clicked, this, [this] { protetto(kTitoloImpostazioni, [this] { registra(); }); });
    connect(Command1, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
    connect(&TarList->lines(), &QListWidget::itemSelectionChanged, this, [this] { clickTariffario(); });
    setOnActivate([this] { attiva(); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(OKBt);
    buttons->addWidget(Command1);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(grid);
    outer->addLayout(buttons);
}

// Refills the controls from the desk's values, so edits not yet saved are replaced. No printer is
// preselected, and registra refuses to save until one is chosen.
void ImpostaForm::attiva() {
    PList->clear();
    // Kept in the order of the list, because registra turns the selected index back into a name.
    stampanti_ = print::printers().names();
    for (const std::string& s : stampanti_) PList->addItem(s);
    PList->setListIndex(-1);
    protetto(kTitoloImpostazioni, [this] { elencaTariffari(); });
    DirArcTxt->setValue(DirArc_);
    Text1->setValue(impostazioni_.NCopie);
    TessereChk(0).setChecked(impostazioni_.Tessere);
    TessereChk(1).setChecked(impostazioni_.FileTemp);
}

// Rows with a null or blank Sigla are left out. The price list in use is selected by exact
// comparison; if it is no longer among the names, no line is selected here.
void ImpostaForm::elencaTariffari() {
    TarList->clear();
    Label1->clear();
    db::Database db = db::Database::open(archives::file::Tariffari, luoghi_.programma, true);
    for (db::Recordset rs = db.openRecordset("NomiTariffari"); !rs.eof(); rs.moveNext()) {
        const db::Value& sigla = rs.value("Sigla");
        if (!sigla.isNull() && !archives::isBlank(sigla.toText())) TarList->addItem(sigla.toText());
    }
    for (int i = 0; i < TarList->count(); ++i)
        if (TarList->item(i) == impostazioni_.Tariffario) {
            TarList->setListIndex(i);
            break;
        }
    // Called directly because no selection signal can be counted on when nothing was matched, and
    // the label must still agree with the list.
    clickTariffario();
}

void ImpostaForm::clickTariffario() { ui::setText(*Label1, TarList->text()); }

void ImpostaForm::registra() {
    const int stampante = PList->listIndex();
    // Covers both no selection, which is -1, and an index beyond the names read at activation. The
    // dialog stays open with nothing saved.
    if (stampante < 0 || stampante >= static_cast<int>(stampanti_.size())) {
        ui::dialogs().message(kSelezionareStampante, kTitoloImpostazioni);
        return;
    }
    Impostazioni nuove;
    nuove.Tariffario = TarList->text();
    nuove.Stampante = stampanti_[static_cast<size_t>(stampante)];
    nuove.Tessere = TessereChk(0).isChecked();
    nuove.FileTemp = TessereChk(1).isChecked();
    // The number of copies is kept as the text typed; it is not converted or checked at this
    // point.
    nuove.NCopie = Text1->value();
    try {
        registraImpostazioni(luoghi_, impostazioni_, DirArc_, nuove, DirArcTxt->value());
    } catch (const framework::ChangedElsewhere&) {
        priatt_ = true;  // the desk reads the other station's settings again
        // Rethrown so that protetto, which wraps the button's handler, receives it. done is not
        // reached, so the dialog is not closed from here.
        throw;
    }
    // Reached only when the save has returned normally; leaving with the other button does not
    // touch the flag.
    priatt_ = true;
    done(QDialog::Accepted);
}

} // namespace barcharges

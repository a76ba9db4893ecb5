/*
 * Shows the window passwords in a sorted list with three edit boxes and turns the buttons into
 * calls of the work routines. The constructor builds the controls and then installs the start-up,
 * whose prepare step creates the archive and fills the list once access is granted. A click copies
 * a row's full values into the boxes. After a change the list is read again from the archive, so
 * the screen follows what is stored and not what was typed. List items carry an index into righe_,
 * and both are replaced together by riempi.
 */
#include "programs/WindowLocks/wl_desk.h"

#include "platform/text/vb.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/text.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QVBoxLayout>

namespace windowlocks {

namespace {
// Item data under this role holds the row's index in righe_, which the sorted position on screen
// does not give.
constexpr int kRiga = Qt::UserRole;
constexpr const char kTitolo[] = "Password di accesso ";
} // namespace

WLDeskTop::WLDeskTop(const fs::path& folder, framework::StartupOptions startup)
    : ui::Form(nullptr, ui::Form::Frame::FixedNoClose), folder_(folder) {
    setWindowFlag(Qt::Tool, true);  // no taskbar entry
    setObjectName("WLDeskTop");
    setCaption(kTitolo);

    auto* grid = new QGridLayout;
    const char* captions[] = {"Nome Pagina .....:", "Titolo Pagina ......:", "Password .............:"};
    for (int i = 0; i < 3; ++i) {
        QLabel& l = Label1.add(i, new QLabel(this));
        ui::setText(l, captions[i]);
        ui::TextBox& t = Text1.add(i, new ui::TextBox(this));
        t.setObjectName(QString("Text1_%1").arg(i));
        t.setMaxChars(40);
        t.setStyleSheet("background-color: white;");
        t.setMinimumWidth(t.fontMetrics().horizontalAdvance(QString(42, 'W')) / 2);
        grid->addWidget(&l, i, 0);
        grid->addWidget(&t, i, 1);
    }
    grid->setColumnStretch(2, 1);
    // Enter walks from name to title to password and then to the register button, without pressing
    // it.
    Text1(0).setOnEnter([this](ui::TextBox&) { Text1(1).setFocus(); return false; });
    Text1(1).setOnEnter([this](ui::TextBox&) { Text1(2).setFocus(); return false; });
    Text1(2).setOnEnter([this](ui::TextBox&) { Tasto(0).setFocus(); return false; });

    QFont fixed("Courier New");
    fixed.setStyleHint(QFont::TypeWriter);
    fixed.setPointSizeF(8.25);
    QLabel& header = Label1.add(3, new QLabel(this));
    header.setFont(fixed);
    header.setContentsMargins(5, 0, 0, 0);  // over the list lines, which start inside its frame
    List1 = new ui::ListBox(this, ui::ListBox::Selection::Extended, true);
    List1->setObjectName("List1");
    List1->lines().setFont(fixed);
    List1->setHeader("");
    List1->setMinimumSize(QFontMetrics(fixed).horizontalAdvance(QString(124, '0')) + 24, 260);
    QObject::connect(&List1->lines(), &QListWidget::itemClicked, this,
                     [this](QListWidgetItem* item) { clickRiga(List1->lines().row(item)); });

    auto* buttons = new QHBoxLayout;
    const char* tasti[] = {"&Registra", "&Esci", "&Cancella", "&Aggiungi", "A&zzera", "N&uovo"};
    // The index fixes a button's caption and handler, this sequence only its place: Esci is 1 but
    // stands last.
    for (int i : {0, 2, 3, 4, 5, 1}) {
        QPushButton& b = Tasto.add(i, new QPushButton(this));
        ui::setText(b, tasti[i]);
        // Qt makes a dialog's push buttons auto-default, so without this Enter in a box could also
        // press one.
        b.setAutoDefault(false);
        buttons->addWidget(&b);
    }
    QObject::connect(&Tasto(0), &QPushButton::clicked, this, [this] { registra(); });
    QObject::connect(&Tasto(1), &QPushButton::clicked, this, [this] { accept(); });
    QObject::connect(&Tasto(2), &QPushButton::clicked, this, [this] { cancella(); });
    QObject::connect(&Tasto(3), &QPushButton::clicked, this, [this] { aggiungi(); });
    QObject::connect(&Tasto(4), &QPushButton::clicked, this, [this] { azzera(); });
    QObject::connect(&Tasto(5), &QPushButton::clicked, this, [this] { nuovo(); });

    auto* outer = new QVBoxLayout(this);
    outer->addLayout(grid);
    outer->addWidget(&header);
    outer->addWidget(List1, 1);
    outer->addLayout(buttons);
    for (int i = 0; i < 2; ++i) setTabOrder(&Text1(i), &Text1(i + 1));

    // Load: the start-up with the management password, without month table or hotel; once
    // access is granted the archive, the letters "L" (equal lines all shown) and the list.
    startup.optionLetters = true;
    startup.managementAccess = true;
    startup.monthTable = false;
    startup.hotel = std::nullopt;
    // A folder already set in startup is kept; otherwise the start-up works on the same folder as
    // the list.
    if (startup.folder.empty()) startup.folder = folder_;
    startup.prepare = [this] {
        // The archive has to exist before riempi opens it, and the option letter is set before the
        // list is read.
        CreaPassword(folder_);
        state_.CodiceAssistenza = "L";
        riempi();
    };
    // Must come before installStartup, which may start using state_ at once.
    state_.forms.sistema = framework::SistemaForm::modesToThree();
    framework::installStartup(*this, state_, startup);
}

// Clearing the list drops the selection and the current line, so handlers take what they need from
// it before calling this. References from rigaDi also end here, as righe_ is replaced.
void WLDeskTop::riempi() {
    Lista l = leggiLista(folder_);
    righe_ = std::move(l.rows);
    ui::setText(Label1(3), l.header);
    List1->clear();
    // The index is stored on the item where addItem put it. With titles T... (row 0) and Conto
    // (row 1), Conto is inserted at position 0 carrying 1, and T... moves to position 1 still
    // carrying 0.
    for (size_t i = 0; i < l.lines.size(); ++i)
        List1->lines().item(List1->addItem(l.lines[i]))->setData(kRiga, static_cast<int>(i));
}

// The index must be that of an existing line. The reference holds until the next riempi.
const Finestra& WLDeskTop::rigaDi(int index) const {
    return righe_.at(static_cast<size_t>(List1->lines().item(index)->data(kRiga).toInt()));
}

void WLDeskTop::clickRiga(int index) {
    // A negative index or a blank line has no row to show, so the boxes stay as they are.
    if (index < 0 || text::Trim(List1->item(index)).empty()) return;
    // The row's own values: the line may show them cut.
    const Finestra& f = rigaDi(index);
    Text1(1).setValue(text::Trim(f.TitoloFrm));
    // Name and title are locked so that only the password is edited for a listed window; nuovo
    // unlocks them.
    Text1(1).setEnabled(false);
    Text1(0).setValue(text::Trim(f.NomeFrm));
    Text1(0).setEnabled(false);
    Text1(2).setValue(text::Trim(f.Codice));
    Text1(2).setFocus();
}

// Works on the selected lines and takes only the password from the boxes. The rows are copied into
// scelte; with none selected nothing is written.
void WLDeskTop::registra() {
    std::vector<Finestra> scelte;
    for (int i = 0; i < List1->count(); ++i)
        if (List1->selected(i)) scelte.push_back(rigaDi(i));
    if (const std::optional<Finestra> cambiata = Registra(folder_, scelte, Text1(2).value()))
        ui::dialogs().message(finestraCambiata(*cambiata), kTitolo, ui::Icon::Warning);
    // Refilled after a refusal too, so the clerk sees the other workstation's value before trying
    // again.
    riempi();
}

void WLDeskTop::cancella() {
    // The row is named by the boxes, not by the selected lines.
    Cancella(folder_, {text::Trim(Text1(0).value()), text::Trim(Text1(1).value()), text::Trim(Text1(2).value())});
    riempi();
}

void WLDeskTop::aggiungi() {
    const int current = List1->listIndex();
    Finestra f;
    // A copy, since riempi below replaces righe_.
    if (current >= 0) f = rigaDi(current);
    Aggiungi(folder_, f.NomeFrm, f.TitoloFrm, Text1(2).value());
    riempi();
    Text1(2).setFocus();
}

void WLDeskTop::azzera() {
    // Every password of the front office goes: only on a clear Yes.
    if (!ui::dialogs().askYesNoDefaultNo("Cancellare la password di tutte le finestre?", kTitolo)) return;
    Azzera(folder_);
    riempi();
}

void WLDeskTop::nuovo() {
    Text1(0).setEnabled(true);
    Text1(1).setEnabled(true);
    Text1(2).setFocus();
}

} // namespace windowlocks

/*
 * Runs the column editor as a form with two lists, the items of the chosen column and the items of
 * the source. The constructor builds the controls, fills the source list once and then loads the
 * first column. Choosing a column number reloads the heading and the column's list. A click on
 * either list goes through chiaveRiga to find the record's key, then calls rimuovi or aggiungi and
 * refills the column's list from the database. Errors caught in the handlers are shown in a
 * message box, so the form stays open.
 */
#include "framework/column_settings/editor.h"

#include "framework/filtered/stampa_form.h"
#include "framework/lists.h"
#include "framework/work_database.h"
#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "platform/text/vb.h"
#include "platform/ui/command_buttons.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/text.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace framework::column_settings {

namespace {

constexpr int kRighe = 9999;
constexpr int kPosizioneX = 1200, kPosizioneY = 900;  // the designed place, in twips

} // namespace

// `istanza` and `state` are kept by reference and must outlive the form. `folder_` is settled
// here, so later calls never see an empty folder from the caller.
Editor::Editor(const Istanza& istanza, framework::ProgramState& state, const std::filesystem::path& folder,
               QWidget* parent)
    : ui::Form(parent, Frame::FixedNoClose), istanza_(istanza), state_(state),
      folder_(folder.empty() ? files::archivesFolder() : folder) {
    setObjectName(QString::fromStdString(istanza.nomeForm));
    setCaption(istanza.caption);

    SSFrame1 = new QGroupBox(this);
    ui::setText(*SSFrame1, "Scheda Colonne ");
    auto* grid = new QGridLayout(SSFrame1);
    const char* etichette[] = {"N. Colonna :", "Intestazione :", "", ""};
    for (int i = 0; i < 4; ++i) {
        QLabel& l = Label1.add(i, new QLabel(SSFrame1));
        l.setObjectName(QString("Label1(%1)").arg(i));
        ui::setText(l, etichette[i]);
    }
    Combo1 = new QComboBox(SSFrame1);
    Combo1->setObjectName("Combo1");
    // The numbers run from 1 without gaps, which lets colonnaScelta take the index plus one: index
    // 0 is column 1.
    for (int n = 1; n <= istanza.colonne; ++n) Combo1->addItem(QString::number(n));
    Text1 = new ui::TextBox(SSFrame1);
    Text1->setObjectName("Text1");
    Text1->setMaxChars(10);
    Text1->setOnEnter([this](ui::TextBox&) { return invioIntestazione(); });
    grid->addWidget(&Label1(0), 0, 0);
    grid->addWidget(Combo1, 0, 1, Qt::AlignLeft);
    grid->addWidget(&Label1(1), 1, 0);
    grid->addWidget(Text1, 1, 1, Qt::AlignLeft);
    const QFont fisso = ui::fixedPitchFont();
    for (int i = 0; i < 2; ++i) {
        ui::ListBox& l = List1.add(i, new ui::ListBox(SSFrame1, ui::ListBox::Selection::Single, true));
        l.setObjectName(QString("List1(%1)").arg(i));
        l.setMinimumSize(twips(5400), twips(3600));
        // The header label shares the fixed-pitch font because its titles must line up with list
        // lines that are padded text.
        Label1(2 + i).setFont(fisso);
        auto* colonna = new QVBoxLayout;
        colonna->addWidget(&Label1(2 + i));
        colonna->addWidget(&l);
        // The column's list spans the two grid columns used by the labels and boxes above it; the
        // source list takes the third.
        grid->addLayout(colonna, 2, i == 0 ? 0 : 2, 1, i == 0 ? 2 : 1);
        QObject::connect(&l.lines(), &QListWidget::itemClicked, this, [this, i, &l](QListWidgetItem* item) {
            const int riga = l.lines().row(item);
            if (i == 0) clickColonna(riga);
            else clickVoce(riga);
        });
    }
    Text1->setFixedWidth(twips(1500));
    Combo1->setFixedWidth(twips(900));

    auto* bottoni = new QHBoxLayout;
    bottoni->addStretch();
    ui::addCommandButtons(Tasto, "Tasto", {"&Stampa", "&Esci"}, *this, *bottoni, QSize(twips(1215), twips(495)));
    Tasto.on(&QPushButton::clicked, [this](int i) { Tasto_Click(i); });
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(SSFrame1);
    outer->addLayout(bottoni);
    setFixedSize(sizeHint());

    setCentred(istanza.centrato);
    if (!istanza.centrato) move(twips(kPosizioneX), twips(kPosizioneY));

    // Load.
    try {
        // A failure here is shown and the form still opens, with the source list unfilled.
        const std::string hotel = std::to_string(state_.NumeroHotel);
        std::string criterio = "NumeroHotel = " + hotel;
        if (!istanza.criterioVoci.empty()) criterio += " And " + istanza.criterioVoci;
        riempi(1, istanza.archivioVoci, istanza.tabellaVoci, istanza.chiaveVoci, criterio);
    } catch (const std::exception& e) {
        errore(e);
    }
    Combo1->setCurrentIndex(0);
    // QComboBox::activated is sent for a user's choice and not for setCurrentIndex, so the first
    // column has to be loaded by hand.
    sceltaColonna();
    QObject::connect(Combo1, &QComboBox::activated, this, [this] { sceltaColonna(); });
    setOnActivate([this] { Combo1->setFocus(); });
}

int Editor::colonnaScelta() const { return Combo1->currentIndex() + 1; }

void Editor::riempi(int lista, const std::string& archivio, const std::string& tabella, const std::string& campo,
                    const std::string& criterio) {
    framework::Colonne colonne;
    framework::impostaColonne(colonne, {{istanza_.titoloChiave, campo, 6, "S", istanza_.allineamento},
                                        {"Descrizione", "Descrizione", 40}});
    Chiavi& chiavi = chiavi_[lista];
    // Emptied before the archive is read: if the read throws, chiaveRiga finds no key for whatever
    // lines are still shown, and clicks on them do nothing.
    chiavi.clear();
    framework::readArchive(folder_, archivio, [&](db::Database& d) {
        db::Recordset rs = d.openRecordset(tabella);
        const framework::ListaRiempita l = framework::costruisciLista(rs, criterio, colonne, kRighe,
                                                                      state_.hasLetter('L'));
        framework::mostraLista(l, List1(lista), Label1(2 + lista));
        // The key comes from the record, not from the line, which shows it cut to 5 characters.
        for (size_t i = 0; i < l.rows.size(); ++i) {
            // The filler returns bookmarks in `rows` and the texts in `lines` under the same
            // index. The keys must be read inside this callback, while the recordset is open.
            rs.setBookmark(l.rows[i]);
            chiavi.emplace_back(l.lines[i], chiaveDi(istanza_, rs.value(campo)));
        }
    });
}

void Editor::riempiColonna() {
    riempi(0, istanza_.archivioColonne, istanza_.tabellaColonne, istanza_.chiaveColonne,
           "NumeroHotel = " + std::to_string(state_.NumeroHotel) + " And NumeroColonna = " +
               std::to_string(colonnaScelta()));
}

// The list is sorted on screen and `chiavi_` is not, so a row number cannot index it. The line's
// text is looked up instead, and equal texts are told apart by counting how many stand above the
// clicked one.
std::optional<db::Value> Editor::chiaveRiga(int lista, int riga) const {
    ui::ListBox& l = List1(lista);
    if (riga < 0 || riga >= l.count()) return std::nullopt;
    const std::string testo = l.item(riga);
    if (text::Trim(testo).empty()) return std::nullopt;
    // Equal lines stand together in the sorted list, in the order the filler gave them.
    int prima = 0;
    for (int i = 0; i < riga; ++i)
        if (l.item(i) == testo) ++prima;
    // `prima` goes down only on an equal text, because && skips the decrement otherwise. With one
    // equal line above, it is 1 at the first match, which is passed over, and 0 at the second,
    // whose key is returned.
    for (const auto& [linea, chiave] : chiavi_[lista])
        if (linea == testo && prima-- == 0) return chiave;
    return std::nullopt;
}

void Editor::errore(const std::exception& e) {
    ui::dialogs().message(e.what(), istanza_.caption, ui::Icon::Critical);
}

void Editor::sceltaColonna() {
    try {
        const std::optional<std::string> intestazione =
            intestazioneColonna(folder_, istanza_, state_.NumeroHotel, colonnaScelta());
        // A column without rows clears the box, so the heading of the column shown before cannot
        // be carried over to this one.
        Text1->setValue(intestazione.value_or(""));
        riempiColonna();
    } catch (const std::exception& e) {
        errore(e);
    }
}

// Enter writes nothing to the database. It normalises the text and moves on to the source list;
// the heading is stored with each item clicked afterwards, and rows already in the column keep
// theirs.
bool Editor::invioIntestazione() {
    std::string testo = Text1->value();
    testo = state_.Sistema(testo, 0);
    Text1->setValue(testo);
    if (text::Trim(testo) == kParolaNascosta) {
        if (!istanza_.crediti.empty()) ui::dialogs().message(istanza_.crediti, "Informazioni", ui::Icon::Information);
        // The word is wiped even when the instance has no text to show for it.
        Text1->setValue("");
        return false;
    }
    if (!text::Trim(testo).empty()) List1(1).lines().setFocus();
    return false;
}

void Editor::clickColonna(int riga) {
    const std::optional<db::Value> chiave = chiaveRiga(0, riga);
    if (!chiave) return;
    try {
        // When the row is already gone, rimuovi returns false and the list is left as it stands.
        if (rimuovi(folder_, istanza_, state_.NumeroHotel, *chiave)) riempiColonna();
    } catch (const std::exception& e) {
        errore(e);
    }
}

void Editor::clickVoce(int riga) {
    const std::optional<db::Value> chiave = chiaveRiga(1, riga);
    if (!chiave) return;
    // The heading is asked for before anything is written, since it is stored on the item's own
    // row.
    if (text::Trim(Text1->value()).empty()) {
        ui::dialogs().message("E' Necessario intestare prima la colonna!", "Dati Incompleti", ui::Icon::Warning);
        return;
    }
    try {
        const EsitoAggiunta esito =
            aggiungi(folder_, istanza_, state_.NumeroHotel, colonnaScelta(), Text1->value(), *chiave);
        // The list is refilled after a real addition. An item no longer in the source matches
        // neither branch, and the click changes nothing.
        if (std::holds_alternative<Aggiunta>(esito)) riempiColonna();
        else if (const auto* dove = std::get_if<GiaInColonna>(&esito))
            ui::dialogs().message(testoRifiuto(istanza_, *dove), "Codice Errato", ui::Icon::None);
    } catch (const std::exception& e) {
        errore(e);
    }
}

// Index 1 closes the form; index 0 opens the filtered print.
void Editor::Tasto_Click(int index) {
    if (index == 1) {
        accept();
        return;
    }
    // The report name travels in the shared program state, so it is set before the print form is
    // built on that state. The engine options and preview naming are set on the form before it is
    // shown.
    state_.NomeStampa = istanza_.nomeStampa;
    framework::filtered::Stampa form(state_, folder_, this);
    form.engine = istanza_.engine;
    form.anteprima.naming = istanza_.anteprima;
    showModal(form);
}

} // namespace framework::column_settings

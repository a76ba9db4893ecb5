/*
 * Shows the card payments of one hotel and passes the clerk's choices to the functions that read
 * and change the card archive. Card, option and dates lead to aggiorna, which lists again and
 * replaces the visible lines and righe_ together, so that a line's number is also its index in
 * righe_. A click on a line or a transfer changes the archive first, then lists the unpaid rows.
 * The controls are built before load fills them, and an archive that cannot be opened sets
 * chiudi_, which closes the form at its first activation.
 */
#include "programs/CardSettle/cst_desk_top.h"

#include "archives/definitions.h"
#include "framework/date_pair.h"
#include "framework/filtered/stampa_form.h"
#include "framework/registry.h"
#include "platform/files/files.h"
#include "platform/text/format.h"
#include "platform/text/vb.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/text.h"
#include "programs/till_common/forme_pagamento.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMetaObject>
#include <QRadioButton>
#include <QVBoxLayout>

namespace cardsettle {

namespace {

constexpr char kTitoloSaldo[] = "Saldo";

// A registry line of "Hotel :": the number right-aligned in four characters, a blank, the name.
std::string rigaHotel(const framework::Hotel& h) {
    // Combo2_Click reads the number back from the first four characters, so this padding and that
    // cut belong together: hotel 12 becomes two blanks, "12", a blank and the name.
    std::string n = std::to_string(h.Numero);
    if (n.size() < 4) n.insert(0, 4 - n.size(), ' ');
    return n + " " + h.RagioneSociale;
}

QLabel* etichetta(QWidget* parent, const char* testo) {
    auto* l = new QLabel(parent);
    ui::setText(*l, testo);
    return l;
}

} // namespace

// An empty folder and a missing `today` are replaced here, so the rest of the form can use both
// without asking. build has to run before load, because the control pointers are null until then.
CStDeskTop::CStDeskTop(framework::ProgramState& state, const std::filesystem::path& folder,
                       std::function<text::Date()> today, QWidget* parent)
    : ui::Form(parent, Frame::FixedDialog),
      state_(state),
      folder_(folder.empty() ? files::archivesFolder() : folder),
      today_(today ? std::move(today) : [] { return text::Date::now(); }) {
    build();
    load();
    setOnActivate([this] {
        if (chiudi_) {
            // Queued, so the form closes once control is back in the event loop and not from
            // within its own activation.
            QMetaObject::invokeMethod(this, [this] { done(QDialog::Rejected); }, Qt::QueuedConnection);
            return;
        }
        Combo1->setFocus();
    });
}

void CStDeskTop::build() {
    setObjectName("CStDeskTop");
    setCaption("Gestione Carte di Credito");
    auto* main = new QVBoxLayout(this);
    main->setSizeConstraint(QLayout::SetFixedSize);

    Frame1 = new QGroupBox(this);
    ui::setText(*Frame1, "&Elenco Pagamenti con Carta di Credito ");
    auto* frame = new QVBoxLayout(Frame1);
    auto* scelte = new QHBoxLayout;
    Combo2 = new QComboBox(Frame1);
    Combo2->setObjectName("Combo2");
    Combo2->setMinimumWidth(280);
    Combo1 = new QComboBox(Frame1);
    Combo1->setObjectName("Combo1");
    Combo1->setMinimumWidth(110);
    scelte->addWidget(etichetta(Frame1, "Hotel :"));
    scelte->addWidget(Combo2);
    scelte->addSpacing(24);
    scelte->addWidget(etichetta(Frame1, "Sigla :"));
    scelte->addWidget(Combo1);
    scelte->addStretch(1);
    frame->addLayout(scelte);

    List1 = new ui::ListBox(Frame1);
    List1->setObjectName("List1");
    const QFontMetrics fm(List1->lines().font());
    // The layout fixes the window's size, so the list gets its room here: 74 digits of its own
    // font across and 16 lines down.
    List1->lines().setMinimumWidth(fm.horizontalAdvance(QString(74, QChar('0'))) + 24);
    List1->lines().setMinimumHeight(fm.height() * 16);
    QLabel& testata = Label1.add(0, &List1->header());
    testata.show();
    frame->addWidget(List1);
    QLabel& totali = Label1.add(2, new QLabel(Frame1));
    totali.setObjectName("Label1_2");
    // The totals come as one text padded with blanks, which stands under its columns only in the
    // list's own font.
    totali.setFont(List1->lines().font());
    totali.setTextFormat(Qt::PlainText);
    frame->addWidget(&totali);
    // Header and totals start where the lines' text does, so their columns line up.
    const int rientro = List1->lines().frameWidth() + 3;
    testata.setContentsMargins(rientro, 0, 0, 0);
    totali.setContentsMargins(rientro, 0, 0, 0);
    main->addWidget(Frame1);

    auto* campi = new QGridLayout;
    const char* didascalie[] = {"Dalla data :", "alla data :", "Importo :"};
    for (int i = 0; i < 3; ++i) {
        ui::TextBox& t = Text1.add(i, new ui::TextBox(this));
        t.setObjectName(QString("Text1_%1").arg(i));
        t.setMaxChars(10);
        t.setFixedWidth(fm.horizontalAdvance(QString(12, QChar('0'))));
        // `i` is captured by value because the handler runs long after this loop has ended.
        t.setOnEnter([this, i](ui::TextBox&) { return invio(i); });
        campi->addWidget(etichetta(this, didascalie[i]), 0, 2 * i);
        campi->addWidget(&t, 0, 2 * i + 1);
    }
    campi->setColumnMinimumWidth(6, 24);
    // The captions follow the values of Opzione, since Opt_Click casts the button's index straight
    // to it.
    const char* opzioni[] = {"Pagati", "Non Pagati", "Tutti"};
    auto* scelta = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) {
        QRadioButton& o = Opt.add(i, new QRadioButton(this));
        o.setObjectName(QString("Opt_%1").arg(i));
        ui::setText(o, opzioni[i]);
        scelta->addWidget(&o);
    }
    Opt.onClick([this](int i) { Opt_Click(i); });
    campi->addLayout(scelta, 0, 7);
    campi->setColumnStretch(8, 1);
    main->addLayout(campi);

    auto* tasti = new QHBoxLayout;
    tasti->addStretch(1);
    // The buttons stand in the order Stampa, Saldo, Esci but keep the indices 2, 1 and 3 that
    // Tasto_Click switches on.
    const std::pair<int, const char*> bottoni[] = {{2, "&Stampa"}, {1, "S&aldo"}, {3, "&Esci"}};
    for (const auto& [indice, didascalia] : bottoni) {
        QPushButton& b = Tasto.add(indice, new QPushButton(this));
        b.setObjectName(QString("Tasto_%1").arg(indice));
        ui::setText(b, didascalia);
        // Qt lets Enter press an auto-default button of a dialog, while here Enter in a text box
        // belongs to invio.
        b.setAutoDefault(false);
        b.setMinimumWidth(110);
        tasti->addWidget(&b);
    }
    Tasto.on(&QPushButton::clicked, [this](int i) { Tasto_Click(i); });
    main->addLayout(tasti);

    // Qt raises `activated` for a choice of the user only, not for setCurrentIndex. Refilling a
    // combo box therefore reads no list, and load has to call Combo2_Click itself.
    QObject::connect(Combo2, &QComboBox::activated, this, [this](int i) { Combo2_Click(i); });
    QObject::connect(Combo1, &QComboBox::activated, this, [this](int) { Combo1_Click(); });
    QObject::connect(&List1->lines(), &QListWidget::itemClicked, this,
                     [this](QListWidgetItem* item) { List1_Click(List1->lines().row(item)); });
}

// Only the card archive is indispensable: without it the rest is skipped. If the hotels cannot be
// read, a warning is shown and the form goes on with hotel 1, set above the reading.
void CStDeskTop::load() {
    state_.GiorniMese.fill();
    state_.NumeroHotel = 1;
    try {
        carte_ = db::Database::open(archives::file::CarteCredito, folder_);
    } catch (const db::Error& e) {
        ui::dialogs().message(std::string("L'archivio ") + archives::file::CarteCredito + " non si può aprire: " +
                                  e.description(),
                              "Gestione Carte di Credito", ui::Icon::Critical);
        // The constructor is still running here, so closing is left to the activation handler.
        chiudi_ = true;
        return;
    }
    try {
        for (const auto& h : framework::hotelsToPick(framework::HotelKey::Numero, folder_))
            Combo2->addItem(ui::qs(rigaHotel(h)));
    } catch (const db::Error& e) {
        ui::dialogs().message(std::string("L'archivio degli hotel non si può leggere: ") + e.description(),
                              "Gestione Carte di Credito", ui::Icon::Warning);
    }
    if (Combo2->count() > 0) {
        Combo2->setCurrentIndex(0);
        Combo2_Click(0);
    } else {
        // No hotel to pick: -1 keeps the number already in state_ and still fills the list of
        // cards.
        Combo2_Click(-1);
    }
    impostaColonne(colonne_);
    Opt(1).setChecked(true);  // chosen, not clicked: the list opens empty
}

// Takes over the hotel and offers its cards. It leaves the list empty instead of reading it; the
// rows come with the next choice of card, option or dates.
void CStDeskTop::Combo2_Click(int index) {
    if (index >= 0) state_.NumeroHotel = static_cast<int16_t>(text::Val(text::Left(ui::cp(Combo2->itemText(index)), 4)));
    try {
        if (auto h = framework::findHotel(state_.NumeroHotel, framework::HotelKey::Numero, folder_))
            state_.CodiceAssistenza = h->CodiceAssistenza;
    } catch (const db::Error&) {
        // the letters stay as they were, as without the registry row
    }
    Combo1->clear();
    // Added before the payment forms are read, so there is an entry to select even when that
    // reading fails.
    Combo1->addItem(ui::qs(kTutti));
    try {
        const till::FormePagamento forme = till::FormePagamento::leggi(folder_, state_.NumeroHotel);
        for (const auto& f : forme.forme())
            if (text::Trim(f.Nazione) == archives::CodiciVari::kCarta) Combo1->addItem(ui::qs(f.Sigla));
    } catch (const db::Error& e) {
        ui::dialogs().message(std::string("Le forme di pagamento non si possono leggere: ") + e.description(),
                              "Gestione Carte di Credito", ui::Icon::Warning);
    }
    Combo1->setCurrentIndex(0);
    // The rows of the hotel chosen before are no longer the ones shown.
    List1->clear();
    ui::setText(Label1(2), "");
    // Emptied along with the visible lines, as a row kept here would belong to the hotel left
    // behind.
    righe_.clear();
}

void CStDeskTop::Combo1_Click() { aggiorna(Opzione::NonPagati); }

void CStDeskTop::Opt_Click(int index) { aggiorna(static_cast<Opzione>(index)); }

// Reads the rows for the current hotel, card and dates. The option comes from the caller and not
// from the buttons, and "<Tutti>" leaves the card empty, which means every card.
void CStDeskTop::aggiorna(Opzione opzione) {
    if (chiudi_) return;
    Selezione s;
    s.hotel = state_.NumeroHotel;
    const std::string carta = ui::cp(Combo1->currentText());
    if (carta != kTutti) s.sigla = text::Trim(carta);
    s.periodo = periodoElenco(Text1(0).value(), Text1(1).value(), state_);
    s.opzione = opzione;
    try {
        ui::Hourglass attesa;
        Elenco e = elenco(carte_, s, colonne_, state_.hasLetter('L'));
        ui::setText(Label1(2), framework::mostraLista(e.lista, *List1, Label1(0)));
        // Reached only when the reading succeeded. If elenco throws, the old lines and the old
        // righe_ both stay and still match each other.
        righe_ = std::move(e.righe);
    } catch (const db::Error& e) {
        ui::dialogs().message(std::string("Le righe delle carte non si possono leggere: ") + e.description(),
                              "Gestione Carte di Credito", ui::Icon::Critical);
    }
}

// With "Non Pagati" already chosen there is no change of option to react to, so the list is read
// directly. Otherwise the option is switched and the listing is left to its click handler.
void CStDeskTop::nonPagati() {
    if (Opt.value(1)) aggiorna(Opzione::NonPagati);
    else Opt.setValue(1, true);
}

void CStDeskTop::List1_Click(int line) {
    // Drops a click that has no row behind it: -1, a number past righe_, or a blank line.
    if (line < 0 || line >= static_cast<int>(righe_.size()) || text::Trim(List1->item(line)).empty()) return;
    try {
        if (alterna(carte_, righe_[static_cast<size_t>(line)], oggi()) == Cambio::GiaCambiata)
            ui::dialogs().message(kGiaCambiata, "Gestione Carte di Credito", ui::Icon::Warning);
    } catch (const db::Error& e) {
        ui::dialogs().message(std::string("La riga non è stata cambiata: ") + e.description(),
                              "Gestione Carte di Credito", ui::Icon::Critical);
    }
    // Done after every outcome, so a line refused as changed elsewhere, or one that failed, is
    // shown again as the archive now holds it.
    nonPagati();
}

// Enter in a text box. The amount is rewritten by Sistema and the focus goes to "S&aldo" without
// pressing it; a date is checked together with its partner, and both texts are written back.
bool CStDeskTop::invio(int index) {
    if (index == 2) {
        Text1(2).setValue(state_.Sistema(Text1(2).value(), 2));
        Tasto(1).setFocus();
        return false;
    }
    const framework::DatePair r = framework::DateDalAl(index, {Text1(0).value(), Text1(1).value()}, state_,
                                                       framework::DatePairForm::NoEmptying, today_().datePart());
    Text1(0).setValue(r.first);
    Text1(1).setValue(r.second);
    switch (r.focus) {
    case framework::DateFocus::First: Text1(0).setFocus(); break;
    case framework::DateFocus::Second: Text1(1).setFocus(); break;
    // For this form the step after the dates is the list itself, and then the amount field.
    case framework::DateFocus::Button:
        aggiorna(Opzione::NonPagati);
        Text1(2).setFocus();
        break;
    case framework::DateFocus::Stay: break;
    }
    return false;
}

void CStDeskTop::Tasto_Click(int index) {
    switch (index) {
    case 1: saldo(); break;
    case 2: stampa(); break;
    case 3: done(QDialog::Accepted); break;
    default: break;
    }
}

// A transfer belongs to one card, so with "<Tutti>" chosen nothing happens.
void CStDeskTop::saldo() {
    const std::string carta = ui::cp(Combo1->currentText());
    if (chiudi_ || carta == kTutti) return;
    const std::optional<text::Currency> importo = importoDigitato(Text1(2).value(), state_);
    // Only a missing amount is refused. A typed 0 passes and changes no row.
    if (!importo) {
        ui::dialogs().message("Inserire l'importo da saldare!", kTitoloSaldo, ui::Icon::Warning);
        Text1(2).setFocus();
        return;
    }
    EsitoSaldo esito;
    try {
        ui::Hourglass attesa;
        // The namespace is needed because the member saldo hides the free function. The period is
        // not the list's: with "01/01/2025" and an empty second date the list shows every date,
        // while this call selects nothing.
        esito = cardsettle::saldo(carte_, state_.NumeroHotel, text::Trim(carta),
                                  periodoSaldo(Text1(0).value(), Text1(1).value()), *importo, oggi());
    } catch (const db::Error& e) {
        ui::dialogs().message(std::string("Saldo non eseguito, nessuna riga è stata cambiata: ") + e.description(),
                              kTitoloSaldo, ui::Icon::Critical);
        // The fields keep their contents, so the clerk can try again without typing.
        return;
    }
    // Emptied before listing, so the new list covers every date. It also keeps a second press from
    // spreading the same transfer again, as an empty amount is refused.
    for (int i = 0; i < 3; ++i) Text1(i).setValue("");
    aggiorna(Opzione::NonPagati);
    // For example, 200 spread over open rows of 90 in all leaves 110, which is stored nowhere and
    // so must be told.
    if (esito.avanzo > text::Currency())
        ui::dialogs().message("Non ci sono altre righe aperte di " + text::Trim(carta) + " nel periodo:\r\n" +
                                  text::Format(esito.avanzo, "#,##0.00") + " dell'importo non sono stati registrati.",
                              kTitoloSaldo, ui::Icon::Warning);
    Text1(0).setFocus();
}

void CStDeskTop::stampa() {
    // Set before the print form is made, since that form receives state_ in its constructor.
    state_.NomeStampa = kNomeStampa;
    framework::filtered::Stampa form(state_, folder_, this);
    // This program's engine names the preview file by PCLocal as it stands.
    form.anteprima.naming = framework::print::ReportName::Text;
    showModal(form);
}

// Asks today_ at each call, so a form left open past midnight credits with the new date.
std::string CStDeskTop::oggi() const { return text::Format(today_(), "yyyymmdd"); }

} // namespace cardsettle

/*
 * Runs the window that prints an account statement on bookings for a customer, company, agency or
 * agent. Each change of the name runs ricerca, which fills the list and trovati_; choosing a line
 * leads to pick, which copies that row's name and commission terms into the fields. On print, dati
 * gathers the fields into one DatiEstratto and stampa passes it to the output chosen by one or two
 * questions. tipo_ and trovati_ link these steps: an unset trovati_ means no search for the
 * current kind yet, an empty one a search without results.
 */
#include "programs/BookingSheet/bks_desk_top.h"

#include "framework/date_pair.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/text.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include <exception>

namespace bookingsheet {

namespace {

constexpr const char kCaption[] = "Estratto Conto su Prenotazioni";
constexpr const char kTitoloStampa[] = "Stampa Estratto";

// A text box of `lunghezza` characters, as wide as that many digits.
void larghezzaCifre(ui::TextBox& t, int lunghezza) {
    t.setMaxChars(lunghezza);
    // Measured with one digit more than the limit, plus 10 pixels for the border: a field of 5
    // characters is as wide as six zeros.
    t.setFixedWidth(t.fontMetrics().horizontalAdvance(QString(lunghezza + 1, '0')) + 10);
}

} // namespace

BKSDeskTop::BKSDeskTop(framework::ProgramState& state, framework::print::PrintMenu menuStampa,
                       std::function<text::Date()> adesso, QWidget* parent)
    : ui::Form(parent, ui::Form::Frame::FixedNoClose), state_(state), menu_(std::move(menuStampa)),
      adesso_(std::move(adesso)) {
    setWindowFlag(Qt::Tool, true);  // no taskbar entry
    setObjectName("BKSDeskTop");
    setCaption(kCaption);
    // These settings must stand before a field is left with Enter, since enterName and enterText2
    // pass their text through state_.Sistema.
    state_.forms.sistema = framework::SistemaForm::modesToThree();
    state_.forms.parteNome = framework::ParteNomeForm::wholeWithoutBlank();

    SSFrame1 = new QGroupBox(this);
    SSFrame1->setObjectName("SSFrame1");
    ui::setText(*SSFrame1, "Selezione Dati ");
    auto* grid = new QGridLayout(SSFrame1);
    auto etichetta = [this](int i, const char* testo) -> QLabel& {
        QLabel& l = Label1.add(i, new QLabel(SSFrame1));
        l.setObjectName(QString("Label1(%1)").arg(i));
        ui::setText(l, testo);
        return l;
    };

    const char* opzioni[] = {"Cliente", "Ditta", "Agenzia", "Agente"};
    auto* tipi = new QHBoxLayout;
    for (int i = 0; i < 4; ++i) {
        QRadioButton& o = Opt.add(i, new QRadioButton(SSFrame1));
        o.setObjectName(QString("Opt(%1)").arg(i));
        ui::setText(o, opzioni[i]);
        tipi->addWidget(&o);
    }
    tipi->addStretch();
    grid->addLayout(tipi, 0, 0, 1, 8);

    grid->addWidget(&etichetta(0, "Nominativo .....:"), 1, 0);
    ui::TextBox& nome = Text1.add(0, new ui::TextBox(SSFrame1));
    nome.setObjectName("Text1(0)");
    nome.setMaxChars(40);
    grid->addWidget(&nome, 1, 1, 1, 7);

    List1 = new ui::ListBox(SSFrame1);
    List1->setObjectName("List1");
    List1->lines().setMinimumWidth(List1->lines().fontMetrics().horizontalAdvance(QString(70, 'M')));
    List1->lines().setMinimumHeight(List1->lines().fontMetrics().height() * 8);
    grid->addWidget(List1, 2, 0, 1, 8);

    grid->addWidget(&etichetta(1, "Imp/Lordo :"), 3, 0);
    Combo1 = new QComboBox(SSFrame1);
    Combo1->setObjectName("Combo1");
    Combo1->addItem(ui::qs("I"));
    Combo1->addItem(ui::qs("L"));
    Combo1->setCurrentIndex(0);
    Combo1->setFixedWidth(Combo1->sizeHint().width());
    grid->addWidget(Combo1, 3, 1, Qt::AlignLeft);
    // Label index, Text2 index and length: the IVA entry is Label1(3) with Text2(1), two
    // characters long. Each pair takes two grid columns from 2 on, so the three end at column 7,
    // the last of the eight that the name and list span.
    const struct { int label, field, length; const char* caption; } commissione[] = {
        {2, 0, 5, "% Commiss. ..:"}, {3, 1, 2, "IVA appl. :"}, {4, 2, 8, "Importo Fisso :"}};
    int colonna = 2;
    for (const auto& c : commissione) {
        grid->addWidget(&etichetta(c.label, c.caption), 3, colonna, Qt::AlignRight);
        ui::TextBox& t = Text2.add(c.field, new ui::TextBox(SSFrame1));
        t.setObjectName(QString("Text2(%1)").arg(c.field));
        larghezzaCifre(t, c.length);
        // The index is copied into the handler, because c is gone once the loop has ended.
        t.setOnEnter([this, i = c.field](ui::TextBox&) {
            enterText2(i);
            return false;  // each field sends the focus on itself
        });
        grid->addWidget(&t, 3, colonna + 1);
        colonna += 2;
    }

    grid->addWidget(&etichetta(5, "Dal :"), 4, 0);
    grid->addWidget(&etichetta(6, "Al :"), 4, 2, Qt::AlignRight);
    for (int i : {1, 2}) {
        ui::TextBox& t = Text1.add(i, new ui::TextBox(SSFrame1));
        t.setObjectName(QString("Text1(%1)").arg(i));
        larghezzaCifre(t, 10);
        grid->addWidget(&t, 4, i == 1 ? 1 : 3);
    }
    nome.setOnEnter([this](ui::TextBox&) {
        enterName();
        return false;
    });

    const char* caselle[] = {"Confermate", "Opzionate"};
    auto* scelte = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        QCheckBox& c = Chk.add(i, new QCheckBox(SSFrame1));
        c.setObjectName(QString("Chk(%1)").arg(i));
        ui::setText(c, caselle[i]);
        c.setChecked(i == 0);
        scelte->addWidget(&c);
    }
    scelte->addStretch();
    grid->addLayout(scelte, 5, 0, 1, 8);

    auto* bottoni = new QHBoxLayout;
    aggiungiPulsanti(*this, T, "T", *bottoni, {"&Stampa", "&Esci"});
    T.on(&QPushButton::clicked, [this](int i) { buttonClicked(i); });

    auto* outer = new QVBoxLayout(this);
    outer->addWidget(SSFrame1);
    outer->addLayout(bottoni);
    QMenuBar& bar = ui::addMenuBar(*this);
    menu.add(1, &ui::addEntry(bar, "&Dati Generali", [this] { apriTesto(); }));

    // The order of the Tab key, each control linked to the one before it. A new control has to be
    // entered here at its place.
    QWidget* ordine[] = {&Opt(0), &Opt(1), &Opt(2), &Opt(3), &Text1(0), List1, Combo1, &Text2(0), &Text2(1),
                         &Text2(2), &Text1(1), &Text1(2), &Chk(0), &Chk(1), &T(0), &T(1)};
    for (size_t i = 1; i < std::size(ordine); ++i) setTabOrder(ordine[i - 1], ordine[i]);
    // Taken when all controls and the menu bar are in place; whatever is added later would not
    // enlarge the window.
    setFixedSize(sizeHint());

    framework::installDateDalAl(Text1(1), Text1(2), T(0), state_, framework::DatePairForm::RecheckClear);

    // Load.
    state_.GiorniMese.fill();
    state_.NumeroHotel = 1;
    // Set before optionClicked is connected, so this choice does not pass through it: tipo_ has to
    // start at the same kind as the button.
    Opt.setValue(static_cast<int>(Tipo::Ditta), true);
    Opt.onClick([this](int i) { optionClicked(i); });
    nome.setFocus();  // the desk opens on the name
    QObject::connect(&nome, &QLineEdit::textChanged, this, [this] { ricerca(); });
    // A line chosen by the mouse or the arrows; taken once the list has finished its own event.
    QObject::connect(&List1->lines(), &QListWidget::itemSelectionChanged, this, [this] {
        const int riga = ui::currentLine(List1->lines());
        // Clearing the list for a new search can also signal a change, with no current line.
        if (riga < 0) return;
        // The text is copied now, since by the time pick runs the list may have been refilled and
        // the row number may mean another line.
        QTimer::singleShot(0, this, [this, testo = List1->item(riga)] { pick(testo); });
    });
}

BKSDeskTop::~BKSDeskTop() = default;

// Hands over the fields as they stand, without converting numbers or dates.
DatiEstratto BKSDeskTop::dati() const {
    DatiEstratto d;
    d.tipo = tipo_;
    d.nome = Text1(0).value();
    d.dal = Text1(1).value();
    d.al = Text1(2).value();
    d.tipi = letteraTipi(Chk(0).isChecked(), Chk(1).isChecked());
    d.base = ui::text(*Combo1);
    d.commissione = Text2(0).value();
    d.iva = Text2(1).value();
    d.fisso = Text2(2).value();
    return d;
}

// The typed name stays and no search runs here; the new kind is searched at the next change of the
// name.
void BKSDeskTop::optionClicked(int index) {
    if (index == static_cast<int>(tipo_)) return;  // only a change of kind acts
    tipo_ = static_cast<Tipo>(index);
    trovati_.reset();  // the new kind's whole table, until the name changes
    Text1(0).setFocus();
}

void BKSDeskTop::ricerca() {
    List1->clear();
    try {
        trovati_ = cercaNomi(tipo_, Text1(0).value());
    } catch (const std::exception& e) {
        // An empty result instead of the previous one, so that pick cannot match a code against
        // rows of an earlier search.
        trovati_.emplace();
        avvisa("Ricerca non eseguita:", e);
        return;
    }
    for (const framework::Candidate& c : *trovati_) List1->addItem(rigaLista(tipo_, c));
}

void BKSDeskTop::pick(const std::string& riga) {
    if (riga.find_first_not_of(' ') == std::string::npos) return;
    // A copy, not a pointer into trovati_: setting the name below fires ricerca, which replaces
    // that list before the other fields are filled.
    std::optional<framework::Candidate> trovato;
    if (const std::optional<std::int32_t> codice = codiceDellaRiga(riga)) {
        if (trovati_) {
            for (const framework::Candidate& c : *trovati_)
                if (!c.value("Codice").isNull() && c.value("Codice").toLong() == *codice) {
                    trovato = c;
                    break;
                }
        } else {
            try {
                // Reached after a change of kind, when trovati_ is unset and the code must be
                // looked up directly.
                trovato = cercaCodice(tipo_, *codice);
            } catch (const std::exception& e) {
                avvisa("Ricerca non eseguita:", e);
            }
        }
    }
    if (trovato) {
        const Scelta s = sceltaDi(tipo_, *trovato);  // the picked row's, whatever the new search finds
        Text1(0).setValue(s.nome);
        ui::setText(*Combo1, s.base);
        Text2(0).setValue(s.commissione);
        Text2(1).setValue(s.iva);
        Text2(2).setValue(s.fisso);
    }
    // The focus moves on to the first date even when no row was found, in which case the fields
    // keep their values. A blank line has returned earlier and moves nothing.
    Text1(1).setFocus();
}

void BKSDeskTop::enterName() {
    std::string v = Text1(0).value();
    // If the adjusted text differs from the typed one, setting it starts a new search.
    Text1(0).setValue(state_.Sistema(v, 0));
    Text1(1).setFocus();
}

void BKSDeskTop::enterText2(int index) {
    // The IVA field is adjusted with mode 1, the percentage and the fixed amount with mode 2.
    // Enter then leads through the three fields in turn and on to the first date.
    const int modo = index == 1 ? 1 : 2;
    std::string v = Text2(index).value();
    Text2(index).setValue(state_.Sistema(v, modo));
    switch (index) {
    case 0: Text2(1).setFocus(); break;
    case 1: Text2(2).setFocus(); break;
    default: Text1(1).setFocus(); break;
    }
}

void BKSDeskTop::buttonClicked(int index) {
    if (index == 1) {
        done(0);
        return;
    }
    if (index == 0) stampa();
}

void BKSDeskTop::stampa() {
    // Read once before the questions, so the report is built from the values present when the
    // button was pressed.
    const DatiEstratto d = dati();
    using Uscita = void (*)(const DatiEstratto&, text::Date, const std::filesystem::path&);
    Uscita uscita = StampaTabellaPrenotazioni;
    ui::Dialogs& box = ui::dialogs();
    // Any answer other than Yes counts as No: here it leads to the letter, and at the second
    // question to the English one.
    if (box.ask("Tabella (Si) o Lettera (No)?", kTitoloStampa, ui::Buttons::YesNo) != ui::Answer::Yes)
        uscita = box.ask("Italiano (Si) o Inglese (No)?", kTitoloStampa, ui::Buttons::YesNo) == ui::Answer::Yes
                     ? StampaLetteraItaliano
                     : StampaLetteraInglese;
    try {
        // Lives inside the try block, so it is already destroyed when the error message or the
        // print menu appears.
        ui::Hourglass busy;
        uscita(d, adesso_ ? adesso_() : text::Date::now(), {});
    } catch (const std::exception& e) {
        // The previous report file is still whole; the desk stays ready for another try.
        avvisa("Stampa non eseguita:", e);
        return;
    }
    // Reached after a successful print alone; the test is needed because calling an empty
    // std::function throws.
    if (menu_) menu_();
}

void BKSDeskTop::apriTesto() {
    // Created at the first opening and kept, so later calls bring the same window back to the
    // front.
    if (!testo_) testo_ = std::make_unique<TestoEstratto>(this);
    testo_->show();
    testo_->raise();
    testo_->activateWindow();
}

void BKSDeskTop::avvisa(const std::string& cosa, const std::exception& e) {
    ui::dialogs().message(cosa + "\r\n" + e.what(), kCaption, ui::Icon::Critical);
}

} // namespace bookingsheet

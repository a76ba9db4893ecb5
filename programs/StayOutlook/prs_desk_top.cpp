/*
 * Builds the forecast form in code and turns its fields into one CaricaPresenze call, whose result
 * feeds the chart, the figure boxes and the report. The work starts in aggiorna, which checks the
 * fields, reads the archives and stores the Previsione; dettaglio and muovi then show the stored
 * days in another way, and stampa writes them out. The handlers share the current hotel, the
 * company taken from the list, the last forecast, the cursor day and the chosen view. Until a
 * first update has succeeded there is no forecast, so the handlers that need one test for it
 * before use.
 */
#include "programs/StayOutlook/prs_desk_top.h"

#include "programs/occupancy_common/soggiorni.h"

#include "archives/definitions.h"
#include "framework/date_helpers.h"
#include "framework/desk/period_desk.h"
#include "framework/name_search.h"
#include "platform/files/files.h"
#include "platform/text/vb.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/text.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <cmath>
#include <exception>
#include <utility>

namespace stayoutlook {

namespace {

using occupancy::Vista;

constexpr const char kBusyCaption[] = "Previsione Presenze - Elaborazione in corso, attendere...";
const occupancy::TitoliGrafico kTitoli{kTitoloGenerale, kTitoloArrangiamento};
// The figure boxes of the day under the cursor, TOT, CC, MP, PC, AI, with their presences.
constexpr int kCaselle[] = {0, 1, 2, 3, 5};

// The chart's series: the presences in total (general view) and per board plan.
occupancy::SerieOccupazione serieGrafico(const Previsione& p) {
    occupancy::SerieOccupazione s;
    s.capacita = p.capacita;
    // One empty row per board plan must exist before the loop appends to it. presenze[0] is the
    // total, so plan i is read from presenze[i + 1]: a day of 3/0/2/1/0 adds 3 to the total and 0,
    // 2, 1, 0 to CC, MP, PC, AI.
    s.camere.assign(occupancy::kPianiAI, {});
    s.tipiCamera = {"CC", "MP", "PC", "AI"};  // the legend's names of the board plans
    for (const occupancy::GiornoPrevisione& g : p.giorni) {
        s.presenze.push_back(g.presenze[0]);
        for (size_t i = 0; i < occupancy::kPianiAI; ++i) s.camere[i].push_back(g.presenze[i + 1]);
    }
    return s;
}

} // namespace

// Widgets and signals come first, then the start-up sequence, then the default values. When access
// is not granted the constructor returns early: the form exists, but its fields and hotel list
// stay empty.
PrsDeskTop::PrsDeskTop(framework::ProgramState& state, framework::print::PrintMenu menu,
                       const std::filesystem::path& folder, framework::StartupOptions startup,
                       std::function<text::Date()> clock)
    : ui::Form(nullptr, ui::Form::Frame::FixedNoClose), state_(state), menu_(std::move(menu)),
      folder_(folder.empty() ? files::archivesFolder() : folder),
      clock_(clock ? std::move(clock) : std::function<text::Date()>([] { return text::Date::now(); })) {
    setWindowFlag(Qt::Tool, true);  // no taskbar entry
    setObjectName("PrsDeskTop");
    setCaption(kCaption);

    Grafico = occupancy::creaGrafico(this);

    // First row: hotel, company or agency, client type, reservation choice.
    auto* prima = new QHBoxLayout;
    prima->addWidget(&occupancy::etichetta(Label2, "Label2", 0, "N.Hotel ....:", this));
    Combo1 = new QComboBox(this);
    Combo1->setObjectName("Combo1");
    Combo1->setMinimumContentsLength(24);
    Combo1->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    prima->addWidget(Combo1);
    prima->addWidget(&occupancy::etichetta(Label2, "Label2", 1, "N.Ditta ..:", this));
    prima->addWidget(&occupancy::casella(Text2, "Text2", 4, 40, this, 22));
    for (int i = 0; i < 2; ++i) {
        QRadioButton& o = Opt.add(i, new QRadioButton(this));
        o.setObjectName(QString("Opt(%1)").arg(i));
        ui::setText(o, i == 0 ? "D" : "A");
        prima->addWidget(&o);
    }
    // Checked before the toggled signals are connected below, so this first choice runs no
    // handler.
    Opt(0).setChecked(true);
    prima->addWidget(&occupancy::etichetta(Label2, "Label2", 2, "Tipo :", this));
    prima->addWidget(&occupancy::casella(Text2, "Text2", 6, 6, this));
    for (int i = 0; i < 2; ++i) {
        QCheckBox& c = Chk.add(i, new QCheckBox(this));
        c.setObjectName(QString("Chk(%1)").arg(i));
        ui::setText(c, i == 0 ? "C" : "O");
        prima->addWidget(&c);
    }
    Chk(0).setChecked(true);
    prima->addStretch();

    // Second row: the day's figures and the cursor.
    auto* seconda = new QHBoxLayout;
    const char* const kFigure[] = {"TOT", "CC :", "MP :", "PC :", "AI :"};
    for (size_t i = 0; i < std::size(kCaselle); ++i) {
        // Label1 starts at 10 here because 0 and 1 belong to the window's labels in the third row.
        seconda->addWidget(&occupancy::etichetta(Label1, "Label1", 10 + static_cast<int>(i), kFigure[i], this));
        ui::TextBox& t = occupancy::casella(Text2, "Text2", kCaselle[i], 3, this);
        t.setEnabled(false);
        seconda->addWidget(&t);
    }
    seconda->addSpacing(12);
    occupancy::aggiungiTastiCursore(Tasto, *this, *seconda);
    seconda->addStretch();

    // Third row: the window and the commands.
    auto* terza = new QHBoxLayout;
    terza->addWidget(&occupancy::etichetta(Label1, "Label1", 0, "Data inizio :", this));
    terza->addWidget(&occupancy::casella(Text1, "Text1", 0, 10, this));
    terza->addWidget(&occupancy::etichetta(Label1, "Label1", 1, "N.Giorni :", this));
    terza->addWidget(&occupancy::casella(Text1, "Text1", 1, 3, this));
    terza->addStretch();
    // Listed in the order shown on screen. The number is the index buttonClicked switches on, so
    // the two must change together.
    const std::pair<int, const char*> kComandi[] = {{3, "&Aggiorna"}, {0, "&Stampa"}, {1, "&Dettaglio"}, {2, "&Esci"}};
    for (auto [i, testo] : kComandi) {
        QPushButton& b = Tasto.add(i, new QPushButton(this));
        b.setObjectName(QString("Tasto(%1)").arg(i));
        ui::setText(b, testo);
        b.setAutoDefault(false);
        b.setFixedSize(twips(1215), twips(495));
        terza->addWidget(&b);
    }

    auto* colonna = new QVBoxLayout(this);
    colonna->addWidget(Grafico, 1);
    colonna->addLayout(prima);
    colonna->addLayout(seconda);
    colonna->addLayout(terza);

    for (int i = 0; i < 2; ++i)
        Text1(i).setOnEnter([this, i](ui::TextBox&) {
            enterPressed(i);
            return false;  // each field sends the focus on itself
        });
    Text2(4).setOnEnter([this](ui::TextBox&) {
        dittaEntered();
        return false;
    });
    // A name typed again is a name to look up again.
    QObject::connect(&Text2(4), &QLineEdit::textEdited, this, [this] { ditta_.reset(); });
    // D and A search different archives, so a company already taken no longer fits after a switch.
    // Both buttons toggle at a switch; the second reset changes nothing.
    for (int i = 0; i < 2; ++i) QObject::connect(&Opt(i), &QRadioButton::toggled, this, [this] { ditta_.reset(); });
    QObject::connect(Combo1, &QComboBox::currentIndexChanged, this, [this] { comboClick(); });
    Tasto.on(&QPushButton::clicked, [this](int i) { buttonClicked(i); });

    QWidget* ordine[] = {Combo1, &Text2(4), &Opt(0), &Opt(1), &Text2(6), &Chk(0), &Chk(1), &Text1(0), &Text1(1),
                         &Tasto(3), &Tasto(0), &Tasto(1), &Tasto(2), &Tasto(4), &Tasto(5), &Tasto(6), &Tasto(7),
                         &Tasto(8), &Tasto(9)};
    for (size_t i = 1; i < std::size(ordine); ++i) setTabOrder(ordine[i - 1], ordine[i]);

    // Load: the start-up sequence; a hotel list without entries ends the program at once.
    if (startup.folder.empty()) startup.folder = folder_;
    framework::installStartup(*this, state, std::move(startup), [this] {
        if (Combo1->count() == 0) done(QDialog::Rejected);
    });
    setFixedSize(sizeHint());
    if (!state_.accessGranted()) return;

    Text1(0).setValue(text::toDdmmyyyy(clock_()));
    Text1(1).setValue("30");
    try {
        // Filling the list would emit currentIndexChanged and run comboClick before the list is
        // complete. The blocker ends with the try block, so later choices by the user are heard.
        const QSignalBlocker quiet(Combo1);
        occupancy::riempiHotel(*Combo1, folder_);
    } catch (const std::exception&) {
        Combo1->clear();  // the start-up read the same registry; a list that cannot be filled stays empty
    }
    occupancy::AzzeraGrafico(*Grafico);
    if (Combo1->count() > 0) {
        // A QComboBox selects its first inserted entry by itself, so this call may change nothing
        // and emit nothing. The direct comboClick makes sure that hotel_ is set.
        Combo1->setCurrentIndex(0);
        comboClick();
    }
}

// hotel_ drives both the company search and the load. The text in Text2(4) stays, so the next
// aggiorna looks that name up again within the new hotel.
void PrsDeskTop::comboClick() {
    hotel_ = occupancy::hotelScelto(*Combo1, folder_);
    ditta_.reset();  // a company of another hotel
    occupancy::AzzeraGrafico(*Grafico);
}

void PrsDeskTop::enterPressed(int index) {
    occupancy::invioFinestra(index, Text1(0), Text1(1), Tasto(3), state_, clock_());
}

void PrsDeskTop::dittaEntered() {
    // An empty name means no company filter, so the focus moves on without a search.
    if (text::Trim(Text2(4).value()).empty()) {
        ditta_.reset();
        Text2(6).setFocus();
        return;
    }
    if (cercaDitta()) Text2(6).setFocus();
}

// Searches the typed name in the archive chosen by Opt and lets the user pick among the matches.
// True means ditta_ is filled; false means nothing was taken and the focus is back on the name.
// aggiorna calls it too, for a name typed without Enter.
bool PrsDeskTop::cercaDitta() {
    namespace F = archives::file;
    const bool agenzia = Opt(1).isChecked();
    framework::NameSearch cerca{agenzia ? F::AgenzieAbituali : F::DitteAbituali,
                                agenzia ? "AgenzieAbituali" : "DitteAbituali", "RagioneSociale",
                                framework::NamePrefix::Range255, framework::NameOrder::ByName};
    cerca.hotel = hotel_.numero;
    std::optional<framework::Candidate> scelta;
    try {
        scelta = framework::chooseCandidate(
            framework::nameCandidates(cerca, Text2(4).value(), folder_),
            {"Ditte/Agenzie Abituali", ui::Buttons::YesNo, [](const framework::Candidate& c) {
                 return c.text("RagioneSociale") + "\r\n" + c.text("Localita") + "\r\nè la ditta cercata?";
             }});
    } catch (const std::exception& e) {
        // A search that throws leaves ditta_ as it was, while taking no candidate clears it below.
        ui::dialogs().message(std::string("Ditte/Agenzie abituali non disponibili:\r\n") + e.what(), kCaption,
                              ui::Icon::Warning);
        Text2(4).setFocus();
        return false;
    }
    if (!scelta) {
        ditta_.reset();
        Text2(4).setFocus();
        return false;
    }
    // A Null Codice is stored as 0, which leaves the name to identify the company: the tests load
    // ACME SPA with code 0 and get the same counts as with code 5.
    ditta_ = DittaScelta{agenzia, scelta->text("RagioneSociale"), scelta->value("Codice").isNull()
                                                                     ? 0
                                                                     : scelta->value("Codice").toLong()};
    Text2(4).setValue(ditta_->nome);
    return true;
}

void PrsDeskTop::buttonClicked(int index) {
    switch (index) {
    case 0: stampa(); return;
    case 1: dettaglio(); return;
    case 2: accept(); return;
    case 3: aggiorna(); return;
    // The cursor buttons, 4 to 9, arrive here; muovi passes the index on to nuovoCursore, which
    // decides the step.
    default: muovi(index); return;
    }
}

// Checks run from the cheapest to the one that may open a search, and each refusal returns before
// anything is read, leaving the last forecast untouched.
void PrsDeskTop::aggiorna() {
    // Val takes the number at the start of the text, so words give 0 and are refused. The fraction
    // is dropped before the range check: "2.9" passes as 2 days, "1.9" becomes 1 and is refused.
    const double valore = std::floor(text::Val(Text1(1).value()));
    if (valore < occupancy::kGiorniMinimi || valore > kGiorniMassimi) {
        ui::dialogs().message("N.Giorni non valido: scrivere un numero di giorni da 2 a 366.", kCaption);
        Text1(1).setFocus();
        return;
    }
    std::string data = Text1(0).value();
    // The parse further down is dereferenced without a test, so it relies on this check having
    // accepted the same string.
    if (state_.ControllaData(data) != 1) {
        ui::dialogs().message("Data inizio non valida: scrivere la data come gg/mm/aaaa.", kCaption);
        Text1(0).setFocus();
        return;
    }
    // A name typed but not taken from the list is looked up now; none taken, no update.
    if (!text::Trim(Text2(4).value()).empty() && !ditta_ && !cercaDitta()) {
        ui::dialogs().message("Nessuna ditta o agenzia scelta: cancellare N.Ditta o sceglierne una dall'elenco.",
                              kCaption);
        return;
    }
    Filtri filtri;
    // With both ticks off the list is empty and the forecast counts guests only, which is allowed.
    filtri.tipi = tipiPrenotazione(Chk(0).isChecked(), Chk(1).isChecked());
    filtri.tipoCliente = text::Trim(Text2(6).value());
    filtri.ditta = ditta_;
    filtri.distribuita = ui::dialogs().ask("Produzione distribuita?", "Previsione", ui::Buttons::YesNo) == ui::Answer::Yes;
    const occupancy::Finestra finestra{*text::parseDdmmyyyy(data), static_cast<int>(valore)};
    {
        // The block bounds the hourglass. The question above is asked before it starts, and the
        // day's figures are written after it ends.
        ui::Hourglass busy;
        setCaption(kBusyCaption);
        ui::repaintNow(*this);
        occupancy::AzzeraGrafico(*Grafico);
        try {
            Previsione p = CaricaPresenze(folder_, hotel_.numero, finestra, filtri,
                                          [this](Fonte f, size_t fatte, size_t totale) {
                                              // The load runs inside this handler, so the event
                                              // loop cannot paint until it returns; the caption
                                              // needs the explicit repaint to move. A step reads
                                              // like "(Alloggiati : 1/2)" after the busy text.
                                              setCaption(std::string(kBusyCaption) + " (" + nomeFonte(f) + " : " +
                                                         std::to_string(fatte) + "/" + std::to_string(totale) + ")");
                                              ui::repaintNow(*this);
                                          });
            // Loaded into a local first and moved in only when complete, so an exception leaves
            // the earlier forecast in previsione_.
            previsione_ = std::move(p);
        } catch (const std::exception& e) {
            setCaption(kCaption);
            ui::dialogs().message(std::string("Aggiornamento non eseguito:\r\n") + e.what(), kCaption,
                                  ui::Icon::Critical);
            return;
        }
        // The new window may be shorter than the last one, so the old cursor could lie past its
        // end; it goes back to the first day before anything is drawn.
        cursore_ = 1;
        disegna();
        setCaption(kCaption);
    }
    mostraGiorno();
}

// Needs previsione_ filled: aggiorna calls it after storing one, dettaglio after testing for one.
// The title is built from both the view and the cursor day.
void PrsDeskTop::disegna() {
    occupancy::DisegnaGrafico(*Grafico, serieGrafico(*previsione_), previsione_->finestra, vista_, kTitoli);
    Grafico->setTitle(occupancy::titoloGrafico(kTitoli.di(vista_), previsione_->finestra,
                                               previsione_->finestra.giorno(cursore_)));
    Grafico->redraw();
}

void PrsDeskTop::mostraGiorno() {
    // The cursor counts from 1 and the vector from 0, so cursor 1 reads giorni[0]. It must stay
    // between 1 and the number of days.
    const occupancy::GiornoPrevisione& g = previsione_->giorni[static_cast<size_t>(cursore_ - 1)];
    // i runs over the presences and kCaselle[i] names the box: AI is presence 4 but goes to
    // Text2(5), because Text2(4) holds the company name.
    for (size_t i = 0; i < std::size(kCaselle); ++i) Text2(kCaselle[i]).setValue(g.presenze[i].toPlainString());
}

// Switches between the totals and the board plans, redrawing from the stored forecast without
// reading an archive. The button names the view a further click would bring.
void PrsDeskTop::dettaglio() {
    vista_ = vista_ == Vista::Presenze ? Vista::Camere : Vista::Presenze;
    ui::setText(Tasto(1), vista_ == Vista::Presenze ? "&Dettaglio" : "&Generale");
    if (!previsione_) return;  // the view of the next update
    ui::Hourglass busy;
    setCaption(kBusyCaption);
    ui::repaintNow(*this);
    disegna();
    setCaption(kCaption);
}

// Moving the cursor changes only the figures and the title; the series stay as drawn, so disegna
// is not needed.
void PrsDeskTop::muovi(int tasto) {
    if (!previsione_) return;  // no window before the first update
    const std::optional<int> nuovo = occupancy::nuovoCursore(tasto, cursore_, previsione_->finestra.giorni);
    // No new position means the cursor stays where it is and nothing is redrawn.
    if (!nuovo) return;
    cursore_ = *nuovo;
    mostraGiorno();
    Grafico->setTitle(occupancy::titoloGrafico(kTitoli.di(vista_), previsione_->finestra,
                                               previsione_->finestra.giorno(cursore_)));
    Grafico->redraw();
}

void PrsDeskTop::stampa() {
    if (!previsione_) {
        ui::dialogs().message("Nessun periodo da stampare: premere prima Aggiorna.", kCaption);
        Tasto(3).setFocus();
        return;
    }
    // The clock is read when the report is written, so the report carries the time of printing,
    // not that of the update.
    framework::desk::runReport(
        kCaption, [this] { ScriviStampa(folder_, *previsione_, hotel_.nome, hotel_.lettere, clock_()); }, menu_);
}

} // namespace stayoutlook

/*
 * Builds a dialog that loads a hotel's occupancy for a window of days, draws it, and lets the user
 * step through the days or print them. The lists set the current hotel and blank the chart;
 * aggiorna checks the boxes, loads the figures and stores them with their window and view. The
 * cursor and the print work from those stored figures, not from the boxes, so both need one
 * successful update first. The constructor creates every control before it connects handlers, and
 * fills the lists last.
 */
#include "programs/Veviruvizar/occ_desk_top.h"

#include "programs/occupancy_common/previsione.h"

#include "framework/date_helpers.h"
#include "framework/desk/period_desk.h"
#include "platform/files/files.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/text.h"
#include "platform/text/vb.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <cmath>
#include <exception>
#include <utility>

namespace veviruvizar {

namespace {

using occupancy::Vista;

constexpr const char kBusyCaption[] = "Riepilogo Veviruvizar - Elaborazione in corso, attendere...";

} // namespace

// An empty folder or clock is replaced at once by the archives folder or the system clock, so the
// other methods use folder_ and clock_ without testing them.
OccDeskTop::OccDeskTop(framework::ProgramState& state, framework::print::PrintMenu menu,
                       const std::filesystem::path& folder, framework::StartupOptions startup,
                       std::function<text::Date()> clock)
    : ui::Form(nullptr, ui::Form::Frame::FixedNoClose), state_(state), menu_(std::move(menu)),
      folder_(folder.empty() ? files::archivesFolder() : folder),
      clock_(clock ? std::move(clock) : std::function<text::Date()>([] { return text::Date::now(); })) {
    setWindowFlag(Qt::Tool, true);  // no taskbar entry
    setObjectName("OccDeskTop");
    setCaption(kCaption);

    // The chart must exist before comboClick can run, since that handler blanks it.
    Grafico = occupancy::creaGrafico(this);

    auto* righe = new QGridLayout;
    occupancy::etichetta(Label2, "Label2", 4, "N.Hotel ....:", this);
    occupancy::etichetta(Label2, "Label2", 5, "Tipo Occ. :", this);
    for (int i = 0; i < 2; ++i) {
        QComboBox& c = Combo1.add(i, new QComboBox(this));
        c.setObjectName(QString("Combo1(%1)").arg(i));
        c.setMinimumContentsLength(i == 0 ? 28 : 18);
        // The width comes from the lengths given above and not from the entries. The form's size
        // is fixed further down while both lists are still empty, so long hotel names cannot
        // change it.
        c.setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    }
    occupancy::etichetta(Label2, "Label2", 1, "Max Disp.:", this);
    occupancy::casella(Text2, "Text2", 1, 3, this).setEnabled(false);
    Chk = new QCheckBox(this);
    Chk->setObjectName("Chk");
    ui::setText(*Chk, "Camere");
    occupancy::etichetta(Label2, "Label2", 0, "TOT :", this);
    occupancy::casella(Text2, "Text2", 0, 3, this).setEnabled(false);
    occupancy::etichetta(Label1, "Label1", 0, "Data inizio .:", this);
    occupancy::casella(Text1, "Text1", 0, 10, this);
    occupancy::etichetta(Label1, "Label1", 1, "N.Giorni ....:", this);
    occupancy::casella(Text1, "Text1", 1, 2, this);

    righe->addWidget(&Label2(4), 0, 0);
    righe->addWidget(&Combo1(0), 0, 1);
    righe->addWidget(&Label2(5), 0, 2);
    righe->addWidget(&Combo1(1), 0, 3);
    auto* capacita = new QHBoxLayout;
    capacita->addWidget(&Label2(1));
    capacita->addWidget(&Text2(1));
    capacita->addSpacing(12);
    capacita->addWidget(Chk);
    capacita->addStretch();
    righe->addLayout(capacita, 0, 4);

    righe->addWidget(&Label2(0), 1, 0);
    auto* cursore = new QHBoxLayout;
    cursore->addWidget(&Text2(0));
    // The cursor buttons join the same array as the command buttons, so one click handler serves
    // them all and the tab order below can reach them.
    occupancy::aggiungiTastiCursore(Tasto, *this, *cursore);
    cursore->addStretch();
    righe->addLayout(cursore, 1, 1, 1, 3);

    righe->addWidget(&Label1(0), 2, 0);
    auto* finestra = new QHBoxLayout;
    finestra->addWidget(&Text1(0));
    finestra->addSpacing(12);
    finestra->addWidget(&Label1(1));
    finestra->addWidget(&Text1(1));
    finestra->addStretch();
    righe->addLayout(finestra, 2, 1, 1, 3);

    auto* comandi = new QHBoxLayout;
    // The number is the button's index in Tasto, on which buttonClicked switches; the order of the
    // pairs is only the order on screen.
    const std::pair<int, const char*> kComandi[] = {{3, "&Aggiorna"}, {0, "&Stampa"}, {2, "&Esci"}};
    for (auto [i, testo] : kComandi) {
        QPushButton& b = Tasto.add(i, new QPushButton(this));
        b.setObjectName(QString("Tasto(%1)").arg(i));
        ui::setText(b, testo);
        // Push buttons in a Qt dialog are auto-default, so Enter in a text box could press one of
        // them; here Enter belongs to enterPressed.
        b.setAutoDefault(false);
        b.setFixedSize(twips(1215), twips(495));
        comandi->addWidget(&b);
    }
    righe->addLayout(comandi, 1, 4, 2, 1);

    auto* colonna = new QVBoxLayout(this);
    colonna->addWidget(Grafico, 1);
    colonna->addLayout(righe);

    for (int i = 0; i < 2; ++i) {
        Text1(i).setOnEnter([this, i](ui::TextBox&) {
            enterPressed(i);
            return false;  // each field sends the focus on itself
        });
        QObject::connect(&Combo1(i), &QComboBox::currentIndexChanged, this, [this] { comboClick(); });
    }
    Tasto.on(&QPushButton::clicked, [this](int i) { buttonClicked(i); });

    // Tab would otherwise follow the order of creation. The Text2 boxes are left out because they
    // are disabled and only display figures.
    QWidget* ordine[] = {&Combo1(0), &Combo1(1), Chk, &Text1(0), &Text1(1), &Tasto(3), &Tasto(0), &Tasto(2),
                         &Tasto(4), &Tasto(5), &Tasto(6), &Tasto(7), &Tasto(8), &Tasto(9)};
    for (size_t i = 1; i < std::size(ordine); ++i) setTabOrder(ordine[i - 1], ordine[i]);

    // Load: the start-up sequence; a hotel list without entries ends the program at once.
    if (startup.folder.empty()) startup.folder = folder_;
    // The callback looks at the hotel list when it runs, not when it is installed; at this point
    // the list is still empty.
    framework::installStartup(*this, state, std::move(startup), [this] {
        if (Combo1(0).count() == 0) done(QDialog::Rejected);
    });
    setFixedSize(sizeHint());
    // Without access the form keeps empty boxes and lists, and no archive is read for them here.
    if (!state_.accessGranted()) return;

    Text1(0).setValue(text::toDdmmyyyy(clock_()));
    Text1(1).setValue("30");
    vista_ = Vista::Presenze;
    for (int i = 0; i < 2; ++i) {
        // Clearing or filling a list can change its index, which would run comboClick on a list
        // that is only half ready; the blocker holds the signal back until the end of its scope.
        const QSignalBlocker quiet(&Combo1(i));
        Combo1(i).clear();
    }
    try {
        const QSignalBlocker quiet(&Combo1(0));
        occupancy::riempiHotel(Combo1(0), folder_);
    } catch (const std::exception&) {
        // The start-up read the same registry; a list that cannot be filled stays empty.
        Combo1(0).clear();
    }
    {
        const QSignalBlocker quiet(&Combo1(1));
        occupancy::riempiTipi(Combo1(1));
    }
    occupancy::AzzeraGrafico(*Grafico);
    // Each selection runs the lists' handler; the filled lists already stand on their first
    // entries, so the handler is run here rather than by a change of index.
    Combo1(1).setCurrentIndex(0);
    comboClick();
    if (Combo1(0).count() > 0) {
        Combo1(0).setCurrentIndex(0);
        comboClick();
    }
}

// Serves both lists. The chart goes blank because what it shows belongs to the earlier choice; new
// figures are loaded only by aggiorna.
void OccDeskTop::comboClick() {
    hotel_ = occupancy::hotelScelto(Combo1(0), folder_);
    occupancy::AzzeraGrafico(*Grafico);
}

void OccDeskTop::enterPressed(int index) {
    occupancy::invioFinestra(index, Text1(0), Text1(1), Tasto(3), state_, clock_());
}

// The cursor buttons 4 to 9 fall to the default branch, and muovi receives the index to tell them
// apart.
void OccDeskTop::buttonClicked(int index) {
    switch (index) {
    case 0: stampa(); return;
    case 2: accept(); return;
    case 3: aggiorna(); return;
    default: muovi(index); return;
    }
}

void OccDeskTop::aggiorna() {
    // The range is tested on the double, before the cast, so an oversized number cannot overflow
    // the int. Fractions are dropped: 7.9 counts as 7 days. A number out of range only sends the
    // focus back, without a message.
    const double valore = std::floor(text::Val(Text1(1).value()));
    if (valore < occupancy::kGiorniMinimi || valore > occupancy::kGiorniMassimi) {
        Text1(1).setFocus();
        return;
    }
    const int giorni = static_cast<int>(valore);
    std::string data = Text1(0).value();
    if (state_.ControllaData(data) != 1) {
        // The box is checked on Enter only; an update cannot run from what it holds.
        ui::dialogs().message("Data inizio non valida: scrivere la data come gg/mm/aaaa.", kCaption);
        Text1(0).setFocus();
        return;
    }
    // The parsed date is dereferenced without a test, which relies on the check by ControllaData
    // just above; keep the two in this order.
    const occupancy::Finestra finestra{*text::parseDdmmyyyy(data), giorni};
    // The view is read here and stored with the figures; no handler is connected to Chk, so
    // ticking it later shows only at the next update.
    const Vista vista = Chk->isChecked() ? Vista::Camere : Vista::Presenze;
    // The figures are loaded into a local first: if the load throws, the stored series, window,
    // view and cursor remain those of the last successful update.
    occupancy::SerieOccupazione serie;
    {
        ui::Hourglass busy;
        setCaption(kBusyCaption);
        // The load below blocks the event loop, so without a forced repaint the busy caption and
        // the form might not be drawn until it ends.
        ui::repaintNow(*this);
        occupancy::AzzeraGrafico(*Grafico);
        try {
            // The kind of presence is passed as the text shown in the list, so rewording an entry
            // changes what is asked for, not just its label.
            serie = occupancy::CaricaVeviruvizar(folder_, hotel_.numero, ui::cp(Combo1(1).currentText()),
                                                 finestra.inizio, giorni, hotel_.lettere.find('&') != std::string::npos);
        } catch (const std::exception& e) {
            setCaption(kCaption);
            ui::dialogs().message(std::string("Aggiornamento non eseguito:\r\n") + e.what(), kCaption,
                                  ui::Icon::Critical);
            return;
        }
        // View, window and series are replaced together, because the cursor uses the window's days
        // to index the series.
        vista_ = vista;
        finestra_ = finestra;
        serie_ = std::move(serie);
        Text2(1).setValue(std::to_string(serie_->capacita));
        occupancy::DisegnaGrafico(*Grafico, *serie_, finestra_, vista_);
        setCaption(kCaption);
    }
    // The cursor counts from 1 and the series from 0, so day 1 reads element 0. This needs a
    // series of at least one day.
    cursore_ = 1;
    Text2(0).setValue(serie_->presenze[0].toPlainString());
}

void OccDeskTop::muovi(int tasto) {
    if (!serie_) return;  // no window before the first update
    // No value means that the key leads to no new position, and the box and title stay as they
    // are.
    const std::optional<int> nuovo = occupancy::nuovoCursore(tasto, cursore_, finestra_.giorni);
    if (!nuovo) return;
    cursore_ = *nuovo;
    // With the cursor on day 5 this reads element 4.
    Text2(0).setValue(serie_->presenze[static_cast<size_t>(cursore_ - 1)].toPlainString());
    // The cursor's day counts from the window of the last update, whatever the box holds now.
    Grafico->setTitle(occupancy::titoloGrafico(occupancy::kTitoloPresenze, finestra_, finestra_.giorno(cursore_)));
    Grafico->redraw();
}

void OccDeskTop::stampa() {
    if (!serie_) {
        ui::dialogs().message("Nessun periodo da stampare: premere prima Aggiorna.", kCaption);
        Tasto(3).setFocus();
        return;
    }
    // The report is built from the stored series when the writer runs, so no figures are loaded
    // again; the clock is read at that moment too.
    framework::desk::runReport(
        kCaption,
        [this] {
            framework::print::writeReport(
                occupancy::StampaPrevisione(*serie_, finestra_, hotel_.nome, hotel_.lettere, clock_()), folder_);
        },
        menu_);
}

} // namespace veviruvizar

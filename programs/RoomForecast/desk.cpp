/*
 * Builds the forecast desk and turns its print button into one of two reports. stampa asks which
 * table is wanted; the per-type one runs from here, the other goes through a callback in
 * aggiunte_, which may be empty. Both tables meet in previsione, which adds the totals question
 * and the progress labels to the options of the check boxes and hands the period to the writer
 * function it was given. The start-up step set in the constructor creates the column databases.
 */
#include "programs/RoomForecast/desk.h"

#include "framework/column_settings/editor.h"

#include "framework/desk/period_desk.h"
#include "framework/work_database.h"
#include "platform/files/files.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"
#include "platform/ui/text.h"

namespace roomforecast {

namespace {

// Runs as an argument to the Desk base constructor, before RFDeskTop's own members exist. self may
// therefore be stored but not used here; onButton reaches through it only when a button is
// pressed.
framework::desk::DeskLayout disegno(RFDeskTop* self) {
    framework::desk::DeskLayout l;
    l.formName = "RFDeskTop";
    l.caption = "Previsione Camere Vendute per Tipologia";
    l.size = {5640, 3600};
    l.frameCaption = "Selezione periodo ";
    l.datePair = framework::desk::DatePairLayout{"Dalla data .....:", "Alla data ........:",
                                                 framework::DatePairForm::Base, "white"};
    l.buttonPlace = framework::desk::ButtonPlace::Beside;
    l.buttonSize = {1215, 735};
    l.onButton = [self](int index) {
        if (index == 0) self->stampa();
    };
    return l;
}

} // namespace

RFDeskTop::RFDeskTop(framework::ProgramState& state, framework::print::PrintMenu menu,
                     const std::filesystem::path& folder, framework::StartupOptions startup, Aggiunte aggiunte,
                     Orologio orologio)
    : Desk(disegno(this), state), state_(state), menu_(std::move(menu)),
      folder_(folder.empty() ? files::archivesFolder() : folder), aggiunte_(std::move(aggiunte)),
      orologio_(orologio ? std::move(orologio) : Orologio(framework::filtered::Clock::now)) {
    setWindowFlag(Qt::Tool, true);  // no taskbar entry
    QWidget& frame = SSFrame1();
    const char* caselle[] = {"Prenotazioni Confermate", "Prenotazioni Opzionate", "Clienti Alloggiati",
                             "Partenze Incluse"};
    for (int i = 0; i < 4; ++i) {
        QCheckBox& c = Chk.add(i, new QCheckBox(&frame));
        c.setObjectName(QString("Chk(%1)").arg(i));
        ui::setText(c, caselle[i]);
        // What a forecast usually wants: what is sold for sure, and who is in house.
        c.setChecked(i == 0 || i == 2);
        // Two boxes to a row: 0 and 1 in row 2, 2 and 3 in row 3, the odd ones spanning columns 1
        // and 2.
        frameLayout().addWidget(&c, 2 + i / 2, i % 2 == 0 ? 0 : 1, 1, i % 2 == 0 ? 1 : 2);
    }
    for (int i = 0; i < 3; ++i) {
        QLabel& l = Label2.add(i, new QLabel(&frame));
        l.setObjectName(QString("Label2(%1)").arg(i));
    }
    ui::setText(Label2(2), "Data di lavoro");
    Label2(2).setStyleSheet("color: yellow; background-color: grey;");
    Label2(2).setAlignment(Qt::AlignCenter);
    Label2(1).setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    frameLayout().addWidget(&Label2(2), 4, 0, 1, 3);
    frameLayout().addWidget(&Label2(0), 5, 0);
    frameLayout().addWidget(&Label2(1), 5, 1, 1, 2);

    QMenuBar& bar = ui::addMenuBar(*this);
    // this-> is needed because the constructor's parameter menu hides the member, and that
    // parameter was already moved into menu_.
    this->menu.add(1, &ui::addEntry(bar, "&Gruppi", [this] { gruppi(); }));
    this->menu.add(2, &ui::addEntry(bar, "&Costi", [this] {
        if (aggiunte_.costi) aggiunte_.costi(*this);
    }));
    this->menu(2).setEnabled(static_cast<bool>(aggiunte_.costi));
    fitSize();

    // A folder or prepare step given by the caller wins; these only fill the gaps.
    if (startup.folder.empty()) startup.folder = folder_;
    if (!startup.prepare)
        startup.prepare = [this] {
            try {
                // A failed creation is reported here and does not leave the start-up step as an
                // exception.
                CreaArchiviColonne(folder_);
            } catch (const framework::RunError& e) {
                ui::dialogs().message(e.what(), deskLayout().caption, ui::Icon::Critical);
            }
        };
    framework::installStartup(*this, state, std::move(startup));
}

// Covers the check boxes only; perArrivi and progresso are set by previsione for the run.
OpzioniPrevisione RFDeskTop::opzioni() const {
    OpzioniPrevisione o;
    o.confermate = Chk(0).isChecked();
    o.opzionate = Chk(1).isChecked();
    o.alloggiati = Chk(2).isChecked();
    o.partenzeIncluse = Chk(3).isChecked();
    return o;
}

// With no callback set, answering No prints nothing.
void RFDeskTop::stampa() {
    const ui::Answer tabulato = ui::dialogs().ask(kDomandaTabulato, kTitoloDomande, ui::Buttons::YesNo);
    if (tabulato == ui::Answer::Yes) PrevisionePerTipologia();
    else if (aggiunte_.perArrangiamento) aggiunte_.perArrangiamento(*this);
}

void RFDeskTop::PrevisionePerTipologia() { previsione(StampaPerTipologia); }

void RFDeskTop::PrevisionePerArrangiamento() { previsione(StampaPerArrangiamento); }

void RFDeskTop::previsione(Scrivi scrivi) {
    OpzioniPrevisione o = opzioni();
    o.perArrivi = ui::dialogs().ask(kDomandaTotali, kTitoloDomande, ui::Buttons::YesNo) == ui::Answer::Yes;
    o.progresso = [this](const std::string& giorno, long camere) {
        ui::setText(Label2(0), giorno);
        ui::setText(Label2(1), std::to_string(camere));
        // Painted at once, because the run keeps the event loop busy and queued repaints would
        // wait until it ends.
        ui::repaintNow(Label2(0));
        ui::repaintNow(Label2(1));
    };
    // A reversed period prints the heading and zero totals.
    framework::desk::printPeriod(
        *this, state_, framework::PeriodOrder::Any,
        [&](const std::string& dal, const std::string& al) { scrivi(folder_, dal, al, o, orologio_); }, menu_);
}

void RFDeskTop::gruppi() {
    framework::column_settings::Editor editor(framework::column_settings::ImpCGA(), state_, folder_, this);
    showModal(editor);
}

} // namespace roomforecast

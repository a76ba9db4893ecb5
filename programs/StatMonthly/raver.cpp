/*
 * Drives the monthly return's window, from start-up checks to the print. The constructor lays out
 * the controls, then avvio proposes the current month, opens the archives once and reads the
 * hotel. A failure there is only kept in erroreAvvio_, and the activation handler tells it and
 * closes the window. Enter in the month field and the print button both go through MeseAccettato,
 * so StampaRaver receives only a month that ControllaMese accepted.
 */
#include "programs/StatMonthly/raver.h"

#include "programs/StatMonthly/mese.h"

#include "archives/definitions.h"
#include "framework/print/forms.h"
#include "framework/print/menu_stampa.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/text.h"

#include <exception>

namespace statmonthly {

namespace {

namespace desk = framework::desk;

constexpr const char kCaption[] = "Modello Raver per la rilevazione delle presenze";
constexpr const char kProgramma[] = "StatMonthly";

desk::DeskLayout layoutOf(Raver* self) {
    desk::DeskLayout s;
    s.formName = "Raver";
    s.caption = kCaption;
    s.size = {6600, 1800};
    s.frameCaption = "Stampa Raver Mensile ";
    s.dateField = false;
    s.buttonArray = "Tasto";
    s.buttonPlace = desk::ButtonPlace::Beside;
    s.buttonSize = {1215, 495};
    s.onButton = [self](int i) {
        if (i == 0) self->Stampa();
    };
    return s;
}

} // namespace

Raver::Raver(framework::ProgramState& state, framework::print::PrintMenu menu, std::function<text::Date()> today)
    : Desk(layoutOf(this), state), state_(state), menu_(std::move(menu)), today_(std::move(today)) {
    // state_ is held by reference, so the ProgramState must outlive the window.
    state_.forms.sistema = framework::SistemaForm::oldest();
    // Without a caller's menu, the default one is bound to this window and to the report settings
    // of kProgramma.
    if (!menu_)
        menu_ = [this] { framework::print::showMenuStampa(state_, framework::print::menuFormOf(kProgramma), this); };
    programma_.nomeReport = framework::print::menuFormOf(kProgramma).naming;
    // The controls must exist before avvio runs, because it writes the month into text1_.
    placeOwnControls();
    fitSize();
    avvio();
    setOnActivate([this] {
        if (erroreAvvio_.empty()) return;
        ui::dialogs().message("Impossibile avviare il modello Raver mensile:\r\n" + erroreAvvio_ +
                                  "\r\nIl programma viene chiuso.",
                              kCaption, ui::Icon::Critical);
        done(0);
    });
}

void Raver::placeOwnControls() {
    QWidget* frame = &SSFrame1();
    QGridLayout& grid = frameLayout();
    const char* captions[] = {"Mese di Riferimento :", "Tipo Riepilogo ........:"};
    for (int i = 0; i < 2; ++i) {
        auto* l = new QLabel(frame);
        l->setObjectName(ui::qs("Label1(" + std::to_string(i) + ")"));
        ui::setText(*l, captions[i]);
        labels_.add(i, l);
        grid.addWidget(l, i, 0);
    }
    text1_ = new ui::TextBox(frame);
    text1_->setObjectName("Text1");
    text1_->setMaxChars(7);
    text1_->setFixedWidth(text1_->fontMetrics().horizontalAdvance(QString(10, '0')));
    // Focus moves on only for an accepted month; on refusal MeseAccettato has already put it back
    // in the field.
    text1_->setOnEnter([this](ui::TextBox&) {
        if (MeseAccettato()) Tasto(0).setFocus(Qt::OtherFocusReason);
        return false;
    });
    grid.addWidget(text1_, 0, 1);
    combo1_ = new QComboBox(frame);
    combo1_->setObjectName("Combo1");
    combo1_->setEditable(false);
    for (const char* g : {"Provincia", "Regione"}) combo1_->addItem(ui::qs(g));
    combo1_->setCurrentIndex(0);
    grid.addWidget(combo1_, 1, 1);
    // The clerk starts in the month and tabs through the grouping to the buttons.
    setTabOrder(text1_, combo1_);
    setTabOrder(combo1_, &Tasto(0));
    setTabOrder(&Tasto(0), &Tasto(1));
    text1_->setFocus(Qt::OtherFocusReason);
}

std::string Raver::meseCorrente() const { return statmonthly::meseCorrente(today_ ? today_() : text::Date::now()); }

void Raver::avvio() {
    // Set outside the try, so the field shows a month even when an archive cannot be opened.
    text1_->setValue(meseCorrente());
    try {
        // The store, the code table and the registry must be there before anything is asked.
        for (const char* archivio : {archives::file::Riepiloghi, archives::file::Comuni, archives::file::AnagraficaHotels})
            db::Database::open(archivio, {}, true).close();
        programma_.hotel = stats::leggiRaverPss();
        // An invalid hotel is no start-up error: the window stays usable and StampaRaver refuses
        // later with the stored reason.
        if (programma_.hotel.valido()) state_.NumeroHotel = programma_.hotel.numero;
    } catch (const std::exception& e) {
        erroreAvvio_ = e.what();
    }
}

// Cleans the typed text, rewrites it as mm/yyyy, then checks it. "0507" becomes "05/2007" and
// passes; "13/2007" fails and is replaced by the current month, without a message. The field is
// left holding the final text, which Stampa reads back.
bool Raver::MeseAccettato() {
    std::string mese = state_.Sistema(text1_->value(), 0);
    text1_->setValue(mese);
    mese = SistemaMese(mese, today_ ? today_() : text::Date::now());
    text1_->setValue(mese);
    if (ControllaMese(mese)) return true;
    text1_->setValue(meseCorrente());
    text1_->setFocus(Qt::OtherFocusReason);
    return false;
}

// Exceptions from StampaRaver are not caught here. A refused month ends the run before the page
// question.
void Raver::Stampa() {
    if (!MeseAccettato()) return;
    ValoriMensile v;
    v.mese = text1_->value();
    v.tipoRiepilogo = ui::text(*combo1_);
    StampaRaver(programma_, v, menu_);
}

} // namespace statmonthly

#include "programs/statreturn_common/raver_desk.h"

#include "framework/print/forms.h"
#include "framework/print/menu_stampa.h"
#include "framework/registry.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/text.h"

#include <QGridLayout>

#include <exception>
#include <optional>

namespace stats {

namespace {

namespace desk = framework::desk;

constexpr const char kCaption[] = "Modello Raver per la rilevazione delle presenze";

desk::DeskLayout layoutOf(Raver* self, std::function<text::Date()> today) {
    desk::DeskLayout s;
    s.formName = "Raver";
    s.caption = kCaption;
    s.size = {6600, 4320};
    s.frameCaption = "Stampa Raver ";
    s.dateLabel = "Data di Riferimento .:";
    s.onFocus = desk::OnFocus::SelectAll;
    s.rules = {.normaliseFirst = true, .onBad = desk::OnBadDate::Today};
    s.buttonArray = "Tasto";
    s.buttonPlace = desk::ButtonPlace::Beside;
    s.buttonSize = {1215, 495};
    s.exitRemovesWaitcg = true;
    s.onButton = [self](int i) {
        if (i == 0) self->Stampa();
    };
    s.today = std::move(today);
    return s;
}

} // namespace

Raver::Raver(framework::ProgramState& state, framework::print::PrintMenu menu, std::function<text::Date()> today)
    : Desk(layoutOf(this, std::move(today)), state), state_(state), menu_(std::move(menu)) {
    state_.forms.controllaData = framework::DateCheckForm::FirstTen;
    if (!menu_)
        menu_ = [this] { framework::print::showMenuStampa(state_, framework::print::menuFormOf("RAVER"), this); };
    programma_.nomeReport = framework::print::menuFormOf("RAVER").naming;
    placeOwnControls();
    fitSize();
    avvio();
    setOnActivate([this] {
        if (erroreAvvio_.empty()) return;
        ui::dialogs().message("Impossibile avviare il modello Raver:\r\n" + erroreAvvio_ + "\r\nIl programma viene chiuso.",
                              kCaption, ui::Icon::Critical);
        done(0);
    });
}

void Raver::placeOwnControls() {
    QWidget* frame = &SSFrame1();
    QGridLayout& grid = frameLayout();
    auto label = [](QWidget* parent, const char* caption) {
        auto* l = new QLabel(parent);
        ui::setText(*l, caption);
        return l;
    };
    auto box = [](QWidget* parent, const std::string& name, int chars) {
        auto* t = new ui::TextBox(parent);
        t->setObjectName(ui::qs(name));
        t->setMaxChars(chars);
        t->setFixedWidth(t->fontMetrics().horizontalAdvance(QString(9, '0')));
        return t;
    };
    const char* captions[] = {"Dalla camera ............:", "Alla camera ...............:", "N. Pagina ........:",
                              "N. Hotel ...........:"};
    for (int i = 0; i < 4; ++i) {
        ui::TextBox* t = box(frame, "Text3(" + std::to_string(i) + ")", i == 3 ? 2 : 6);
        t->setAlignment(Qt::AlignRight);
        text3_.add(i, t);
        grid.addWidget(label(frame, captions[i]), i + 1, 0);
        grid.addWidget(t, i + 1, 1);
    }
    text3_(3).setValue("1");
    text3_(0).setOnEnter([this](ui::TextBox&) {
        text3_(1).setFocus(Qt::OtherFocusReason);
        return false;
    });
    text3_(1).setOnEnter([this](ui::TextBox&) {
        Tasto(0).setFocus(Qt::OtherFocusReason);
        return false;
    });
    for (int i : {2, 3}) text3_(i).setOnEnter([](ui::TextBox&) { return false; });

    chk1_ = new QCheckBox(frame);
    chk1_->setObjectName("Chk1");
    ui::setText(*chk1_, "Incremento automatico N.Pagina");
    chk1_->setChecked(true);
    chk_ = new QCheckBox(frame);
    chk_->setObjectName("Chk");
    ui::setText(*chk_, "Definitivo");
    grid.addWidget(chk1_, 5, 0, 1, 2);
    grid.addWidget(chk_, 6, 0, 1, 2);

    // The count boxes under the frame.
    auto* counts = new QGridLayout;
    const char* countCaptions[] = {"Arrivi :", "Part. :", "Prec.:", "Pres.:"};
    for (int i = 0; i < 4; ++i) {
        ui::TextBox* t = box(this, "Text2(" + std::to_string(i) + ")", 6);
        text2_.add(i, t);
        counts->addWidget(label(this, countCaptions[i]), i / 2, (i % 2) * 2);
        counts->addWidget(t, i / 2, (i % 2) * 2 + 1);
    }
    belowFrame().addLayout(counts);
}

void Raver::avvio() {
    programma_.hotel = {};
    try {
        programma_.hotel = leggiRaverPss();
        std::pair<std::string, std::string> camere{kPrimaCamera, kUltimaCamera};
        std::string lettere = " ";
        long pagina = 1;
        if (programma_.hotel.valido()) {
            const int16_t hotel = programma_.hotel.numero;
            state_.NumeroHotel = hotel;
            camere = intervalloCamere({}, hotel);
            if (const auto h = framework::findHotel(hotel)) lettere = h->CodiceAssistenza;
            pagina = primaPagina({}, hotel);
        }
        state_.CodiceAssistenza = lettere;
        text3_(0).setValue(camere.first);
        text3_(1).setValue(camere.second);
        text3_(2).setValue(std::to_string(pagina));
    } catch (const std::exception& e) {
        erroreAvvio_ = e.what();
    }
}

void Raver::mostraConteggio(const ConteggioGiorno& g) {
    const int32_t valori[] = {g.Arrivati, g.Partiti, g.Precedenti, g.PresentiNotte};
    for (int i = 0; i < 4; ++i) {
        text2_(i).setValue(std::to_string(valori[i]));
        ui::repaintNow(text2_(i));
    }
}

void Raver::Stampa() {
    std::string data = state_.Sistema(Text1().value(), 0);
    Text1().setValue(data);
    if (state_.ControllaData(data) != 1) {
        Text1().setValue(today());
        Text1().setFocus(Qt::OtherFocusReason);
        return;
    }
    ValoriRaver v;
    v.data = data;
    v.dallaCamera = text3_(0).value();
    v.allaCamera = text3_(1).value();
    v.pagina = text3_(2).value();
    v.hotelIntestazione = text3_(3).value();
    v.incremento = chk1_->isChecked();
    v.definitivo = chk_->isChecked();

    // Each count starts from zero, also on the boxes when no card is eligible.
    mostraConteggio({});
    // The hourglass while counting, not while the clerk is in the print menu.
    std::optional<ui::Hourglass> wait;
    wait.emplace();
    StampaRaver(programma_, v, [this, &wait] {
        wait.reset();
        menu_();
    }, [this](const ConteggioGiorno& g) { mostraConteggio(g); });
}

} // namespace stats

/*
 * Defines the builds of the C/59 return and runs their common desk. A variant's print options are
 * copied into programma_, and its campiRaver decides whether the room, page and hotel boxes exist
 * at all; code that touches Text3 has to test it first. The constructor places the controls, runs
 * the start-up and only then fills in the hotel and the boxes. Stampa collects the values of the
 * desk and passes StampaRaver a callback that keeps the four count boxes up to date during the
 * count.
 */
#include "programs/statreturn_common/raver_desk.h"

#include "archives/definitions.h"
#include "framework/desk/desk_program.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/ui/form.h"
#include "platform/ui/text.h"

#include <QGridLayout>

#include <initializer_list>
#include <memory>
#include <optional>
#include <utility>

namespace stats {

namespace {

// The builds without the desk's room and page boxes.
VarianteRaver semplice(const char* programma, const char* finestra) {
    // The options not set here keep the defaults of ProgrammaRaver, so a change to those defaults
    // reaches these builds as well as RAVER.
    VarianteRaver v{programma, finestra, {}};
    v.stampa.campiRaver = false;
    v.stampa.ordina = false;
    v.stampa.ordine = OrdineSchede::Tabella;
    return v;
}

// The twins: the nation of citizenship, the in-house cards alone, their own settings file.
VarianteRaver gemella(const char* programma, const char* file) {
    VarianteRaver v = semplice(programma, "Raver");
    v.stampa.nazione = CampoNazione::Nazione;
    v.stampa.secondo = SecondoPassaggio::Nessuno;
    v.stampa.raverTxt = false;
    // The two twins differ only in their program name and this file, so each keeps its own
    // settings.
    v.stampa.fileImpostazioni = file;
    v.esceTogliendoWaitcg = false;
    return v;
}

} // namespace

VarianteRaver varianteRaver() { return {"RAVER", "Raver", {}}; }

VarianteRaver varianteStatReturnAlt() {
    VarianteRaver v = semplice("StatReturnAlt", "StatReturnAlt");
    v.stampa.nazione = CampoNazione::Nazione;
    v.stampa.secondo = SecondoPassaggio::DopoGiorno;
    v.stampa.trasmissione = true;
    return v;
}

VarianteRaver varianteStatRegional() {
    VarianteRaver v = semplice("StatRegional", "StatRegional");
    // nazione is not set, unlike in StatReturnAlt, so this build counts by the default field.
    v.stampa.secondo = SecondoPassaggio::DopoGiorno;
    v.stampa.regioni = true;
    return v;
}

VarianteRaver varianteStatReturn1() { return gemella("StatReturn1", "StatReturn1.txt"); }
VarianteRaver varianteStatReturn2() { return gemella("StatReturn2", "StatReturn2.txt"); }

// The temporary variant lives until the delegated constructor is done. That is enough, because
// programma_ holds a copy of its options and no lambda keeps a reference to it.
Raver::Raver(framework::ProgramState& state, framework::print::PrintMenu menu, std::function<text::Date()> today)
    : Raver(state, varianteRaver(), std::move(menu), std::move(today)) {}

Raver::Raver(framework::ProgramState& state, const VarianteRaver& variante, framework::print::PrintMenu menu,
             std::function<text::Date()> today)
    : DeskGiornaliero({.finestra = variante.finestra,
                       .misura = {6600, 4320},
                       .cornice = "Stampa Raver ",
                       .esceTogliendoWaitcg = variante.esceTogliendoWaitcg},
                      state, variante.programma,
                      [this](int i) {
                          if (i == 0) Stampa();
                      },
                      std::move(menu), std::move(today)),
      programma_(variante.stampa) {
    const bool campi = programma_.campiRaver;
    programma_.nomeReport = nomeReport_;
    // The controls must exist before fitSize measures the desk and before the boxes are filled
    // below.
    placeOwnControls(campi);
    fitSize();
    programma_.hotel = {};
    // Starting values which the start-up overwrites on the build with boxes; they are declared out
    // here because the lambda returns them by reference.
    std::pair<std::string, std::string> camere{kPrimaCamera, kUltimaCamera};
    long pagina = 1;
    avvio([&](int16_t hotel) {
        if (campi) {
            camere = intervalloCamere({}, hotel);
            pagina = primaPagina({}, hotel);
            return;
        }
        // The archives the count and the print read, opened once so that a missing one is told now.
        for (const auto& [archivio, tabella] : std::initializer_list<std::pair<const char*, const char*>>{
                 {archives::file::Storico, "Storico"},
                 {archives::file::AnagraficaHotels, "AnagraficaHotels"},
                 {archives::file::Stampanti, "SetStampa"},
                 {archives::file::Stampanti, "Stampanti"},
                 {archives::file::Contatori, "Contatori"},
                 {archives::file::Comuni, "CodiciVari"},
                 {archives::file::SchedaCliente, "Scheda_Cliente"}})
            db::Database::open(archivio, {}, true).openRecordset(tabella, db::RecordsetType::Snapshot);
    });
    programma_.hotel = hotel_;
    // After a failed start-up the room and page boxes stay empty rather than show values that were
    // not read.
    if (campi && erroreAvvio().empty()) {
        text3_(0).setValue(camere.first);
        text3_(1).setValue(camere.second);
        text3_(2).setValue(std::to_string(pagina));
    }
}

void Raver::placeOwnControls(bool campiRaver) {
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
        // The width is that of nine digits for any box, whatever its limit of characters, so the
        // boxes line up.
        t->setFixedWidth(t->fontMetrics().horizontalAdvance(QString(9, '0')));
        return t;
    };
    const char* captions[] = {"Dalla camera ............:", "Alla camera ...............:", "N. Pagina ........:",
                              "N. Hotel ...........:"};
    // Without campiRaver the loop does not run and text3_ stays empty; asking it for a box then
    // throws std::out_of_range.
    for (int i = 0; campiRaver && i < 4; ++i) {
        ui::TextBox* t = box(frame, "Text3(" + std::to_string(i) + ")", i == 3 ? 2 : 6);
        t->setAlignment(Qt::AlignRight);
        text3_.add(i, t);
        grid.addWidget(label(frame, captions[i]), i + 1, 0);
        grid.addWidget(t, i + 1, 1);
    }
    if (campiRaver) {
        text3_(3).setValue("1");
        // Enter leads from the first room to the last and on to the print button, passing over
        // page and hotel. In those two boxes it moves nothing.
        text3_(0).setOnEnter([this](ui::TextBox&) {
            text3_(1).setFocus(Qt::OtherFocusReason);
            return false;
        });
        text3_(1).setOnEnter([this](ui::TextBox&) {
            Tasto(0).setFocus(Qt::OtherFocusReason);
            return false;
        });
        for (int i : {2, 3}) text3_(i).setOnEnter([](ui::TextBox&) { return false; });
    }

    chk1_ = new QCheckBox(frame);
    chk1_->setObjectName("Chk1");
    ui::setText(*chk1_, "Incremento automatico N.Pagina");
    chk1_->setChecked(true);
    chk_ = new QCheckBox(frame);
    chk_->setObjectName("Chk");
    ui::setText(*chk_, "Definitivo");
    // Rows 5 and 6 are fixed, leaving 1 to 4 to the Text3 boxes even on a build that has none.
    grid.addWidget(chk1_, 5, 0, 1, 2);
    grid.addWidget(chk_, 6, 0, 1, 2);

    // The count boxes under the frame.
    auto* counts = new QGridLayout;
    const char* countCaptions[] = {"Arrivi :", "Part. :", "Prec.:", "Pres.:"};
    for (int i = 0; i < 4; ++i) {
        ui::TextBox* t = box(this, "Text2(" + std::to_string(i) + ")", 6);
        text2_.add(i, t);
        // Two pairs to a row: i = 3 gives row 1, with the caption in column 2 and its box in
        // column 3.
        counts->addWidget(label(this, countCaptions[i]), i / 2, (i % 2) * 2);
        counts->addWidget(t, i / 2, (i % 2) * 2 + 1);
    }
    belowFrame().addLayout(counts);
}

void Raver::mostraConteggio(const ConteggioGiorno& g) {
    // The order must match countCaptions in placeOwnControls, since only the index ties a figure
    // to its caption.
    const int32_t valori[] = {g.Arrivati, g.Partiti, g.Precedenti, g.PresentiNotte};
    for (int i = 0; i < 4; ++i) {
        text2_(i).setValue(std::to_string(valori[i]));
        // The count runs inside the button's handler, where Qt does not get back to its event
        // loop, so each box is painted at once.
        ui::repaintNow(text2_(i));
    }
}

void Raver::Stampa() {
    const std::optional<std::string> data = dataDiStampa();
    if (!data) return;
    ValoriRaver v;
    v.data = *data;
    // On the other builds these values keep their defaults. The boxes are passed on as typed,
    // without any check here.
    if (programma_.campiRaver) {
        v.dallaCamera = text3_(0).value();
        v.allaCamera = text3_(1).value();
        v.pagina = text3_(2).value();
        v.hotelIntestazione = text3_(3).value();
    }
    v.incremento = chk1_->isChecked();
    v.definitivo = chk_->isChecked();

    // Each count starts from zero, also on the boxes when no card is eligible.
    mostraConteggio({});
    conClessidra([&](const framework::print::PrintMenu& menu) {
        // The callback reaches the desk through this, and v is captured by reference, so both must
        // last for the whole print; they do as long as conClessidra runs it before returning.
        StampaRaver(programma_, v, menu, [this](const ConteggioGiorno& g) { mostraConteggio(g); });
    });
}

int eseguiRaver(int argc, char** argv, const VarianteRaver& variante) {
    return framework::desk::runDesk(
        argc, argv, variante.programma, [&variante](framework::ProgramState& state, framework::print::PrintMenu menu) {
            // The variant is used by reference here, so the caller must keep it alive until the
            // desk has been built; no clock is passed, which leaves the default.
            return std::make_unique<Raver>(state, variante, std::move(menu));
        });
}

} // namespace stats

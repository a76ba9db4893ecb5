/*
 * Lets the user set up the report of presences per company and start it. The constructor adds its
 * own controls to the frame supplied by the Desk base and loads the hotels and the names of
 * ElencoDitte.txt. On print, stampa() reads the controls into one Impostazioni, asks which of the
 * two reports is wanted and calls stampaTipo1() or stampaTipo2(). Both go through esegui(), which
 * handles the waiting caption, the empty result and the print menu. cercaDitta() and apriElenco()
 * help to fill in the settings, narrowed to the chosen hotel while its tick is on.
 */
#include "programs/FirmStays/desk.h"

#include "programs/FirmStays/elenco_form.h"
#include "programs/FirmStays/tipo2.h"

#include "archives/definitions.h"
#include "framework/desk/period_desk.h"
#include "framework/name_search.h"
#include "framework/registry.h"
#include "platform/text/vb.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/text.h"

#include <QCoreApplication>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QRadioButton>

#include <optional>

namespace firmstays {

namespace {

// Runs while the base class is still being built, so `self` may only be stored here; the button
// handler uses it on a later click, when the desk is complete.
framework::desk::DeskLayout disegno(PADeskTop* self, const std::function<text::Date()>& clock) {
    using namespace framework::desk;
    DeskLayout l;
    l.formName = "PADeskTop";
    l.caption = kDidascalia;
    l.size = {4300, 3600};
    l.frame = ui::Form::Frame::FixedNoClose;
    l.frameCaption = "Selezione ";
    l.dateLabel = "Dalla &Data .........:";
    l.dateMaxChars = 10;
    l.startWithToday = true;
    l.onFocus = OnFocus::TodaySelected;
    l.rules = DateRules{.normaliseFirst = true, .onBad = OnBadDate::Today};
    l.buttonArray = "Tasto";
    l.buttonCaptions = {"&Stampa", "&Esci"};
    l.buttonPlace = ButtonPlace::Below;
    l.buttonSize = {1095, 405};
    l.onButton = [self](int index) {
        if (index == 0) self->stampa();
    };
    l.today = clock;
    return l;
}

} // namespace

// The base is initialised first, so disegno() copies the clock into the layout before clock_ takes
// it by move.
PADeskTop::PADeskTop(framework::ProgramState& state, framework::print::PrintMenu menu,
                     const std::filesystem::path& folder, std::function<text::Date()> clock)
    : Desk(disegno(this, clock), state), menu_(std::move(menu)), folder_(folder), clock_(std::move(clock)) {
    QGridLayout& g = frameLayout();
    const auto spunta = [&](int index, const char* testo, bool acceso) -> QCheckBox& {
        QCheckBox& c = chk_.add(index, new QCheckBox(&SSFrame1()));
        c.setObjectName(QString("Chk(%1)").arg(index));
        ui::setText(c, testo);
        c.setChecked(acceso);
        return c;
    };
    g.addWidget(&spunta(0, "Singolo &Hotel", false), 1, 0);
    Combo1 = new QComboBox(&SSFrame1());
    Combo1->setObjectName("Combo1(0)");
    g.addWidget(Combo1, 1, 1, 1, 2);
    g.addWidget(&spunta(1, "Singola D&itta", false), 2, 0);
    Ditta = new ui::TextBox(&SSFrame1());
    Ditta->setObjectName("Text1(1)");
    Ditta->setMaxChars(40);
    // Enter searches only while the company tick is on. Otherwise focus goes to the tick, and
    // setting that brings it back here through the toggled handler below.
    Ditta->setOnEnter([this](ui::TextBox&) {
        if (Chk(1).isChecked()) cercaDitta();
        else Chk(1).setFocus(Qt::OtherFocusReason);
        return false;
    });
    g.addWidget(Ditta, 2, 1, 1, 2);
    g.addWidget(&spunta(2, "&Riepilogate", true), 3, 0);
    g.addWidget(&spunta(3, "E&lenco specifico", false), 3, 1);
    Elenco = new QPushButton(&SSFrame1());
    Elenco->setObjectName("Tasto(2)");
    // Qt lets Enter press an auto-default button of a dialog; switching that off leaves Enter to
    // the handlers of the fields.
    Elenco->setAutoDefault(false);
    ui::setText(*Elenco, "E&lenco");
    connect(Elenco, &QPushButton::clicked, this, [this] { apriElenco(); });
    g.addWidget(Elenco, 3, 2);
    const char* tipi[] = {"&Confermate", "&Opzionate", "&Tutte"};
    for (int i = 0; i < 3; ++i) {
        QRadioButton& o = Opt.add(i, new QRadioButton(&SSFrame1()));
        o.setObjectName(QString("Opt(%1)").arg(i));
        ui::setText(o, tipi[i]);
        g.addWidget(&o, 4, i);
    }
    Opt.setValue(0, true);
    connect(&Chk(0), &QCheckBox::toggled, this, [this](bool on) {
        if (on) Combo1->setFocus(Qt::OtherFocusReason);
    });
    connect(&Chk(1), &QCheckBox::toggled, this, [this](bool on) {
        if (on) Ditta->setFocus(Qt::OtherFocusReason);
    });
    Label2 = new QLabel(this);
    Label2->setObjectName("Label2");
    Label2->setFrameStyle(QFrame::Box | QFrame::Plain);
    Label2->setMinimumHeight(Label2->fontMetrics().height() + 4);
    if (auto* v = qobject_cast<QBoxLayout*>(layout())) v->addWidget(Label2);
    else belowFrame().addWidget(Label2);
    Label1().setBuddy(&Text1());
    setFocusAfterDate(&Chk(0));
    fitSize();

    // nomi_ is filled only here, so impostazioni() hands out the names as they stood when the desk
    // was opened.
    nomi_ = firmstays::nomiElenco(leggiElenco(folder_));
    // A failure here costs only the hotel list: after the warning the desk still opens, and with
    // an empty list numeroHotel() gives 0.
    try {
        for (const framework::Hotel& h : framework::hotelsToPick(framework::HotelKey::NumeroHotel, folder_))
            Combo1->addItem(ui::qs(framework::hotelPickerLine(h, framework::HotelKey::NumeroHotel)));
    } catch (const std::exception& e) {
        ui::dialogs().message(std::string("Elenco degli hotel non disponibile:\r\n") + e.what(), kDidascalia,
                              ui::Icon::Warning);
    }
    if (Combo1->count() > 0) Combo1->setCurrentIndex(0);
}

// Takes the number from the first three characters of the line shown: one starting with "  7"
// gives 7, no line gives 0. As a filter 0 finds nothing, because conta() reads only hotel numbers
// above 0.
int PADeskTop::numeroHotel() const {
    const std::string riga = ui::cp(Combo1->currentText());
    const std::string numero = text::Trim(text::Left(riga, 3));
    return numero.empty() ? 0 : static_cast<int>(text::Val(numero));
}

// A hotel or company whose tick is off stays unset, which means no filter; a ticked company with
// an empty field still filters, on the empty name. The date is passed on as text and parsed by
// primoGiorno().
Impostazioni PADeskTop::impostazioni() const {
    Impostazioni i;
    // The cast serves only to call Text1() from a const method; the field is read, not changed.
    i.dalla = const_cast<PADeskTop*>(this)->Text1().value();
    if (chk_(0).isChecked()) i.hotel = numeroHotel();
    if (chk_(1).isChecked()) i.ditta = Ditta->value();
    i.riepilogate = chk_(2).isChecked();
    i.elencoSpecifico = chk_(3).isChecked();
    i.nomiElenco = nomi_;
    i.tipo = Opt.value(1) ? Prenotazioni::Opzionate : Opt.value(2) ? Prenotazioni::Tutte : Prenotazioni::Confermate;
    return i;
}

void PADeskTop::apriElenco() {
    // The form lives only for this call, so an onElenco hook must not keep the reference it
    // receives.
    CreaElenco f(folder_, Chk(0).isChecked() ? std::optional<int>(numeroHotel()) : std::nullopt, this);
    if (onElenco) onElenco(f);
    else showModal(f);
}

// Enter in the hotel controls moves on to the company tick. Returning at once keeps the key from
// Desk, which gets every other case.
void PADeskTop::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        QWidget* f = focusWidget();
        if (f == &Chk(0) || f == Combo1) {
            Chk(1).setFocus(Qt::OtherFocusReason);
            return;
        }
        if (f == &Chk(1)) {
            T(0).setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    Desk::keyPressEvent(e);
}

void PADeskTop::cercaDitta() {
    framework::NameSearch cerca{archives::file::DitteAbituali, "DitteAbituali", "RagioneSociale",
                                framework::NamePrefix::Range255, framework::NameOrder::Table};
    cerca.hotel = Chk(0).isChecked() ? std::optional<int>(numeroHotel()) : std::nullopt;
    std::optional<framework::Candidate> scelta;
    try {
        scelta = framework::chooseCandidate(
            framework::nameCandidates(cerca, Ditta->value(), folder_),
            {"Ditte Abituali", ui::Buttons::YesNoCancel, [](const framework::Candidate& c) {
                 return c.text("RagioneSociale") + "\r\nLocalità : " + c.text("Localita") + "\r\nE' la Ditta cercata?";
             }});
    } catch (const std::exception& e) {
        ui::dialogs().message(std::string("Ditte abituali non disponibili:\r\n") + e.what(), kDidascalia,
                              ui::Icon::Warning);
    }
    // An error leaves `scelta` empty too, so a failed search and a refused one end alike: field
    // cleared, focus back on the tick.
    if (!scelta) {
        Ditta->setValue("");
        Chk(1).setFocus(Qt::OtherFocusReason);
        return;
    }
    // The archived name replaces the typed beginning, because conta() compares whole names and a
    // mere beginning would not match.
    Ditta->setValue(scelta->text("RagioneSociale"));
    T(0).setFocus(Qt::OtherFocusReason);
}

void PADeskTop::stampa() {
    // Read once before the question, so the answer decides only the kind of report and not its
    // settings.
    const Impostazioni imp = impostazioni();
    if (ui::dialogs().ask("Stampa Tipo 1 (Si) o Tipo 2 (No)?", "Stampa Presenze per Ditta", ui::Buttons::YesNo) ==
        ui::Answer::Yes)
        stampaTipo1(imp);
    else
        stampaTipo2(imp);
    Text1().setFocus(Qt::OtherFocusReason);
}

// `scritto` links the two callbacks: the first stores the result of `stampa`, the second chooses
// between the notice and the menu by it.
void PADeskTop::esegui(const std::function<bool()>& stampa) {
    bool scritto = false;
    framework::desk::runReport(
        kDidascalia,
        [&] {
            setCaption(kDidascaliaAttesa);
            try {
                scritto = stampa();
            } catch (...) {
                // The rethrow skips the normal restoring of the caption below, so it is done here
                // as well.
                setCaption(kDidascalia);
                throw;
            }
            setCaption(kDidascalia);
        },
        [&] {
            // Told once the hourglass is gone: nothing was written and there is nothing to print.
            if (!scritto) ui::dialogs().message(kNessunDato, "", ui::Icon::Warning);
            else if (menu_) menu_();
        });
}

void PADeskTop::stampaTipo1(const Impostazioni& imp) {
    esegui([&] {
        StampaTipo1(
            folder_, imp, clock_,
            [] { return ui::dialogs().askYesNoDefaultNo("Stampo i totali per Hotel/Agenzia?", "Totali Generali"); },
            [this](const std::string& t) {
                // Lets the label repaint during the count. User input is held back, so a click
                // cannot start a second report in the middle of this one.
                ui::setText(*Label2, t);
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            });
        // Type 1 counts as written even when no booking was found, so kNessunDato does not appear
        // for it.
        return true;
    });
}

void PADeskTop::stampaTipo2(const Impostazioni& imp) {
    // Asked before esegui(), hence before the waiting caption is set.
    const bool perPresenze = ui::dialogs().ask(kCalcolo, kTitoloCalcolo, ui::Buttons::YesNo) == ui::Answer::Yes;
    esegui([&] { return StampaTipo2(folder_, imp, perPresenze, clock_); });
}

} // namespace firmstays

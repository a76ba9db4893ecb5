/*
 * Shows a small window with two date boxes and two buttons, and drives a statistics run from a
 * click or from a hand-off file. Both ways go through aggiorna, which checks the dates, fills a
 * RunSettings, calls eseguiPeriodo and keeps the outcome in last_. The form passes itself as the
 * Progress receiver, so the run calls back into giorno, titolo and contatore while the click is
 * still being handled. avvioAutomatico clears last_ before the run and reads it afterwards to
 * decide on the hand-off file and the exit status.
 */
#include "programs/daytally_common/desk_form.h"

#include "framework/registry.h"
#include "framework/unattended.h"
#include "platform/files/files.h"
#include "platform/files/line_file.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/text.h"
#include "platform/text/dates.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace daytally {

namespace {

constexpr const char kTitoloMessaggi[] = "Main Courante";

QRect twipsRect(int left, int top, int width, int height) {
    return QRect(ui::Form::twips(left), ui::Form::twips(top), ui::Form::twips(width), ui::Form::twips(height));
}

} // namespace

// An empty `cartella` selects the archives folder. `procedure` is moved from in the initialisers,
// so the body must use procedure_. A registry that cannot be read does not stop construction: the
// text is kept in registryError_ and aggiorna then refuses to run.
DayTallyDeskTop::DayTallyDeskTop(Build build, std::vector<NamedProcedure> procedure, const fs::path& cartella)
    : ui::Form(nullptr, ui::Form::Frame::FixedNoClose),
      build_(build),
      procedure_(std::move(procedure)),
      cartella_(cartella.empty() ? files::archivesFolder() : cartella) {
    setWindowFlag(Qt::Tool, true);  // no taskbar entry
    setObjectName("DayTallyDeskTop");
    setCaption("Aggiornamento statistiche giornaliere");
    setFixedTwips(4752, 2040);

    SSFrame1 = new QGroupBox(this);
    ui::setText(*SSFrame1, "Periodo ");
    SSFrame1->setGeometry(twipsRect(120, 60, 2895, 1035));
    const char* captions[] = {"Dalla Data :", "Alla Data ..:"};
    // The index carries meaning elsewhere: Text1(0) is the start date and Text1(1) the end date
    // for enterData, aggiorna and avvioAutomatico.
    for (int i = 0; i < 2; ++i) {
        QLabel& l = Label1.add(i, new QLabel(SSFrame1));
        ui::setText(l, captions[i]);
        l.setGeometry(twipsRect(150, 300 + i * 390, 1150, 300));
        ui::TextBox& t = Text1.add(i, new ui::TextBox(SSFrame1));
        t.setObjectName(QString("Text1_%1").arg(i));
        t.setMaxChars(10);
        t.setGeometry(twipsRect(1380, 270 + i * 390, 1335, 330));
        // The older build's date boxes are light grey.
        t.setStyleSheet(build == Build::Precedente ? "background-color: #E0E0E0;" : "background-color: white;");
        t.setOnEnter([this, i](ui::TextBox&) { return enterData(i); });
    }
    const char* buttons[] = {"&Aggiorna", "&Esci"};
    for (int i = 0; i < 2; ++i) {
        QPushButton& b = Tasto.add(i, new QPushButton(this));
        ui::setText(b, buttons[i]);
        b.setAutoDefault(false);
        b.setGeometry(twipsRect(3180, 150 + i * 480, 1380, 420));
    }
    QFont bold = Tasto(1).font();
    bold.setBold(true);
    Tasto(1).setFont(bold);
    for (int i = 0; i < 2; ++i) {
        QLabel& l = Label2.add(i, new QLabel(this));
        l.setGeometry(twipsRect(120, 1170 + i * 330, 4440, 300));
    }
    setTabOrder(&Text1(0), &Text1(1));
    setTabOrder(&Text1(1), &Tasto(0));
    setTabOrder(&Tasto(0), &Tasto(1));
    QObject::connect(&Tasto(0), &QPushButton::clicked, this, [this] { aggiorna(); });
    QObject::connect(&Tasto(1), &QPushButton::clicked, this, [this] { accept(); });

    // Load: the option letters of hotel 1 (one blank without that row); the older build reads none.
    state_.NumeroHotel = 1;
    state_.GiorniMese.fill();
    if (build_ == Build::Corrente) {
        try {
            std::optional<framework::Hotel> h = framework::findHotel(1, framework::HotelKey::Numero, cartella_);
            state_.CodiceAssistenza = h ? h->CodiceAssistenza : " ";
        } catch (const std::exception& e) {
            // Without the letters the stores' folder is unknown: no run may guess it.
            registryError_ = e.what();
        }
    }
    setOnActivate([this] { avvioAutomatico(); });
}

// Enter in a date box: the normalised text is written back even when the check then fails. A good
// first date moves on to the second box; a good second date is compared with the first and leads
// to the start button, or back to the first box when the pair is refused. Every path returns
// false.
bool DayTallyDeskTop::enterData(int index) {
    ui::TextBox& box = Text1(index);
    std::string t = box.value();
    t = state_.Sistema(t, 0);
    framework::SistemaData(t);
    box.setValue(t);
    if (!state_.ControllaData(t)) return false;
    if (index == 0) {
        Text1(1).setFocus();
        return false;
    }
    std::string a = Text1(0).value(), b = t;
    if (framework::ControllaDate(a, b)) Tasto(0).setFocus();
    else Text1(0).setFocus();
    return false;
}

// Returns without touching last_ when the dates are refused; avvioAutomatico takes a still empty
// last_ to mean that there was no valid period.
void DayTallyDeskTop::aggiorna() {
    std::string dal = Text1(0).value(), al = Text1(1).value();
    if (!state_.ControllaData(dal) || !state_.ControllaData(al)) return;
    if (!framework::ControllaDate(dal, al)) {
        Text1(0).setFocus();
        return;
    }
    if (registryError_) {
        // Recorded as Errore so that an unattended start keeps its hand-off file: the dates
        // passed, but the run could not begin.
        last_ = RunResult{RunResult::Esito::Errore, {}, {}, {}, {}, *registryError_};
        ui::dialogs().message("Impossibile leggere l'anagrafica degli alberghi: " + *registryError_ +
                                  "\r\nAggiornamento non eseguito.",
                              kTitoloMessaggi, ui::Icon::Critical);
        return;
    }
    RunSettings s;
    s.cartella = cartella_;
    s.CodiceAssistenza = build_ == Build::Corrente ? state_.CodiceAssistenza : std::string();
    s.NumeroHotel = state_.NumeroHotel;
    s.build = build_;
    s.automatico = automatico_;
    s.checkpoint = checkpoint_;
    RunResult r;
    {
        // The inner scope ends the hourglass before any message opens.
        ui::Hourglass busy;
        // Makes the first contatore call of this run draw, however recently an earlier run drew.
        repaint_.invalidate();
        r = eseguiPeriodo(s, dal, al, procedure_, *this);
    }
    last_ = r;
    // Notices are shown whatever the outcome: a run may remove leftover copies and still fail
    // afterwards.
    for (const std::string& a : r.avvisi) ui::dialogs().message(a, kTitoloMessaggi, ui::Icon::Information);
    switch (r.esito) {
    // `al` is named only if `dal` parses, so with two bad dates the message names the first. An
    // unattended run reports through avvioAutomatico instead.
    case RunResult::Esito::DateNonValide:
        // The desk's leap years are every fourth; the calendar knows no 29/02/1900.
        if (!automatico_)
            ui::dialogs().message("La data " + (text::parseDdmmyyyy(dal) ? al : dal) +
                                      " non esiste nel calendario: aggiornamento non eseguito.",
                                  kTitoloMessaggi, ui::Icon::Warning);
        return;
    case RunResult::Esito::DateInvertite: Text1(0).setFocus(); return;
    case RunResult::Esito::Occupato: ui::dialogs().message(r.errore, kTitoloMessaggi, ui::Icon::Warning); return;
    case RunResult::Esito::Errore:
        ui::dialogs().message("Aggiornamento interrotto: " + r.errore +
                                  (build_ == Build::Corrente ? "\r\nLe statistiche non sono state modificate."
                                                             : "\r\nGli archivi di lavoro non sono stati modificati."),
                              kTitoloMessaggi, ui::Icon::Critical);
        return;
    case RunResult::Esito::Eseguito: break;
    }
    if (build_ == Build::Corrente) ui::dialogs().message("Aggiornamento terminato!", kTitoloMessaggi);
    Tasto(1).setFocus();
}

void DayTallyDeskTop::avvioAutomatico() {
    fs::path handOff = files::resolve(cartella_, kFileConsegna);
    if (!files::exists(handOff)) return;
    framework::UnattendedRun unattended;
    using framework::ExitStatus;
    std::string content;
    try {
        content = files::readFile(handOff);
    } catch (const files::Error& e) {
        ui::dialogs().message(e.what(), kTitoloMessaggi, ui::Icon::Critical);
        framework::UnattendedRun::fail(ExitStatus::NotDone);
        close();
        return;
    }
    std::vector<std::string> lines = files::splitLines(content);
    Text1(0).setValue(lines.size() > 0 ? lines[0] : "");
    state_.NumeroHotel = 1;
    Text1(1).setValue(lines.size() > 1 ? lines[1] : "");
    automatico_ = true;
    // Needed because aggiorna can return without setting last_, and an older result would then be
    // taken for this run's.
    last_.reset();
    aggiorna();
    automatico_ = false;
    // A run that stopped, or found the folder busy, leaves the hand-off for another start;
    // one written anew meanwhile is never taken away.
    const bool noDays = !last_ || last_->esito == RunResult::Esito::DateNonValide ||
                        last_->esito == RunResult::Esito::DateInvertite;
    const bool consumed = noDays || last_->esito == RunResult::Esito::Eseguito;
    if (noDays) {
        framework::UnattendedRun::tell(std::string(kFileConsegna) + ": le date \"" + Text1(0).value() + "\" e \"" +
                                       Text1(1).value() + "\" non sono un periodo valido: nessun giorno aggiornato.");
        framework::UnattendedRun::fail(ExitStatus::NoJob);
    } else if (!consumed) {
        framework::UnattendedRun::fail(ExitStatus::NotDone);
    }
    if (consumed) {
        try {
            // If deletion fails the error is dropped and the file is found again at the next
            // start, where days already recorded are skipped rather than counted twice.
            if (files::exists(handOff) && files::readFile(handOff) == content) files::kill(handOff);
        } catch (const files::Error&) {
        }
    }
    accept();
}

// The run occupies the UI thread, so a queued repaint would wait until it ends; repaintNow draws
// at once.
void DayTallyDeskTop::giorno(const std::string& caption) {
    setCaption(caption);
    ui::repaintNow(*this);
}

void DayTallyDeskTop::titolo(std::string_view title) {
    ui::setText(Label2(0), title);
    ui::repaintNow(Label2(0));
}

// Draws on the first call of a run, then after more than 100 ms, and on the last record so the
// count ends at its total. A table of 5000 records read in one second is drawn some ten times.
void DayTallyDeskTop::contatore(long numero, long di) {
    ui::setText(Label2(1), "Lettura record " + std::to_string(numero) + " di " + std::to_string(di));
    // Drawing every record would cost more than reading it.
    if (!repaint_.isValid() || repaint_.elapsed() > 100 || numero == di) {
        ui::repaintNow(Label2(1));
        repaint_.start();
    }
}

} // namespace daytally

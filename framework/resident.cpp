#include "framework/resident.h"

#include "framework/unattended.h"

#include "platform/db/error.h"
#include "platform/files/files.h"
#include "platform/ui/dialogs.h"

#include <QCloseEvent>
#include <QTimer>

#include <utility>

namespace framework {

namespace {
// The resident form whose cycle or transfer is at work, for the failures it shows.
ResidentForm* alLavoro = nullptr;
} // namespace

ResidentForm::ResidentForm(QWidget* parent, Chiusura chiusura)
    : ui::Form(parent, chiusura == Chiusura::Permessa ? ui::Form::Frame::Sizable : ui::Form::Frame::FixedNoClose),
      chiusura_(chiusura) {
    Timer1.setSkipsUnderBoxes(false);
    Timer1.setHandler([this] {
        if (cycle_) esclusivo(cycle_);
        Timer1.setInterval(kIntervalloCiclo);
    });
    Timer1.setInterval(kIntervalloCiclo);
    Timer1.setEnabled(true);
}

bool ResidentForm::esclusivo(const std::function<void()>& work) {
    if (occupato_) return false;
    occupato_ = true;
    ResidentForm* prima = std::exchange(alLavoro, this);
    struct Libera {
        ResidentForm& f;
        ResidentForm* prima;
        ~Libera() {
            f.occupato_ = false;
            alLavoro = prima;
            if (f.corso_.empty()) return;
            f.rinviati_ = std::exchange(f.corso_, {});
            // Shown from the event loop, outside the work and its timer tick.
            QTimer::singleShot(0, &f, [&f = f] { f.mostraRinviati(); });
        }
    } libera{*this, prima};
    work();
    return true;
}

void ResidentForm::dopo(std::function<void()> show) {
    if (!occupato_) return show();
    corso_.push_back(std::move(show));
}

void ResidentForm::mostraRinviati() {
    if (mostrando_) return;  // the open one shows the newest when it closes
    mostrando_ = true;
    while (!rinviati_.empty()) {
        for (auto& show : std::exchange(rinviati_, {})) show();
    }
    mostrando_ = false;
}

void ResidentForm::Riduci() { showMinimized(); }

void ResidentForm::rifiutaChiusura() {
    ui::dialogs().message(kNonChiudibile, kTitoloChiusura, ui::Icon::Warning);
    showMinimized();
}

void ResidentForm::closeEvent(QCloseEvent* e) {
    if (chiusura_ == Chiusura::Permessa) return ui::Form::closeEvent(e);
    e->ignore();
    rifiutaChiusura();
}

void ResidentForm::reject() {
    if (chiusura_ == Chiusura::Permessa) return ui::Form::reject();
    rifiutaChiusura();
}

int numeroErrore(const std::exception& e) {
    if (const auto* d = dynamic_cast<const db::Error*>(&e)) return d->number();
    if (const auto* f = dynamic_cast<const files::Error*>(&e)) return f->number();
    return 0;
}

void mostraErrore(const std::exception& e) {
    UnattendedRun::fail(ExitStatus::NotDone);
    const int n = numeroErrore(e);
    auto mostra = [n, testo = std::string(e.what())] {
        if (n == kDriveNonPronto)
            ui::dialogs().message(kInserireDisco, "Errore", ui::Icon::Warning);
        else
            ui::dialogs().message(testo, std::to_string(n), ui::Icon::Warning);
    };
    if (alLavoro) return alLavoro->dopo(mostra);
    mostra();
}

bool ResidentForm::carica(const std::function<void()>& load) {
    try {
        load();
        return true;
    } catch (const std::exception& e) {
        mostraErrore(e);
    }
    if (!UnattendedRun::active()) close();  // refused
    return false;
}

} // namespace framework

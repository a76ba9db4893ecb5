#include "framework/resident.h"

#include "platform/db/error.h"
#include "platform/files/files.h"
#include "platform/ui/dialogs.h"

#include <QCloseEvent>

namespace framework {

ResidentForm::ResidentForm(QWidget* parent, Chiusura chiusura)
    : ui::Form(parent, chiusura == Chiusura::Permessa ? ui::Form::Frame::Sizable : ui::Form::Frame::FixedNoClose),
      chiusura_(chiusura) {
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
    struct Libera {
        bool& b;
        ~Libera() { b = false; }
    } libera{occupato_};
    work();
    return true;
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
    const int n = numeroErrore(e);
    if (n == kDriveNonPronto)
        ui::dialogs().message(kInserireDisco, "Errore", ui::Icon::Warning);
    else
        ui::dialogs().message(e.what(), std::to_string(n), ui::Icon::Warning);
}

bool ResidentForm::carica(const std::function<void()>& load) {
    try {
        load();
        return true;
    } catch (const std::exception& e) {
        mostraErrore(e);
    }
    close();  // refused
    return false;
}

} // namespace framework

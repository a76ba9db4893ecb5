/*
 * Carries out the board's commands on the booking held in Avvio. Change, delete and billing first
 * check the window's dates, then open the search list if no period is picked, and go on only if
 * ProgrCorrente is not 0. They drop PeriodoSelezionato when done, so that the next command does
 * not act on an old pick. The bool results say whether the program goes on, not whether anything
 * was changed.
 */
#include "programs/HallPlanner/comandi_tabellone.h"

#include "programs/HallPlanner/elenco_prenota_form.h"
#include "programs/HallPlanner/fatturazione_form.h"
#include "programs/HallPlanner/prenota_form.h"

#include "platform/ui/dialogs.h"

#include <exception>

namespace hallplanner {

namespace {

// The booking form on ProgrCorrente, for a new booking or a change of the picked one.
bool prenotazione(Avvio& avvio, const TabelloneComandi& t, bool registrata) {
    PrenotaForm f(avvio, t.form);
    // Both flags must be set before the form is shown, as mostra returns only once it is closed.
    f.PrenotazioneRegistrata = registrata;
    f.ModificaPeriodo = registrata;
    const bool ok = f.mostra();
    if (t.form) t.form->activate();
    return ok;
}

// Nothing picked on the board: the clerk chooses in the search list.
void scegli(Avvio& avvio, const TabelloneComandi& t, bool sempre = false) {
    // With `sempre` the list opens even over an existing pick, as the search button needs.
    if (avvio.PeriodoSelezionato && !sempre) return;
    MostraElenco(avvio, t.DataDal(), t.DataAl(), t.form);
}

// A failed delete is reported, and the pick is dropped and the board redrawn all the same.
void cancella(Avvio& avvio, const TabelloneComandi& t) {
    if (avvio.ProgrCorrente != 0 && t.connessione) {
        try {
            Cancella(*t.connessione, avvio.ProgrCorrente, avvio.NPCorrente);
        } catch (const std::exception& e) {
            ui::dialogs().message(e.what(), "", ui::Icon::Critical);
        }
    }
    avvio.PeriodoSelezionato = false;
    // The deleted bars go at once, whichever way the command came.
    if (t.RefreshBoard) t.RefreshBoard();
}

void fattura(Avvio& avvio, const TabelloneComandi& t) {
    if (avvio.ProgrCorrente != 0) {
        ApriFatturazione(avvio, t.form);
        if (t.form) t.form->activate();
    }
    avvio.PeriodoSelezionato = false;
}

} // namespace

bool BtPrenota_Click(Avvio& avvio, const TabelloneComandi& t) {
    avvio.ProgrCorrente = 0;
    return prenotazione(avvio, t, false);
}

bool BtModificaP_Click(Avvio& avvio, const TabelloneComandi& t) {
    // True here, since false would end the program.
    if (!t.DateOk()) return true;
    scegli(avvio, t);
    // The list closed without a choice leaves 0 here.
    if (avvio.ProgrCorrente == 0) return true;
    const bool ok = prenotazione(avvio, t, true);
    avvio.PeriodoSelezionato = false;
    return ok;
}

void BtCancellaP_Click(Avvio& avvio, const TabelloneComandi& t) {
    if (!t.DateOk()) return;
    scegli(avvio, t);
    cancella(avvio, t);
}

void BtElenco_Click(Avvio& avvio, const TabelloneComandi& t) {
    if (!t.DateOk()) return;
    scegli(avvio, t, true);
    if (avvio.PeriodoSelezionato && t.connessione) {
        try {
            // An empty result leaves the board's window as it is; otherwise the fields are set
            // before the redraw.
            if (const std::optional<Finestra> f = SegnaScelto(avvio, *t.connessione, t.NumeroPostazione)) {
                if (t.mostraFinestra) t.mostraFinestra(*f);
                if (t.RefreshBoard) t.RefreshBoard();
            }
        } catch (const std::exception& e) {
            ui::dialogs().message(e.what(), "", ui::Icon::Critical);
        }
    }
    avvio.PeriodoSelezionato = false;
}

void BtFattura_Click(Avvio& avvio, const TabelloneComandi& t) {
    if (!t.DateOk()) return;
    scegli(avvio, t);
    fattura(avvio, t);
}

bool eseguiScelta(Avvio& avvio, const TabelloneComandi& t, std::int16_t scelta) {
    switch (scelta) {
    case kSceltaCancella:
        BtCancellaP_Click(avvio, t);
        return true;
    case kSceltaModifica:
        // The right click has already picked the period, so neither the date check nor the search
        // list comes first.
        return prenotazione(avvio, t, true);
    case kSceltaFattura:
        BtFattura_Click(avvio, t);
        return true;
    // The information entry and a menu closed without a choice have nothing to do here.
    default:
        return true;
    }
}

} // namespace hallplanner

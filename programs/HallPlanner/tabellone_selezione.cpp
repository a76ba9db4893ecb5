// The board's mouse and its command buttons: picking and marking a period, dragging it to
// another room, the right-click menu, and the commands that hand the picked booking on.
#include "programs/HallPlanner/comandi_tabellone.h"
#include "programs/HallPlanner/tabellone_azioni.h"
#include "programs/HallPlanner/tabellone_form.h"

#include "platform/ui/dialogs.h"
#include "platform/ui/text.h"

#include <exception>
#include <utility>

namespace hallplanner {

namespace {

void segnala(const std::exception& e) { ui::dialogs().message(e.what(), "", ui::Icon::Critical); }

// The callbacks hold the form by reference, so the result must not outlive it. The dates are read
// when a command asks for them, not when this is built.
TabelloneComandi comandi(TabelloneForm& t) {
    return TabelloneComandi{&t,
                            &t.Connessione(),
                            t.NumeroPostazione,
                            [&t] { return t.DateOk(); },
                            [&t] { return t.DataDal; },
                            [&t] { return t.DataAl; },
                            [&t](const Finestra& f) {
                                // The fields and the two date boxes change together, so a later
                                // DateOk reads back the same window.
                                t.DataDal = f.dal;
                                t.DataAl = f.al;
                                t.DaTxt().setValue(text::regionalText(f.dal));
                                t.ATxt().setValue(text::regionalText(f.al));
                            },
                            [&t] { t.RefreshBoard(); }};
}

} // namespace

void TabelloneForm::collegaSelezione() {
    pic_->setOnPress([this](const ui::BoardMouse& m) { return Pic_MouseDown(m); });
    pic_->setOnMove([this](const ui::BoardMouse& m, bool trascinando) { Pic_MouseMove(m, trascinando); });
    pic_->setOnRelease([this](const ui::BoardMouse& m) { Pic_MouseUp(m); });
    connect(btPrenota_, &QPushButton::clicked, this, [this] { BtPrenota_Click(); });
    connect(btModifica_, &QPushButton::clicked, this, [this] { BtModificaP_Click(); });
    connect(btCancella_, &QPushButton::clicked, this, [this] { BtCancellaP_Click(); });
    connect(btElenco_, &QPushButton::clicked, this, [this] { BtElenco_Click(); });
    connect(btFattura_, &QPushButton::clicked, this, [this] { BtFattura_Click(); });
}

std::string TabelloneForm::GetSala(double y) const { return hallplanner::GetSala(avvio_, y, AltezzaFascia); }

bool TabelloneForm::DateOk() {
    // The check names the field at fault, which gets the focus so that the clerk can correct it.
    switch (hallplanner::DateOk(daTxt_->value(), aTxt_->value(), DataDal, DataAl)) {
    case CampoData::Da:
        daTxt_->setFocus();
        return false;
    case CampoData::A:
        aTxt_->setFocus();
        return false;
    case CampoData::Nessuno:
        break;
    }
    return true;
}

bool TabelloneForm::Pic_MouseDown(const ui::BoardMouse& m) {
    if (m.button != Qt::LeftButton && m.button != Qt::RightButton) return false;
    const bool sinistro = m.button == Qt::LeftButton;
    // Masking first makes this true for Ctrl alone: Ctrl+Shift fails, while a modifier outside the
    // three is ignored.
    const bool soloCtrl = (m.modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) ==
                          Qt::ControlModifier;
    const std::string sala = SalaDellaBanda(fasciaMouse(avvio_, BandaDi(m.point.y(), AltezzaFascia)));
    std::optional<RigaTabellone> p;
    // If the pick throws, p stays empty: the error is shown, neither drag nor menu starts, and the
    // board is still redrawn.
    try {
        p = Premi(avvio_, db_, righe_, sala, IstanteA(m.point.x()), sinistro, soloCtrl, NumeroPostazione);
    } catch (const std::exception& e) {
        segnala(e);
    }
    if (p && sinistro) Trascinamento = true;
    if (p && !sinistro) {
        // The taken-off mark shows before the menu does.
        RefreshBoard();
        // The mouse point is in canvas pixels; taking off the scroll offset gives the widget's own
        // pixels, which mapToGlobal needs to place the menu under the pointer.
        const QPoint punto = (m.point - QPointF(pic_->offset())).toPoint();
        const std::int16_t scelta = static_cast<std::int16_t>(ApriMenuSelezione(pic_->mapToGlobal(punto)));
        // False means the board is to close, so the handler leaves at once without redrawing.
        if (!eseguiScelta(avvio_, comandi(*this), scelta)) {
            accept();
            return false;
        }
    }
    RefreshBoard();
    // Only a left press that picked a period returns true; a right press returns false even when
    // it picked one.
    return p && sinistro;
}

// The unnamed flag is not used: Trascinamento decides, and it is set only when a left press has
// picked a period.
void TabelloneForm::Pic_MouseMove(const ui::BoardMouse& m, bool) {
    const text::Date istante = IstanteA(m.point.x());
    if (Trascinamento) {
        // Mode 2 copies the room column and the bands but not the ruler. No period is looked up
        // during a drag, so the tooltip stays as it was.
        Visualizza(vScroll_->value(), hScroll_->value(), 2);
    } else {
        const std::string sala = SalaDellaBanda(fasciaMouse(avvio_, BandaDi(m.point.y(), AltezzaFascia)));
        const std::optional<RigaTabellone> p = TrovaPeriodo(righe_, sala, istante);
        // Off the bars an empty text replaces the last period's tooltip.
        pic_->setToolTip(p ? ui::qs(p->Denominazione + ": dal " + text::regionalText(p->Da) + " al " +
                                    text::regionalText(p->A))
                           : QString());
    }
    ui::setText(*dataLb_, "Sala " + GetSala(m.point.y()) + ": " + text::regionalText(istante));
}

void TabelloneForm::Pic_MouseUp(const ui::BoardMouse& m) {
    // A drop changes the room only: where along the band it lands plays no part.
    const bool trascinava = std::exchange(Trascinamento, false);
    const std::string destinazione = GetSala(m.point.y());
    if (!trascinava || destinazione.empty() || destinazione == avvio_.SalaOrigine) return;
    try {
        SpostaPeriodo(avvio_, db_, destinazione);
    } catch (const std::exception& e) {
        // A failed move is reported and then falls through to the redraw, as a successful one
        // does.
        segnala(e);
    }
    RefreshBoard();
}

void TabelloneForm::BtPrenota_Click() {
    // A false result closes the board, here and in BtModificaP_Click; the delete, list and billing
    // handlers below leave it open.
    if (!hallplanner::BtPrenota_Click(avvio_, comandi(*this))) accept();
}

void TabelloneForm::BtModificaP_Click() {
    if (!hallplanner::BtModificaP_Click(avvio_, comandi(*this))) accept();
}

void TabelloneForm::BtCancellaP_Click() { hallplanner::BtCancellaP_Click(avvio_, comandi(*this)); }

void TabelloneForm::BtElenco_Click() { hallplanner::BtElenco_Click(avvio_, comandi(*this)); }

void TabelloneForm::BtFattura_Click() { hallplanner::BtFattura_Click(avvio_, comandi(*this)); }

} // namespace hallplanner

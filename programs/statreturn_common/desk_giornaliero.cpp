/*
 * Gives the daily returns' desks their common behaviour from start-up to print. A derived desk
 * calls avvio, which loads the hotel into the shared program state and keeps any failure as text;
 * the activation handler later shows that text and closes the desk, or runs the derived desk's own
 * step. At print time dataDiStampa yields an accepted date or nothing, and conClessidra wraps the
 * print so that the hourglass ends when the menu opens.
 */
#include "programs/statreturn_common/desk_giornaliero.h"

#include "framework/print/forms.h"
#include "framework/print/menu_stampa.h"
#include "framework/registry.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"

#include <exception>

namespace stats {

namespace {

namespace desk = framework::desk;

constexpr const char kCaption[] = "Modello Raver per la rilevazione delle presenze";

// A free function, because its result is an argument of the base constructor and is needed before
// any member of the desk exists.
desk::DeskLayout layoutOf(const DeskGiornaliero::Forma& f, std::function<void(int)> tasto,
                          std::function<text::Date()> today) {
    desk::DeskLayout s;
    s.formName = f.finestra;
    s.caption = kCaption;
    s.size = f.misura;
    s.frameCaption = f.cornice;
    s.dateLabel = "Data di Riferimento .:";
    s.onFocus = desk::OnFocus::SelectAll;
    s.rules = {.normaliseFirst = true, .onBad = desk::OnBadDate::Today};
    s.buttonArray = "Tasto";
    s.buttonPlace = desk::ButtonPlace::Beside;
    s.buttonSize = {1215, 495};
    s.exitRemovesWaitcg = f.esceTogliendoWaitcg;
    s.onButton = std::move(tasto);
    s.today = std::move(today);
    return s;
}

} // namespace

DeskGiornaliero::DeskGiornaliero(const Forma& forma, framework::ProgramState& state, const char* programma,
                                 std::function<void(int)> tasto, framework::print::PrintMenu menu,
                                 std::function<text::Date()> today)
    : Desk(layoutOf(forma, std::move(tasto), std::move(today)), state), state_(state),
      nomeReport_(framework::print::menuFormOf(programma).naming), menu_(std::move(menu)) {
    state_.forms.controllaData = framework::DateCheckForm::FirstTen;
    // An empty menu means the real one. The form is captured by value, so the handler does not
    // depend on the programma pointer after construction.
    if (!menu_) {
        const framework::print::MenuForm form = framework::print::menuFormOf(programma);
        menu_ = [this, form] { framework::print::showMenuStampa(state_, form, this); };
    }
    // The error text is read at each activation and not now, since avvio can only run once this
    // constructor has finished.
    setOnActivate([this] {
        if (!erroreAvvio_.empty()) {
            ui::dialogs().message("Impossibile avviare il modello Raver:\r\n" + erroreAvvio_ +
                                      "\r\nIl programma viene chiuso.",
                                  kCaption, ui::Icon::Critical);
            done(0);
            return;
        }
        if (attivazione_) attivazione_();
    });
}

void DeskGiornaliero::avvio(const std::function<void(int16_t hotel)>& proprio) {
    hotel_ = {};
    try {
        hotel_ = leggiRaverPss();
        std::string lettere = " ";
        // An invalid hotel is not an error: proprio is skipped, NumeroHotel is left alone and the
        // letters become a single blank. A valid hotel without a registry row also gets the blank,
        // but proprio still runs.
        if (hotel_.valido()) {
            state_.NumeroHotel = hotel_.numero;
            if (const auto h = framework::findHotel(hotel_.numero)) lettere = h->CodiceAssistenza;
            proprio(hotel_.numero);
        }
        state_.CodiceAssistenza = lettere;
    } catch (const std::exception& e) {
        erroreAvvio_ = e.what();
    }
}

std::optional<std::string> DeskGiornaliero::dataDiStampa() {
    std::string data = state_.Sistema(Text1().value(), 0);
    // The normalised date goes back into the box first, so the clerk sees the very text that is
    // checked and returned.
    Text1().setValue(data);
    if (state_.ControllaData(data) != 1) {
        Text1().setValue(today());
        Text1().setFocus(Qt::OtherFocusReason);
        return std::nullopt;
    }
    return data;
}

void DeskGiornaliero::conClessidra(const std::function<void(const framework::print::PrintMenu& menu)>& stampa) {
    // The hourglass while counting, not while the clerk is in the print menu.
    std::optional<ui::Hourglass> wait;
    // The menu handed to stampa refers to this local, so it must not be kept after the call. If
    // the print throws or never opens the menu, the hourglass goes when the local does.
    wait.emplace();
    stampa([this, &wait] {
        wait.reset();
        menu_();
    });
}

} // namespace stats

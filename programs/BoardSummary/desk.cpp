/*
 * Sets up the desk for the presence summary and starts its print. The options built here give the
 * shared desk its captions, its print handler and the menu entry that opens the daily figures
 * form. On print, the two restaurant items are checked first, and only then does the period
 * printing take over and hand the dates to RiepilogoPresenze.
 */
#include "programs/BoardSummary/desk.h"

#include "programs/BoardSummary/inserimento.h"
#include "programs/BoardSummary/presenze.h"

#include "framework/desk/period_desk.h"
#include "platform/ui/dialogs.h"

namespace boardsummary {

namespace {

constexpr const char kDidascalia[] = "Riepilogo Presenze per Arrangiamento";

} // namespace

void stampaPresenze(Banco& banco) {
    // The item range is checked before the run: the last item is a 16-bit whole number.
    if (!voceIniziale(banco.Text1(2).value())) {
        ui::dialogs().message("La prima voce del ristorante deve essere un numero intero.", kDidascalia,
                              ui::Icon::Warning);
        banco.Text1(2).setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!voceFinale(banco.Text1(3).value())) {
        ui::dialogs().message("L'ultima voce del ristorante deve essere un numero intero da -32768 a 32767.",
                              kDidascalia, ui::Icon::Warning);
        banco.Text1(3).setFocus(Qt::OtherFocusReason);
        return;
    }
    // The print callback captures these texts by reference, so it must not be kept beyond this
    // call. RiepilogoPresenze parses them again itself.
    const std::string da = banco.Text1(2).value(), a = banco.Text1(3).value();
    framework::desk::printPeriod(
        banco, banco.stato(), framework::PeriodOrder::FirstNotAfterLast,
        [&](const std::string& dal, const std::string& al) { RiepilogoPresenze(banco.cartella(), dal, al, da, a); },
        banco.menuStampa());
}

std::unique_ptr<Banco> bancoPresenze(framework::ProgramState& state, framework::print::PrintMenu menu,
                                     const std::filesystem::path& folder) {
    state.forms.sistema = framework::SistemaForm::modesToThree();
    OpzioniBanco o;
    o.formName = "BoardSummary";
    o.caption = kDidascalia;
    o.primaData = "Dalla data ..............:";
    o.ultimaData = "Alla data .................:";
    o.tasti = "Tasto";
    o.vociRistorante = true;
    o.menu = "&Inserimento Dati";
    o.stampa = stampaPresenze;
    // The state is held by reference and must outlive the desk.
    o.voceMenu = [&state](Banco& b) {
        InserimentoDati form(state, b.cartella(), &b);
        b.showModal(form);
    };
    auto banco = std::make_unique<Banco>(std::move(o), state, std::move(menu), folder);
    // A failure to prepare the archive is shown, but the desk is still returned and opens.
    try {
        CreaPersonale(banco->cartella());
    } catch (const std::exception& e) {
        ui::dialogs().message(e.what(), kDidascalia, ui::Icon::Critical);
    }
    return banco;
}

} // namespace boardsummary

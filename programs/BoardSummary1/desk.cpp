/*
 * Builds the summary desk and runs its print. bancoArrangiamenti fills the texts and hands
 * stampaArrangiamenti to the desk as its print action; that action lets printPeriod supply the two
 * dates from the desk and passes them to RiepilogoArrangiamenti, whose progress callback writes
 * guest names back to the same desk.
 */
#include "programs/BoardSummary1/desk.h"

#include "programs/BoardSummary1/arrangiamenti.h"

#include "framework/desk/period_desk.h"
#include "framework/registry.h"

#include <QElapsedTimer>

namespace boardsummary {

void stampaArrangiamenti(Banco& banco) {
    // A reversed range prints the frames, the heading and a totals line of zeros.
    framework::desk::printPeriod(
        banco, banco.stato(), framework::PeriodOrder::Any,
        [&](const std::string& dal, const std::string& al) {
            // Started before the walk, so the first 50 ms show no name, and restarted at each
            // painting: names arriving 10 ms apart leave about one in five on the screen.
            QElapsedTimer orologio;
            orologio.start();
            RiepilogoArrangiamenti(banco.cartella(), dal, al, framework::optionLettersOfHotel1(banco.cartella()),
                                   [&](const std::string& nome) {
                                       // Painting every card would cost more than the walk itself.
                                       if (orologio.elapsed() < 50) return;
                                       orologio.restart();
                                       banco.mostra(nome);
                                   });
        },
        banco.menuStampa());
}

std::unique_ptr<Banco> bancoArrangiamenti(framework::ProgramState& state, framework::print::PrintMenu menu,
                                          const std::filesystem::path& folder) {
    OpzioniBanco o;
    o.formName = "BS1DeskTop";
    o.caption = "Riepilogo Camere/Presenze per Arrangiamento";
    o.primaData = "Dalla data .......:";
    o.ultimaData = "Alla data ..........:";
    o.progresso = true;
    o.stampa = stampaArrangiamenti;
    return std::make_unique<Banco>(std::move(o), state, std::move(menu), folder);
}

} // namespace boardsummary

#pragma once
// The desk Raver of the daily return: the reference day, the room range, the first page and
// the heading hotel, "Incremento automatico N.Pagina" and "Definitivo", the four count boxes
// that follow the count, "&Stampa" and "&Esci".
#include "programs/statreturn_common/desk_giornaliero.h"
#include "programs/statreturn_common/stampa_raver.h"

#include "framework/program_state.h"
#include "platform/ui/control_array.h"

#include <QCheckBox>
#include <QLabel>

#include <functional>
#include <string>

namespace stats {

// A build of the C/59 return: its name, its desk and its print's options.
struct VarianteRaver {
    const char* programma;  // the deliverable, which also names its print menu's forms
    const char* finestra;   // the desk's name
    ProgrammaRaver stampa;  // the print's options; the desk's Text3 boxes when campiRaver
    bool esceTogliendoWaitcg = true;
};

VarianteRaver varianteRaver();          // room range, first page and heading hotel on the desk
VarianteRaver varianteStatReturnAlt();  // nation of citizenship, also the transmission file
VarianteRaver varianteStatRegional();   // Italians by region of residence
VarianteRaver varianteStatReturn1();    // nation of citizenship, rooms and pages of StatReturn1.txt
VarianteRaver varianteStatReturn2();    // the same with StatReturn2.txt

class Raver : public DeskGiornaliero {
public:
    // `menu` in place of the print menu and `today` in place of the clock, for tests.
    explicit Raver(framework::ProgramState& state, framework::print::PrintMenu menu = {},
                   std::function<text::Date()> today = {});
    Raver(framework::ProgramState& state, const VarianteRaver& variante, framework::print::PrintMenu menu = {},
          std::function<text::Date()> today = {});

    // std::out_of_range on a build without them.
    ui::TextBox& Text3(int index) const { return text3_(index); }
    ui::TextBox& Text2(int index) const { return text2_(index); }
    QCheckBox& Chk1() const { return *chk1_; }
    QCheckBox& Chk() const { return *chk_; }

    const ProgrammaRaver& programma() const { return programma_; }

    // The handlers, as the events call them; tests call them too.
    void Stampa();  // Tasto(0)

private:
    void placeOwnControls(bool campiRaver);
    void mostraConteggio(const ConteggioGiorno& g);

    ProgrammaRaver programma_;
    ui::ControlArray<ui::TextBox> text3_;
    ui::ControlArray<ui::TextBox> text2_;
    QCheckBox* chk1_ = nullptr;
    QCheckBox* chk_ = nullptr;
};

// The program: the desk of `variante` until "&Esci"; then 0.
int eseguiRaver(int argc, char** argv, const VarianteRaver& variante);

} // namespace stats

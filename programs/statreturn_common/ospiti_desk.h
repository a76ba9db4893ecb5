#pragma once
// The desk of the per-guest daily forms: the reference day and "Definitivo" in the frame
// "Stampa Raver C/60", "&Stampa" and "&Esci". The four programs of the form differ only in
// the options below.
#include "programs/statreturn_common/desk_giornaliero.h"
#include "programs/statreturn_common/stampa_ospiti.h"

#include <QCheckBox>

#include <functional>
#include <string>

namespace stats {

// A program of the per-guest form.
struct VarianteOspiti {
    const char* programma;  // the deliverable, which also names its print menu's forms
    const char* finestra;   // the desk's name
    OrdineSchede ordine = OrdineSchede::Tabella;
    OpzioniModulo modulo;
    bool dataGrigia = false;          // the date box light grey instead of white
    bool esceTogliendoWaitcg = true;  // "&Esci" deletes waitcg<PCLocal>
    bool fuocoAllaData = false;       // the date box takes the focus whenever the desk is activated
};

VarianteOspiti varianteStatDaily();      // C/60, guest codes, nights in 4
VarianteOspiti varianteStatDailyCard();  // C/60, police-card numbers, nights in 3 on every page
VarianteOspiti varianteStatFormC();      // C/59, guest codes in guest-code order, no nights
VarianteOspiti varianteStatFormCCard();  // C/59, police-card numbers, no nights

class DeskOspiti : public DeskGiornaliero {
public:
    // `menu` in place of the print menu and `today` in place of the clock, for tests.
    DeskOspiti(framework::ProgramState& state, const VarianteOspiti& variante, framework::print::PrintMenu menu = {},
               std::function<text::Date()> today = {});

    QCheckBox& Chk() const { return *chk_; }
    const ProgrammaOspiti& programma() const { return programma_; }

    // The handlers, as the events call them; tests call them too.
    void Stampa();  // Tasto(0)

private:
    ProgrammaOspiti programma_;
    QCheckBox* chk_ = nullptr;
};

// The program: the desk of `variante` until "&Esci"; then 0.
int eseguiOspiti(int argc, char** argv, const VarianteOspiti& variante);

} // namespace stats

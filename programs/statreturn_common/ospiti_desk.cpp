/*
 * Defines the four programs of the per-guest form as sets of options and runs the desk they share.
 * The constructor adds the "Definitivo" box to the daily desk, copies the variant's options into
 * programma_ and completes it with the hotel and the option letters after the start-up. Stampa
 * then joins those fixed settings with the date and the box as they are at that moment and hands
 * both to StampaRaver.
 */
#include "programs/statreturn_common/ospiti_desk.h"

#include "archives/definitions.h"
#include "platform/db/database.h"
#include "framework/desk/desk_program.h"
#include "platform/ui/text.h"

#include <QFontMetrics>

#include <memory>
#include <optional>

namespace stats {

namespace {

// The C/59-headed forms and the police-card C/60 share the newer heading.
OpzioniModulo moduloNuovo(const char* codice, NumeroStampato numero, const char* titolo, size_t notti) {
    OpzioniModulo m;
    m.codiceModulo = codice;
    m.numero = numero;
    m.titoloNumero = titolo;
    m.notti = notti;
    m.testata = TestataModulo::Nuova;
    return m;
}

VarianteOspiti formC(const char* programma, NumeroStampato numero) {
    VarianteOspiti v{programma, "StatFormC"};
    // With no nights column the notes take all 33 columns after the arrival date. Nulla ends a
    // last page that is not full without nights lines or form feed.
    v.modulo = moduloNuovo(kModuloC59, numero, kTitoloProgressivo, 0);
    v.modulo.chiusura = ChiusuraModulo::Nulla;
    v.esceTogliendoWaitcg = false;
    v.fuocoAllaData = true;
    return v;
}

} // namespace

VarianteOspiti varianteStatDaily() { return {"StatDaily", "StatDaily"}; }

VarianteOspiti varianteStatDailyCard() {
    VarianteOspiti v{"StatDailyCard", "StatDailyCard"};
    // The form's own defaults are the C/60 heading and 4 columns of nights; this one changes both.
    // With 3 columns of nights the notes get 29.
    v.modulo = moduloNuovo(kModuloC60, NumeroStampato::Schedina, kTitoloSchedina, 3);
    v.modulo.nottiAPaginaPiena = true;
    return v;
}

VarianteOspiti varianteStatFormC() {
    VarianteOspiti v = formC("StatFormC", NumeroStampato::Progressivo);
    v.ordine = OrdineSchede::Progressivo;
    return v;
}

VarianteOspiti varianteStatFormCCard() {
    VarianteOspiti v = formC("StatFormCCard", NumeroStampato::Schedina);
    v.dataGrigia = true;
    return v;
}

DeskOspiti::DeskOspiti(framework::ProgramState& state, const VarianteOspiti& variante, framework::print::PrintMenu menu,
                       std::function<text::Date()> today)
    : DeskGiornaliero({.finestra = variante.finestra,
                       .misura = {4560, 1920},
                       .cornice = "Stampa Raver C/60",
                       .esceTogliendoWaitcg = variante.esceTogliendoWaitcg},
                      state, variante.programma,
                      [this](int i) {
                          // The lambda holds this before the members of DeskOspiti exist, so it
                          // may run only once construction is over.
                          if (i == 0) Stampa();
                      },
                      std::move(menu), std::move(today)) {
    Label1().setObjectName("Label1(0)");
    if (variante.dataGrigia) Text1().setStyleSheet("background: rgb(224, 224, 224);");
    // The frame is the Qt parent and deletes the box; chk_ only points to it.
    chk_ = new QCheckBox(&SSFrame1());
    chk_->setObjectName("Chk");
    ui::setText(*chk_, "Definitivo");
    frameLayout().addWidget(chk_, 1, 0, 1, 2);
    fitSize();
    // The designed width cuts the caption under a window manager's bold title font.
    QFont titolo = font();
    titolo.setBold(true);
    const int perTitolo = QFontMetrics(titolo).horizontalAdvance(windowTitle()) + 120;
    // Measured after fitSize, and only ever widens the desk: a caption that already fits leaves
    // the width alone.
    if (width() < perTitolo) setFixedWidth(perTitolo);
    frameLayout().setColumnStretch(2, 1);  // the date box stays beside its caption

    programma_.ordine = variante.ordine;
    programma_.modulo = variante.modulo;
    programma_.nomeReport = nomeReport_;
    // The archives the count and the print read, opened once so that a missing one is told now.
    avvio([](int16_t) {
        for (const char* a : {archives::file::SchedaCliente, archives::file::Comuni, archives::file::Contatori,
                              archives::file::AnagraficaHotels, archives::file::Storico})
            db::Database::open(a, {}, true);
    });
    // Taken after avvio, so that the print works with the hotel as it stands once the start-up has
    // run.
    programma_.hotel = hotel_;
    programma_.lettere = state_.CodiceAssistenza;
    if (variante.fuocoAllaData) allAttivazione([this] { Text1().setFocus(Qt::OtherFocusReason); });
}

void DeskOspiti::Stampa() {
    const std::optional<std::string> data = dataDiStampa();
    if (!data) return;
    ValoriOspiti v;
    v.data = *data;
    v.definitivo = chk_->isChecked();
    // v is a local captured by reference, so the print has to finish inside conClessidra and
    // cannot be put off until later.
    conClessidra([&](const framework::print::PrintMenu& menu) { StampaRaver(programma_, v, menu); });
}

int eseguiOspiti(int argc, char** argv, const VarianteOspiti& variante) {
    return framework::desk::runDesk(
        argc, argv, variante.programma, [&variante](framework::ProgramState& state, framework::print::PrintMenu menu) {
            return std::make_unique<DeskOspiti>(state, variante, std::move(menu));
        });
}

} // namespace stats

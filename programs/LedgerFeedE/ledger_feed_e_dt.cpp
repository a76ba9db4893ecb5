/*
 * Builds the main window of the export and runs its two actions. disegno describes the period
 * desk, the constructor adds the document kind and the settings menu to it, and estrai checks the
 * period, reads the saved settings and hands all of it to EsportaEsa. The settings form and the
 * export meet only through the settings file, so values typed but not registered have no effect on
 * an extraction.
 */
#include "programs/LedgerFeedE/ledger_feed_e_dt.h"

#include "programs/LedgerFeedE/lfe_parametri.h"

#include "framework/desk/period_desk.h"
#include "framework/work_database.h"
#include "platform/files/files.h"
#include "platform/text/dates.h"
#include "platform/text/format.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"
#include "platform/ui/menus.h"
#include "platform/ui/text.h"

#include <exception>

namespace esa {

namespace {

// In the order of TipoScelta, because estrai casts the chosen index straight to that type.
const char* const kScelte[] = {"Tutti", "Ricevute", "Fatture"};

// Called while the window is still under construction, before its Desk base exists: `self` may be
// stored in the handler but not used here.
framework::desk::DeskLayout disegno(LedgerFeedEDT* self) {
    framework::desk::DeskLayout l;
    l.formName = "LedgerFeedEDT";
    l.caption = "Esportazione contabilità";
    l.size = {4500, 2700};
    l.frameCaption = "Selezione periodo ";
    l.datePair = framework::desk::DatePairLayout{"Dalla data", "Alla data", framework::DatePairForm::Base, "white"};
    l.buttonCaptions = {"&Estrai", "&Esci"};
    l.buttonSize = {1215, 375};
    l.onButton = [self](int index) {
        if (index == 0) self->estrai();
    };
    return l;
}

// Runs among the constructor's initializers, so the state is already set when the Desk base
// receives it.
framework::ProgramState& preparato(framework::ProgramState& state) {
    state.NumeroHotel = 1;
    state.GiorniMese.fill();
    return state;
}

} // namespace

LedgerFeedEDT::LedgerFeedEDT(framework::ProgramState& state, std::filesystem::path folder)
    : Desk(disegno(this), preparato(state)), state_(state),
      folder_(folder.empty() ? files::archivesFolder() : std::move(folder)) {
    QWidget& frame = SSFrame1();
    Label1_2 = new QLabel(&frame);
    Label1_2->setObjectName("Label1_2");
    ui::setText(*Label1_2, "Tipo Documento");
    Combo1 = new QComboBox(&frame);
    Combo1->setObjectName("Combo1");
    for (const char* s : kScelte) Combo1->addItem(ui::qs(s));
    Combo1->setCurrentIndex(0);
    frameLayout().addWidget(Label1_2, 2, 0);
    frameLayout().addWidget(Combo1, 2, 1);
    QMenuBar& bar = ui::addMenuBar(*this);
    menu = &ui::addEntry(bar, "&Parametri", [this] { parametri(); });
    // The month so far.
    const text::Date oggi = text::Date::now();
    // On 15/03/2003 the boxes start as 01/03/2003 and 15/03/2003.
    Text1(0).setValue("01/" + text::Format(oggi, "mm/yyyy"));
    Text1(1).setValue(text::Format(oggi, "dd/mm/yyyy"));
    setOnActivate([this] { Text1(0).setFocus(Qt::OtherFocusReason); });
    fitSize();
    setFixedSize(size().expandedTo(sizeHint()));
}

void LedgerFeedEDT::estrai() {
    if (!framework::desk::periodAccepted(kTitolo, Text1(0), Text1(1), state_, framework::PeriodOrder::FirstNotAfterLast))
        return;
    try {
        // Declared inside the try, so it is gone before either message below is shown.
        ui::Hourglass hourglass;
        const std::optional<Parametri> p = leggiParametri(folder_);
        if (!p)
            throw framework::RunError(std::string("Mancano i parametri (") + kFileParametri +
                                      "): impostarli dal menu Parametri e registrarli.");
        // With nothing selected the index is -1, which max turns into 0, that is Tutti.
        EsportaEsa(folder_, Text1(0).value(), Text1(1).value(),
                   static_cast<TipoScelta>(std::max(0, Combo1->currentIndex())), *p);
    } catch (const std::exception& e) {
        // The old files stay: the clerk can mend the cause and run again.
        ui::dialogs().message(std::string("Estrazione non eseguita:\r\n") + e.what(), kTitolo, ui::Icon::Critical);
        return;
    }
    ui::dialogs().message("Estrazione terminata!", kTitolo, ui::Icon::Information);
}

void LedgerFeedEDT::parametri() {
    LFEParametri form(folder_, this);
    showModal(form);
}

} // namespace esa

/*
 * Builds the window that collects a period and a document choice and passes them to the report
 * writer. The constructor gives the layout to the base class, adds its own widgets to the base's
 * frame and column, then installs the start-up steps; the combo is filled only when
 * state_.AccessoDirezione is "S" by then. Button 0 reaches stampa, which gathers the choice and
 * the clock and lets printPeriod supply the two dates. The start-up step, the settings editor and
 * the report work on the same folder_.
 */
#include "programs/DeptReceipts/desk.h"

#include "programs/DeptReceipts/receipts.h"
#include "framework/column_settings/editor.h"

#include "framework/desk/period_desk.h"
#include "framework/work_database.h"
#include "platform/files/environment.h"
#include "platform/files/files.h"
#include "platform/text/dates.h"
#include "platform/text/format.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"
#include "platform/ui/text.h"

#include <QBoxLayout>

namespace deptreceipts {

namespace {

// The order must match SceltaDocumenti, because stampa casts the combo's index to it: index 1,
// "Fatture", becomes SceltaDocumenti::Fatture.
const char* const kScelte[] = {"Tutti", "Fatture", "Ricevute"};

// Runs before the base class is constructed, so `self` may only be stored here for the later
// callback, not used.
framework::desk::DeskLayout disegno(DeptReceiptsDT* self) {
    framework::desk::DeskLayout l;
    l.formName = "DeptReceiptsDT";
    l.caption = kCaption;
    l.size = {5160, 3015};
    l.datePair = framework::desk::DatePairLayout{"Dalla data .............:", "Alla data ................:",
                                                 framework::DatePairForm::Base, "white"};
    l.buttonArray = "Tasto";
    l.buttonSize = {1215, 495};
    l.onButton = [self](int index) {
        if (index == 0) self->stampa();
    };
    return l;
}

} // namespace

DeptReceiptsDT::DeptReceiptsDT(framework::ProgramState& state, framework::print::PrintMenu menu,
                               const std::filesystem::path& folder, framework::StartupOptions startup)
    : Desk(disegno(this), state), state_(state), menu_(std::move(menu)),
      folder_(folder.empty() ? files::archivesFolder() : folder) {
    QWidget& frame = SSFrame1();
    Label1_2 = new QLabel(&frame);
    Label1_2->setObjectName("Label1(2)");
    ui::setText(*Label1_2, "Tipo Documento :");
    Combo1 = new QComboBox(&frame);
    Combo1->setObjectName("Combo1");
    frameLayout().addWidget(Label1_2, 2, 0);
    frameLayout().addWidget(Combo1, 2, 1);
    Label2 = new QLabel(this);
    Label2->setObjectName("Label2");
    // Under the buttons, the last row of the desk's column.
    if (auto* colonna = qobject_cast<QBoxLayout*>(layout())) colonna->addWidget(Label2);
    QMenuBar& bar = ui::addMenuBar(*this);
    menu1.add(1, &ui::addEntry(bar, "Impostazioni", [this] { impostazioni(); }));
    fitSize();

    if (startup.folder.empty()) startup.folder = folder_;
    startup.emptyRegistryEnds = true;
    startup.finishOnEveryActivation = true;
    // A `prepare` given by the caller replaces the creation of the column table.
    if (!startup.prepare)
        startup.prepare = [this] {
            try {
                framework::column_settings::CreaColonneDR(folder_);
            } catch (const std::exception& e) {
                // The exception ends in this message, so prepare returns normally even when the
                // table could not be made.
                ui::dialogs().message(e.what(), kCaption, ui::Icon::Critical);
            }
        };
    framework::installStartup(*this, state, std::move(startup));
    // The rest of the load, once access is granted.
    if (state_.AccessoDirezione == "S") {
        try {
            postazione_ = files::workstationNumber();
        } catch (const std::exception&) {
            postazione_.reset();  // told at the first run
        }
        for (const char* s : kScelte) Combo1->addItem(QString::fromLatin1(s));
        Combo1->setCurrentIndex(0);
    }
}

void DeptReceiptsDT::stampa() {
    Corrispettivi c;
    // An empty combo has index -1; max turns it into 0, Tutti.
    c.scelta = static_cast<SceltaDocumenti>(std::max(0, Combo1->currentIndex()));
    // One reading of the clock serves both texts, so date and time cannot fall on different sides
    // of midnight.
    const text::Date ora = text::Date::now();
    c.oggi = text::Format(ora, "dd/mm/yyyy");
    c.ora = text::Format(ora, "hh:nn");
    c.avanzamento = [this](const std::string& s) {
        ui::setText(*Label2, s);
        // The run keeps the event loop busy, so without a forced repaint the label would not
        // follow it.
        ui::repaintNow(*Label2);
    };
    framework::desk::printPeriod(
        *this, state_, framework::PeriodOrder::Any,
        [&](const std::string& dal, const std::string& al) {
            if (!postazione_)
                throw framework::RunError("La variabile PCLocal non indica il numero della postazione.");
            c.dal = dal;
            c.al = al;
            StampaCorrispettivi(folder_, c, *postazione_);
        },
        menu_);
}

void DeptReceiptsDT::impostazioni() {
    framework::column_settings::Editor editor(framework::column_settings::ImpCDR(), state_, folder_, this);
    showModal(editor);
}

} // namespace deptreceipts

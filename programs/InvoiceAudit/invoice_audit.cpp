/*
 * Lays out the period window and turns a click on its first button into one run of the check.
 * controlla() goes in a fixed order: the dates are accepted, the clerk says yes, ControllaFatture
 * works on the archives, and one message shows its result or its failure.
 */
#include "programs/InvoiceAudit/invoice_audit.h"

#include "framework/desk/period_desk.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"

namespace invoiceaudit {

namespace {

framework::desk::DeskLayout disegno(InvoiceAudit* self) {
    using namespace framework::desk;
    DeskLayout l;
    l.formName = "InvoiceAudit";
    l.caption = kDidascalia;
    l.size = {4200, 2400};
    l.frame = ui::Form::Frame::FixedDialog;
    l.frameCaption = "Periodo ";
    l.datePair = DatePairLayout{"Dalla data :", "Alla data ...:", framework::DatePairForm::NoEmptying};
    l.buttonArray = "Tasto";
    l.buttonCaptions = {"&Controlla", "&Esci"};
    l.buttonSize = {1455, 495};
    // Index 1 has no branch here.
    l.onButton = [self](int index) {
        if (index == 0) self->controlla();
    };
    return l;
}

} // namespace

// disegno(this) runs before the Desk base exists, so it may store the pointer for later clicks but
// must not use the object.
InvoiceAudit::InvoiceAudit(framework::ProgramState& state, const std::filesystem::path& folder)
    : Desk(disegno(this), state), state_(state), folder_(folder) {
    fitSize();
}

void InvoiceAudit::controlla() {
    const std::string dal = Text1(0).value(), al = Text1(1).value();
    if (!framework::desk::periodAccepted(kTitolo, Text1(0), Text1(1), state_, framework::PeriodOrder::FirstNotAfterLast))
        return;
    // The run rewrites the front office's own archive: nothing without the clerk's yes.
    if (!ui::dialogs().askYesNoDefaultNo("Controllo delle fatture dal " + dal + " al " + al +
                                             ": lo scorporo IVA che non corrisponde al totale sar\xe0 riscritto in "
                                             "Fatture.mdb.\r\nContinuare?",
                                         kTitolo))
        return;
    try {
        Esito e;
        {
            // The inner block ends the hourglass before the closing message waits for the clerk.
            ui::Hourglass attesa;
            e = ControllaFatture(folder_, dal, al);
        }
        ui::dialogs().message(messaggioFinale(e), kTitolo, ui::Icon::Information);
    } catch (const std::exception& e) {
        ui::dialogs().message(e.what(), kTitolo, ui::Icon::Warning);
    }
}

} // namespace invoiceaudit

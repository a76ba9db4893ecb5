/*
 * Asks for one day and hands it to PreparaFilePS when the confirm button is pressed, then reports
 * the outcome in a message box. The desk's look and date rules are all set in layoutFor(), and
 * conferma() turns an exception into a message.
 */
#include "programs/GuestWireSheet/gw_sheet_dt.h"

#include "programs/GuestWireSheet/file_ps.h"

#include "platform/files/files.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"

#include <exception>

namespace guestwiresheet {

namespace {

namespace desk = framework::desk;

constexpr const char kCaption[] = "Prepara File PS per Excel";

// Runs while the Desk base is still waiting to be built, so `self` may be stored in the handler
// here but not used yet.
desk::DeskLayout layoutFor(GWSheetDT* self) {
    desk::DeskLayout l;
    l.formName = "GWSheetDT";
    l.caption = kCaption;
    l.size = {4800, 1900};
    l.dateLabel = "Data di riferimento";
    l.onFocus = desk::OnFocus::SelectAll;
    l.rules = desk::DateRules{false, desk::OnBadDate::Today};
    l.buttonCaptions = {"&Conferma", "&Esci"};
    l.buttonPlace = desk::ButtonPlace::Beside;
    l.buttonSize = {1215, 375};
    l.onButton = [self](int) { self->conferma(); };
    return l;
}

} // namespace

GWSheetDT::GWSheetDT(framework::ProgramState& state, std::filesystem::path folder)
    : Desk(layoutFor(this), state), folder_(folder.empty() ? files::archivesFolder() : std::move(folder)) {}

void GWSheetDT::conferma() {
    try {
        // Lives inside the try block, so it is gone before either message is shown, on success and
        // on failure.
        ui::Hourglass clessidra;
        PreparaFilePS(folder_, Text1().value());
    } catch (const std::exception& e) {
        // The earlier files stay as they were.
        ui::dialogs().message(std::string("I file c:\\") + kFileTxt + " e c:\\" + kFileCsv +
                                  " non sono stati scritti:\r\n" + e.what(),
                              kCaption, ui::Icon::Critical);
        // Without this return the success message would follow the error.
        return;
    }
    ui::dialogs().message("Il file è pronto per l'importazione in Excel!", "Fine lavoro");
}

} // namespace guestwiresheet

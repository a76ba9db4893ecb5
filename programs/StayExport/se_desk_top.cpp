/*
 * Shows the date pair and hands its two texts, with the working folder, to the export. The folder
 * is held in directory_: read at construction, changed through the menu, and used on confirm
 * without going back to pathsi.txt. Errors from pathsi.txt or from the export end in a message box
 * and leave the desk open, while a successful export closes it.
 */
#include "programs/StayExport/se_desk_top.h"

#include "programs/StayExport/schedine.h"

#include "platform/files/files.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"
#include "platform/ui/menus.h"

#include <exception>

namespace stayexport {

namespace {

namespace desk = framework::desk;

constexpr const char kCaption[] = "Esportazione Dati PS/Raver (StayExport)";

// Runs while the base class is still waiting to be built, so self may be stored in the handler but
// not used here.
desk::DeskLayout layoutFor(SEDeskTop* self) {
    desk::DeskLayout l;
    l.formName = "SEDeskTop";
    l.caption = kCaption;
    l.size = {5700, 1900};  // wide enough for the whole caption
    l.frameCaption = "Selezione ";
    l.datePair = desk::DatePairLayout{"Dalla data ....:", "Alla data .......:", framework::DatePairForm::RecheckClear};
    l.buttonArray = "Tasto";
    l.buttonCaptions = {"&Conferma", "&Esci"};
    l.buttonPlace = desk::ButtonPlace::Beside;
    l.buttonSize = {1215, 375};
    l.onButton = [self](int) { self->conferma(); };
    return l;
}

// Changes the caller's own state, not a copy, and does so before the Desk constructor receives it.
framework::ProgramState& withForms(framework::ProgramState& state) {
    state.forms.sistema = framework::SistemaForm::oldest();
    state.forms.parteNome = framework::ParteNomeForm::withoutCommaStep();
    return state;
}

// A failed read yields the empty text, so the desk still opens and an export would go to the
// archives folder.
std::string leggi(const std::filesystem::path& folder) {
    try {
        return leggiDirectory(folder);
    } catch (const std::exception& e) {
        ui::dialogs().message(std::string("Impossibile leggere ") + kFileDirectory + ":\r\n" + e.what(), kCaption,
                              ui::Icon::Warning);
        return {};
    }
}

} // namespace

SEDeskTop::SEDeskTop(framework::ProgramState& state, std::filesystem::path folder)
    : Desk(layoutFor(this), withForms(state)),
      folder_(folder.empty() ? files::archivesFolder() : std::move(folder)) {
    directory_ = leggi(folder_);
    QMenuBar& bar = ui::addMenuBar(*this);
    menu_.add(1, &ui::addEntry(bar, "&Directory di lavoro", [this] { directory(); }));
    setOnActivate([this] { Text1(0).setFocus(Qt::OtherFocusReason); });
    // The menu bar came after the desk took its size.
    setFixedSize(size().expandedTo(sizeHint()));
}

void SEDeskTop::conferma() {
    try {
        // Declared inside the try so that it is destroyed before the catch block shows its
        // message.
        ui::Hourglass hourglass;
        EsportaSchedine(folder_, Text1(0).value(), Text1(1).value(), directory_);
    } catch (const std::exception& e) {
        // Nothing was written: the clerk can set another folder and try again.
        ui::dialogs().message(std::string("Il file ") + kFileSchedine + " non è stato creato:\r\n" + e.what(),
                              kCaption, ui::Icon::Critical);
        return;
    }
    done(0);
}

void SEDeskTop::directory() {
    // Read again so that the prompt starts from the text on disk.
    directory_ = leggi(folder_);
    directory_ = ui::dialogs().input("Inserire la directory dove va creato il file Schedine.txt",
                                     "Directory di Lavoro", directory_);
    try {
        // If this fails, directory_ keeps the new text and exports from this desk use it, until
        // the menu entry reads pathsi.txt again.
        scriviDirectory(folder_, directory_);
    } catch (const std::exception& e) {
        ui::dialogs().message(std::string("Impossibile scrivere ") + kFileDirectory + ":\r\n" + e.what(), kCaption,
                              ui::Icon::Warning);
    }
}

} // namespace stayexport

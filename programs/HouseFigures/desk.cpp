/*
 * Puts up the desk where a user picks a period and prints the hotel summary for it. The
 * constructor lays out the desk, adds the menu and registers a startup step that prepares the
 * column table. The button leads to stampa, which hands the period to StampaRiepilogo, shows the
 * day being worked on in the caption, and then offers the spreadsheet file or the print menu.
 * Printing, startup and the settings editor all work on the same folder_.
 */
#include "programs/HouseFigures/desk.h"

#include "programs/HouseFigures/figures.h"
#include "framework/column_settings/editor.h"

#include "framework/desk/period_desk.h"
#include "framework/startup.h"
#include "framework/work_database.h"
#include "platform/files/files.h"
#include "platform/shell/shell.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"

namespace housefigures {

namespace {

framework::desk::DeskLayout disegno(HFDeskTop* self) {
    framework::desk::DeskLayout l;
    l.formName = "HFDeskTop";
    l.caption = kCaption;
    l.size = {4380, 2310};
    l.datePair = framework::desk::DatePairLayout{"Dalla data ", "Alla data", framework::DatePairForm::Base, "white"};
    l.buttonPlace = framework::desk::ButtonPlace::Beside;
    l.buttonSize = {1215, 495};
    l.onButton = [self](int index) {
        // self is stored as a bare pointer, so this handler may run only while the desk exists.
        if (index == 0) self->stampa();
    };
    return l;
}

} // namespace

// disegno(this) runs before the base and the members are built, so it may keep the pointer but
// must not read through it.
HFDeskTop::HFDeskTop(framework::ProgramState& state, framework::print::PrintMenu menu,
                     const std::filesystem::path& folder)
    : Desk(disegno(this), state), state_(state), menu_(std::move(menu)),
      folder_(folder.empty() ? files::archivesFolder() : folder) {
    QMenuBar& bar = ui::addMenuBar(*this);
    this->menu.add(1, &ui::addEntry(bar, "Tabelle", [this] { tabelle(); }));
    fitSize();

    // No password: the column table, the month table and hotel 1, as the desk loads.
    framework::StartupOptions avvio = framework::StartupOptions::withoutAccess(false);
    avvio.folder = folder_;
    avvio.prepare = [this] {
        try {
            // A failure here is shown and goes no further, so it does not stop the startup.
            framework::column_settings::CreaColonneHF(folder_);
        } catch (const std::exception& e) {
            ui::dialogs().message(e.what(), kCaption, ui::Icon::Critical);
        }
    };
    framework::installStartup(*this, state, std::move(avvio));
}

void HFDeskTop::stampa() {
    const auto giorno = [this](const std::string& d) {
        setCaption(std::string(kCaption) + " del " + d);
        ui::repaintNow(*this);
    };
    // Yes opens the spreadsheet file in place of the print menu.
    const framework::print::PrintMenu fine = [this] {
        // The file is given by bare name, which is why the program is started with folder_ as its
        // working folder.
        if (ui::dialogs().askYesNoDefaultNo(kDomandaExcel, kTitoloExcel, ui::Icon::Question)) {
            try {
                shell::launcher().start({kExcel, {kFileExcel}, files::fromPath(folder_), shell::WindowStyle::Normal});
            } catch (const std::exception& e) {
                ui::dialogs().message(e.what(), kCaption, ui::Icon::Critical);
            }
        } else if (menu_) {
            menu_();
        }
    };
    framework::desk::printPeriod(
        *this, state_, framework::PeriodOrder::Any,
        [&](const std::string& dal, const std::string& al) {
            try {
                // CodiceAssistenza goes in by reference and may come back changed to the code of
                // hotel 1.
                StampaRiepilogo(folder_, dal, al, state_.CodiceAssistenza, giorno);
            } catch (...) {
                // The caption still carries the last day shown, so it is reset before the error
                // travels on.
                setCaption(kCaption);
                throw;
            }
            setCaption(kCaption);
        },
        fine);
}

void HFDeskTop::tabelle() {
    framework::column_settings::Editor editor(framework::column_settings::ImpCHF(), state_, folder_, this);
    showModal(editor);
}

} // namespace housefigures

/*
 * Writes the list of charges not made and later offers it to the clerk, or reports it when the run
 * is unattended. Both functions derive the file name from the menu form of kProgrammaMenu, which
 * is what makes the second find what the first wrote.
 */
#include "programs/dining_common/errori.h"

#include "framework/print/forms.h"
#include "framework/print/menu_stampa.h"
#include "framework/print/report_file.h"
#include "framework/unattended.h"
#include "platform/files/files.h"
#include "platform/files/line_file.h"
#include "platform/ui/dialogs.h"

namespace dining {

namespace P = framework::print;

void scriviErrori(const std::vector<std::string>& righe, const std::filesystem::path& folder) {
    P::ReportWriter w(P::ReportWriter::Mode::Replace, folder, P::reportFileName(P::menuFormOf(kProgrammaMenu).naming));
    for (const std::string& r : righe) w.line(r);
    w.close();
}

void chiediDiVedereErrori(framework::ProgramState& state, QWidget* parent) {
    if (framework::UnattendedRun::active()) {
        // Nobody to look at the list: the charges not made go to whoever started the run.
        const std::string file = P::reportFileName(P::menuFormOf(kProgrammaMenu).naming);
        // Reads from the archives folder, so a list written to another folder is not the one
        // reported here.
        for (const std::string& r : files::readLines(files::resolve(files::archivesFolder(), file)))
            framework::UnattendedRun::tell(std::string(kMancatiAddebiti) + ": " + r);
        // Set after the lines are told, and even when the list is empty.
        framework::UnattendedRun::fail(framework::ExitStatus::NotDone);
        return;
    }
    if (ui::dialogs().ask(kRiscontratiErrori, kMancatiAddebiti, ui::Buttons::YesNo, ui::Icon::Question) != ui::Answer::Yes)
        return;
    P::showMenuStampa(state, P::menuFormOf(kProgrammaMenu), parent);
}

} // namespace dining

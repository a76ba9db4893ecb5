// BarCharges: the bar's charge station, which builds a guest's account line by line.
#include "programs/BarCharges/bar_charges_form.h"

#include "platform/files/files.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"

#include <exception>
#include <memory>

// The Application comes first because even the failure messages need it. postazione keeps the
// station lock until main returns, so it covers the whole run of the desk.
int main(int argc, char** argv) {
    ui::Application app(argc, argv, barcharges::kProgramma);
    std::unique_ptr<files::NamedLock> postazione;
    try {
        postazione = barcharges::bloccaPostazione(files::archivesFolder());
    } catch (const std::exception& e) {
        ui::dialogs().message(e.what(), barcharges::kTitolo, ui::Icon::Critical);
        return 1;
    }
    // Null means the lock was not obtained; an exception means the attempt itself failed.
    if (!postazione) {
        ui::dialogs().message(barcharges::kPostazioneAperta, barcharges::kTitolo, ui::Icon::Warning);
        return 1;
    }
    barcharges::BarChargesForm desk(barcharges::Luoghi::diQuestaPostazione());
    desk.exec();
    return 0;
}

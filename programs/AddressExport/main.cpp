// AddressExport: the regular clients chosen by criteria copied into Indirizzi.mdb, their
// names and addresses in mixed case.
#include "programs/AddressExport/converti.h"

#include "framework/startup.h"
#include "platform/ui/application.h"

int main(int argc, char** argv) {
    ui::Application app(argc, argv, "AddressExport");
    framework::ProgramState state;
    if (!framework::AvvioProgramma(state, framework::StartupOptions::withoutAccess(true))) return 0;
    auto form = addressexport::Converti(state);
    form->exec();
    return 0;
}

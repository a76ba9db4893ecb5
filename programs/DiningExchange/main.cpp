// DiningExchange [--ciclo]
// The resident exchange with the outside restaurant program: it runs until its process is
// ended. With --ciclo it runs its start-up and one cycle at once and ends, without a clerk.
#include "programs/DiningExchange/archivi.h"
#include "programs/DiningExchange/diningex_dt.h"

#include "framework/unattended.h"
#include "platform/files/files.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"

#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <string>

int main(int argc, char** argv) {
    ui::Application app(argc, argv, diningexchange::kProgramma);
    bool ciclo = false;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) != "--ciclo") {
            std::fprintf(stderr, "uso: DiningExchange [--ciclo]\n");
            return 2;
        }
        ciclo = true;
    }
    std::optional<framework::UnattendedRun> unattended;
    if (ciclo) unattended.emplace();
    std::unique_ptr<files::NamedLock> scambio;
    try {
        scambio = diningexchange::bloccaScambio(files::archivesFolder());
    } catch (const std::exception& e) {
        ui::dialogs().message(e.what(), diningexchange::kProgramma, ui::Icon::Critical);
        return 1;
    }
    if (!scambio) {
        ui::dialogs().message(diningexchange::kScambioAttivo, diningexchange::kProgramma, ui::Icon::Warning);
        return 1;
    }
    diningexchange::DiningExDT desk;
    if (ciclo) {
        desk.Ciclo();
        return framework::exitStatus();
    }
    desk.show();
    return app.exec();
}

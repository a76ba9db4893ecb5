// DiningLink [--ciclo]
// The resident link with the restaurant's point of sale: it runs until its process is ended.
// With --ciclo it runs its start-up and one cycle at once and ends, without a clerk.
#include "programs/DiningLink/archivi.h"
#include "programs/DiningLink/dlink_dt.h"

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
    ui::Application app(argc, argv, dininglink::kProgramma);
    bool ciclo = false;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) != "--ciclo") {
            std::fprintf(stderr, "uso: DiningLink [--ciclo]\n");
            return 2;
        }
        ciclo = true;
    }
    std::optional<framework::UnattendedRun> unattended;
    if (ciclo) unattended.emplace();
    std::unique_ptr<files::NamedLock> link;
    try {
        link = dininglink::bloccaLink(files::archivesFolder());
    } catch (const std::exception& e) {
        ui::dialogs().message(e.what(), dininglink::kProgramma, ui::Icon::Critical);
        return 1;
    }
    if (!link) {
        ui::dialogs().message(dininglink::kLinkAperto, dininglink::kProgramma, ui::Icon::Warning);
        return 1;
    }
    dininglink::DLinkDT desk;
    if (ciclo) {
        desk.Ciclo();
        return framework::exitStatus();
    }
    desk.show();
    return app.exec();
}

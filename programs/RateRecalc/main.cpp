// RateRecalc [--calcola]
// Reprices the room lines of the reservations of hotel 1 from the price tables. With --calcola
// the program presses "&Calcola" at once, without its question, and ends after the run.
#include "programs/RateRecalc/rate_recalc_form.h"

#include "framework/unattended.h"
#include "platform/files/files.h"
#include "platform/ui/application.h"

#include <QTimer>

#include <cstdio>
#include <optional>
#include <string>

int main(int argc, char** argv) {
    ui::Application app(argc, argv, "RateRecalc");
    bool calcola = false;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--calcola") {
            calcola = true;
        } else {
            std::fprintf(stderr, "uso: RateRecalc [--calcola]\n");
            return 2;
        }
    }
    std::optional<framework::UnattendedRun> unattended;
    if (calcola) unattended.emplace();
    raterecalc::RateRecalcForm form(files::archivesFolder());
    if (calcola)
        QTimer::singleShot(0, &form, [&form] {
            form.T(0).click();
            form.T(1).click();
        });
    form.exec();
    return framework::exitStatus();
}

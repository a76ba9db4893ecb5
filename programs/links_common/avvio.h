#pragma once
// The start of a link's program: its window made and shown, a failure at its making shown
// and the program ended; then it runs until the window closes or the process is ended.
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"

#include <cstdio>
#include <exception>
#include <memory>
#include <string>

namespace links {

template <class Desk>
int avvia(int argc, char** argv, const std::string& programma) {
    ui::Application app(argc, argv, programma);
    if (argc > 1) {
        std::fprintf(stderr, "uso: %s\n", programma.c_str());
        return 2;
    }
    std::unique_ptr<Desk> desk;
    try {
        desk = std::make_unique<Desk>();
    } catch (const std::exception& e) {
        ui::dialogs().message(e.what(), programma, ui::Icon::Critical);
        return 1;
    }
    desk->show();
    return app.exec();
}

} // namespace links

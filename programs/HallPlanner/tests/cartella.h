#pragma once
// A test's own archives folder and settings, with the planner's state pointing at the folder.
#include "programs/HallPlanner/avvio.h"

#include "platform/files/files.h"
#include "testing/temp_folder.h"

namespace hallplanner::prova {

struct Cartella {
    testing_support::TempFolder folder;
    testing_support::ScopedEnv settings{"SUITE_SETTINGS_DIR", (folder.path() / "config").c_str()};
    Avvio avvio = [this] {
        Avvio a;
        a.CartellaArchivi = files::fromPath(folder.path());
        return a;
    }();
};

} // namespace hallplanner::prova

#pragma once
// The fixture of the report desks under the management password: a fresh archives folder
// holding the hotel registry and the site settings, workstation 1, scripted dialogs, the
// program's state, and the prompt's answer for the start-up.
#include "archives/definitions.h"
#include "framework/program_state.h"
#include "framework/startup.h"
#include "testing/archives/archive_folder.h"
#include "testing/temp_folder.h"
#include "testing/ui/scripted_dialogs.h"

#include <optional>

namespace testing_ui {

class ManagementDesk : public testing_support::InArchivesFolder {
protected:
    void SetUp() override {
        settings.emplace("SUITE_SETTINGS_DIR", folder.path().c_str());
        archives.add(archives::file::AnagraficaHotels, "AnagraficaHotels",
                     {"Numero", "NumeroHotel", "CodiceAssistenza"}, {{1, 1, " "}});
    }
    void TearDown() override { settings.reset(); }
    // The start-up as if the clerk answered the prompt: "S" granted, "N" refused.
    static framework::StartupOptions answer(const char* access) {
        framework::StartupOptions o;
        o.prompt = [access](framework::ProgramState& s) { s.AccessoDirezione = access; };
        return o;
    }

    std::optional<testing_support::ScopedEnv> settings;
    testing_support::ScopedEnv workstation{"PCLocal", "1"};
    ScriptedDialogs dialogs;
    framework::ProgramState state;
    int menus = 0;
};

} // namespace testing_ui

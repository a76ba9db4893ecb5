// One station's times editor registering type DBL, 20 and 30 minutes, for hotel 1 in the
// current archives folder, as the clerk types it and presses Registra. Every box shown is
// written on the standard error.
#include "programs/FloorRota/editori_tabelle.h"

#include "framework/input_normaliser.h"
#include "platform/db/database.h"
#include "testing/gate.h"
#include "testing/ui/scripted_dialogs.h"

#include <QApplication>

#include <cstdio>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testing_ui::ScriptedDialogs dialogs;
    framework::ProgramState state;
    state.NumeroHotel = 1;
    state.forms.sistema = framework::SistemaForm::oldest();
    floorrota::ArchTempiR e(state, std::filesystem::current_path());
    e.Text1(0).setValue("DBL");
    e.Text1(2).setValue("20");
    e.Text1(3).setValue("30");
    testing_support::atGate();
    e.T_Click(0);
    for (const std::string& t : dialogs.texts()) std::fprintf(stderr, "%s\n", t.c_str());
    return dialogs.texts().empty() ? 0 : 1;
}

#pragma once
// HFDeskTop: the desk of the hotel figures, without the management password: the period, "&Stampa"
// and "&Esci", and the menu "Tabelle" with the takings-column settings.
#include "framework/desk/desk.h"
#include "framework/print/report_file.h"
#include "framework/program_state.h"
#include "platform/ui/menus.h"

#include <filesystem>

namespace housefigures {

inline constexpr char kCaption[] = "Riepilogo dati Hotel";
inline constexpr char kDomandaExcel[] = "Apro il file in formato EXCEL?";
inline constexpr char kTitoloExcel[] = "Visualizza tabella";
// The spreadsheet program as the settings map it, and the file as it is handed over.
inline constexpr char kExcel[] = "excel";
inline constexpr char kFileExcel[] = "housefigures.csv";

class HFDeskTop : public framework::desk::Desk {
public:
    // `folder` empty: the archives folder.
    HFDeskTop(framework::ProgramState& state, framework::print::PrintMenu menu, const std::filesystem::path& folder = {});

    ui::MenuArray menu;  // 1 "Tabelle"

    // "&Stampa" and "Tabelle", as the events call them; tests call them too.
    void stampa();
    void tabelle();

private:
    framework::ProgramState& state_;
    framework::print::PrintMenu menu_;
    std::filesystem::path folder_;
};

} // namespace housefigures

#pragma once
// The desk of both board-plan reports: the date pair and "&Stampa"/"&Esci", without the
// management password. BoardSummary adds the range of restaurant items with its own Enter
// chain and the menu of the daily figures entry; BoardSummary1 a grey box that shows the
// card in hand while the report runs.
#include "framework/desk/desk.h"
#include "framework/print/report_file.h"
#include "framework/program_state.h"

#include <QAction>

#include <filesystem>
#include <functional>
#include <string>

namespace boardsummary {

class Banco;

struct OpzioniBanco {
    std::string formName;
    std::string caption;
    std::string primaData, ultimaData;  // the labels of the dates
    std::string tasti = "T";            // the button array's name
    bool vociRistorante = false;        // Text1(2)/(3): the first and last restaurant item
    bool progresso = false;             // Text1(2): the card in hand, grey and disabled
    std::string menu;                   // menu1(1)'s caption; empty: no menu
    // "&Stampa", given the desk.
    std::function<void(Banco&)> stampa;
    // menu1(1), given the desk.
    std::function<void(Banco&)> voceMenu;
};

class Banco : public framework::desk::Desk {
public:
    Banco(OpzioniBanco opzioni, framework::ProgramState& state, framework::print::PrintMenu menu,
          const std::filesystem::path& folder = {});

    // Text1(0)/(1) the dates; (2)/(3) the items or (2) the progress box.
    ui::TextBox& Text1(int index);
    QAction& menu1(int index);
    const std::filesystem::path& cartella() const { return folder_; }
    framework::ProgramState& stato() { return state_; }
    const framework::print::PrintMenu& menuStampa() const { return menu_; }

    // Enter in BoardSummary's boxes, as the events call it; tests call it too.
    void invio(int index);
    // Shows the name of the card in hand in the progress box.
    void mostra(const std::string& nome);

private:
    OpzioniBanco opzioni_;
    framework::ProgramState& state_;
    framework::print::PrintMenu menu_;
    std::filesystem::path folder_;
    ui::ControlArray<ui::TextBox> altri_;
    ui::ControlArray<QAction> menu1_;
};

} // namespace boardsummary

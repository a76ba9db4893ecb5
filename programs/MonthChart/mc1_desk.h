#pragma once
// The desk MC1Desk: the hotel and the tableau propose a range of rooms, the clerk may change
// it and the reference date, and "&Stampa" writes the chart and opens the print menu.
#include "framework/print/report_file.h"
#include "framework/program_state.h"
#include "platform/db/database.h"
#include "platform/text/dates.h"
#include "platform/ui/control_array.h"
#include "platform/ui/form.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <filesystem>
#include <functional>
#include <optional>

namespace monthchart {

class MC1Desk : public ui::Form {
public:
    // `menu` is shown after each chart; `adesso` none: the clock's; `folder` empty: the archives folder.
    MC1Desk(framework::ProgramState& state, framework::print::PrintMenu menu,
            std::function<text::Date()> adesso = {}, std::filesystem::path folder = {}, QWidget* parent = nullptr);

    QGroupBox* SSFrame1;
    ui::ControlArray<QComboBox> Combo1;   // 0 hotels, 1 tableaux
    ui::ControlArray<QLabel> Label1;
    ui::ControlArray<ui::TextBox> Text1;  // 0 first room, 1 last room, 2 reference date
    ui::ControlArray<QPushButton> Tasto;  // 0 "&Stampa", 1 "&Esci"

    int16_t tableau() const { return tableau_; }
    // False once the desk could not open its archives.
    bool loaded() const { return hotels_.has_value(); }

    // The handlers, as the events call them; tests call them too.
    void onActivate();
    void hotelScelto();
    void tableauScelto();
    void enter(int index);
    void tastoClick(int index);

private:
    std::string oggi() const;
    void messaggioData();
    void messaggioCamere();

    framework::ProgramState& state_;
    framework::print::PrintMenu menu_;
    std::function<text::Date()> adesso_;
    std::filesystem::path folder_;
    int16_t tableau_ = 0;
    std::optional<db::Database> hotels_, tableaux_, camere_;
};

} // namespace monthchart

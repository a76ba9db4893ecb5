#pragma once
// The desk SlipsDT: the reference date, the room type, the rooms in house to pick, and the
// menu entry that opens the vouchers' fixed text in Notepad.
#include "framework/desk/desk.h"
#include "platform/ui/controls.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>

#include <filesystem>
#include <functional>

namespace breakfastslips {

class SlipsDT : public framework::desk::Desk {
public:
    // `folder`: the archives folder ("" the current one); `today`: the clock unless given.
    explicit SlipsDT(framework::ProgramState& state, std::filesystem::path folder = {},
                     std::function<text::Date()> today = {});

    QLabel& Label1(int index);
    QComboBox& Combo1() { return *combo1_; }
    ui::ListBox& List1() { return *list1_; }
    QPushButton& Command1() { return *command1_; }
    QAction& menu(int index) { return menu_(index); }

    // The handlers, as the events call them; tests call them too.
    void onActivate();
    void tipoScelto(int index);
    void selezionaTutti();
    void stampa();
    void apriTesto();

private:
    std::filesystem::path folder_;
    QLabel* label1_1_ = nullptr;
    QComboBox* combo1_ = nullptr;
    ui::ListBox* list1_ = nullptr;
    QPushButton* command1_ = nullptr;
    ui::ControlArray<QAction> menu_;
};

} // namespace breakfastslips

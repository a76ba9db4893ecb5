#pragma once
// DeptReceiptsDT: the desk of the receipts per department, under the management password: the
// period and the document choice, "&Stampa" and "&Esci", the progress label and the menu
// "Impostazioni" with the receipt-column settings.
#include "framework/desk/desk.h"
#include "framework/print/report_file.h"
#include "framework/program_state.h"
#include "framework/startup.h"
#include "platform/ui/menus.h"

#include <QComboBox>
#include <QLabel>

#include <filesystem>
#include <optional>

namespace deptreceipts {

inline constexpr char kCaption[] = "Corrispettivi per Reparto";

class DeptReceiptsDT : public framework::desk::Desk {
public:
    // Load runs the password steps with `startup` (its folder: `folder`), each activation the
    // access check and the column table. `folder` empty: the archives folder.
    DeptReceiptsDT(framework::ProgramState& state, framework::print::PrintMenu menu,
                   const std::filesystem::path& folder = {}, framework::StartupOptions startup = {});

    QLabel* Label1_2 = nullptr;  // "Tipo Documento :"
    QComboBox* Combo1 = nullptr;
    QLabel* Label2 = nullptr;    // the progress of a run
    ui::MenuArray menu1;         // 1 "Impostazioni"

    // "&Stampa" and "Impostazioni", as the events call them; tests call them too.
    void stampa();
    void impostazioni();

private:
    framework::ProgramState& state_;
    framework::print::PrintMenu menu_;
    std::filesystem::path folder_;
    std::optional<int> postazione_;  // PCLocal as read at start-up; none when it is no number
};

} // namespace deptreceipts

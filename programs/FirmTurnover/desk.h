#pragma once
// FTDeskTop: the turnover desk, under the management password: the hotel, the name range,
// the item range with the items' descriptions, the period, the province and the nation, and
// "Agenzie" for the agencies' report in place of the companies'.
#include "framework/desk/desk.h"
#include "framework/print/report_file.h"
#include "framework/program_state.h"
#include "framework/startup.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/ui/control_array.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

#include <filesystem>

namespace firmturnover {

class FTDeskTop : public framework::desk::Desk {
public:
    // Load runs the start-up sequence with `startup` (its folder: `folder`), each activation
    // the access check. `folder` empty: the archives folder.
    FTDeskTop(framework::ProgramState& state, framework::print::PrintMenu menu, const std::filesystem::path& folder = {},
              framework::StartupOptions startup = {});

    QComboBox* Combo1;
    ui::ControlArray<ui::TextBox> Text1;  // 0-1 names, 2-3 items, 4-5 dates, 6 province, 7 nation
    ui::ControlArray<QLabel> Label1;      // 5 and 6: the items' descriptions
    QCheckBox* Chk;                       // "Agenzie"
    QPushButton& Tasto(int index) { return T(index); }

    // The handlers, as the events call them; tests call them too.
    void enterPressed(int index);
    void hotelScelto();
    void stampa();

private:
    bool cercaVoce(int index, QLabel& descrizione);
    void riempiHotel();

    framework::ProgramState& state_;
    framework::print::PrintMenu menu_;
    std::filesystem::path folder_;
    db::Database voci_;
    db::Recordset rsVoci_;
};

} // namespace firmturnover

#pragma once
// The window TabAPT: the month and year of the tourism board's tables, "&Crea" and "&Esci",
// and the progress label Label2.
#include "framework/desk/desk.h"
#include "framework/program_state.h"
#include "platform/text/dates.h"
#include "platform/ui/control_array.h"

#include <QComboBox>
#include <QLabel>

#include <filesystem>
#include <string>
#include <vector>

namespace zur {

// The years the window offers on `oggi`: from 2006 to this one, and in December the next one
// too.
std::vector<std::string> anniElenco(const text::Date& oggi);

class TabAPT : public framework::desk::Desk {
public:
    // `folder` empty: the archives folder.
    explicit TabAPT(framework::ProgramState& state, const std::filesystem::path& folder = {});

    // 0 the month, 1 the year.
    QComboBox& Combo1(int index) { return combos_(index); }
    QLabel& Label1(int index) { return labels_(index); }
    QLabel& Label2() { return *label2_; }
    QPushButton& Tasto(int index) { return T(index); }

    // Tasto(0), as the click calls it; tests call it too.
    void Crea();

private:
    std::filesystem::path folder_;
    ui::ControlArray<QComboBox> combos_;
    ui::ControlArray<QLabel> labels_;
    QLabel* label2_ = nullptr;
};

} // namespace zur

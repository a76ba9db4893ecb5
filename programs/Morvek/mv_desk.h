#pragma once
// MvDeskTop: the contacts build's window.
#include "programs/Morvek/contatti.h"

#include "platform/ui/control_array.h"
#include "platform/ui/form.h"

#include <QLabel>
#include <QPushButton>

#include <functional>

namespace morvek {

class MvDeskTop : public ui::Form {
public:
    // `oggi` gives today's date (tests fix it).
    explicit MvDeskTop(std::function<text::Date()> oggi = [] { return text::Date::now(); });
    ui::ControlArray<QLabel> L;
    ui::ControlArray<QPushButton> T;
    void T_Click(int index);

private:
    std::function<text::Date()> oggi_;
};

} // namespace morvek

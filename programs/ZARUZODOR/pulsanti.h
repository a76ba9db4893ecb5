#pragma once
// The row of buttons under a form of this program.
#include "platform/ui/control_array.h"
#include "platform/ui/text.h"

#include <QBoxLayout>
#include <QPushButton>

#include <initializer_list>
#include <utility>

namespace zaruzodor {

// Adds the buttons T(i) in a row to `column` (pushed right when `aDestra`); then none of the
// form's buttons is a default button and each is at least 110 wide.
inline void filaPulsanti(QWidget* form, QBoxLayout* column, ui::ControlArray<QPushButton>& T,
                         std::initializer_list<std::pair<int, const char*>> pulsanti, bool aDestra) {
    auto* fila = new QHBoxLayout;
    if (aDestra) fila->addStretch();
    for (auto [i, caption] : pulsanti) {
        T.add(i, new QPushButton(ui::qs(caption), form));
        fila->addWidget(&T(i));
    }
    column->addLayout(fila);
    T.each([](int, QPushButton& b) {
        b.setAutoDefault(false);
        b.setMinimumWidth(110);
    });
}

} // namespace zaruzodor

#pragma once
// The planner's forms build their labels and buttons alike.
#include "platform/ui/text.h"

#include <QLabel>
#include <QPushButton>

namespace hallplanner {

// A label whose access key moves the focus to `campo`.
inline QLabel* etichetta(QWidget* parent, const char* caption, QWidget* campo) {
    auto* l = new QLabel(parent);
    ui::setText(*l, caption);
    l->setBuddy(campo);
    return l;
}

// A button that Enter in a field never presses.
inline QPushButton* bottone(QWidget* parent, const char* nome, const char* caption) {
    auto* b = new QPushButton(parent);
    b->setObjectName(nome);
    ui::setText(*b, caption);
    b->setAutoDefault(false);
    return b;
}

} // namespace hallplanner

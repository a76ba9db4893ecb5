#pragma once
// The fonts and lists of this program's forms: lists in a fixed pitch (their lines are read by
// position), fields in Arial, buttons in Book Antiqua.
#include "platform/ui/controls.h"

#include <QFont>
#include <QPalette>

namespace davurivadu {

inline QFont fontLista() {
    QFont f(QStringLiteral("Courier New"));
    f.setStyleHint(QFont::TypeWriter);
    f.setFixedPitch(true);
    f.setPointSizeF(8.25);
    return f;
}

inline QFont fontCampo() {
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(8.25);
    return f;
}

inline QFont fontTasto(bool grassetto = false) {
    QFont f(QStringLiteral("Book Antiqua"));
    f.setPointSizeF(10.2);
    f.setBold(grassetto);
    return f;
}

// A list box whose lines are read back by position: fixed pitch, its heading too, on white.
inline ui::ListBox* listaFissa(QWidget* dove, const char* nome, int x, int y, int w, int h) {
    auto* l = new ui::ListBox(dove);
    l->setObjectName(nome);
    l->setGeometry(x, y, w, h);
    l->lines().setFont(fontLista());
    l->header().setFont(fontLista());
    QPalette p = l->lines().palette();
    p.setColor(QPalette::Base, Qt::white);
    l->lines().setPalette(p);
    return l;
}

} // namespace davurivadu

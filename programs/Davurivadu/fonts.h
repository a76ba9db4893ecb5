#pragma once
// The fonts of this program's forms: lists in a fixed pitch (their lines are read by
// position), fields in Arial, buttons in Book Antiqua.
#include <QFont>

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

} // namespace davurivadu

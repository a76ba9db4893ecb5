/*
 * Prepares the layout of a desk form, adds labelled input boxes to it and steers the focus between
 * a pair of code boxes and the print button. campo ties each box to a callback that receives its
 * index; primoCodice and ultimoCodice normalise a box's number, then move on, stay or go back.
 */
#include "programs/digest_common/digest_desk.h"

#include "platform/text/vb.h"
#include "platform/ui/text.h"

namespace digest {

framework::desk::DeskLayout layout(const char* formName, const char* caption, framework::desk::Twips size,
                                   std::function<void()> stampa) {
    framework::desk::DeskLayout l;
    l.formName = formName;
    l.caption = caption;
    l.size = size;
    l.frameCaption = "Selezione Dati ";
    l.dateField = false;
    l.buttonArray = "T";
    l.buttonPlace = framework::desk::ButtonPlace::Below;
    l.buttonSize = {1455, 495};
    l.exitBold = true;
    // Only button 0 prints; another index does nothing here.
    l.onButton = [stampa = std::move(stampa)](int index) {
        if (index == 0) stampa();
    };
    return l;
}

ui::TextBox& campo(QWidget& frame, QGridLayout& grid, ui::ControlArray<QLabel>& labels,
                   ui::ControlArray<ui::TextBox>& boxes, int index, const char* caption, int length, int row,
                   int column, const std::function<void(int)>& enter) {
    QLabel& l = labels.add(index, new QLabel(&frame));
    l.setObjectName(QString("Label1_%1").arg(index));
    ui::setText(l, caption);
    ui::TextBox& t = boxes.add(index, new ui::TextBox(&frame));
    t.setObjectName(QString("Text1_%1").arg(index));
    t.setMaxChars(length);
    // Leaves two digits of slack: a box for 4 characters is as wide as six zeros.
    t.setFixedWidth(t.fontMetrics().horizontalAdvance(QString(length + 2, '0')));
    // The callback is captured by copy, as the caller's function may be gone when the key is
    // pressed.
    t.setOnEnter([enter, index](ui::TextBox&) {
        enter(index);
        return false;  // each box sends the focus on itself
    });
    grid.addWidget(&l, row, column);
    grid.addWidget(&t, row, column + 1, Qt::AlignLeft);
    return t;
}

namespace {

// The box normalised as a number; true when it is negative, and then it becomes `negativo`
// and keeps the focus.
bool negativo(const framework::ProgramState& state, ui::TextBox& t, const char* sostituto) {
    t.setValue(state.Sistema(t.value(), 1));
    if (text::Val(t.value()) >= 0) return false;
    t.setValue(sostituto);
    t.setFocus();
    return true;
}

} // namespace

void primoCodice(const framework::ProgramState& state, ui::TextBox& primo, ui::TextBox& ultimo, const char* sostituto) {
    if (!negativo(state, primo, sostituto)) ultimo.setFocus();
}

// A last code below zero becomes 9999 and keeps the focus, so the order is checked only on a later
// call. The codes compare as numbers: 9 to 10 goes on to the print button, 10 to 9 back to the
// first box.
void ultimoCodice(const framework::ProgramState& state, ui::TextBox& primo, ui::TextBox& ultimo, QWidget& stampa) {
    if (negativo(state, ultimo, "9999")) return;
    if (text::Val(primo.value()) <= text::Val(ultimo.value())) stampa.setFocus();
    else primo.setFocus();
}

} // namespace digest

#pragma once
// What the digests' desks share: SalesDigest's desk, which YearDigest's follows: a fixed
// dialog under the management password with "Selezione Dati ", "&Stampa" and "&Esci" below,
// captioned boxes that each send the focus on themselves, and the Enter rules of the item
// range.
#include "framework/desk/desk.h"
#include "framework/program_state.h"
#include "platform/ui/control_array.h"

#include <QGridLayout>
#include <QLabel>

#include <functional>

namespace digest {

// The layout of a digest's desk: `stampa` is "&Stampa".
framework::desk::DeskLayout layout(const char* formName, const char* caption, framework::desk::Twips size,
                                   std::function<void()> stampa);

// Box `index` of the frame, of at most `length` characters, with its caption in `labels`,
// both at `row`, from `column` on; Enter calls `enter` with the index.
ui::TextBox& campo(QWidget& frame, QGridLayout& grid, ui::ControlArray<QLabel>& labels,
                   ui::ControlArray<ui::TextBox>& boxes, int index, const char* caption, int length, int row,
                   int column, const std::function<void(int)>& enter);

// Enter in the first code of the range, normalised as a number: a negative one becomes
// `sostituto` and keeps the focus, any other moves on to the last code.
void primoCodice(const framework::ProgramState& state, ui::TextBox& primo, ui::TextBox& ultimo, const char* sostituto);
// Enter in the last code: a negative one becomes "9999" and keeps the focus; otherwise the
// focus goes to `stampa` when the first code is not above it, else back to the first code,
// both kept.
void ultimoCodice(const framework::ProgramState& state, ui::TextBox& primo, ui::TextBox& ultimo, QWidget& stampa);

} // namespace digest

#pragma once
// What the occupancy desks share: the hotel list and the current hotel read from the
// registry, the list of kinds of presences, and the row of the six cursor buttons.
#include "framework/program_state.h"
#include "platform/text/dates.h"
#include "platform/ui/control_array.h"
#include "platform/ui/form.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <filesystem>
#include <string>
#include <string_view>

namespace occupancy {

// The hotel picked on the desk: its number and what the registry holds for it.
struct HotelCorrente {
    int numero = 0;
    std::string lettere = " ";  // CodiceAssistenza; one blank when the registry has no row
    std::string nome = " ";     // RagioneSociale; the same
};

// The hotel list: one line per registry row "Numero > 0", in table order, the number
// right-aligned in 4 characters, " - " and the name. Raises db::Error when the registry
// cannot be read.
void riempiHotel(QComboBox& lista, const std::filesystem::path& folder);
// The hotel of a list line: its number from the first 4 characters (an empty text: 0) and
// its registry row "Numero = n".
HotelCorrente hotelDellaLinea(std::string_view linea, const std::filesystem::path& folder);

// The ten kinds of presences.
void riempiTipi(QComboBox& lista);

// Tasto(4) to Tasto(9), the cursor buttons, side by side in `layout`.
void aggiungiTastiCursore(ui::ControlArray<QPushButton>& tasti, QWidget& parent, QBoxLayout& layout);

// The hotel of the list's current line; a registry that cannot be read gives what a missing
// row gives.
HotelCorrente hotelScelto(const QComboBox& lista, const std::filesystem::path& folder);

// Label `nome`(i) of `a` with `testo`.
QLabel& etichetta(ui::ControlArray<QLabel>& a, const char* nome, int i, const char* testo, QWidget* parent);
// Text box `nome`(i) of `a`, at most `caratteri` characters, as wide as `larghi` (0: as many).
ui::TextBox& casella(ui::ControlArray<ui::TextBox>& a, const char* nome, int i, int caratteri, QWidget* parent,
                     int larghi = 0);

// Enter in "Data inizio" (`index` 0: normalised, then on to "N.Giorni", or `oggi` again when
// it is no date) or in "N.Giorni" (1: normalised, then on to `aggiorna` when above 1).
void invioFinestra(int index, ui::TextBox& data, ui::TextBox& giorni, QWidget& aggiorna,
                   framework::ProgramState& state, text::Date oggi);

} // namespace occupancy

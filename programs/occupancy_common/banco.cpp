/*
 * Builds the pieces of an occupancy desk: the hotel and type lists, the cursor buttons, labels and
 * boxes, and the checks run when a box of the window is confirmed. The hotel list and its readers
 * depend on each other through the text of a line, whose first four characters are the hotel
 * number.
 */
#include "programs/occupancy_common/banco.h"

#include "programs/occupancy_common/occupazione.h"

#include "framework/date_helpers.h"
#include "framework/registry.h"
#include "platform/text/layout.h"
#include "platform/text/vb.h"
#include "platform/ui/text.h"

namespace occupancy {

void riempiHotel(QComboBox& lista, const std::filesystem::path& folder) {
    for (const framework::Hotel& h : framework::hotelsToPick(framework::HotelKey::Numero, folder))
        lista.addItem(ui::qs(text::padLeft(std::to_string(h.Numero), 4) + " - " + h.RagioneSociale));
}

HotelCorrente hotelDellaLinea(std::string_view linea, const std::filesystem::path& folder) {
    HotelCorrente h;
    // Reads back the number padded to 4 by riempiHotel: "  12 - Name" gives 12. An unknown number
    // is still kept, with the other fields at their defaults.
    h.numero = static_cast<int>(text::Val(text::Left(linea, 4)));
    if (std::optional<framework::Hotel> r = framework::findHotel(h.numero, framework::HotelKey::Numero, folder)) {
        h.lettere = r->CodiceAssistenza;
        h.nome = r->RagioneSociale;
    }
    return h;
}

void riempiTipi(QComboBox& lista) {
    for (const char* t : kTipiOccupazione) lista.addItem(ui::qs(t));
}

void aggiungiTastiCursore(ui::ControlArray<QPushButton>& tasti, QWidget& parent, QBoxLayout& layout) {
    for (size_t i = 0; i < kTastiCursore.size(); ++i) {
        const int indice = kPrimoTastoCursore + static_cast<int>(i);
        QPushButton& b = tasti.add(indice, new QPushButton(&parent));
        b.setObjectName(QString("Tasto(%1)").arg(indice));
        ui::setText(b, kTastiCursore[i]);
        b.setAutoDefault(false);
        // One width for all, measured on "<10", keeps the row of buttons even.
        b.setFixedWidth(b.fontMetrics().horizontalAdvance("<10") + 20);
        layout.addWidget(&b);
    }
}

HotelCorrente hotelScelto(const QComboBox& lista, const std::filesystem::path& folder) {
    const std::string linea = ui::cp(lista.currentText());
    try {
        return hotelDellaLinea(linea, folder);
    } catch (const std::exception&) {
        // When the look-up throws, the desk still gets the number from the line, with one blank
        // for letters and name.
        return {static_cast<int>(text::Val(text::Left(linea, 4))), " ", " "};
    }
}

QLabel& etichetta(ui::ControlArray<QLabel>& a, const char* nome, int i, const char* testo, QWidget* parent) {
    QLabel& l = a.add(i, new QLabel(parent));
    l.setObjectName(QString("%1(%2)").arg(nome).arg(i));
    ui::setText(l, testo);
    return l;
}

ui::TextBox& casella(ui::ControlArray<ui::TextBox>& a, const char* nome, int i, int caratteri, QWidget* parent,
                     int larghi) {
    ui::TextBox& t = a.add(i, new ui::TextBox(parent));
    t.setObjectName(QString("%1(%2)").arg(nome).arg(i));
    t.setMaxChars(caratteri);
    // With `larghi` 0 the width follows the character limit: 10 characters give room for 11 zeros
    // plus 10 pixels.
    t.setFixedWidth(t.fontMetrics().horizontalAdvance(QString((larghi ? larghi : caratteri) + 1, '0')) + 10);
    return t;
}

void invioFinestra(int index, ui::TextBox& data, ui::TextBox& giorni, QWidget& aggiorna,
                   framework::ProgramState& state, text::Date oggi) {
    if (index == 0) {
        std::string d = state.Sistema(data.value(), 0);
        framework::SistemaData(d);
        data.setValue(d);
        if (state.ControllaData(d) == 1) {
            giorni.setFocus();
            return;
        }
        // A refused date is replaced by today's and the focus stays on it.
        data.setValue(text::toDdmmyyyy(oggi));
        data.setFocus();
        return;
    }
    const std::string n = state.Sistema(giorni.value(), 1);
    giorni.setValue(n);
    // A count of 2 or more moves on to the update button; 1 or less keeps the focus on the days.
    if (text::Val(n) > 1) aggiorna.setFocus();
    else giorni.setFocus();
}

} // namespace occupancy

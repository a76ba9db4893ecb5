#include "programs/occupancy_common/banco.h"

#include "programs/occupancy_common/occupazione.h"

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
        b.setFixedWidth(b.fontMetrics().horizontalAdvance("<10") + 20);
        layout.addWidget(&b);
    }
}

} // namespace occupancy

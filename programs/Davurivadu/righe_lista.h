#pragma once
// A list box of the desk with the whole row behind each of its lines: the lines show the
// values (perhaps cut, in either layout), the rows keep them as they are, and every reader
// of the allotment on the desk reads the rows.
#include "platform/ui/controls.h"

#include <string_view>
#include <vector>

namespace davurivadu {

template <class Riga>
class RigheLista {
public:
    explicit RigheLista(ui::ListBox& lista) : lista_(lista) {}

    void aggiungi(Riga riga, std::string_view linea) {
        lista_.addItem(linea);
        righe_.push_back(std::move(riga));
    }
    void togli(int indice) {
        if (indice < 0 || indice >= static_cast<int>(righe_.size())) return;
        lista_.removeItem(indice);
        righe_.erase(righe_.begin() + indice);
    }
    void svuota() {
        lista_.clear();
        righe_.clear();
    }
    // The row behind line `indice`, nullptr when there is none.
    const Riga* riga(int indice) const {
        return indice < 0 || indice >= static_cast<int>(righe_.size()) ? nullptr : &righe_[static_cast<size_t>(indice)];
    }
    const std::vector<Riga>& righe() const { return righe_; }
    ui::ListBox& lista() const { return lista_; }

private:
    ui::ListBox& lista_;
    std::vector<Riga> righe_;  // unsorted list: line i shows row i
};

} // namespace davurivadu

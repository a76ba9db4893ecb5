/*
 * Fills the item list from VociFattura and moves its current row to the item matching a code or
 * the beginning of a description. carica must run first: until then both searches return nothing.
 * The rows and elenco_ share one order, so a row number indexes both.
 */
#include "programs/HallPlanner/elenco_voci.h"

#include "archives/definitions.h"
#include "platform/ui/text.h"

namespace hallplanner {

ElencoVoci::ElencoVoci(QWidget* parent) : QListWidget(parent) { setObjectName("VociList"); }

void ElencoVoci::carica(const Avvio& avvio) {
    // Rows and elenco_ are emptied before the database opens, so they still agree if the open
    // throws.
    clear();
    elenco_.clear();
    voci_ = db::Database::open(avvio.CartellaArchivi + "\\" + archives::file::VociFattura, {}, true);
    elenco_ = tutteLeVoci(*voci_);
    for (const Voce& v : elenco_) addItem(ui::qs(v.Descrizione));
}

void ElencoVoci::rendiCorrente(std::int32_t codice) {
    for (size_t i = 0; i < elenco_.size(); ++i)
        if (elenco_[i].Codice == codice) setCurrentRow(static_cast<int>(i));
}

std::optional<Voce> ElencoVoci::perCodice(std::string_view codice) {
    if (!voci_) return std::nullopt;
    std::optional<Voce> v = voceDaCodice(*voci_, codice);
    if (v) rendiCorrente(v->Codice);
    return v;
}

std::optional<Voce> ElencoVoci::perInizio(std::string_view testo) {
    // An empty search text matches nothing, so clearing the field leaves the current row alone.
    if (!voci_ || testo.empty() || elenco_.empty()) return std::nullopt;
    std::optional<Voce> v = voceDaInizio(*voci_, testo);
    if (v) rendiCorrente(v->Codice);
    return v;
}

std::optional<Voce> ElencoVoci::scelta() const {
    const int r = currentRow();
    // Qt gives row -1 when no row is current.
    if (r < 0 || r >= static_cast<int>(elenco_.size())) return std::nullopt;
    return elenco_[static_cast<size_t>(r)];
}

void completaRicerca(ElencoVoci& lista, QLineEdit& ricerca) {
    // Only the list moves: the field keeps the typed text and its caret, so nothing is
    // completed behind the letters typed.
    lista.perInizio(ui::text(ricerca));
}

} // namespace hallplanner

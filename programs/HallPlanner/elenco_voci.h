#pragma once
// The list of VociFattura that the services and the settings forms choose an item from: by
// the typed code, by the beginning of the description as the clerk types, or by a click.
#include "programs/HallPlanner/avvio.h"
#include "programs/HallPlanner/periodi.h"

#include "platform/db/database.h"

#include <QLineEdit>
#include <QListWidget>

#include <optional>
#include <string>
#include <vector>

namespace hallplanner {

class ElencoVoci : public QListWidget {
public:
    explicit ElencoVoci(QWidget* parent = nullptr);
    // Opens VociFattura.mdb in the archives folder and lists its items by description.
    void carica(const Avvio& avvio);

    // The item of the typed code, made current; nothing when no item has it.
    std::optional<Voce> perCodice(std::string_view codice);
    // The type-ahead: the first item whose description begins with `testo` is made current;
    // with none the list stays where it was.
    std::optional<Voce> perInizio(std::string_view testo);
    // The item current in the list.
    std::optional<Voce> scelta() const;

private:
    void rendiCorrente(std::int32_t codice);
    std::optional<db::Database> voci_;
    std::vector<Voce> elenco_;
};

// The type-ahead of a search field: the list moves to the first item beginning with the text
// and the field keeps what was typed.
void completaRicerca(ElencoVoci& lista, QLineEdit& ricerca);

} // namespace hallplanner

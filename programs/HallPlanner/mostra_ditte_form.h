#pragma once
// MostraDitteForm: the usual companies whose name begins with the booking form's search text,
// in order of name, for the clerk to take one as the booking's client. It never writes the
// archive.
#include "programs/HallPlanner/avvio.h"
#include "programs/HallPlanner/prenotazione.h"

#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/ui/form.h"
#include "platform/ui/record_grid.h"

#include <QPushButton>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace hallplanner {

inline constexpr const char kTitoloDitte[] = "DITTE IN ARCHIVIO:";

class MostraDitteForm : public ui::Form {
public:
    using Prendi = std::function<void(const DittaAbituale&)>;
    // `prendi` writes the chosen company into the booking form.
    MostraDitteForm(const Avvio& avvio, std::string testoRicerca, Prendi prendi, QWidget* parent = nullptr);
    ~MostraDitteForm() override;

    // True unless Registra took a company; true again at every load.
    bool Annullato = true;

    ui::RecordGrid& DBGrid1() { return *grid_; }
    QPushButton& BtRegistra() { return *registra_; }
    QPushButton& btEsci() { return *esci_; }

    void Form_Load();
    void BtRegistra_Click();

private:
    const Avvio& avvio_;
    std::string testoRicerca_;
    Prendi prendi_;
    std::optional<db::Database> db_;
    std::unique_ptr<db::Recordset> ditte_;
    ui::RecordGrid* grid_{};
    QPushButton *registra_{}, *esci_{};
};

} // namespace hallplanner

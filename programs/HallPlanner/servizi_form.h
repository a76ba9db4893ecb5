#pragma once
// ServiziForm: the services of one booking period, each an item of VociFattura with a quantity,
// a unit price and a note. An item kept as equipment is checked against its stock over the
// period's span before it is added; the clerk may overbook after a warning.
#include "programs/HallPlanner/avvio.h"
#include "programs/HallPlanner/elenco_voci.h"

#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/text/dates.h"
#include "platform/ui/form.h"
#include "platform/ui/record_grid.h"

#include <QLabel>
#include <QPushButton>

#include <memory>
#include <optional>
#include <string>

namespace hallplanner {

inline constexpr const char kTitoloServizi[] = "PRENOTAZIONE SERVIZI";

// The period the services belong to, its span and the company the caption names.
struct PeriodoServizi {
    std::int32_t Progr = 0;
    std::int16_t NP = 0;
    text::Date Da, A;
    std::string Ditta;
};

class ServiziForm : public ui::Form {
public:
    ServiziForm(const Avvio& avvio, PeriodoServizi periodo, QWidget* parent = nullptr);
    ~ServiziForm() override;

    void Form_Load();
    void BtIn_Click();
    void BtDel_Click();
    // Enter in CodiceTxt (`invio`) or leaving it.
    void cercaCodice(bool invio);

    ui::RecordGrid& ServiziGrid() { return *grid_; }
    ElencoVoci& VociList() { return *voci_; }
    ui::TextBox& CodiceTxt() { return *codice_; }
    ui::TextBox& RicercaTxt() { return *ricerca_; }
    ui::TextBox& QuanTxt() { return *quan_; }
    ui::TextBox& PrezzoTxt() { return *prezzo_; }
    ui::TextBox& NoteTxt() { return *note_; }
    QLabel& LabelSala() { return *labelSala_; }
    QLabel& NoteLabel() { return *noteLabel_; }
    QPushButton& BtOK() { return *ok_; }

private:
    void riempiDaVoce();
    void mostraServizio();
    const Avvio& avvio_;
    PeriodoServizi periodo_;
    std::optional<db::Database> db_;
    std::unique_ptr<db::Recordset> servizi_;
    ui::RecordGrid* grid_{};
    ElencoVoci* voci_{};
    ui::TextBox *codice_{}, *ricerca_{}, *quan_{}, *prezzo_{}, *note_{};
    QLabel *labelSala_{}, *noteLabel_{};
    QPushButton *in_{}, *del_{}, *ok_{};
};

} // namespace hallplanner

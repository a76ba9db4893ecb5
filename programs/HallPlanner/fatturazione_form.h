#pragma once
// FatturazioneForm: the billing of one booking. The services still to bill on one grid, the
// booking's account on the other; the hand-over to the outside accounts and its completion.
// One station at a time bills a booking: the form holds the booking's lock while it is open.
#include "programs/HallPlanner/avvio.h"
#include "programs/HallPlanner/fatturazione.h"

#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/files/named_lock.h"
#include "platform/ui/form.h"
#include "platform/ui/record_grid.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <memory>
#include <string>

namespace hallplanner {

inline constexpr const char kTitoloFatturazione[] = "FATTURAZIONE";

class FatturazioneForm : public ui::Form {
public:
    explicit FatturazioneForm(Avvio& avvio, QWidget* parent = nullptr);

    // Load: the booking of NPrenoLb, its periods, company and grids. False after a message when
    // another station is billing the booking (the form is then not to be shown).
    bool carica();

    void MostraServizi();
    void ToContoBt_Click();
    void BackBt_Click();
    void BtOK_Click();
    void BtPostFatt_Click();

    QLabel* NPrenoLb;
    QLabel* LabelDitta;
    QComboBox* ComboP;
    ui::TextBox* DataTxt;
    ui::RecordGrid* GrigliaServizi;
    ui::RecordGrid* GrigliaConto;
    QPushButton *ToContoBt, *BackBt, *BtOK, *BtPostFatt, *BtAnnulla;

    std::string SalaConto;
    DittaConto ditta;
    text::Date FinePeriodi;

private:
    std::int32_t progr() const;
    void ricaricaServizi();
    void ricaricaConto();
    template <class F> void protetto(F&& f);
    // "Re&gistra" in place of "&Fatturazione" while the hand-over is written.
    void consegnata(bool si);

    Avvio& avvio_;
    Luoghi luoghi_;
    db::Database db_;
    db::Recordset servizi_, conto_;
    std::unique_ptr<files::NamedLock> turno_;
};

// The board's billing command: the form for avvio.ProgrCorrente, shown modally. False when it
// could not open (another station bills the booking, or the database failed: said to the clerk).
bool ApriFatturazione(Avvio& avvio, QWidget* parent = nullptr);

} // namespace hallplanner

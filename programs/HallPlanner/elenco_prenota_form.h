#pragma once
// ElencoPrenotaForm: the booking search list. The open periods of open bookings, narrowed by
// booking number, company, room and dates as the clerk types; the confirmed row is handed to
// the board through the planner's state. It also prints the services of the listed bookings.
// It writes nothing to the database.
#include "programs/HallPlanner/avvio.h"
#include "programs/HallPlanner/tabellone_azioni.h"

#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/ui/form.h"
#include "platform/ui/record_grid.h"

#include <QCheckBox>
#include <QPushButton>

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace hallplanner {

inline constexpr const char kTitoloElenco[] = "ELENCO PRENOTAZIONI";

class ElencoPrenotaForm : public ui::Form {
public:
    // `dal` and `al`: the board's window, where the list's own dates start.
    ElencoPrenotaForm(Avvio& avvio, text::Date dal, text::Date al, QWidget* parent = nullptr);
    ~ElencoPrenotaForm() override;

    text::Date DataDalElenco, DataAlElenco;

    ui::TextBox *PrenoTxt{}, *DenomTxt{}, *SalaTxt{}, *DaTxt{}, *ATxt{};
    QCheckBox *DaChk{}, *AChk{};
    std::array<QPushButton*, 2> BtSubtr{}, BtAdd{};
    ui::RecordGrid* GrigliaVisu{};
    QPushButton *BtOK{}, *BtAnnulla{}, *BtStampa{};

    // The handlers, as the events call them; tests call them too.
    void Form_Activate();
    // Rebuilds the list from the fields; a date field without a date takes the focus and the
    // list keeps its rows.
    void Visualizza();
    // Hands the current row to the board and closes.
    void BtOK_Click();
    void BtAnnulla_Click();
    void BtStampa_Click();
    // One day back (-1) or on (+1) on the start (0) or end (1) date.
    void passo(int indice, int giorni);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void costruisci();
    // The fields as the queries take them; nothing (focus moved) when a date field is wrong.
    std::optional<FiltriElenco> filtri();
    bool mostra(const Interrogazione& q);
    bool DenomTxt_Enter();

    Avvio& avvio_;
    std::optional<db::Database> db_;
    std::unique_ptr<db::Recordset> righe_;
    std::string errore_;  // the last query the database refused
};

// The board's search list: shown modally over `board` (which is then activated again), for the
// board's window from `dal` to `al`.
void MostraElenco(Avvio& avvio, text::Date dal, text::Date al, ui::Form* board = nullptr);

} // namespace hallplanner

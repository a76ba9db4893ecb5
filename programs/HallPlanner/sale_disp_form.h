#pragma once
// SaleDispForm: the rooms no open period takes over the span DaCorrente to ACorrente, for the
// clerk to take one for the period being entered. It only reads the planner's database.
#include "programs/HallPlanner/avvio.h"

#include "platform/ui/controls.h"
#include "platform/ui/form.h"

#include <QLabel>
#include <QPushButton>

#include <string>

namespace hallplanner {

inline constexpr const char kNessunaSala[] = "Non ci sono sale disponibili in questo periodo!";

class SaleDispForm : public ui::Form {
public:
    explicit SaleDispForm(const Avvio& avvio, QWidget* parent = nullptr);

    // The room taken, or empty text; every way out sets it, and it outlives each show.
    std::string SalaScelta;

    // Loads the rooms of the span and shows the dialog modally; with none free, the message
    // and no dialog.
    void mostra();
    // Rebuilds the caption and the list from the span; false when no room is free.
    bool Form_Load();

    ui::TextGrid& ListaGrid() { return *grid_; }
    QLabel& NoteLabel() { return *note_; }
    QPushButton& BtOK() { return *ok_; }
    QPushButton& BtAnnulla() { return *annulla_; }
    void BtOK_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void aggiornaNota();
    const Avvio& avvio_;
    bool vuota_ = true;
    ui::TextGrid* grid_{};
    QLabel* note_{};
    QPushButton *ok_{}, *annulla_{};
};

} // namespace hallplanner

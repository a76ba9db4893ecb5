#pragma once
// TabelloneForm: the planner's board of rooms by days, its main window; closing it ends the
// program.
#include "programs/HallPlanner/avvio.h"
#include "platform/ui/form.h"

namespace hallplanner {

inline constexpr const char kTitoloTabellone[] = "Gestione Sale Congressi";

class TabelloneForm : public ui::Form {
public:
    explicit TabelloneForm(Avvio& avvio, QWidget* parent = nullptr);

private:
    Avvio& avvio_;
};

} // namespace hallplanner

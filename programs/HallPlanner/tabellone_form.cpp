#include "programs/HallPlanner/tabellone_form.h"

namespace hallplanner {

TabelloneForm::TabelloneForm(Avvio& avvio, QWidget* parent) : ui::Form(parent, Frame::Sizable), avvio_(avvio) {
    setCaption(kTitoloTabellone);
    resize(twips(12000), twips(8000));
}

} // namespace hallplanner

#pragma once
// FR3Desk, FloorRota's desk: the three layouts, the menus of the housekeeping editors and the
// work databases made first at Load.
#include "programs/floorrota_common/fr3_desk.h"

namespace floorrota {

// The lists and editors are the program's; any left empty is not offered yet.
struct ListeEditori {
    Lista standard, personale, controlli;
    Editore servizi, operatori, camereAssegnate, tempiRiassetto, controlliTitoli;
};

FloorDesk deskFR3(ListeEditori liste = {});

// The lists and editors FloorRota carries, each behind its own questions.
ListeEditori listeFR3();

} // namespace floorrota

#pragma once
// FRQDesk, FloorRotaQ's desk: the floor-order desk reduced to the one plan, with its own
// places and labels, no layouts, no menus and no work databases; after each plan it is back
// on today, the first hotel, its first section and that section's rooms of any type.
#include "programs/floorrota_common/fr3_desk.h"
#include "programs/floorrota_common/regole.h"

namespace floorrotaq {

// The run the plan gets from the desk's request.
floorrota::ParametriGiro giroDi(const floorrota::Richiesta& r);

// `lista` empty: the plan itself (StampaPianificazione).
floorrota::FloorDesk deskFRQ(floorrota::Lista lista = {});

} // namespace floorrotaq

#pragma once
// The desks IHLDeskTop (InHouseList) and ALDeskTop (ArrivalsList).
#include "framework/desk/desk.h"
#include "programs/prenotemp_common/liste.h"

namespace prenotemp {

// "&Stampa" hands the date box's text to `stampa` (default: the list's own routine).
framework::desk::DeskLayout deskLayout(Lista l, std::function<void(const std::string&)> stampa = {});

} // namespace prenotemp

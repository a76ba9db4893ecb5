#pragma once
// The room-system link's cycle: every check-in and then every check-out signal file of the
// archives folder becomes one record of "ISIFile.txt" in the working folder, and each file
// goes once its record is written.
#include "programs/links_common/monitor.h"

#include "archives/room_cards.h"

#include <optional>
#include <set>
#include <string>

namespace roomsyslink {

inline constexpr char kFileRecord[] = "ISIFile.txt";
inline constexpr char kImpostazioni[] = "ISIPath.txt";

// The records. A name part is cut to 25 characters, and a ";" in it becomes a blank so the
// fields never shift.
std::string recordIngresso(const std::string& camera, const std::optional<archives::RoomCard>& ospite, text::Date oggi);
std::string recordUscita(const std::string& camera);

class Isi {
public:
    Isi(links::Contesto contesto, links::Monitor monitor);

    void Ciclo();

    links::Contesto contesto;

private:
    links::Monitor monitor_;
    std::set<std::string> segnalati_;
};

} // namespace roomsyslink

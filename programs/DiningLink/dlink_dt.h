#pragma once
// DLinkDT, the link's window: at start-up it makes its databases and settings, then every
// 5 seconds lists and takes the point of sale's receipts and follows the check-in and
// check-out signals in the guest list.
#include "programs/DiningLink/archivi.h"
#include "programs/DiningLink/ricevute.h"
#include "programs/dining_common/desk.h"

#include "framework/lists.h"
#include "framework/program_state.h"

#include <filesystem>

namespace dininglink {

class DLinkDT : public dining::DiningDesk {
public:
    // `folder` empty: the archives folder. Runs the Load sequence.
    explicit DLinkDT(const fs::path& folder = {});

    // The cycle of each tick, which the tests call without the timer.
    void Ciclo();
    // The list of receipts not yet taken, by `criterio`; nothing when the point of sale's
    // database is missing.
    void RiempiElenco(const std::string& criterio);

    const dining::Impostazioni& settings() const { return imp_; }
    framework::ProgramState& state() { return state_; }
    bool origineEsiste() const;

private:
    void Load();
    void trasferisci(dining::Pasto pasto);
    void scelta();
    Codici codici() const;

    fs::path folder_;
    dining::Impostazioni imp_;
    framework::ProgramState state_;
    framework::Colonne colonne_;
};

} // namespace dininglink

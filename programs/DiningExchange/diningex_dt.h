#pragma once
// DiningExDT, the exchange's window: every 5 seconds it lists and posts the outside restaurant
// program's input file and, at a check-in or check-out signal, writes it the in-house list.
#include "programs/DiningExchange/archivi.h"
#include "programs/dining_common/desk.h"

#include "framework/program_state.h"

#include <filesystem>

namespace diningexchange {

class DiningExDT : public dining::DiningDesk {
public:
    // `folder` empty: the archives folder. Runs the Load sequence.
    explicit DiningExDT(const fs::path& folder = {});

    // The cycle of each tick, which the tests call without the timer.
    void Ciclo();
    // The input file's lines into List1, as they stand.
    void CaricaFileInput();

    const dining::Impostazioni& settings() const { return imp_; }
    framework::ProgramState& state() { return state_; }

private:
    void Load();
    void trasferisci();
    void esporta();

    fs::path folder_;
    dining::Impostazioni imp_;
    framework::ProgramState state_;
};

} // namespace diningexchange

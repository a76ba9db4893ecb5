#pragma once
// LedgerFeedEDT: the period and the document kind, "&Estrai" that writes the three files for
// Esa Contabilità from the saved settings, "&Esci", and the menu "&Parametri".
#include "programs/LedgerFeedE/esporta_esa.h"

#include "framework/desk/desk.h"
#include "framework/program_state.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>

#include <filesystem>
#include <functional>

namespace esa {

inline constexpr const char kTitolo[] = "Esa Contabilità";

class LedgerFeedEDT : public framework::desk::Desk {
public:
    // `folder`: the archives folder ("" the current one).
    LedgerFeedEDT(framework::ProgramState& state, std::filesystem::path folder = {});

    QLabel* Label1_2 = nullptr;  // "Tipo Documento"
    QComboBox* Combo1 = nullptr;
    QAction* menu = nullptr;     // "&Parametri"

    // The handlers, as the events call them; tests call them too.
    void estrai();
    void parametri();

private:
    framework::ProgramState& state_;
    std::filesystem::path folder_;
};

} // namespace esa

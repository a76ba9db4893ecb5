#pragma once
// The sold-rooms form: the Riserva rows of the allotment on the desk, night by night and
// type by type, as stored. It only reads.
#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "programs/Davurivadu/stato.h"

#include <QLabel>
#include <QPushButton>

#include <filesystem>

namespace davurivadu {

class Vendite : public ui::Form {
public:
    explicit Vendite(StatoDavurivadu& stato, const std::filesystem::path& folder = {}, QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    ui::ListBox* List1 = nullptr;
    ui::ControlArray<QPushButton> Tasto;

private:
    void attiva();

    StatoDavurivadu& stato_;
    std::filesystem::path folder_;
};

} // namespace davurivadu

#pragma once
// InserimentoDati: the day's house-guest, staff and management figures typed in, saved,
// deleted and printed through the filtered print "Personale".
#include "framework/loaded_record.h"
#include "framework/program_state.h"
#include "platform/ui/control_array.h"
#include "platform/ui/form.h"

#include <QLabel>
#include <QPushButton>

#include <filesystem>

namespace boardsummary {

class InserimentoDati : public ui::Form {
public:
    InserimentoDati(framework::ProgramState& state, const std::filesystem::path& folder = {},
                    QWidget* parent = nullptr);

    ui::ControlArray<ui::TextBox> Text1;  // 0 the day, 1-6 the values
    ui::ControlArray<QPushButton> Tasto;  // Registra, Stampa, Cancella, Esci

    // The handlers, as the events call them; tests call them too.
    void invio(int index);
    void Tasto_Click(int index);

private:
    bool dataValida(std::string& giorno);
    void registra();
    framework::ProgramState& state_;
    std::filesystem::path folder_;
    framework::LoadedRecord caricato_;  // the day looked up, as read
};

} // namespace boardsummary

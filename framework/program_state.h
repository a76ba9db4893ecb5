#pragma once
// The module-level state of one report program, shared by the framework and the program's
// forms: report name and parameters of the filtered print, option letters, management
// access, month table, current hotel, and which forms of the helpers the program carries.
#include "framework/access.h"
#include "framework/date_helpers.h"
#include "framework/input_normaliser.h"
#include "framework/month_table.h"
#include "framework/name_parts.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace framework {

// The forms of the shared helpers that a program carries.
struct HelperForms {
    SistemaForm sistema = SistemaForm::current();
    DateCheckForm controllaData = DateCheckForm::Trimmed;
    ParteNomeForm parteNome = ParteNomeForm::current();
};

class ProgramState {
public:
    std::string NomeStampa;        // report name of the filtered print (layout and filter files)
    std::string CodiceAssistenza;  // the site's option letters; empty when the registry has no row
    std::string AccessoDirezione;  // "", "S" granted, "N" refused
    StoredPassword password;       // PasswordDirezione and ControlloDirezione; never shown
    MonthTable GiorniMese;
    int16_t NumeroHotel = 0;       // 1 after start-up
    HelperForms forms;
    AccessKeys keys;               // the site's scrambler settings

    // Param1 .. Param8 of the filtered print; n outside 1..8 raises std::out_of_range.
    std::string& Param(int n);
    const std::string& Param(int n) const;

    // A letter is set when it occurs anywhere in CodiceAssistenza (case-sensitive).
    bool hasLetter(char letter) const { return CodiceAssistenza.find(letter) != std::string::npos; }
    bool accessGranted() const { return AccessoDirezione == "S"; }

    // The helpers in the forms this program carries, on its month table.
    std::string Sistema(std::string& Testo, int Tipo) const { return framework::Sistema(Testo, Tipo, forms.sistema); }
    std::string Sistema(std::string_view Testo, int Tipo) const { return framework::Sistema(Testo, Tipo, forms.sistema); }
    int ControllaData(std::string& DataRif) { return framework::ControllaData(DataRif, GiorniMese, forms.controllaData); }
    int16_t GiornoSettimana(std::string_view Data) { return framework::GiornoSettimana(Data, GiorniMese); }
    std::string ParteNome(std::string_view Nome, int Parte) const { return framework::ParteNome(Nome, Parte, forms.parteNome); }

private:
    std::array<std::string, 8> params_;
};

} // namespace framework

#pragma once
// The code-mapping editor MRiferimenti: the mappings of one kind in a list; a code typed or
// clicked shows its description and the package's code, which "&Registra" stores.
#include "framework/lists.h"
#include "framework/program_state.h"
#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <filesystem>
#include <string>

namespace ledger {

class MRiferimenti : public ui::Form {
public:
    // `tipo` 1 to 4 (kCausali ... kFormePagamento); `folder` empty: the archives folder, where
    // Riferimenti.mdb exists (CreaRiferimenti at start-up).
    MRiferimenti(int tipo, framework::ProgramState& state, const std::filesystem::path& folder = {},
                 QWidget* parent = nullptr);

    QGroupBox* Frame1 = nullptr;
    ui::ControlArray<QLabel> Label1;      // 0, 1 captions; 2 the description; 3 the list heading
    ui::ControlArray<ui::TextBox> Text1;  // 0 the hotel's code, 1 the package's code
    ui::ListBox* List1 = nullptr;
    ui::ControlArray<QPushButton> Tasto;  // "&Registra", "&Stampa", "&Cancella", "&Esci"

    // The handlers, as the events call them; tests call them too.
    void attiva();
    void invioCodice();
    void invioRiferimento();
    void clickRiga(int riga);
    void Tasto_Click(int index);

    int tipo() const { return tipo_; }

private:
    // The rows of the kind, from `da` on when given.
    void riempi(const std::string& da = {});
    void errore(const std::exception& e);

    int tipo_;
    framework::ProgramState& state_;
    std::filesystem::path folder_;
    framework::Colonne colonne_;
};

} // namespace ledger

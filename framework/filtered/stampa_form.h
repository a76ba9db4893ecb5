#pragma once
// The filtered print form `Stampa`: eight criteria rows (field, operator, value), the order
// field, compressed or normal print and the destination; prints through the report engine or
// previews the workstation report file, and saves and restores the report's filter.
#include "framework/filtered/criteria.h"
#include "framework/filtered/engine.h"
#include "framework/print/conversion.h"
#include "framework/print/forms.h"
#include "platform/db/database.h"
#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

#include <QComboBox>
#include <QPushButton>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace framework {
class ProgramState;
}

namespace framework::filtered {

class Stampa : public ui::Form {
public:
    // Shows the read-only preview of the workstation report file, modally over `owner`
    // (through owner.showModal, so the form's Activate runs again when it closes).
    using PreviewHook = std::function<void(ui::Form& owner)>;
    // Replaces the preview every Stampa form shows (tests); nullptr puts the program's back.
    static void setPreviewHook(PreviewHook hook);

    // `state` gives NomeStampa, Param1..Param8, the hotel, the option letters and the helpers.
    explicit Stampa(ProgramState& state, const std::filesystem::path& folder = {}, QWidget* parent = nullptr);

    // The criteria rows alone, for a program that selects rows for its own work: buttons
    // "&Esci" (0) and "&Stampa" (1), which hands the criteria text to `run`. The layout still
    // names the source table and the saved filter still restores the rows.
    struct SoloSelezione {
        std::string caption;
        std::string noCriteria;  // told when no row has a value
        std::function<void(const std::string& criteria, Stampa& form)> run;
    };
    Stampa(ProgramState& state, SoloSelezione selezione, const std::filesystem::path& folder = {},
           QWidget* parent = nullptr);

    ui::ControlArray<QComboBox> Combo1;   // 0-7 criteria fields, 8 order field, 9 destination
    ui::ControlArray<QComboBox> Combo2;   // 0-7 operators
    ui::ControlArray<ui::TextBox> Text1;  // 0-7 values
    ui::OptionGroup Opt;                  // 0 "Compresso", 1 "Non Compresso"
    ui::ControlArray<QPushButton> Tasto;  // Stampa, Esci, Anteprima, Salva Filtro

    // The read-only preview this program carries; its naming of the report file is also the
    // engine's, so the preview shows what the engine wrote.
    print::AnteprimaForm anteprima;
    print::Conversione conversione = print::Conversione::Riga;
    // The build of the report engine this program carries.
    EngineOptions engine;

    // The form as an older build of a program has it.
    struct FormOptions {
        bool centred = true;
        bool saveFilter = true;     // the "Salva Filtro" button
        bool selectOnFocus = true;  // the criteria boxes select their text on the focus
    };
    void setFormOptions(const FormOptions& o);
    static FormOptions zaruzodorForm() { return {false, false, false}; }

    void Tasto_Click(int index);
    // True once an activation found the layout unusable and closed the form.
    bool refused() const { return refused_; }
    // The rows as the form holds them.
    std::vector<CriteriaRow> rows() const;

private:
    bool saveFilter_ = true;
    void build();
    void load();
    // The criteria text of the rows, the values shown as normalised; nothing (and the clerk
    // told) when a row is wrong or no row has a value.
    std::optional<std::string> criteria(const std::string& noCriteria);
    void onActivate();
    void close(const std::string& text, const std::string& title);
    void restoreFilter();
    bool onEnter(int row);
    bool print(const std::string& destination);
    void saveFilter();
    std::filesystem::path file(const char* extension) const;

    ProgramState& state_;
    std::filesystem::path folder_;
    db::Database source_;
    std::vector<FieldInfo> fields_;
    bool refused_ = false;
    std::optional<SoloSelezione> selezione_;
};

} // namespace framework::filtered

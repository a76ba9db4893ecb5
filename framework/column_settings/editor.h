#pragma once
// The column-settings editor: a column number, its heading, the items of the chosen column
// (a click removes one) and every item of the source (a click adds one to the chosen column).
#include "framework/column_settings/column_settings.h"

#include "framework/program_state.h"
#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace framework::column_settings {

class Editor : public ui::Form {
public:
    // `folder` empty: the archives folder. The column database must exist (its program made it).
    Editor(const Istanza& istanza, framework::ProgramState& state, const std::filesystem::path& folder = {},
           QWidget* parent = nullptr);

    QGroupBox* SSFrame1 = nullptr;
    ui::ControlArray<QLabel> Label1;      // 0 column, 1 heading, 2 and 3 the lists' headers
    QComboBox* Combo1 = nullptr;
    ui::TextBox* Text1 = nullptr;
    ui::ControlArray<ui::ListBox> List1;  // 0 the chosen column, 1 the item source
    ui::ControlArray<QPushButton> Tasto;  // "&Stampa", "&Esci"

    // The handlers, as the events call them; tests call them too.
    void sceltaColonna();
    bool invioIntestazione();
    void clickColonna(int riga);
    void clickVoce(int riga);
    void Tasto_Click(int index);

    int colonnaScelta() const;

private:
    // The key of each line of a list, in the order the filler gave them.
    using Chiavi = std::vector<std::pair<std::string, db::Value>>;
    void riempi(int lista, const std::string& archivio, const std::string& tabella, const std::string& campo,
                const std::string& criterio);
    void riempiColonna();
    // The key of the record behind line `riga` of list `lista`, none for an empty or blank line.
    std::optional<db::Value> chiaveRiga(int lista, int riga) const;
    void errore(const std::exception& e);

    const Istanza& istanza_;
    framework::ProgramState& state_;
    std::filesystem::path folder_;
    Chiavi chiavi_[2];
};

} // namespace framework::column_settings

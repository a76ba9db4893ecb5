#pragma once
// The main form CStDeskTop, "Gestione Carte di Credito": the hotel and card lists, the list
// of card rows with its header and totals, the dates and the amount, the three options, and
// "&Stampa", "S&aldo", "&Esci". It only collects the clerk's choices; carte.h does the work.
#include "programs/CardSettle/carte.h"

#include "framework/program_state.h"
#include "platform/db/database.h"
#include "platform/text/dates.h"
#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <filesystem>
#include <functional>
#include <vector>

namespace cardsettle {

class CStDeskTop : public ui::Form {
public:
    // `folder`: the archives folder (empty: the current one); `today` none: the clock's.
    explicit CStDeskTop(framework::ProgramState& state, const std::filesystem::path& folder = {},
                        std::function<text::Date()> today = {}, QWidget* parent = nullptr);

    QGroupBox* Frame1 = nullptr;
    QComboBox* Combo1 = nullptr;  // "Sigla :"
    QComboBox* Combo2 = nullptr;  // "Hotel :"
    ui::ControlArray<QLabel> Label1;  // 0 the list's header, 2 its totals
    ui::ListBox* List1 = nullptr;
    ui::ControlArray<ui::TextBox> Text1;  // 0 "Dalla data :", 1 "alla data :", 2 "Importo :"
    ui::OptionGroup Opt;                  // 0 "Pagati", 1 "Non Pagati", 2 "Tutti"
    ui::ControlArray<QPushButton> Tasto;  // 1 "S&aldo", 2 "&Stampa", 3 "&Esci"

    // The events, as the controls raise them; tests call them too.
    void Combo2_Click(int index);
    void Combo1_Click();
    void Opt_Click(int index);
    void List1_Click(int line);
    void Tasto_Click(int index);

    // The row behind each line of the list.
    const std::vector<RigaElenco>& righe() const { return righe_; }

private:
    void build();
    void load();
    void aggiorna(Opzione opzione);
    void nonPagati();
    bool invio(int index);
    void saldo();
    void stampa();
    std::string oggi() const;

    framework::ProgramState& state_;
    std::filesystem::path folder_;
    std::function<text::Date()> today_;
    db::Database carte_;
    framework::Colonne colonne_;
    std::vector<RigaElenco> righe_;
    bool chiudi_ = false;  // the card archive could not be opened
};

} // namespace cardsettle

#pragma once
// The forms of IslandStats: the main form with the year and month and its menu, the settings
// form ISSetup and the state-coding form ISStati.
#include "platform/text/dates.h"
#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace islandstats {

namespace fs = std::filesystem;

// "Impostazioni di base": the three lines of ISSetup.txt.
class ISSetup : public ui::Form {
public:
    explicit ISSetup(fs::path folder, QWidget* parent = nullptr);

    ui::ControlArray<ui::TextBox> Text1;
    ui::ControlArray<QPushButton> T;

    void registra();

private:
    fs::path folder_;
};

// "Codifica Stati Esteri": the office's code of each nation, kept in CAP of its nation row.
class ISStati : public ui::Form {
public:
    explicit ISStati(fs::path folder, QWidget* parent = nullptr);

    ui::ControlArray<ui::TextBox> Text1;
    ui::ControlArray<QPushButton> T;
    ui::ListBox* List1 = nullptr;

    // The handlers, as the events call them; tests call them too.
    void carica();
    void scegli(int index);
    void registra();
    // The nation code of each list line.
    const std::vector<std::string>& sigle() const { return sigle_; }

private:
    fs::path folder_;
    std::vector<std::string> sigle_;
};

// The main form: year and month, "E&strai" and "&Esci", the menu of the two dialogs.
class IslandStats : public ui::Form {
public:
    // `today` gives the year and month shown at each activation (default: the clock).
    explicit IslandStats(fs::path folder = {}, std::function<text::Date()> today = {});

    ui::ControlArray<QComboBox> Combo1;
    QLabel* Label2 = nullptr;
    ui::ControlArray<QPushButton> T;
    ui::ControlArray<QAction> menu;

    // Refills the lists and shows the current year and month.
    void attiva();
    void estrai();
    void apri(int index);

private:
    fs::path folder_;
    std::function<text::Date()> today_;
};

} // namespace islandstats

#pragma once
// The desk DNDeskTop of the restaurant's cash: the day computed from the archives on Enter in
// the date, the withdrawals and the bar's takings typed by the cashier, the floats that follow
// them, the save of the day and its statement.
#include "programs/DiningTill/cassa.h"

#include "framework/program_state.h"
#include "framework/print/report_file.h"
#include "platform/ui/control_array.h"
#include "platform/ui/form.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <filesystem>
#include <functional>
#include <optional>

namespace diningtill {

class DNDeskTop : public ui::Form {
public:
    // Load: the month table, hotel 1, the settings and the work database of `folder` (empty: the
    // archives folder). `today` gives today's date; empty: the clock.
    DNDeskTop(framework::ProgramState& state, framework::print::PrintMenu menu, const fs::path& folder = {},
              std::function<text::Date()> today = {});

    // False when the settings were refused at load: the program ends.
    bool caricato() const { return intervalli_.has_value(); }

    ui::TextBox& Text1(int index) { return text1_(index); }
    QLabel& Label1(int index) { return label1_(index); }
    // 0 "&Registra", 1 "&Esci", 2 "&Stampa".
    QPushButton& Tasto(int index) { return tasto_(index); }

    // Every field as text, and the values of fields 5 to 27.
    Campi campi() const;
    Valori valori() const;

    // The handlers, as the keys and the buttons call them; tests call them too.
    void enterText1(int index);
    void tastoPremuto(int index);

private:
    void costruisci();
    // Every field "0", the date today's: at start-up only, so a day printed and not saved keeps
    // its figures when the print menu closes.
    void azzera();
    void mostra(int index, const std::string& t);
    void mostraImporto(int index, text::Currency v) { mostra(index, formaImporto(v)); }
    // The date field's day; the date message and none when it holds no valid date.
    std::optional<text::Date> giorno();
    void calcola();
    void registra();
    void vaiA(int index);

    framework::ProgramState& state_;
    framework::print::PrintMenu menu_;
    fs::path folder_;
    std::function<text::Date()> today_;
    std::optional<Intervalli> intervalli_;
    framework::LoadedRecord salvato_;  // the day's saved row as last read or written here
    ui::ControlArray<ui::TextBox> text1_;
    ui::ControlArray<QLabel> label1_;
    ui::ControlArray<QPushButton> tasto_;
};

} // namespace diningtill

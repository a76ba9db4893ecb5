#pragma once
// The desk PADeskTop of the presences per company: the window's first day, the hotel, the
// company, the summary and list ticks, the kind of bookings, "&Stampa", "&Esci" and the status line.
#include "programs/FirmStays/presenze.h"

#include "framework/desk/desk.h"
#include "framework/print/report_file.h"
#include "platform/ui/controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <filesystem>
#include <functional>

namespace firmstays {

class PADeskTop : public framework::desk::Desk {
public:
    // Over the archives of `folder` (empty: the archives folder); `clock` none: the system's.
    // `menu` is shown after each report.
    PADeskTop(framework::ProgramState& state, framework::print::PrintMenu menu, const std::filesystem::path& folder = {},
              std::function<text::Date()> clock = {});

    QCheckBox& Chk(int index) { return chk_(index); }
    QComboBox* Combo1 = nullptr;       // the hotels
    ui::TextBox* Ditta = nullptr;      // Text1(1): the single company
    ui::OptionGroup Opt;               // 0 Confermate, 1 Opzionate, 2 Tutte
    QLabel* Label2 = nullptr;          // the status line
    QPushButton* Elenco = nullptr;     // Tasto(2): opens CreaElenco
    // Shows the list editor; tests set it to work the form without a modal loop.
    std::function<void(class CreaElenco&)> onElenco;

    // The names of ElencoDitte.txt read at the desk's start.
    const std::vector<std::string>& nomiElenco() const { return nomi_; }
    // The hotel chosen in the list (NumeroHotel).
    int numeroHotel() const;
    // The settings as the desk stands.
    Impostazioni impostazioni() const;

    // The handlers, as the events call them; tests call them too.
    void cercaDitta();
    void apriElenco();
    void stampa();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void stampaTipo1(const Impostazioni& imp);
    void stampaTipo2(const Impostazioni& imp);
    // Runs `stampa` under the waiting caption, then the menu; `stampa` false: nothing to print.
    void esegui(const std::function<bool()>& stampa);

    framework::print::PrintMenu menu_;
    std::filesystem::path folder_;
    std::function<text::Date()> clock_;
    ui::ControlArray<QCheckBox> chk_;
    std::vector<std::string> nomi_;
};

} // namespace firmstays

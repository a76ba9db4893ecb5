#pragma once
// The desk NDeskTop of the walk-in closing: the summary file's name and folder, the hotel to
// close, and the buttons "&Chiusura", "&Stampa", "&Esci".
#include "programs/VUVA/chiusura.h"

#include "framework/desk/desk.h"
#include "framework/print/report_file.h"
#include "framework/registry.h"
#include "platform/ui/choosers.h"

#include <QComboBox>
#include <QLabel>

#include <vector>

namespace vuva {

// Name of the lock that keeps closings of one archives folder one at a time.
inline constexpr const char kBloccoChiusura[] = "ChiusuraPassanti";

class NDeskTop : public framework::desk::Desk {
public:
    // `menu` in place of the print menu, `checkpoint` reaching the deletion and `today` in place
    // of the clock, for tests.
    explicit NDeskTop(framework::ProgramState& state, framework::print::PrintMenu menu = {}, Checkpoint checkpoint = {},
                      std::function<text::Date()> today = {});

    ui::TextBox& Text1() { return *text1_; }
    QLabel& Label1(int index) { return labels_(index); }
    ui::DriveList& Drive1() { return *drive1_; }
    ui::FolderList& Dir1() { return *dir1_; }
    ui::FileList& File1() { return *file1_; }
    QComboBox& Combo1() { return *combo1_; }
    QPushButton& Tasto(int index) { return T(index); }

    // The hotel closed: the one chosen in the list.
    int hotel() const;

    // The handlers, as the events call them; tests call them too.
    void riempiHotel();   // Activate
    void Chiusura();      // Tasto(0)
    void Stampa();        // Tasto(1)

private:
    void placeOwnControls();
    std::optional<fs::path> nomeFile();
    std::string oggi() const { return today(); }

    framework::ProgramState& state_;
    framework::print::PrintMenu menu_;
    Checkpoint checkpoint_;
    ui::TextBox* text1_ = nullptr;
    ui::ControlArray<QLabel> labels_;
    ui::DriveList* drive1_ = nullptr;
    ui::FolderList* dir1_ = nullptr;
    ui::FileList* file1_ = nullptr;
    QComboBox* combo1_ = nullptr;
    std::vector<framework::Hotel> hotels_;
};

} // namespace vuva

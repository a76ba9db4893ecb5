#pragma once
// The desk form of both statistics programs: two dates, "Aggiorna" and "Esci", and the
// unattended run from the hand-off file DayTally.txt.
#include "framework/program_state.h"
#include "platform/ui/control_array.h"
#include "platform/ui/form.h"
#include "programs/daytally_common/run.h"

#include <QElapsedTimer>

#include <optional>
#include <string>
#include <vector>

class QGroupBox;
class QLabel;
class QPushButton;

namespace daytally {

inline constexpr const char kFileConsegna[] = "DayTally.txt";

class DayTallyDeskTop : public ui::Form, private Progress {
public:
    DayTallyDeskTop(Build build, std::vector<NamedProcedure> procedure, const fs::path& cartella = {});

    ui::ControlArray<QPushButton> Tasto;
    ui::ControlArray<ui::TextBox> Text1;
    ui::ControlArray<QLabel> Label1;
    ui::ControlArray<QLabel> Label2;
    QGroupBox* SSFrame1 = nullptr;

    framework::ProgramState& state() { return state_; }
    // The outcome of the last run, for tests.
    const std::optional<RunResult>& ultimoRisultato() const { return last_; }
    // Click of Tasto(0).
    void aggiorna();
    // Activate: the unattended run when DayTally.txt is there.
    void avvioAutomatico();
    void setCheckpoint(Checkpoint c) { checkpoint_ = std::move(c); }

private:
    bool enterData(int index);
    void giorno(const std::string& caption) override;
    void titolo(std::string_view title) override;
    void contatore(long numero, long di) override;

    Build build_;
    std::vector<NamedProcedure> procedure_;
    fs::path cartella_;
    framework::ProgramState state_;
    std::optional<std::string> registryError_;
    std::optional<RunResult> last_;
    bool automatico_ = false;
    Checkpoint checkpoint_;
    QElapsedTimer repaint_;
};

} // namespace daytally

#pragma once
// The window of a resident link to an outside system: the 5-second cycle of the resident base
// and the monitor list, where every command sent and every warning is appended at the end and
// nothing is ever cleared.
#include "framework/resident.h"
#include "platform/text/dates.h"
#include "platform/ui/controls.h"

#include <chrono>
#include <exception>
#include <filesystem>
#include <functional>
#include <string>

namespace links {

using Monitor = std::function<void(const std::string& riga)>;
using Orologio = std::function<text::Date()>;

// What a link's cycle works with: the archives folder, the folder of its exchange file as
// typed, the workstation number and the clock.
struct Contesto {
    std::filesystem::path archivi;
    std::string cartella;
    int postazione = 0;
    Orologio orologio = [] { return text::Date::now(); };
    // How long a step waits for another workstation's link at the same signal file or counter.
    std::chrono::milliseconds attesa{5000};
};

// `archivi` empty: the archives folder; `orologio` empty: the workstation's clock.
Contesto contestoDi(const std::filesystem::path& archivi, std::string cartella, int postazione, Orologio orologio);

class LinkForm : public framework::ResidentForm {
public:
    explicit LinkForm(QWidget* parent = nullptr, Chiusura chiusura = Chiusura::Rifiutata);

    ui::ListBox* List1;

    // Appends a line to the monitor and brings it into view.
    void monitor(const std::string& riga);
    Monitor monitorFn() {
        return [this](const std::string& r) { monitor(r); };
    }
};

// One step of a cycle: a failure becomes the monitor line `chi` + ": " + its description,
// and the cycle goes on. True when the step ended without one.
bool passo(const Monitor& m, const std::string& chi, const std::function<void()>& f);

} // namespace links

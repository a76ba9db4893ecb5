#pragma once
// The window of a resident link: it lives as long as its process, runs the link's cycle on a
// 5-second timer, and refuses every request to close it ("&Esci", the window system, a failed
// start-up), minimising itself instead. The process is ended from outside only.
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

#include <exception>
#include <functional>
#include <string>
#include <vector>

namespace framework {

inline constexpr int kIntervalloCiclo = 5000;  // ms
inline constexpr char kNonChiudibile[] = "Il programma NON può essere chiuso!";
inline constexpr char kTitoloChiusura[] = "Chiusura";
inline constexpr char kInserireDisco[] = "Inserire il disco!";
inline constexpr int kDriveNonPronto = 71;

class ResidentForm : public ui::Form {
public:
    // Permessa: a sizable window that closes as any other (a link that may be ended by its clerk).
    enum class Chiusura { Rifiutata, Permessa };
    explicit ResidentForm(QWidget* parent = nullptr, Chiusura chiusura = Chiusura::Rifiutata);

    // Runs at every tick of Timer1; the interval is set back to 5000 ms after each cycle.
    void setCycle(std::function<void()> cycle) { cycle_ = std::move(cycle); }
    // One tick as the timer gives it: skipped only while a cycle or a transfer is still at work.
    // A box left open (the refusal, a print menu, the error of an earlier cycle) stops nothing.
    bool tick() { return Timer1.tick(); }

    // Runs `work` unless a cycle or another such run is still going on: a cycle and a transfer
    // never overlap. What the work has to show the clerk when it is done (its errors, the
    // question and print menu of its error list) goes through `dopo` and waits until the work
    // has ended, so that a box the clerk leaves open holds no cycle. False when it did not run.
    bool esclusivo(const std::function<void()>& work);

    // Runs `show` now, or after the work that esclusivo is running has ended. While an earlier
    // one is still open, the newest run's waits for it (an older run's that never showed is
    // dropped: the same failure comes again at each cycle, and one box a failure is enough).
    void dopo(std::function<void()> show);

    // "&Riduci": minimised without a word.
    void Riduci();
    // Every request to close ends here: the message, then the window minimised.
    void rifiutaChiusura();

    // Runs the Load sequence; a failure skips the rest of it, is shown ("Inserire il disco!"
    // for error 71, else its description titled with its number), and the form then asks to
    // close, which is refused. False when it failed.
    bool carica(const std::function<void()>& load);

    ui::Timer Timer1;

    void reject() override;  // refused too, as every other way of closing

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void mostraRinviati();

    std::function<void()> cycle_;
    bool occupato_ = false;
    std::vector<std::function<void()>> corso_;     // of the work still running
    std::vector<std::function<void()>> rinviati_;  // of the last work ended, not shown yet
    bool mostrando_ = false;
    Chiusura chiusura_ = Chiusura::Rifiutata;
};

// The number a failure is shown with (0 when it carries none).
int numeroErrore(const std::exception& e);
// A failure as the links show it: "Inserire il disco!" for error 71, else its description
// titled with its number, with the exclamation icon; raised inside a resident form's cycle or
// transfer, it is shown once that work has ended.
void mostraErrore(const std::exception& e);

} // namespace framework

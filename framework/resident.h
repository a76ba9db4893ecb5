#pragma once
// The window of a resident link: it lives as long as its process, runs the link's cycle on a
// 5-second timer, and refuses every request to close it ("&Esci", the window system, a failed
// start-up), minimising itself instead. The process is ended from outside only.
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

#include <exception>
#include <functional>
#include <string>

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
    // One tick as the timer gives it: skipped while a cycle or a message box is still open.
    bool tick() { return Timer1.tick(); }

    // Runs `work` unless a cycle or another such run is still going on (a print menu opened by
    // a transfer gives the timer its chance): a cycle and a transfer never overlap. False when
    // it did not run.
    bool esclusivo(const std::function<void()>& work);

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
    std::function<void()> cycle_;
    bool occupato_ = false;
    Chiusura chiusura_ = Chiusura::Rifiutata;
};

// The number a failure is shown with (0 when it carries none).
int numeroErrore(const std::exception& e);
// A failure as the links show it: "Inserire il disco!" for error 71, else its description
// titled with its number, with the exclamation icon.
void mostraErrore(const std::exception& e);

} // namespace framework

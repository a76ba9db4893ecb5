#pragma once
// The start-up sequence of a report program (`AvvioProgramma`), the management password
// prompt (`PasswdSecurity`, "Direzione") and the access check of the desk form
// (`VerificaAccesso`). Every program's variant is a set of options of the one sequence.
#include "framework/program_state.h"

#include "platform/ui/form.h"

#include <QFrame>

#include <filesystem>
#include <functional>
#include <optional>

namespace framework {

// The scrambler's offset and the check number's factor and addend from the site settings
// (OSTRIVO, section "SICUREZZA", keys "Spostamento", "Fattore", "Addendo"); a key that is
// missing or not a positive whole number keeps its default.
AccessKeys accessKeysFromSettings();

struct StartupOptions {
    bool optionLetters = true;      // 1: CodiceAssistenza of the registry's first row
    bool managementAccess = true;   // 2-4: Security.pwd and the prompt; without it access is granted
    bool emptyRegistryEnds = false; // a registry without rows ends the sequence before 2: no access
    std::function<void()> beforePrompt;  // opens the program's own archives before the prompt
    std::function<void()> prepare;       // 5: the program's own preparation, once access is granted
    bool monthTable = true;              // 6
    std::optional<int16_t> hotel = 1;    // 7: the current hotel; nothing leaves it as it is
    bool finishOnEveryActivation = false;  // 5-7 run at every activation of the desk, not at load
    bool keysFromSettings = true;        // AccessKeys from the site settings, else state.keys as given
    std::filesystem::path folder;        // the archives folder; empty: the current folder
    // Shows the prompt modally; tests put a stand-in here. Default: PasswdSecurity.
    std::function<void(ProgramState&)> prompt;

    // The programs without the prompt: month table and hotel 1, with or without the letters.
    static StartupOptions withoutAccess(bool readsLetters) {
        StartupOptions o;
        o.optionLetters = readsLetters;
        o.managementAccess = false;
        return o;
    }
};

// The prompt: a fixed dialog captioned "Direzione" without control box or taskbar entry;
// a 3-D frame holds Text1, which masks each character with "*" and takes at most 30.
// Activation decides whether to ask at all; Enter checks the typed password once and closes.
// Closing it any other way leaves the access flag empty, which counts as refused.
class PasswdSecurity : public ui::Form {
public:
    explicit PasswdSecurity(ProgramState& state, QWidget* parent = nullptr);
    ui::TextBox& Text1() { return *text1_; }

private:
    void onActivate();
    bool onEnter(ui::TextBox& box);
    ProgramState& state_;
    QFrame* frame_;
    ui::TextBox* text1_;
};

// Runs the sequence on `state`. True when access is granted and the sequence ran through.
// When AnagraficaHotels.mdb cannot be opened it says so in a message and leaves access
// refused, so the desk closes on its first activation and the program ends.
bool AvvioProgramma(ProgramState& state, const StartupOptions& options = {});

// Steps 5 to 7 (preparation, month table, hotel), once access is granted.
void finishStartup(ProgramState& state, const StartupOptions& options);

// The desk's activation: closes the desk (so the program ends) unless access is "S".
bool VerificaAccesso(ui::Form& desk, const ProgramState& state);

// Wires a desk form: runs AvvioProgramma now, as its load, and on every activation
// VerificaAccesso (and steps 5-7 when the options say so), then the desk's own `onActivate`.
void installStartup(ui::Form& desk, ProgramState& state, StartupOptions options = {},
                    std::function<void()> onActivate = {});

} // namespace framework

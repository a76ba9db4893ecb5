#include "framework/startup.h"

#include "framework/registry.h"

#include "platform/files/files.h"
#include "platform/shell/settings.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/text.h"

#include <QVBoxLayout>

#include <charconv>

namespace framework {
namespace {

template <class T>
T positiveSetting(std::string_view key, T fallback, long long highest) {
    const std::string v = shell::getSetting(shell::kApplication, "SICUREZZA", key);
    long long n = 0;
    const auto res = std::from_chars(v.data(), v.data() + v.size(), n);
    if (res.ec != std::errc() || res.ptr != v.data() + v.size() || n <= 0 || n > highest) return fallback;
    return static_cast<T>(n);
}

void showPrompt(ProgramState& state) {
    PasswdSecurity prompt(state);
    prompt.exec();
}

} // namespace

AccessKeys accessKeysFromSettings() {
    const AccessKeys d;
    AccessKeys k;
    k.offset = positiveSetting<int>("Spostamento", d.offset, 255);
    k.factor = positiveSetting<int32_t>("Fattore", d.factor, INT32_MAX);
    k.addend = positiveSetting<int32_t>("Addendo", d.addend, INT32_MAX);
    return k;
}

PasswdSecurity::PasswdSecurity(ProgramState& state, QWidget* parent)
    : ui::Form(parent, ui::Form::Frame::FixedNoClose), state_(state) {
    // A tool window: no taskbar entry, and no control box.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    setCaption("Direzione");
    setFixedTwips(3600, 1050);
    frame_ = new QFrame(this);
    frame_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    frame_->setLineWidth(2);
    text1_ = new ui::TextBox(frame_);
    text1_->setObjectName("Text1");
    text1_->setEchoMode(QLineEdit::Password);
    text1_->setStyleSheet("lineedit-password-character: 42");  // "*"
    text1_->setMaxChars(30);
    text1_->setOnEnter([this](ui::TextBox& box) { return onEnter(box); });
    auto* inner = new QVBoxLayout(frame_);
    inner->setContentsMargins(10, 10, 10, 10);
    inner->addWidget(text1_);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(6, 6, 6, 6);
    outer->addWidget(frame_);
    setOnActivate([this] { onActivate(); });
}

void PasswdSecurity::onActivate() {
    if (!promptAsks(state_.CodiceAssistenza, state_.password)) {
        state_.AccessoDirezione = "S";
        done(QDialog::Accepted);
        return;
    }
    text1_->setFocus();
}

bool PasswdSecurity::onEnter(ui::TextBox& box) {
    std::string typed = box.value();
    state_.AccessoDirezione = checkPassword(typed, state_.password, state_.keys, state_.forms.sistema);
    box.setValue(typed);
    // One attempt only, and no message either way.
    done(state_.accessGranted() ? QDialog::Accepted : QDialog::Rejected);
    box.clear();
    return false;
}

bool AvvioProgramma(ProgramState& state, const StartupOptions& options) {
    const std::filesystem::path folder = options.folder.empty() ? files::archivesFolder() : options.folder;
    if (options.optionLetters || options.emptyRegistryEnds) {
        std::optional<std::string> letters;
        try {
            letters = startupOptionLetters(folder);
        } catch (const std::exception& e) {
            ui::dialogs().message("Impossibile aprire l'archivio degli alberghi AnagraficaHotels.mdb.\r\n" +
                                      std::string(e.what()) +
                                      "\r\nIl programma viene chiuso.",
                                  "Avvio del programma", ui::Icon::Critical);
            return false;
        }
        if (!letters && options.emptyRegistryEnds) return false;
        if (options.optionLetters) state.CodiceAssistenza = letters.value_or("");
    }
    if (!options.managementAccess) {
        state.AccessoDirezione = "S";
    } else {
        if (options.keysFromSettings) state.keys = accessKeysFromSettings();
        state.password = readSecurityFile(folder, state.keys);
        if (options.beforePrompt) options.beforePrompt();
        (options.prompt ? options.prompt : showPrompt)(state);
    }
    if (!state.accessGranted()) return false;
    if (!options.finishOnEveryActivation) finishStartup(state, options);
    return true;
}

void finishStartup(ProgramState& state, const StartupOptions& options) {
    if (options.prepare) options.prepare();
    if (options.monthTable) state.GiorniMese.fill();
    if (options.hotel) state.NumeroHotel = *options.hotel;
}

bool VerificaAccesso(ui::Form& desk, const ProgramState& state) {
    if (state.accessGranted()) return true;
    desk.done(QDialog::Rejected);
    return false;
}

void installStartup(ui::Form& desk, ProgramState& state, StartupOptions options, std::function<void()> onActivate) {
    AvvioProgramma(state, options);
    desk.setOnActivate([&desk, &state, options, onActivate] {
        if (!VerificaAccesso(desk, state)) return;
        if (options.finishOnEveryActivation) finishStartup(state, options);
        if (onActivate) onActivate();
    });
}

} // namespace framework

#include "testing/ui/shell_recorder.h"

namespace testing_ui {

ShellRecorder::ShellRecorder() : previous_(shell::setLauncher(this)) {}

ShellRecorder::~ShellRecorder() { shell::setLauncher(previous_); }

ShellRecorder& ShellRecorder::missing(const std::string& program) {
    missing_.insert(program);
    return *this;
}

ShellRecorder& ShellRecorder::exitCode(int code) {
    exitCode_ = code;
    return *this;
}

void ShellRecorder::record(Started::Kind kind, const shell::Command& c) {
    started_.push_back({kind, c});
    if (missing_.count(c.program))
        throw shell::Error("Impossibile avviare il programma '" + c.program + "': non trovato");
}

void ShellRecorder::start(const shell::Command& c) { record(Started::Kind::Start, c); }

int ShellRecorder::run(const shell::Command& c) {
    record(Started::Kind::Run, c);
    return exitCode_;
}

void ShellRecorder::open(const std::string& document, const std::string& folder) {
    record(Started::Kind::Open, shell::Command{document, {}, folder, shell::WindowStyle::Normal});
}

std::vector<std::string> ShellRecorder::lines() const {
    std::vector<std::string> out;
    for (const auto& s : started_) {
        std::string line = s.kind == Started::Kind::Start ? "start " : s.kind == Started::Kind::Run ? "run " : "open ";
        line += s.command.program;
        for (const auto& a : s.command.arguments) line += " " + a;
        if (!s.command.folder.empty()) line += " in " + s.command.folder;
        out.push_back(line);
    }
    return out;
}

} // namespace testing_ui

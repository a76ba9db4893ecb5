#pragma once
// A launcher that starts nothing and records every start, run and document opened; installs
// itself for its lifetime.
#include "platform/shell/shell.h"

#include <set>
#include <string>
#include <vector>

namespace testing_ui {

struct Started {
    enum class Kind { Start, Run, Open } kind = Kind::Start;
    shell::Command command;  // for Open: program = the document, folder = the working folder
};

class ShellRecorder : public shell::Launcher {
public:
    ShellRecorder();
    ~ShellRecorder() override;

    // Starting `program` (as named by the caller) fails as a missing program does.
    ShellRecorder& missing(const std::string& program);
    // The exit code that run() gives.
    ShellRecorder& exitCode(int code);

    void start(const shell::Command& c) override;
    int run(const shell::Command& c) override;
    void open(const std::string& document, const std::string& folder) override;
    // Every program but the missing ones.
    bool resolves(const std::string& program) override { return !missing_.count(program); }

    const std::vector<Started>& started() const { return started_; }
    // "start Tipora.exe", "run copia a b", "open doc\fd1.doc in dat": quick to compare.
    std::vector<std::string> lines() const;

private:
    void record(Started::Kind kind, const shell::Command& c);
    std::set<std::string> missing_;
    int exitCode_ = 0;
    std::vector<Started> started_;
    shell::Launcher* previous_;
};

} // namespace testing_ui

#pragma once
// Tipora.exe and the other outside programs are not there to start: a bench times the work
// that prepares their input, not the program itself.
#include "platform/shell/shell.h"

#include <string>

namespace bench {

// Starts nothing, installed for its lifetime.
class NoLauncher : public shell::Launcher {
public:
    NoLauncher() : previous_(shell::setLauncher(this)) {}
    ~NoLauncher() override { shell::setLauncher(previous_); }
    NoLauncher(const NoLauncher&) = delete;
    NoLauncher& operator=(const NoLauncher&) = delete;
    void start(const shell::Command&) override {}
    int run(const shell::Command&) override { return 0; }
    void open(const std::string&, const std::string&) override {}

private:
    shell::Launcher* previous_;
};

} // namespace bench

#pragma once
// Starting outside programs and opening documents. Programs are named as the forms name them
// ("Tipora.exe", "notepad", "Corvano.exe"); the launcher maps each name to a command of this
// machine, so the forms stay as they were and tests record the names.
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace shell {

// A failure the caller can show the clerk as it stands.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class WindowStyle { Normal, Minimised, Maximised, Hidden };

struct Command {
    std::string program;                 // Windows-1252, as the caller names it
    std::vector<std::string> arguments;  // each handed over as it is, never through a shell
    std::string folder;                  // working folder; "" the current one
    WindowStyle style = WindowStyle::Normal;
};

class Launcher {
public:
    virtual ~Launcher() = default;
    // Starts the program and returns at once; an Error when it cannot start.
    virtual void start(const Command& c) = 0;
    // Starts it and waits for its end; its exit code.
    virtual int run(const Command& c) = 0;
    // Opens a document with the application its type is set to, from `folder`.
    virtual void open(const std::string& document, const std::string& folder) = 0;
    // True when start() would find the program (the system's resolution of its name).
    virtual bool resolves(const std::string& program);
};

// The launcher the programs use: the system's, unless a test installed another.
Launcher& launcher();
// Installs `l` (nullptr puts the system's back) and returns the previous one.
Launcher* setLauncher(Launcher* l);

// Short forms of the calls the forms make.
void start(const std::string& program, const std::vector<std::string>& arguments = {},
           WindowStyle style = WindowStyle::Normal);
// A command line as the forms write it ("notepad errori.txt"): split by splitCommandLine().
void startCommandLine(std::string_view line, WindowStyle style = WindowStyle::Normal);
int run(const std::string& program, const std::vector<std::string>& arguments = {});
void openDocument(const std::string& document, const std::string& folder = "");
bool resolves(const std::string& program);

// Splits at blanks; double quotes group a part with blanks ("c:\Program Files\x.exe" a b).
std::vector<std::string> splitCommandLine(std::string_view line);

// The system's launcher. A program name maps to a command line through the settings
// (OSTRIVO.ini, section PROGRAMMI, key the name without ".exe", any case), else:
// Notepad, Word and Excel open their file arguments with the desktop's default application
// (xdg-open); any other name is looked up, as written and without ".exe", on the search path.
// A program is never taken from the working folder (the shared archives folder), nor from a
// relative path: only a full path or the search path's own folders. Documents open with the
// command of section DOCUMENTI, key the extension (".doc"), else with xdg-open. A command's
// folder is resolved from the archives folder unless it is a full path.
class SystemLauncher : public Launcher {
public:
    void start(const Command& c) override;
    int run(const Command& c) override;
    void open(const std::string& document, const std::string& folder) override;

    // The program and leading arguments a name maps to; an Error when it maps to nothing.
    static std::vector<std::string> resolve(const std::string& program);
};

} // namespace shell

namespace shell {

// Held for the life of the program so that a second start on this workstation can tell that
// one is already running (a lock file in the user's runtime folder, freed if the holder dies).
class SingleInstance {
public:
    explicit SingleInstance(const std::string& programName);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;
    // False when another process of this user holds the name.
    bool first() const { return first_; }

private:
    struct Lock;
    std::unique_ptr<Lock> lock_;
    bool first_ = false;
};

} // namespace shell

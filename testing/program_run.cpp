/*
 * Starts a program with fork and exec and gathers how it ended. startProgram hands back a pid and
 * the name of a temporary file that takes the child's standard error. finishProgram polls that
 * pid, then reads and deletes the file, so a started program has to be passed to it once.
 * runProgram does both in turn, while leftovers only looks at file names in a folder.
 */
#include "testing/program_run.h"

#include "platform/files/work_copy.h"

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {

StartedProgram startProgram(const std::filesystem::path& exe, const std::filesystem::path& folder,
                            const std::vector<std::pair<std::string, std::string>>& env,
                            const std::vector<std::string>& args, const std::function<void()>& inChild) {
    StartedProgram p;
    // mkstemp writes the final name over the X's, so this must be a writable array.
    char errName[] = "/tmp/suite-program-errXXXXXX";
    int errFd = ::mkstemp(errName);
    if (errFd < 0) return p;
    p.errorsFile = errName;
    // Made before the fork: the child only execs.
    std::vector<char*> argv{const_cast<char*>(exe.c_str())};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t child = ::fork();
    if (child == 0) {
        ::dup2(errFd, 2);
        int devNull = ::open("/dev/null", O_RDWR);
        ::dup2(devNull, 0);
        ::dup2(devNull, 1);
        // From here a relative `exe` is looked up from `folder`. Status 126 means the folder could
        // not be entered, 127 that the exec failed; _exit skips the exit handlers and stream
        // buffers copied from the parent.
        if (::chdir(folder.c_str()) != 0) ::_exit(126);
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        // Applied after the platform setting, so `env` can override it.
        for (const auto& [name, value] : env) {
            if (value.empty()) ::unsetenv(name.c_str());
            else ::setenv(name.c_str(), value.c_str(), 1);
        }
        if (inChild) inChild();
        ::execv(exe.c_str(), argv.data());
        ::_exit(127);
    }
    ::close(errFd);
    p.pid = child;
    return p;
}

ProgramEnd finishProgram(StartedProgram& p, std::chrono::steady_clock::time_point deadline) {
    ProgramEnd end;
    if (p.pid <= 0) return end;
    int status = 0;
    while (true) {
        // Asked before the clock is read: a program that has already ended counts as ended even
        // past the deadline.
        pid_t done = ::waitpid(p.pid, &status, WNOHANG);
        if (done == p.pid) break;
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(p.pid, SIGKILL);
            ::waitpid(p.pid, &status, 0);
            // `exited` and `signal` keep their defaults here, so the runner's own SIGKILL is not
            // reported as a crash.
            end.timedOut = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // The pid is reaped and may be reused; -1 makes a second call return at once.
    p.pid = -1;
    if (!end.timedOut) {
        end.exited = WIFEXITED(status);
        if (end.exited) end.code = WEXITSTATUS(status);
        if (WIFSIGNALED(status)) end.signal = WTERMSIG(status);
    }
    std::ifstream err(p.errorsFile, std::ios::binary);
    std::ostringstream text;
    text << err.rdbuf();
    end.errors = text.str();
    ::unlink(p.errorsFile.c_str());
    return end;
}

ProgramEnd runProgram(const std::filesystem::path& exe, const std::filesystem::path& folder,
                      const std::vector<std::pair<std::string, std::string>>& env,
                      std::chrono::milliseconds timeout, const std::vector<std::string>& args) {
    StartedProgram p = startProgram(exe, folder, env, args);
    return finishProgram(p, std::chrono::steady_clock::now() + timeout);
}

std::vector<std::string> leftovers(const std::filesystem::path& folder) {
    // Six hex digits, a 9, then two more: "a.mdb-mj0A1B2C9D3" matches, lower-case digits do not.
    static const std::regex superJournal(".+-mj[0-9A-F]{6}9[0-9A-F]{2}");
    std::vector<std::string> out;
    std::error_code ec;
    // A folder that cannot be opened gives an empty list, not an exception.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        files::WorkCopyOwner owner;
        if (std::regex_match(name, superJournal) || files::workCopyOwner(name, owner)) out.push_back(name);
    }
    return out;
}

} // namespace testing_support

/*
 * Gives a test its own MariaDB server in a fresh temporary folder, reached through a Unix socket
 * and through an ODBC data source written for it. The constructor runs start, whose steps return
 * an error text, empty meaning success; any failure leads to stop. Helper programs run as child
 * processes with a time limit, and their output goes to files in the folder, which the error texts
 * quote. The ODBC variables are changed for the whole test process, so the destructor puts them
 * back.
 */
#include "testing/mariadb/private_mariadb.h"

#include "platform/text/cp1252.h"

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <pwd.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

fs::path findProgram(const std::string& name) {
    std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    // Server programs often live in sbin, which a user's PATH may lack. Added last, so PATH is
    // searched first.
    path += ":/usr/sbin:/usr/bin:/sbin:/bin";
    std::stringstream dirs(path);
    for (std::string d; std::getline(dirs, d, ':');) {
        fs::path p = fs::path(d) / name;
        if (!d.empty() && ::access(p.c_str(), X_OK) == 0) return p;
    }
    return {};
}

fs::path findDriver() {
    std::error_code ec;
    for (const char* base : {"/usr/lib", "/usr/lib64", "/usr/local/lib"}) {
        for (const char* sub : {"odbc/libmaodbc.so", "libmaodbc.so"}) {
            fs::path p = fs::path(base) / sub;
            if (fs::exists(p, ec)) return p;
        }
        // Finds the folders named after a platform, as in
        // /usr/lib/x86_64-linux-gnu/odbc/libmaodbc.so. With ec, a base that does not exist gives
        // an empty loop instead of an exception.
        for (const auto& e : fs::directory_iterator(base, ec)) {
            fs::path p = e.path() / "odbc" / "libmaodbc.so";
            if (fs::exists(p, ec)) return p;
        }
    }
    return {};
}

std::string userName() {
    const passwd* pw = ::getpwuid(::geteuid());
    return pw ? pw->pw_name : "root";
}

// args[0] must be a full path, since execv does not search PATH; a program that cannot be started
// shows as exit code 127. The output file is appended to, so repeated runs with one file add up.
pid_t spawn(const std::vector<std::string>& args, const fs::path& output) {
    pid_t child = ::fork();
    if (child == 0) {
        int out = ::open(output.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        int in = ::open("/dev/null", O_RDONLY);
        ::dup2(in, 0);
        ::dup2(out, 1);
        ::dup2(out, 2);
        ::setpgid(0, 0);
        // The server goes with the test, even one that dies.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        std::vector<char*> argv;
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    return child;
}

// The exit code, or -1 when it ran past `timeout` (then killed).
int waitFor(pid_t child, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    int status = 0;
    while (true) {
        pid_t done = ::waitpid(child, &status, WNOHANG);
        // A child ended by a signal gives -1 as well, so -1 means "no exit code", not only "too
        // late".
        if (done == child) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        if (done < 0) return -1;
        // spawn puts the child in a group of its own, so the negative pid also reaches the
        // processes it started. The plain kill covers a child that has not made its group yet, and
        // the last wait reaps it.
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(-child, SIGKILL);
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(20ms);
    }
}

int run(const std::vector<std::string>& args, const fs::path& output, std::chrono::milliseconds timeout) {
    pid_t child = spawn(args, output);
    return child < 0 ? -1 : waitFor(child, timeout);
}

// A small InnoDB that does not sync: the server lives for one test.
std::vector<std::string> quickOptions() {
    // Given to both the install and the server, so both work with the same log size.
    return {"--innodb-log-file-size=4M", "--innodb-buffer-pool-size=16M", "--innodb-flush-method=nosync",
            "--innodb-flush-log-at-trx-commit=0"};
}

std::string randomPassword() {
    std::random_device rd;
    std::mt19937 rng(rd());
    // Only letters and digits, without look-alikes such as l, 1, O and 0: the password stands
    // unescaped in an SQL literal and in the connection text, where a quote or a semicolon would
    // end it. The -1 below leaves out the closing NUL.
    const char letters[] = "abcdefghijkmnpqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    std::string p = "Pw";
    for (int i = 0; i < 14; ++i) p += letters[rng() % (sizeof letters - 1)];
    return p;
}

} // namespace

PrivateMariaDb::PrivateMariaDb() {
    // A failure does not throw but stays in error_. The folder with its logs remains until the
    // destructor.
    error_ = start();
    if (!error_.empty()) stop();
}

PrivateMariaDb::~PrivateMariaDb() {
    // First the server, which still writes into the folder removed below.
    stop();
    auto restore = [](const char* name, bool had, const std::string& old) {
        if (had) ::setenv(name, old.c_str(), 1);
        else ::unsetenv(name);
    };
    restore("ODBCSYSINI", hadSysIni_, oldSysIni_);
    restore("ODBCINI", hadIni_, oldIni_);
    std::error_code ec;
    if (!folder_.empty()) fs::remove_all(folder_, ec);
}

std::string PrivateMariaDb::connectionText() const {
    // Names no server or socket: the driver manager finds them under the DSN in the odbc.ini that
    // start writes.
    return "DSN=" + dsn() + ";UID=" + user() + ";PWD=" + password_ + ";";
}

std::vector<fs::path> PrivateMariaDb::logs() const { return {folder_ / "error.log", folder_ / "general.log"}; }

std::string PrivateMariaDb::start() {
    const fs::path mariadbd = findProgram("mariadbd"), install = findProgram("mariadb-install-db"),
                   client = findProgram("mariadb"), admin = findProgram("mariadb-admin");
    const fs::path driver = findDriver();
    // Checked before anything is created, so a missing package leaves no folder behind.
    if (mariadbd.empty() || install.empty() || client.empty() || admin.empty())
        return "MariaDB non installato (mariadb-server): manca mariadbd, mariadb-install-db, mariadb o mariadb-admin";
    if (driver.empty()) return "driver ODBC di MariaDB non installato (odbc-mariadb): manca libmaodbc.so";

    // A short path: a socket's name has room for about a hundred characters.
    char name[] = "/tmp/suite-mdb-XXXXXX";
    // mkdtemp writes the final name over the X's, hence the copy into folder_ afterwards. On
    // failure folder_ stays empty and the destructor removes nothing.
    if (!::mkdtemp(name)) return "impossibile creare la cartella temporanea del server";
    folder_ = name;
    socket_ = folder_ / "s";
    password_ = randomPassword();
    const fs::path data = folder_ / "data", log = folder_ / "error.log";
    const std::string osUser = userName();

    // --no-defaults has to be the first option; it keeps the machine's own settings out. The
    // "normal" method gives root an empty password, which is why the later -uroot calls pass none.
    std::vector<std::string> args = {install.string(), "--no-defaults", "--datadir=" + data.string(),
                                     "--user=" + osUser, "--auth-root-authentication-method=normal",
                                     "--skip-test-db", "--skip-name-resolve"};
    for (const auto& o : quickOptions()) args.push_back(o);
    if (run(args, folder_ / "install.log", 90s) != 0)
        return "mariadb-install-db non riuscito: " + readAll(folder_ / "install.log").substr(0, 2000);

    // With networking off there is no port to clash over, so several of these servers can run side
    // by side.
    args = {mariadbd.string(), "--no-defaults", "--datadir=" + data.string(), "--socket=" + socket_.string(),
            "--skip-networking", "--skip-name-resolve", "--user=" + osUser, "--pid-file=" + (folder_ / "pid").string(),
            "--log-error=" + log.string(), "--general-log-file=" + (folder_ / "general.log").string()};
    for (const auto& o : quickOptions()) args.push_back(o);
    pid_ = spawn(args, folder_ / "server.out");
    if (pid_ < 0) return "impossibile avviare mariadbd";

    // Up when it answers on its socket, within a bounded wait.
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    bool up = false;
    while (std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        if (::waitpid(pid_, &status, WNOHANG) == pid_) {
            // waitpid has already reaped the server. Clearing the pid keeps stop() from signalling
            // a number the system may have given to another process.
            pid_ = -1;
            return "mariadbd si è fermato all'avvio: " + readAll(log).substr(0, 2000);
        }
        std::error_code ec;
        // The socket file spares useless pings but does not prove the server answers. A ping may
        // take 10 s itself, so one begun at 59 s can stretch the wait to about 69.
        if (fs::exists(socket_, ec) &&
            run({admin.string(), "--no-defaults", "--socket=" + socket_.string(), "-uroot", "--connect-timeout=5", "ping"},
                folder_ / "ping.log", 10s) == 0) {
            up = true;
            break;
        }
        std::this_thread::sleep_for(50ms);
    }
    if (!up) return "mariadbd non risponde sul suo socket entro 60 secondi: " + readAll(log).substr(0, 2000);

    // general_log is switched on last, so general.log starts after the CREATE USER with its
    // password.
    std::string setup = sql("CREATE DATABASE " + database() + " CHARACTER SET utf8mb4; CREATE USER '" + user() +
                            "'@'localhost' IDENTIFIED BY '" + password_ + "'; GRANT ALL ON " + database() + ".* TO '" +
                            user() + "'@'localhost'; SET GLOBAL general_log = 1;");
    if (!setup.empty()) return "preparazione della base dati non riuscita: " + setup;

    {
        // The block closes both streams, so the files are complete before a driver manager reads
        // them. The section name here is what Driver= in odbc.ini refers to.
        std::ofstream inst(folder_ / "odbcinst.ini");
        inst << "[MariaDB Suite]\nDriver=" << driver.string() << "\n";
        std::ofstream ini(folder_ / "odbc.ini");
        ini << "[" << dsn() << "]\nDriver=MariaDB Suite\nServer=localhost\nSocket=" << socket_.string()
            << "\nDatabase=" << database() << "\n";
    }
    if (const char* v = std::getenv("ODBCSYSINI")) {
        hadSysIni_ = true;
        // Copied before the setenv below, which may make the pointer from getenv stale.
        oldSysIni_ = v;
    }
    if (const char* v = std::getenv("ODBCINI")) {
        hadIni_ = true;
        oldIni_ = v;
    }
    ::setenv("ODBCSYSINI", folder_.c_str(), 1);
    ::setenv("ODBCINI", (folder_ / "odbc.ini").c_str(), 1);
    return {};
}

std::string PrivateMariaDb::sql(const std::string& statements) {
    const fs::path client = findProgram("mariadb");
    const fs::path out = folder_ / "client.log";
    std::error_code ec;
    // spawn appends, so the old log must go, or an error would quote earlier calls too.
    fs::remove(out, ec);
    // The statements travel as one argument with no shell between, so their quotes need no
    // escaping. They come in as Windows-1252 and the client is told to expect UTF-8.
    int rc = run({client.string(), "--no-defaults", "--socket=" + socket_.string(), "-uroot", "--connect-timeout=10",
                  "--default-character-set=utf8mb4", "--batch", "-e", text::cp1252ToUtf8(statements)},
                 out, 60s);
    if (rc == 0) return {};
    std::string words = readAll(out);
    // Empty means success to the callers, so a silent failure, such as a client killed at its time
    // limit, still needs words.
    return words.empty() ? "il client non ha risposto" : words;
}

void PrivateMariaDb::stop() {
    // Makes a second call do nothing: after a failed start the constructor calls this, and the
    // destructor calls it again.
    if (pid_ <= 0) return;
    const fs::path admin = findProgram("mariadb-admin");
    // The result of the shutdown request is not looked at; whether the server really ends within
    // the wait below decides.
    if (!admin.empty())
        run({admin.string(), "--no-defaults", "--socket=" + socket_.string(), "-uroot", "--connect-timeout=5",
             "shutdown"},
            folder_ / "stop.log", 20s);
    if (waitFor(pid_, 20s) == -1) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    pid_ = -1;
}

} // namespace testing_support

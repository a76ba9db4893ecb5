#include "platform/shell/shell.h"

#include "platform/files/files.h"
#include "platform/shell/settings.h"
#include "platform/text/casefold.h"
#include "platform/text/cp1252.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

#include <utility>

namespace shell {

namespace {

Launcher* installed = nullptr;

QString qs(std::string_view s) { return QString::fromStdU16String(text::cp1252ToUtf16(s)); }
QString qpath(const std::filesystem::path& p) { return QString::fromStdString(p.string()); }

std::filesystem::path workingFolder(const std::string& folder) {
    std::filesystem::path base = files::archivesFolder();
    if (folder.empty()) return base;
    std::filesystem::path p = folder.front() == '/' ? files::toPath(folder) : files::resolve(base, folder);
    std::error_code ec;
    return std::filesystem::is_directory(p, ec) ? p : base;
}

std::string withoutExe(std::string_view name) {
    std::string s(name);
    if (s.size() > 4 && text::equalsNoCase(s.substr(s.size() - 4), ".exe")) s.resize(s.size() - 4);
    return s;
}

std::string lastComponent(std::string_view name) {
    size_t cut = name.find_last_of("\\/");
    return std::string(cut == std::string_view::npos ? name : name.substr(cut + 1));
}

bool executable(const std::filesystem::path& p) {
    QFileInfo info(qpath(p));
    return info.isFile() && info.isExecutable();
}

// The folders of the search path that name a place of their own: an empty or relative entry
// would stand for the working folder, the shared archives folder.
QStringList searchPath() {
    QStringList folders;
    for (const QString& f : qEnvironmentVariable("PATH").split(QLatin1Char(':'), Qt::SkipEmptyParts))
        if (QDir::isAbsolutePath(f)) folders << f;
    return folders;
}

// The executable a name stands for, "" when there is none: a full path as it stands, a bare
// name (with or without ".exe", in its case or in small letters) on the search path only.
// Never the working folder: it is the archives folder every workstation shares, where a
// program left by anybody would run in place of the one meant.
QString findProgram(const std::string& name) {
    if (!name.empty() && name.front() == '/') {
        for (const std::string& candidate : {name, withoutExe(name)}) {
            std::filesystem::path p = files::toPath(candidate);
            if (executable(p)) return qpath(p);
        }
        return {};
    }
    if (name.find_first_of("\\/") != std::string::npos) return {};
    const QStringList folders = searchPath();
    if (folders.isEmpty()) return {};
    for (const std::string& candidate : {name, withoutExe(name)})
        for (const std::string& spelled : {candidate, text::lower(candidate)}) {
            QString found = QStandardPaths::findExecutable(qs(spelled), folders);
            if (!found.isEmpty()) return found;
        }
    return {};
}

std::string cannotStart(const std::string& program, const std::string& why) {
    return "Impossibile avviare il programma '" + program + "': " + why;
}

// The file `name` stands for from `folder`, matched whatever its case; empty when there is none.
std::filesystem::path existingFile(const std::string& name, const std::filesystem::path& folder) {
    if (name.empty()) return {};
    try {
        std::filesystem::path p = name.front() == '/' ? files::toPath(name) : files::resolve(folder, name);
        std::error_code ec;
        return std::filesystem::is_regular_file(p, ec) ? p : std::filesystem::path();
    } catch (const files::Error&) {
        return {};
    }
}

// Notepad offers to create a file it cannot find, and the forms rely on it to write a settings
// text the first time; the desktop's openers refuse a missing file, so it is created empty here.
// Only a plain file name of the working folder; "" when it cannot be made.
std::filesystem::path newTextFile(const std::string& name, const std::filesystem::path& folder) {
    try {
        std::filesystem::path p = folder / files::toPath(files::checkedName(name));
        files::writeFile(p, "");
        return p;
    } catch (const files::Error&) {
        return {};
    }
}

// Notepad, Word and Excel: their arguments are documents.
bool isOpener(const std::string& program) {
    std::string key = withoutExe(lastComponent(program));
    for (const char* opener : {"notepad", "winword", "excel"})
        if (text::equalsNoCase(key, opener)) return true;
    return false;
}

struct Prepared {
    QString program;
    QStringList arguments;
    QString folder;
};

Prepared prepare(const Command& c) {
    std::vector<std::string> line = SystemLauncher::resolve(c.program);
    Prepared p;
    p.program = qs(line.front());
    for (size_t i = 1; i < line.size(); ++i) p.arguments << qs(line[i]);
    std::filesystem::path where = workingFolder(c.folder);
    // A document named in another case than on disk is still found, as on Windows.
    bool documents = isOpener(c.program);
    bool notepad = text::equalsNoCase(withoutExe(lastComponent(c.program)), "notepad");
    for (const auto& a : c.arguments) {
        std::filesystem::path file = documents ? existingFile(a, where) : std::filesystem::path();
        if (notepad && file.empty()) file = newTextFile(a, where);
        p.arguments << (file.empty() ? qs(a) : qpath(file));
    }
    p.folder = qpath(where);
    return p;
}

} // namespace

Launcher& launcher() {
    static SystemLauncher system;
    return installed ? *installed : system;
}

Launcher* setLauncher(Launcher* l) { return std::exchange(installed, l); }

void start(const std::string& program, const std::vector<std::string>& arguments, WindowStyle style) {
    launcher().start(Command{program, arguments, "", style});
}

void startCommandLine(std::string_view line, WindowStyle style) {
    std::vector<std::string> parts = splitCommandLine(line);
    if (parts.empty()) throw Error(cannotStart("", "nessun comando"));
    std::string program = parts.front();
    parts.erase(parts.begin());
    launcher().start(Command{program, parts, "", style});
}

int run(const std::string& program, const std::vector<std::string>& arguments) {
    return launcher().run(Command{program, arguments, "", WindowStyle::Normal});
}

void openDocument(const std::string& document, const std::string& folder) { launcher().open(document, folder); }

std::vector<std::string> splitCommandLine(std::string_view line) {
    std::vector<std::string> parts;
    std::string current;
    bool quoted = false, any = false;
    for (char c : line) {
        if (c == '"') {
            quoted = !quoted;
            any = true;
        } else if ((c == ' ' || c == '\t') && !quoted) {
            if (any) parts.push_back(current);
            current.clear();
            any = false;
        } else {
            current.push_back(c);
            any = true;
        }
    }
    if (any) parts.push_back(current);
    return parts;
}

std::vector<std::string> SystemLauncher::resolve(const std::string& program) {
    std::string key = withoutExe(lastComponent(program));
    if (key.empty()) throw Error(cannotStart(program, "nome mancante"));
    // A value of blanks names no command: as if there were none.
    std::vector<std::string> line = splitCommandLine(getSetting(kApplication, "PROGRAMMI", key));
    if (!line.empty()) {
        QString found = findProgram(line.front());
        if (found.isEmpty()) throw Error(cannotStart(program, "'" + line.front() + "' non trovato"));
        line.front() = text::utf16ToCp1252(found.toStdU16String());
        return line;
    }
    if (isOpener(program)) return {"xdg-open"};
    QString found = findProgram(program);
    if (found.isEmpty()) throw Error(cannotStart(program, "non trovato"));
    return {text::utf16ToCp1252(found.toStdU16String())};
}

void SystemLauncher::start(const Command& c) {
    Prepared p = prepare(c);
    if (!QProcess::startDetached(p.program, p.arguments, p.folder))
        throw Error(cannotStart(c.program, "avvio non riuscito"));
}

int SystemLauncher::run(const Command& c) {
    Prepared p = prepare(c);
    QProcess process;
    process.setWorkingDirectory(p.folder);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(p.program, p.arguments);
    if (!process.waitForStarted(-1)) throw Error(cannotStart(c.program, "avvio non riuscito"));
    process.waitForFinished(-1);
    if (process.exitStatus() != QProcess::NormalExit) throw Error("Il programma '" + c.program + "' si è interrotto");
    return process.exitCode();
}

void SystemLauncher::open(const std::string& document, const std::string& folder) {
    std::filesystem::path file = files::resolve(files::archivesFolder(), document);
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) throw Error("Documento non trovato: " + document);
    std::string extension = files::fromPath(file.extension());
    std::vector<std::string> line =
        extension.empty() ? std::vector<std::string>{} : splitCommandLine(getSetting(kApplication, "DOCUMENTI", extension));
    if (line.empty()) line = {"xdg-open"};
    QString program = findProgram(line.front());
    if (program.isEmpty()) throw Error("Impossibile aprire il documento '" + document + "': '" + line.front() + "' non trovato");
    QStringList arguments;
    for (size_t i = 1; i < line.size(); ++i) arguments << qs(line[i]);
    arguments << qpath(std::filesystem::absolute(file));
    if (!QProcess::startDetached(program, arguments, qpath(workingFolder(folder))))
        throw Error("Impossibile aprire il documento '" + document + "'");
}

} // namespace shell

namespace shell {

struct SingleInstance::Lock {
    explicit Lock(const QString& file) : lock(file) {}
    QLockFile lock;
};

SingleInstance::SingleInstance(const std::string& programName) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) folder = QDir::tempPath();
    QDir().mkpath(folder);
    lock_ = std::make_unique<Lock>(folder + "/ostrivo-" + qs(text::lower(programName)) + ".lock");
    lock_->lock.setStaleLockTime(0);
    first_ = lock_->lock.tryLock(0);
}

SingleInstance::~SingleInstance() = default;

} // namespace shell

namespace shell {

bool Launcher::resolves(const std::string& program) {
    try {
        SystemLauncher::resolve(program);
        return true;
    } catch (const Error&) {
        return false;
    }
}

bool resolves(const std::string& program) { return launcher().resolves(program); }

} // namespace shell

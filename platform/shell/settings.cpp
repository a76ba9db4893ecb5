#include "platform/shell/settings.h"

#include "platform/text/casefold.h"
#include "platform/text/cp1252.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

#include <cstdlib>

namespace shell {

namespace {

QString qs(std::string_view s) { return QString::fromStdU16String(text::cp1252ToUtf16(s)); }
std::string cp(const QString& s) { return text::utf16ToCp1252(s.toStdU16String()); }

// QSettings splits names at '/' and '\'; the registry allows neither in a value name.
QString safeName(std::string_view s) {
    QString q = qs(s);
    q.replace('/', '_');
    q.replace('\\', '_');
    return q;
}

// The spelling already stored for `name` among `names`, else `name` itself.
QString stored(const QStringList& names, std::string_view name) {
    QString wanted = safeName(name);
    for (const QString& n : names)
        if (text::equalsNoCase(cp(n), cp(wanted))) return n;
    return wanted;
}

// The file holds the values as the registry shows them, with no escapes, so that a path
// written by hand (C:\Dati, \\server\dati) reads back as it stands: Qt's own INI format
// would take its backslashes for escapes. A value with blanks at either end is quoted.
bool readIni(QIODevice& device, QSettings::SettingsMap& map) {
    QString section;
    for (QString line : QString::fromUtf8(device.readAll()).split('\n')) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(';') || line.startsWith('#')) continue;
        if (line.startsWith('[') && line.endsWith(']')) {
            section = line.mid(1, line.size() - 2).trimmed();
            continue;
        }
        qsizetype eq = line.indexOf('=');
        if (eq <= 0) continue;
        QString key = line.left(eq).trimmed();
        QString value = line.mid(eq + 1).trimmed();
        if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"')) value = value.mid(1, value.size() - 2);
        map.insert(section.isEmpty() ? key : section + '/' + key, value);
    }
    return true;
}

bool writeIni(QIODevice& device, const QSettings::SettingsMap& map) {
    QString out, section;
    bool first = true;
    // Keys outside any section first, or they would fall into the section above them.
    QList<QString> keys;
    for (const QString& k : map.keys()) if (!k.contains('/')) keys << k;
    for (const QString& k : map.keys()) if (k.contains('/')) keys << k;
    for (const QString& key : keys) {
        auto it = map.find(key);
        qsizetype slash = key.indexOf('/');
        QString group = slash < 0 ? QString() : key.left(slash);
        if (first || group != section) {
            if (!first) out += '\n';
            if (!group.isEmpty()) out += '[' + group + "]\n";
            section = group;
            first = false;
        }
        QString value = it.value().toString();
        if (value != value.trimmed() || (value.startsWith('"') && value.endsWith('"') && value.size() >= 2))
            value = '"' + value + '"';
        out += it.key().mid(slash + 1) + '=' + value + '\n';
    }
    QByteArray bytes = out.toUtf8();
    return device.write(bytes) == bytes.size();
}

QSettings::Format iniFormat() {
    static const QSettings::Format format = QSettings::registerFormat("ini", readIni, writeIni);
    return format;
}

struct Ini {
    explicit Ini(std::string_view application)
        : settings(QString::fromStdString(settingsFile(application).string()), iniFormat()) {}
    QString group(std::string_view section) { return stored(settings.childGroups(), section); }
    QSettings settings;
};

} // namespace

std::filesystem::path settingsFile(std::string_view application) {
    std::filesystem::path folder;
    if (const char* dir = std::getenv("SUITE_SETTINGS_DIR"); dir && *dir) folder = dir;
    else folder = std::filesystem::path(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation).toStdString()) / "ostrivo";
    return folder / (text::cp1252ToUtf8(application) + ".ini");
}

std::string getSetting(std::string_view application, std::string_view section, std::string_view key,
                       std::string_view defaultValue) {
    Ini ini(application);
    ini.settings.beginGroup(ini.group(section));
    QString k = stored(ini.settings.childKeys(), key);
    if (!ini.settings.contains(k)) return std::string(defaultValue);
    QVariant v = ini.settings.value(k);
    // A hand-written value with commas and no quotes reads back as a list.
    if (v.typeId() == QMetaType::QStringList) return cp(v.toStringList().join(','));
    return cp(v.toString());
}

void saveSetting(std::string_view application, std::string_view section, std::string_view key,
                 std::string_view value) {
    std::filesystem::create_directories(settingsFile(application).parent_path());
    Ini ini(application);
    ini.settings.beginGroup(ini.group(section));
    ini.settings.setValue(stored(ini.settings.childKeys(), key), qs(value));
    ini.settings.endGroup();
    ini.settings.sync();
}

void deleteSetting(std::string_view application, std::string_view section, std::string_view key) {
    Ini ini(application);
    QString group = ini.group(section);
    if (key.empty()) {
        ini.settings.remove(group);
    } else {
        ini.settings.beginGroup(group);
        ini.settings.remove(stored(ini.settings.childKeys(), key));
        ini.settings.endGroup();
    }
    ini.settings.sync();
}

bool settingIsTrue(std::string_view value, bool defaultValue) {
    if (text::equalsNoCase(value, "true")) return true;
    if (text::equalsNoCase(value, "false")) return false;
    return defaultValue;
}

} // namespace shell

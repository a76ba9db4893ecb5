/*
 * Names the files of the telephony folder, reads and writes the switch, the link state and the
 * log, and works out the expected access password. percorsi builds the set of paths that the other
 * functions are then given, whole or one by one. What has to last between calls lives in the
 * files, and log entries are appended under a named lock.
 */
#include "programs/telephony_common/file_telefonia.h"

#include "platform/files/line_file.h"
#include "platform/files/named_lock.h"
#include "platform/files/windows_path.h"
#include "platform/shell/settings.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace telefonia {

namespace {

FileTelefonia file(std::string_view cartella, const char* nome) {
    FileTelefonia f;
    f.testo = std::string(cartella) + "\\" + nome;
    try {
        f.percorso = files::filePath(f.testo);
    } catch (const std::exception&) {
        f.percorso = fs::path();  // a device or a share: every open then fails with the path's text
    }
    return f;
}

// At most nine characters keep std::stoi within an int; blanks, a plus sign or a lone minus are
// refused.
bool numeroIntero(const std::string& s, int& out) {
    if (s.empty() || s.size() > 9) return false;
    size_t i = s[0] == '-' ? 1 : 0;
    if (i == s.size()) return false;
    for (size_t j = i; j < s.size(); ++j)
        if (s[j] < '0' || s[j] > '9') return false;
    out = std::stoi(s);
    return true;
}

// Turns the empty path left by file() into error 52 at the moment of use, so percorsi can build
// the whole set even when a name has no local path.
void apribile(const FileTelefonia& f) {
    if (f.percorso.empty()) throw files::Error(52, "Nome di file non valido: " + f.testo);
}

} // namespace

Percorsi percorsi(std::string_view cartella) {
    Percorsi p;
    p.cartella = std::string(cartella);
    p.ini = file(cartella, "ZIDIRUROVO.INI");
    p.log = file(cartella, "ZIDIRUROVO.LOG");
    p.chk = file(cartella, "ZIDIRUROVO.CHK");
    p.telesem = file(cartella, "TELESEM");
    p.txt = file(cartella, "ZIDIRUROVO.TXT");
    p.str1 = file(cartella, "STR1.DAT");
    p.str2 = file(cartella, "STR2.DAT");
    return p;
}

bool preparaTelesem(const FileTelefonia& telesem) {
    apribile(telesem);
    if (files::exists(telesem.percorso) && files::length(telesem.percorso) > 0) {
        files::appendBytes(telesem.percorso, "");  // opened for appending, as each record does
        return false;
    }
    files::appendLine(telesem.percorso, "A ");
    return true;
}

const FileTelefonia& fileScelto(const Percorsi& p) {
    apribile(p.telesem);
    const auto righe = files::readLines(p.telesem.percorso);
    // An empty file and an empty first line both become character 0, which matches neither letter,
    // so they end in the error below.
    const char c = righe.empty() || righe[0].empty() ? '\0' : righe[0][0];
    // The result refers into p, which must outlive it.
    if (c == 'A') return p.str1;
    if (c == 'B') return p.str2;
    throw files::Error(52, "Il file " + p.telesem.testo + " non indica A o B", p.telesem.percorso);
}

void scriviStato(const fs::path& chk, bool aperto) {
    files::writeLines(chk, {aperto ? std::string("ON") : files::quoted("OFF")});
}

std::string leggiStato(const fs::path& chk) {
    try {
        const auto items = files::readItems(chk);
        return items.empty() ? std::string() : items[0];
    } catch (const files::Error&) {
        return {};
    }
}

Istante adesso() {
    const std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    localtime_r(&t, &tm);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

std::string timbro(const Istante& t) {
    char s[32];
    // 2026 gives 26; adding 100 before the second remainder keeps a negative year from printing a
    // minus sign.
    std::snprintf(s, sizeof s, "%02d%02d%02d%02d%02d%02d", ((t.anno % 100) + 100) % 100, t.mese % 100,
                  t.giorno % 100, t.ora % 100, t.minuti % 100, t.secondi % 100);
    return s;
}

void scriviRegistro(const fs::path& log, const Istante& t, std::string_view messaggio) {
    files::NamedLock lock(log.parent_path(), kLockRegistro);
    // An entry waits up to ten seconds for another holder of the lock, then fails with error 70
    // and writes nothing.
    if (!lock.lock(std::chrono::seconds(10)))
        throw files::Error(70, "Il registro " + files::fromPath(log) + " è occupato", log);
    files::appendLine(log, files::quoted(timbro(t) + " " + std::string(messaggio)));
}

std::string sbloccaPassword(std::string_view cifrata, int scostamento) {
    std::string s;
    // The double remainder also wraps below zero: code 3 less 7 is -4, stored as 252. Reading
    // unsigned char keeps codes above 127 positive.
    for (unsigned char c : cifrata) s.push_back(static_cast<char>(((c - scostamento) % 256 + 256) % 256));
    return s;
}

std::string cifraPassword(std::string_view chiara, int scostamento) { return sbloccaPassword(chiara, -scostamento); }

PasswordAttesa passwordAttesa() {
    const std::string sezione = std::string("OSTRIVO.ini [") + kSezionePassword + "] ";
    fs::path file;
    try {
        file = files::filePath(kFilePassword);
    } catch (const std::exception&) {
    }
    if (!file.empty() && files::exists(file) && !files::isFolder(file)) {
        int scostamento = 0;
        // The offset is checked before the file is read: going on with 0 would return the
        // scrambled line itself as the password.
        if (!numeroIntero(shell::getSetting(shell::kApplication, kSezionePassword, kChiaveScostamento), scostamento))
            return {std::nullopt, sezione + kChiaveScostamento};
        std::vector<std::string> righe;
        try {
            righe = files::readLines(file);
        } catch (const files::Error&) {
            return {std::nullopt, kFilePassword};  // never an empty password for a file that cannot be read
        }
        return {sbloccaPassword(righe.empty() ? std::string() : righe[0], scostamento), {}};
    }
    // The marker default stands for a missing setting, which an empty default could not tell from
    // an empty value.
    const std::string base = shell::getSetting(shell::kApplication, kSezionePassword, kChiavePassword, "\x01");
    if (base == "\x01") return {std::nullopt, sezione + kChiavePassword};
    return {base, {}};
}

} // namespace telefonia

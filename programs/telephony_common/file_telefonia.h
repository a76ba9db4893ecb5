#pragma once
// The files of the telephony folder (named by HOTEL): their paths, the switch TELESEM, the
// state file ZIDIRUROVO.CHK, the history log ZIDIRUROVO.LOG and the access password.
#include "platform/files/files.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace telefonia {

namespace fs = std::filesystem;

// A file of the folder: the text shown in messages ("C:\HOTEL\TELESEM") and the local path.
struct FileTelefonia {
    std::string testo;
    fs::path percorso;
};

struct Percorsi {
    std::string cartella;
    FileTelefonia ini, log, chk, telesem, txt, str1, str2;
};

// The folder followed by a backslash and each file name.
Percorsi percorsi(std::string_view cartella);

// --- TELESEM. Appends "A " when the file is empty (true then); an Error when it cannot be opened.
bool preparaTelesem(const FileTelefonia& telesem);
// The transfer file its first line's first character selects: A STR1.DAT, B STR2.DAT; any
// other beginning (a lower-case a too) is files::Error 52 naming TELESEM.
const FileTelefonia& fileScelto(const Percorsi& p);

// --- ZIDIRUROVO.CHK: ON bare when the link opens, OFF quoted when it closes.
void scriviStato(const fs::path& chk, bool aperto);
// Its first item; "" when it is missing or unreadable.
std::string leggiStato(const fs::path& chk);

// --- ZIDIRUROVO.LOG.
struct Istante {
    int anno = 2000, mese = 1, giorno = 1, ora = 0, minuti = 0, secondi = 0;
};
using Orologio = std::function<Istante()>;
Istante adesso();  // the workstation's clock
// yymmddhhmmss
std::string timbro(const Istante& t);
// The name of the lock every writer of the log takes: the logger for each entry, the setup's
// cleaning for its whole rewrite.
inline constexpr char kLockRegistro[] = "ZIDIRUROVO.LOG";
// Appends the stamp, a blank and `messaggio` as one quoted item, under the lock beside the
// log; an Error when the lock stays held for long or the file refuses the write.
void scriviRegistro(const fs::path& log, const Istante& t, std::string_view messaggio);

// --- The access password: the first line of c:\windows\mail.txt, its codes shifted by the
// offset of site setting OSTRIVO\ZIDIRUROVO\SCOSTAMENTO_PASSWORD; without that file the
// default of OSTRIVO\ZIDIRUROVO\PASSWORD.
inline constexpr char kSezionePassword[] = "ZIDIRUROVO";
inline constexpr char kChiaveScostamento[] = "SCOSTAMENTO_PASSWORD";
inline constexpr char kChiavePassword[] = "PASSWORD";
inline constexpr char kFilePassword[] = "c:\\windows\\mail.txt";

struct PasswordAttesa {
    std::optional<std::string> password;  // none: the setting named below is missing
    std::string impostazioneMancante;     // "OSTRIVO.ini [ZIDIRUROVO] PASSWORD", or the file that cannot be read
};
PasswordAttesa passwordAttesa();
// The clear text of a scrambled line, each code less the offset (wrapping within 0..255).
std::string sbloccaPassword(std::string_view cifrata, int scostamento);
std::string cifraPassword(std::string_view chiara, int scostamento);

} // namespace telefonia

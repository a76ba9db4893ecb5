#pragma once
// The key-card link's cycle: the first check-in, duplicate-key, check-out, stay-change and
// "S" file of the archives folder each become command lines appended to the key-card
// program's "FILE.INP", and each file goes once its commands are written.
#include "programs/links_common/monitor.h"

#include "archives/room_signals.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace keycardlink {

inline constexpr char kFileComandi[] = "FILE.INP";
inline constexpr char kImpostazioni[] = "KCLSetup.txt";
inline constexpr char kOk[] = "OK";
inline constexpr char kErr[] = "ERR";

enum Comando { CheckIn = 2, CheckOut = 3, CambioSoggiorno = 4, EventoS = 5, Duplicato = 6 };

// The key-card program's station: `PCLocal` read as a number plus one; unset gives 1.
int stazione(int pcLocal);
// `PCLocal` as a number, 0 when unset; files::Error for a value that is not a number.
int pcLocal();

// The fields every command starts with: station, code, the room's first character, the room.
std::string testata(int stazione, Comando codice, const std::string& camera);

class Perseo {
public:
    Perseo(links::Contesto contesto, links::Monitor monitor);

    // Appends one command to FILE.INP: "OK", and the command on the monitor; "ERR" when the
    // file stays held across the retry or cannot be written.
    std::string ScriviFileINP(const std::string& Comando);
    // The commands in one hold of FILE.INP, all or none.
    std::string scriviComandi(const std::vector<std::string>& comandi);

    // One cycle: at most one file of each kind, in the order CKI, CKD, CKO, CKC, CKS.
    void Ciclo();

    links::Contesto contesto;

private:
    using Kind = archives::room_signals::Kind;
    // What a step did with its file.
    enum class Fine { Elimina, Resta };
    Fine checkIn(const std::string& camera);
    Fine duplicato(const std::string& camera);
    Fine daRighe(Kind kind, const archives::room_signals::SignalFile& f);

    // The file a step takes: the first of its kind, or, after a file of bad content or an
    // unreadable archive, the one after it, so one bad file never holds up the rest.
    std::optional<archives::room_signals::SignalFile> prossimo(Kind kind);

    links::Monitor monitor_;
    std::map<Kind, std::string> dopo_;      // the file that last failed, by kind
    std::set<std::string> segnalati_;       // failures already on the monitor (file and reason)
};

} // namespace keycardlink

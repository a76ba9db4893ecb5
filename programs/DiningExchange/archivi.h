#pragma once
// DiningExchange's own files: its settings, the two exchange files named there, and its record
// of the input files taken over, so that a file is posted once whatever the moment of a crash.
#include "programs/dining_common/impostazioni.h"

#include "platform/db/field_type.h"
#include "platform/files/named_lock.h"

#include <filesystem>
#include <memory>
#include <string>

namespace diningexchange {

namespace fs = std::filesystem;

inline constexpr char kProgramma[] = "DiningExchange";
inline constexpr char kFileImpostazioni[] = "DiningExchange.txt";

// The lines of DiningExchange.txt, in their order.
enum RigaImpostazioni { FileInput = 0, FileOutput, CodiceGenerico };
dining::Impostazioni impostazioni(const fs::path& folder = {});

// A path text of the settings on this machine, relative to the archives folder (`folder` when
// given); an Error for a device or a share.
fs::path percorso(const std::string& testo, const fs::path& folder = {});
// Whether such a path names an existing file (a device or a share never does).
bool esiste(const std::string& testo, const fs::path& folder = {});

// Beside the input file: the name it is taken over by for its transfer, and the lines of it
// that could not be posted.
fs::path presaDi(const fs::path& input);
fs::path scartiDi(const fs::path& input);

// AddebitiPresi.mdb, table FilePresi: a taken-over file whose lines are posted (written in the
// transaction of its charges) with its error lines, its rejected lines and the length of the
// rejects file before them, until it is deleted.
inline constexpr char kAddebitiPresi[] = "AddebitiPresi.mdb";
const db::TableDef& filePresiDef();
// Made whole when missing; nothing else is touched.
void CreaAddebitiPresi(const fs::path& folder = {});

// One exchange per archives folder: two would post the same file. Held for the program's
// life; nullptr when another exchange holds it.
std::unique_ptr<files::NamedLock> bloccaScambio(const fs::path& folder);
inline constexpr char kScambioAttivo[] =
    "Lo scambio degli addebiti con il programma del ristorante è già attivo su questi archivi.";

} // namespace diningexchange

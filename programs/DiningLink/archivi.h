#pragma once
// DiningLink's own files: its settings, the guest list ClientiCasa.mdb that the point of sale
// reads, the hand-over of charged receipts PassaRicevute.mdb with the link's own record of
// the receipts it took, and the point of sale's table of receipts as far as the link uses it.
#include "programs/dining_common/impostazioni.h"

#include "platform/db/database.h"
#include "platform/db/field_type.h"
#include "platform/files/named_lock.h"

#include <filesystem>
#include <memory>

namespace dininglink {

namespace fs = std::filesystem;

inline constexpr char kProgramma[] = "DiningLink";
inline constexpr char kFileImpostazioni[] = "DiningLink.txt";
inline constexpr char kClientiCasa[] = "ClientiCasa.mdb";
inline constexpr char kPassaRicevute[] = "PassaRicevute.mdb";
inline constexpr char kPrese[] = "RicevutePrese";  // table of PassaRicevute.mdb
inline constexpr char kFatture[] = "Fatture";
inline constexpr char kInCasa[] = "CLIENTE IN CASA";

// The lines of DiningLink.txt, in their order.
enum Riga { FileOrigine = 0, CodicePranzo, CodiceCena, CodiceBevande, CodiceGenerico };
dining::Impostazioni impostazioni(const fs::path& folder = {});
using dining::kFileMancante;
using dining::kTitoloFileMancante;

// ClientiCasa: NumeroHotel, NumeroCamera Text(6), NomeCliente Text(40); no index.
const db::TableDef& clientiCasaDef();
// PassaRicevute: one row per room share charged.
const db::TableDef& passaRicevuteDef();
// RicevutePrese: each receipt the link took, with the error lines it gave, written in the
// transaction of its charges; only the link reads it.
const db::TableDef& ricevutePreseDef();

// Each made whole when the file is missing; an existing PassaRicevute.mdb gets RicevutePrese
// when it lacks it. Nothing else is touched.
void CreaClientiCasa(const fs::path& folder = {});
void CreaPassaRicevute(const fs::path& folder = {});

// One link per archives folder: two would take the same receipts. Held for the program's
// life; nullptr when another link holds it.
std::unique_ptr<files::NamedLock> bloccaLink(const fs::path& folder);
inline constexpr char kLinkAperto[] =
    "Il collegamento con il punto cassa del ristorante è già attivo su questi archivi.";

} // namespace dininglink
